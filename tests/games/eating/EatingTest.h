// Shared fixture of the eating-contest tests: a 768 x 1024 scene at 60 Hz
// over a copy of the sample content's contest folder and fonts (so a test
// may change its layout), the launcher's row, a recording reader, touches
// in window points and the sample configuration as plist text.
#pragma once

#include "AlertCapture.h"
#include "JvmHarness.h"
#include "SourcePath.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "games/eating/EatingContestModel.h"
#include "games/eating/EatingContestView.h"
#include "games/eating/EatingContestViewController.h"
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
#include <vector>

namespace eatingtest {

using Pairs = ExternalLayerResults;
using EatingContestGame::EatingContestModel;
using EatingContestGame::EatingContestView;
using EatingContestGame::EatingContestViewController;

// The launcher's side: every report and start, in order, with what was
// logged to analytics when each report came.
struct RecordingReader : IExternalLayerCallback {
    // Records first and calls the hook last, so a hook that inspects the reader already finds this
    // report in it. The layer pointer is ignored.
    void notify(const ExternalLayerResults& results, IExternalLayer*) override {
        reports.push_back(results);
        // The number of analytics calls made up to this moment. A test compares it with the number
        // at its end to prove that the event was logged before the report and not after it.
        eventsAtReport.push_back(javatest::callsTo("AnalyticsService", "logEventWithParam").size());
        if (onReport) onReport();
    }
    void notifyGameStart() override { ++starts; }
    std::vector<ExternalLayerResults> reports;
    // Parallel to reports: entry i belongs to report i.
    std::vector<std::size_t> eventsAtReport;
    int starts = 0;
    // Empty unless a test sets it, for work that has to happen inside the report itself.
    std::function<void()> onReport;
};

// A configuration of levels alike but for their own values: item type 0 the
// hot dog (three bites), type 1 the cake (two), the sample's pictures.
struct Config {
    // One entry of the levels array. The numbers are written as integers, while the weights stay
    // one comma-separated string with a number for each item type, so "100,0" leaves type 1
    // without weight.
    struct Level {
        int time = 8;
        int minItems = 0;
        int maxItems = 0;
        std::string weights = "100,0";
        int maxBarItems = 10;
    };
    // Two levels with the same defaults. A test edits the entry at level - 1, since start() counts
    // levels from 1.
    std::vector<Level> levels{Level{}, Level{}};
    // One number for each item type, in the order of itemsImages. text() writes three hot dog and
    // two cake pictures whatever stands here, so a changed value no longer matches the number of
    // pictures.
    std::string bites = "3,2";

    // Joins the plist by hand in the order of the keys below. Nothing is escaped, so weights and
    // bites must not hold characters with a meaning in XML, such as & or <.
    std::string text() const {
        const std::string images = "miniGames/eating/images/";
        std::string body = "<key>levels</key><array>";
        for (const Level& level : levels) {
            body += "<dict><key>timeForLevel</key><integer>" + std::to_string(level.time) +
                    "</integer><key>minNumOfItemsForOpponent</key><integer>" + std::to_string(level.minItems) +
                    "</integer><key>maxNumOfItemsForOpponent</key><integer>" + std::to_string(level.maxItems) +
                    "</integer><key>itemTypeProbabilty</key><string>" + level.weights +
                    "</string><key>progressBarMaxItems</key><integer>" + std::to_string(level.maxBarItems) +
                    "</integer>";
            // Plist key and picture name without folder or extension. The two differ in places
            // (Close and Closed, EndLevel and End), so the name can't be derived from the key.
            const std::pair<const char*, const char*> pictures[] = {{"opponentBody", "body"},
                                                                    {"opponentEyesOpen", "eyesOpen"},
                                                                    {"opponentEyesClose", "eyesClosed"},
                                                                    {"opponentHandNormal", "handNormal"},
                                                                    {"opponentHandGrabbing", "handGrabbing"},
                                                                    {"opponentHandHolding1", "handHolding1"},
                                                                    {"opponentHandHolding2", "handHolding2"},
                                                                    {"opponentHandEating", "handEating"},
                                                                    {"opponentMouthNormal", "mouthNormal"},
                                                                    {"opponentMouthOpen", "mouthOpen"},
                                                                    {"opponentMouthClose", "mouthClosed"},
                                                                    {"opponentMouthEndLevel", "mouthEnd"}};
            for (const auto& [key, file] : pictures)
                body += std::string("<key>") + key + "</key><string>" + images + "opponent/" + file + ".png</string>";
            body += "<key>progressBarOpponentIcon</key><string>" + images + "UI/iconOpponent.png</string>";
            body += "<key>opponentBiteSound</key><string>miniGames/eating/sounds/opponent_bite.mp3</string></dict>";
        }
        // An array of arrays: the outer index is the item type, the inner one the picture. Type 0
        // gets hotdog0 to hotdog2, type 1 gets cake0 and cake1.
        body += "</array><key>itemsImages</key><array><array>";
        for (int i = 0; i < 3; ++i) body += "<string>" + images + "items/hotdog" + std::to_string(i) + ".png</string>";
        body += "</array><array>";
        for (int i = 0; i < 2; ++i) body += "<string>" + images + "items/cake" + std::to_string(i) + ".png</string>";
        body += "</array></array><key>bitesPerItemType</key><string>" + bites +
                "</string><key>progressBarPlayer</key><string>" + images +
                "UI/barPlayer.png</string><key>progressBarOpponent</key><string>" + images +
                "UI/barOpponent.png</string>";
        const std::pair<const char*, const char*> sounds[] = {
            {"playerBiteSound", "player_bite"}, {"winLevelSound", "win_level"}, {"loseLevelSound", "lose_level"}};
        for (const auto& [key, file] : sounds)
            body += std::string("<key>") + key + "</key><string>miniGames/eating/sounds/" + file + ".mp3</string>";
        body += "<key>particlesConfig</key><string>miniGames/eating/particles/bite.plist</string>";
        return "<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
    }
};

// A file that can't be opened gives an empty string and no failure, so a wrong path shows only
// later, when the text is used.
inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aa" into "aaaa" and ends. from must not be empty, because
// an empty text is found at every position and the loop would not end.
inline void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

class EatingTest : public testing::Test {
protected:
    // Also the height by which touch() turns y over between the two coordinate systems.
    static constexpr float kHeight = 1024;

