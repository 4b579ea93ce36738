// Shared fixture of the present-catching tests: a 768 x 1024 scene at 60 Hz
// over a copy of the sample content's game folder and fonts (so a test may
// change its layouts), the launcher's row, a recording reader, taps in
// window points and a configuration built from its parts as plist text.
#pragma once

#include "AlertCapture.h"
#include "JvmHarness.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "framework/view/NQLayer.h"
#include "games/MiniGameTestSupport.h"
#include "games/catching/CatchingGameItemView.h"
#include "games/catching/CatchingGameLoader.h"
#include "games/catching/CatchingGameModel.h"
#include "games/catching/CatchingGameOpponentView.h"
#include "games/catching/CatchingGameView.h"
#include "games/catching/CatchingGameViewController.h"
#include "games/serving/QvBaseSprite.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace catchingtest {

using namespace CatchingGameV2;

using minigametest::effectsOf;
using minigametest::readText;
using minigametest::RecordingReader;
using Pairs = ExternalLayerResults;

// A configuration of the sample's resources and layouts with levels of
// its own. Every level key is written unless its value is empty; extra
// level keys (raw plist values) replace or add.
struct Config {
    // A std::map holds one value per key, so a test that sets a key replaces the default instead
    // of adding a second entry to the plist.
    struct Level {
        // Each min and max pair here is equal and the variance is zero, so the ranges leave
        // nothing to chance: 4 balls, no bombs, speed 2. The goal of 3 is one below the 4 balls. A
        // test that wants a spread has to widen both ends of a pair itself.
        std::map<std::string, std::string> keys{
            {"levelTime", "<integer>20</integer>"},
            {"minBallsToShoot", "<integer>4</integer>"},
            {"maxBallsToShoot", "<integer>4</integer>"},
            {"minBombsToShoot", "<integer>0</integer>"},
            {"maxBombsToShoot", "<integer>0</integer>"},
            {"shootingVariance", "<integer>0</integer>"},
            {"targetOriginX", "<integer>20</integer>"},
            {"targetWidth", "<integer>60</integer>"},
            {"jumpHeight", "<integer>200</integer>"},
            {"levelGoal", "<integer>3</integer>"},
            {"minBallSpeed", "<real>2</real>"},
            {"maxBallSpeed", "<real>2</real>"},
            {"ballAfterSuccessPosition",
             "<dict><key>originX</key><integer>40</integer><key>originY</key><integer>80</integer><key>width</key>"
             "<integer>20</integer><key>height</key><integer>10</integer></dict>"},
            {"opponents", "<array><dict><key>opponentIndex</key><integer>0</integer><key>scaleX</key><real>1</real>"
                          "<key>scaleY</key><real>1</real><key>xPosition</key><integer>25</integer>"
                          "<key>yPosition</key><integer>52</integer></dict><dict><key>opponentIndex</key>"
                          "<integer>1</integer><key>scaleX</key><real>1</real><key>scaleY</key><real>1</real>"
                          "<key>xPosition</key><integer>75</integer><key>yPosition</key><integer>52</integer>"
                          "</dict></array>"}};
    };
    // Two identical levels by default. A test that needs a third has to grow the vector before it
    // calls level(3) or set(3, ...).
    std::vector<Level> levels{Level{}, Level{}};
    // Top-level keys (raw plist values) replacing the sample's or added; an
    // empty value removes the key.
    std::map<std::string, std::string> top;

    // Numbers count from 1, so level(1) is levels[0]. The number must lie between 1 and
    // levels.size(), because operator[] does not check it.
    Level& level(int number) { return levels[static_cast<std::size_t>(number - 1)]; }
    // The value is written into the plist as it stands, so it must be a whole element, such as the
    // result of integer(5), which is <integer>5</integer>. The parameter hides the method of the
    // same name, hence this->level.
    void set(int level, const std::string& key, const std::string& value) { this->level(level).keys[key] = value; }
    static std::string integer(int value) { return "<integer>" + std::to_string(value) + "</integer>"; }
    // A stream writes 0.5 as 0.5, where std::to_string would write 0.500000. It keeps six
    // significant digits by default.
    static std::string real(double value) {
        std::ostringstream out;
        out << "<real>" << value << "</real>";
        return out.str();
    }