    // Files come first, then the two content roots, then the view and the scene, so nothing of the
    // engine starts before its content is in place.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path content = javatest::contentDir();
        // The process id keeps test processes that run side by side out of each other's folder.
        m_root = fs::temp_directory_path() / ("eating-test-" + std::to_string(::getpid()));
        // A run that broke off may have left a folder with the same id, and the copy below fails
        // on files that already exist.
        fs::remove_all(m_root);
        // The recursive copy makes its own target folder but not that folder's parent.
        fs::create_directories(m_root / "miniGames");
        fs::copy(content / "miniGames/eating", m_root / "miniGames/eating", fs::copy_options::recursive);
        fs::copy(content / "fonts", m_root / "fonts", fs::copy_options::recursive);
        // Read from the content itself, because the configuration lies outside the two copied
        // folders.
        configurationText = readText((content / "eatingContestConfiguration.plist").string());
        // The Java side and the engine's file utilities each have their own root. Both must name
        // the copy, or an edited layout would be seen by one of them only.
        javatest::setState("RepositoryService.assetsDir", m_root.string());
        engine::FileUtils::instance().setContentRoot(m_root.string());
        engine::GLView* view = engine::GLView::create(engine::Size{768, kHeight});
        engine::Director::instance().setOpenGLView(view);
        engine::Director::instance().setContentScaleFactor(1);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        // A turn of the loop without time, so the scene is taken up before the test begins and no
        // clock has moved.
        frame(0);
    }
    // Goes backwards through what a test may have left: a finger still down, the level, the game,
    // the shared model's configuration and last the files. The model outlives the test, so its
    // configuration would otherwise reach the next one.
    void TearDown() override {
        if (m_touch != nullptr) m_touch->release();
        endLevel();
        game.reset();
        EatingContestModel::sharedModel()->setConfiguration(nullptr);
        std::filesystem::remove_all(m_root);
    }

    // The sample layout as the content has it.
    void restoreLayout() {
        namespace fs = std::filesystem;
        fs::copy_file(fs::path(javatest::contentDir()) / "miniGames/eating/eatingContest.ccbi",
                      m_root / "miniGames/eating/eatingContest.ccbi", fs::copy_options::overwrite_existing);
    }
    // The sample layout with each (from, to) replaced.
    void editLayout(const std::vector<std::pair<std::string, std::string>>& edits) {
        // Works on the copy, so edits of several calls add up until restoreLayout(). Within a call
        // each pair sees the result of the pairs before it.
        const std::string path = (m_root / "miniGames/eating/eatingContest.ccbi").string();
        std::string text = readText(path);
        for (const auto& [from, to] : edits) replaceAll(text, from, to);
        std::ofstream(path) << text;
    }