    // Collects the top-level keys in a map first and turns them into text only at the end. That
    // lets the entries of top replace or drop a key whether it is a plain value, the resource
    // table or the level list.
    std::string text() const {
        const std::string game = "miniGames/catching/";
        std::map<std::string, std::string> keys{
            {"fadeAfterSuccess", "<false/>"},
            {"scalePlayerHitAnimation", "<true/>"},
            {"ballStartScale", "<real>1</real>"},
            {"ballEndScale", "<real>1</real>"},
            {"ballsCcbiFiles", "<array><string>" + game + "ball.ccbi</string></array>"},
            {"bombsCcbiFiles", "<array><string>" + game + "bomb.ccbi</string></array>"},
            {"opponents", "<array>" + opponent("cannonRed") + opponent("cannonBlue") + "</array>"}};
        // File names relative to the game's folder; the loop below puts the folder in front of
        // each.
        const std::pair<const char*, const char*> resources[] = {
            {"mainCCBFile", "presentCatchingGame.ccbi"},
            {"startNarrationPrefix", "sounds/narration_start_"},
            {"successNarrationPrefix", "sounds/narration_success_"},
            {"playerHitPlist", "particles/playerHit.plist"},
            {"cannonShotPlist", "particles/cannonShot.plist"},
            {"progressBarImage", "images/UI/barFill.png"},
            {"clickSound", "sounds/click.wav"},
            {"timerAlarmOn", "images/UI/timerAlarm.png"},
            {"alarmSound", "sounds/alarm.wav"},
            {"progressBarParticlesItem", "particles/barItem.plist"},
            {"progressBarParticlesBomb", "particles/barBomb.plist"},
            {"winningScoreSound", "sounds/score_up.wav"},
            {"loosingScoreSound", "sounds/score_down.wav"},
            {"hitBackgroundSound", "sounds/hit_background.wav"},
            {"tutorialFireworks1", "particles/fireworks1.plist"},
            {"tutorialFireworks2", "particles/fireworks2.plist"},
            {"fireworksSound", "sounds/fireworks.wav"},
            {"tutorialEndSound", "sounds/tutorial_end.wav"},
            {"cannonShotSound", "sounds/cannon_shot.wav"},
            {"hitSound", "sounds/hit.wav"},
            {"bombHitSound", "sounds/bomb_hit.wav"},
            {"itemAfterHit", "images/presentOpened.png"}};
        // The suffix is written by hand because it is no path: in the list above it would get the
        // folder as a prefix.
        std::string table = "<dict><key>narrationSuffix</key><string>.wav</string>";
        // For example, clickSound becomes miniGames/catching/sounds/click.wav.
        for (const auto& [key, file] : resources)
            table += std::string("<key>") + key + "</key><string>" + game + file + "</string>";
        // The table is one top-level entry, so a test that sets top["Resources"] replaces all of
        // it, not a single file.
        keys["Resources"] = table + "</dict>";
        std::string list = "<array>";
        // The levels keep their order in the vector, so level(1) is the first element of the
        // array.
        for (const Level& level : levels) {
            list += "<dict>";
            for (const auto& [key, value] : level.keys) {
                // An empty value leaves out the key as well, so the game's code meets a missing
                // key and not an empty element.
                if (!value.empty()) list += "<key>" + key + "</key>" + value;
            }
            list += "</dict>";
        }
        keys["levels"] = list + "</array>";
        // This has to come after every default is in place, or the defaults would overwrite the
        // test's values. An empty value is stored here too and then skipped by the loop below,
        // which is how a key gets removed.
        for (const auto& [key, value] : top) keys[key] = value;
        std::string body;
        for (const auto& [key, value] : keys) {
            if (!value.empty()) body += "<key>" + key + "</key>" + value;
        }
        // Nothing is escaped on the way, so a value with an ampersand or angle brackets in its
        // text must already be written as XML.
        return "<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
    }
    // Takes a bare image name: "cannonRed" becomes miniGames/catching/images/cannonRed.png. The
    // opponents share one layout file and differ only in this picture.
    static std::string opponent(const std::string& image) {
        return "<dict><key>ccbiFilePath</key><string>miniGames/catching/cannon.ccbi</string><key>resources</key>"
               "<dict><key>cannon</key><string>miniGames/catching/images/" +
               image + ".png</string></dict></dict>";
    }
};

// A test calls start, works through view, controller or loader, and leaves the cleanup to
// TearDown. It may call start again for another level, since start ends the running one first.
class CatchingTest : public testing::Test {
protected:
    // Used for both the stage and the finger, so that taps and the scene agree on the window
    // height.
    static constexpr float kHeight = 1024;

    // Stages the copied game folder, which also supplies the scene, then puts the parent layer for
    // the levels into it.
    void SetUp() override {
        m_root = minigametest::stageGame("catching", "miniGames/catching", kHeight, &scene);
        // The game hangs beneath a screen's root layer, as on the pet screen.
        screen = NQLayer::create();
        scene->addChild(screen);
        // A step of zero seconds, so no game time has passed when the test begins.
        frame(0);
    }
    // The level goes first, while its game object still exists to be destroyed, and the folder
    // goes last, once nothing of the level is left to use its files.
    void TearDown() override {
        endLevel();
        game.reset();
        // The model is shared by the whole process and outlives the fixture, so a configuration
        // left in it would reach the next test.
        CatchingGameModel::sharedModel()->setConfiguration(nullptr);
        std::filesystem::remove_all(m_root);
    }

    // The sample layout file with each (from, to) replaced.
    void editLayout(const std::string& file, const std::vector<std::pair<std::string, std::string>>& edits) {
        // Edits the copy under m_root, so the sample content itself stays unchanged.
        const std::string path = (m_root / "miniGames/catching" / file).string();
        std::string text = readText(path);
        for (const auto& [from, to] : edits) {
            // The search goes on behind the inserted text, so a replacement that contains the
            // searched text is not replaced again: "a" to "aa" ends after one pass. The searched
            // text must not be empty, and a later edit sees the results of the earlier ones.
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the level is loaded.
        std::ofstream(path) << text;
    }
    void restoreLayouts() {
        namespace fs = std::filesystem;
        // Overwrites the edited files with the sample's, but deletes nothing: a file that a test
        // added under a new name stays.
        fs::copy(fs::path(javatest::contentDir()) / "miniGames/catching", m_root / "miniGames/catching",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // Creates a level through the launcher's row and shows it; false when
    // create answered null. parameters replace the launcher's (a value of
    // "<none>" removes the key).
    bool start(int level, const Config& config, std::map<std::string, std::string> parameters = {}) {
        MiniGameEntry* row = MiniGameTable::instance().find(MiniGameNames::kCatching);
        EXPECT_NE(row, nullptr);
        EXPECT_TRUE(row->makeGame);
        // Must run before game is replaced, because it calls destroy on the old game.
        endLevel();
        game = row->makeGame();
        ExternalLayerConfig launch;
        launch.configuration = QVDictUtils::xmlToDictionary(config.text());
        launch.parameters = {{"initLevel", std::to_string(level)},
                             {"showWelcome", "0"},
                             {"showTutorial", "0"},
                             {"mainCCBFile", "miniGames/catching/presentCatchingGame.ccbi"}};
        for (const auto& [key, value] : parameters) launch.parameters[key] = value;
        // Erasing yields the next iterator, so the loop header has no increment. The marker is
        // needed because an empty value is passed on as a parameter like any other.
        for (auto it = launch.parameters.begin(); it != launch.parameters.end();)
            it = it->second == "<none>" ? launch.parameters.erase(it) : std::next(it);
        root = game->create(launch, &reader);
        // After a refusal nothing is on the screen and view must not be used, but game is still
        // set, so loader works and endLevel still calls destroy.
        if (root == nullptr) return false;
        screen->addChild(root);
        // The level has already run for one sixtieth of a second when the test gets it.
        frame();
        return true;
    }
    // The level's node off the scene, then the launcher's destroy.
    void endLevel() {
        if (root != nullptr && engine::Object::isAlive(rootId()) && root->getParent() != nullptr)
            root->removeFromParent(true);
        // With root cleared, a second call skips the node and only calls destroy again, as happens
        // when a test ends its level before TearDown does.
        root = nullptr;
        if (game) game->destroy();
    }
    engine::Object::Id rootId() const { return root != nullptr ? root->objectId() : 0; }
    // The cast is unchecked, so this and controller are valid only between a start that returned
    // true and endLevel.
    CatchingGameView& view() { return *static_cast<CatchingGameView*>(root); }
    CatchingGameViewController& controller() { return *view().getViewController(); }
    CatchingGameLoader& loader() { return *static_cast<CatchingGameLoader*>(game.get()); }

    static void frame(float dt = 1.0f / 60) { minigametest::frame(dt); }
    static void run(float seconds) { minigametest::run(seconds); }
    void touch(engine::TouchPhase phase, const engine::Point& at) { m_finger.touch(phase, at); }
    // No frame runs between the two phases, so the whole tap falls between two steps of the game.
    void tap(const engine::Point& at) {
        touch(engine::TouchPhase::Began, at);
        touch(engine::TouchPhase::Ended, at);
    }
    // An item fired by the view at a window point (no cannon), scale 1.
    CatchingGameItemView* fire(bool bomb, const engine::Point& at) {
        // The result is the front of the view's item list, so it is sure to be the new item only
        // if no other was flying; it is null if the list is empty.
        view().createFlyingItem(bomb, at, 1, 1);
        return view().getItems().empty() ? nullptr : view().getItems().front();
    }
    // Where an item's sprite is now, in window points.
    static engine::Point whereIs(CatchingGameItemView* item) {
        engine::Node* sprite = item->getItemSprite();
        // A node's position is given in its parent's space, so the parent converts it. The sprite
        // must still have a parent.
        return sprite->getParent()->convertToWorldSpace(sprite->getPosition());
    }

    testsupport::AlertCapture capture;
    // Declared before game and therefore destroyed after it, as the game is handed a pointer to it
    // in start.
    RecordingReader reader;
    // Starts empty with a deleter that does nothing, until start assigns it the game made by the
    // row.
    ExternalLayerOwner game{nullptr, [](IExternalLayer*) {}};
    // Null before start, after a refused create and after endLevel.
    engine::Node* root = nullptr;
    engine::Scene* scene = nullptr; // kept by the director
    NQLayer* screen = nullptr;      // kept by the scene

private:
    std::filesystem::path m_root;
    minigametest::Finger m_finger{kHeight};
};

} // namespace catchingtest