    // Creates a level through the launcher's row and shows it; false when
    // create answered null. parameters replace the launcher's (a value of
    // "<none>" removes the key).
    bool start(int level, const Config& config, std::map<std::string, std::string> parameters = {}) {
        // Named and kept here because the other overload takes a pointer, which has to stay valid
        // through the whole call.
        const std::string text = config.text();
        return start(level, std::move(parameters), &text);
    }
    // A null text means the sample configuration. A second start in the same test needs endLevel()
    // before it, since root is overwritten and the old node would stay in the scene.
    bool start(int level, std::map<std::string, std::string> parameters = {}, const std::string* text = nullptr) {
        MiniGameEntry* row = MiniGameTable::instance().find(MiniGameNames::kEatingContest);
        EXPECT_NE(row, nullptr);
        EXPECT_TRUE(row->makeGame);
        game = row->makeGame();
        ExternalLayerConfig config;
        config.configuration = QVDictUtils::xmlToDictionary(text != nullptr ? *text : configurationText);
        config.parameters = {{"initLevel", std::to_string(level)}, {"showWelcome", "0"}, {"showTutorial", "0"}};
        for (const auto& [key, value] : parameters) config.parameters[key] = value;
        for (auto it = config.parameters.begin(); it != config.parameters.end();)
            it = it->second == "<none>" ? config.parameters.erase(it) : std::next(it);
        root = game->create(config, &reader);
        // The refused game is kept, so a test can still ask its controller or destroy it, but
        // nothing was added to the scene.
        if (root == nullptr) return false;
        scene->addChild(root);
        frame();
        return true;
    }
    // The level's node off the scene, then the launcher's destroy.
    void endLevel() {
        if (root != nullptr && root->getParent() != nullptr) root->removeFromParent(true);
        root = nullptr;
        // The game pointer stays set, so a test that ends its level itself gets a second destroy
        // from TearDown. The level has to bear that.
        if (game) game->destroy();
    }
    // An unchecked cast: valid from the moment start() has made the game, even if create refused.
    EatingContestViewController& controller() { return *static_cast<EatingContestViewController*>(game.get()); }
    // Only between a start() that answered true and endLevel(), because root is null outside that
    // time.
    EatingContestView& view() { return *static_cast<EatingContestView*>(root); }

    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    // Rounds to the nearest frame, so a product just below a whole number doesn't lose one: 0.3 s
    // is 18 frames.
    static void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) frame();
    }
    // One finger from Began to Ended: the touch is made at the first phase and the same object is
    // used until the last. It carries the point twice, with y up and with y down, so the stack at
    // (150, 250) is also (150, 774).
    void touch(engine::TouchPhase phase, const engine::Point& at) {
        if (m_touch == nullptr) m_touch = new engine::Touch(1);
        m_touch->setLocations(at, engine::Point{at.x, kHeight - at.y});
        engine::Director::instance().getTouchDispatcher()->dispatch(phase, {m_touch});
        if (phase == engine::TouchPhase::Ended) {
            m_touch->release();
            m_touch = nullptr;
        }
    }
    void tap(const engine::Point& at) {
        touch(engine::TouchPhase::Began, at);
        frame();
        touch(engine::TouchPhase::Ended, at);
    }
    // An item from the stack dragged onto the plate, settled there.
    void dragToPlate() { dragTo(plate); }
    void dragTo(const engine::Point& to) {
        touch(engine::TouchPhase::Began, stack);
        frame();
        // A stop halfway, already at the target's height: for the plate (295, 250). The drag is
        // thus seen as movement over several frames and not as one jump.
        touch(engine::TouchPhase::Moved, engine::Point{(stack.x + to.x) / 2, to.y});
        frame();
        touch(engine::TouchPhase::Moved, to);
        frame();
        touch(engine::TouchPhase::Ended, to);
        // 18 frames for the item to settle after it is let go.
        run(0.3f);
    }
    // A whole item eaten: dragged and bitten until it goes.
    void eatOne() {
        dragToPlate();
        // Five taps are more than the three bites of a hot dog, so the bound matters only when the
        // item fails to go, and the test then goes on instead of hanging.
        for (int i = 0; i < 5 && view().getPlayerItem() != nullptr; ++i) tap(plate);
    }
    int opponentItems() { return controller().getFinishedItemsOpponent(); }

    const engine::Point stack{150, 250};
    const engine::Point plate{440, 250};
    std::string configurationText;
    testsupport::AlertCapture capture;
    // Declared before game, so it is destroyed after it and the pointer given to create stays
    // valid.
    RecordingReader reader;
    // Empty at first, with a deleter that does nothing, until start() puts the row's game in its
    // place.
    ExternalLayerOwner game{nullptr, [](IExternalLayer*) {}};
    engine::Node* root = nullptr;
    engine::Scene* scene = nullptr; // kept by the director

private:
    std::filesystem::path m_root;
    // Set only while the finger is down. TearDown releases it when a test stops in the middle of a
    // drag.
    engine::Touch* m_touch = nullptr;
};

} // namespace eatingtest
