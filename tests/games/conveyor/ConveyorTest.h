// Shared fixture of the conveyor-belt game's tests: a running scene in a
// window of a chosen size and content scale, the frame clock stepped at
// 60 Hz, a folder of pictures of chosen sizes, particles and silent sounds
// served as the app's assets, a configuration written as a property list,
// and a recording result reader.
#pragma once

#include "AlertCapture.h"
#include "JvmHarness.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "games/conveyor/ConvertBeltsTapGameController.h"
#include "games/conveyor/ConvertBeltsTapGameView.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Image.h>
#include <engine/Scene.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace conveyortest {

using Pairs = ExternalLayerResults;

// The launcher's side: every report and start, in order.
struct RecordingReader : IExternalLayerCallback {
    // Keeps a copy of the results, so a test can compare them after the game has gone. The layer
    // that reports is ignored.
    void notify(const ExternalLayerResults& results, IExternalLayer*) override { reports.push_back(results); }
    void notifyGameStart() override { ++starts; }
    std::vector<ExternalLayerResults> reports;
    int starts = 0;
};

// The sounds of the game, each a file "<key>.wav".
inline const std::vector<std::string>& soundKeys() {
    // Settings names each key as a resource and SetUp writes a file for each, so a sound added
    // here reaches both.
    static const std::vector<std::string> keys{"bombThreadSound", "popupSound",    "beltSound",      "progressSound",
                                               "tap1Sound",       "tap2Sound",     "tap3Sound",      "tap4Sound",
                                               "tap5Sound",       "bombSound",     "tapMissedSound", "noTimeSound",
                                               "successSound",    "buttonClicked", "backgroundSound"};
    return keys;
}

// A configuration: levels as raw dictionary bodies, resources by name
// (file, x, y), tap objects as lists of pictures, switches.
struct Settings {
    // An empty body leaves each value of the level to the game's defaults. The number of entries
    // matters too, as a win reports how many levels there are.
    std::map<int, std::string> levels{{1, ""}, {2, ""}, {3, ""}};
    // The positions are percentages of the window: y 50 is 512 in a window 1024 high. An entry
    // that gives only a file sits in the middle.
    struct Resource {
        std::string file;
        float x = 50, y = 50;
    };
    std::map<std::string, Resource> resources;
    std::vector<std::vector<std::string>> tapObjects;
    std::map<std::string, std::string> gameType; // key -> "1" / "0"
    std::map<std::string, std::string> debug;
    bool withTable = true;
    bool withObjects = true;

    // Fills in a complete configuration that can be played as it is; a test then replaces or adds
    // single entries. File names must match those that SetUp writes.
    Settings() {
        resources["convertBelt"] = {"belt.png", 50, 50};
        resources["bomb"] = {"bomb.png"};
        resources["livesIndicator"] = {"life.png", 94, 82};
        resources["timerLiquid"] = {"dial.png", 86, 92};
        resources["progressLiquid"] = {"bar.png", 19, 88};
        // This entry carries a font's size, colour and type where the others name a file.
        resources["timerCountDown"] = {"fontSize(30),fontColor(255,255,255),fontType(Arial)", 86, 92};
        resources["ballonTapParticles"] = {"burst.plist"};
        resources["tapToWrapText"] = {"caption.png", 0, 10};
        for (const char* piece : {"welcomeBackground", "welcomeImage", "closeButton", "welcomeText", "okButton"})
            resources[piece] = {std::string(piece) + ".png", 50, 50};
        for (const std::string& key : soundKeys()) resources[key] = {key + ".wav"};
        for (int taps = 1; taps <= 5; ++taps) {
            // An object of n taps has n + 1 pictures: toy1_0 and toy1_1 for one tap, toy5_0 to
            // toy5_5 for five.
            std::vector<std::string> images;
            for (int i = 0; i <= taps; ++i)
                images.push_back("toy" + std::to_string(taps) + "_" + std::to_string(i) + ".png");
            tapObjects.push_back(images);
        }
    }
    // Only the level's own keys, e.g. "<key>tap1</key><string>100</string>".
    void level(int n, const std::string& body) { levels[n] = body; }

    // Joins the property list as plain text without escaping, so bodies and values must already be
    // valid XML. An ampersand in a value, for instance, would break the parse.
    std::string text() const {
        std::string s = "<plist version=\"1.0\"><dict>";
        if (withTable) {
            s += "<key>tapGameConfigTable</key><dict>";
            for (const auto& [n, body] : levels)
                s += "<key>level" + std::to_string(n) + "</key><dict>" + body + "</dict>";
            s += "</dict>";
        }
        s += "<key>resources</key><dict>";
        for (const auto& [name, r] : resources) {
            s += "<key>" + name + "</key><dict><key>resource</key><string>" + r.file +
                 "</string><key>positionX</key><real>" + std::to_string(r.x) + "</real><key>positionY</key><real>" +
                 std::to_string(r.y) + "</real></dict>";
        }
        s += "</dict><key>tapParticles</key><array><string>tap.plist</string></array>";
        if (withObjects) {
            s += "<key>tapObjects</key><array>";
            for (const auto& images : tapObjects) {
                s += "<array>";
                for (const std::string& image : images) s += "<string>" + image + "</string>";
                s += "</array>";
            }
            s += "</array>";
        }
        // make_pair turns both section names into const char*, which gives the two pairs one type,
        // as the braced list requires. A section without switches is still written, as an empty
        // dictionary.
        for (const auto& [section, values] : {std::make_pair("gameType", gameType), std::make_pair("debug", debug)}) {
            s += std::string("<key>") + section + "</key><dict>";
            for (const auto& [key, value] : values) s += "<key>" + key + "</key><string>" + value + "</string>";
            s += "</dict>";
        }
        return s + "</dict></plist>";
    }
};

// Gives each test its own asset folder and takes the level down afterwards. The order of use is:
// change pictures if needed, open a window if the usual one does not fit, then start, then frame,
// run and touch.
class ConveyorTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's name over the X letters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/conveyor-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        // The assets are looked up both through the Java service and by the engine's own file
        // access, so both are pointed at the folder.
        javatest::setState("RepositoryService.assetsDir", m_dir);
        engine::FileUtils::instance().setContentRoot(m_dir);
        // Expected numbers in the tests follow from these sizes. The belt is narrower than the
        // 80-point toys, for example, so objects in portrait ride exactly on its middle.
        picture("belt.png", 72, 200);
        picture("bomb.png", 80, 80);
        picture("life.png", 40, 36);
        picture("dial.png", 96, 96);
        picture("bar.png", 200, 20);
        picture("caption.png", 100, 40);
        picture("particle.png", 8, 8);
        for (const char* piece : {"welcomeBackground", "welcomeImage", "closeButton", "welcomeText", "okButton"})
            picture(std::string(piece) + ".png", 100, 60);
        for (int taps = 1; taps <= 5; ++taps) {
            for (int i = 0; i <= taps; ++i)
                picture("toy" + std::to_string(taps) + "_" + std::to_string(i) + ".png", 80, 80);
        }
        // Four letters stand in for a recording; tests look at the recorded play calls and not at
        // any sound.
        for (const std::string& key : soundKeys()) file(key + ".wav", "RIFF");
        // Few particles and short lives, 0.1 s of emission and 0.2 s each, let a burst end soon
        // after the tap.
        const std::string particles =
            "<plist version=\"1.0\"><dict><key>textureFileName</key><string>particle.png</string>"
            "<key>maxParticles</key><integer>4</integer><key>duration</key><real>0.1</real>"
            "<key>particleLifespan</key><real>0.2</real></dict></plist>";
        file("tap.plist", particles);
        file("burst.plist", particles);
    }
    void TearDown() override {
        // The touch was made with new and belongs to the fixture, so it is released by hand. A
        // test that never touched has none.
        if (m_touch != nullptr) m_touch->release();
        // The game goes before its folder is deleted and while the reader it reports to still
        // exists.
        game.reset();
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }

    // A picture of width x height points at content scale 1.
    void picture(const std::string& name, int width, int height) {
        // Four bytes for each pixel, all of the same value. Writing a name again replaces the
        // earlier picture, so tests must do that before start. The assertions below leave only
        // this helper, not the test that called it.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
        engine::Image* image = engine::Image::createWithRawData(std::move(rgba), width, height);
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->saveToFile(m_dir + "/" + name));
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the next line runs.
    void file(const std::string& name, const std::string& text) { std::ofstream(m_dir + "/" + name) << text; }

    // A window of width x height points.
    void startScene(float width = 768, float height = 1024, float contentScale = 1) {
        // The view is sized in pixels: 768 x 1024 points at scale 2 give 1536 x 2048.
        engine::GLView* view = engine::GLView::create(engine::Size{width * contentScale, height * contentScale});
        engine::Director::instance().setOpenGLView(view);
        engine::Director::instance().setContentScaleFactor(contentScale);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        // One step of zero length sets the scene going without any game time passing.
        frame(0);
    }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void run(float seconds) {
        // Rounds to the nearest whole frame, so that a float just below a whole number loses none:
        // run(0.35f) steps 21 frames and run(1.05f) 63.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) frame();
    }

    // Creates the level through the launcher's row; false for null.
    // Parameters "<none>" are left out.
    bool create(const Settings& settings, int level, std::map<std::string, std::string> extra = {}) {
        // A test that opened its own window keeps it; the others get the portrait one at scale 1.
        if (scene == nullptr) startScene();
        MiniGameEntry* row = MiniGameTable::instance().find(MiniGameNames::kBalloons);
        EXPECT_NE(row, nullptr);
        EXPECT_TRUE(row->makeGame);
        game = row->makeGame();
        ExternalLayerConfig config;
        config.configuration = QVDictUtils::xmlToDictionary(settings.text());
        // Welcome and tutorial are off unless a test asks for them, so most levels begin in play.
        // Entries of extra are applied afterwards and win over these.
        config.parameters = {{"level", std::to_string(level)}, {"showWelcome", "0"}, {"showTutorial", "0"}};
        for (const auto& [key, value] : extra) config.parameters[key] = value;
        // erase returns the entry after the removed one, so the walk goes on without touching an
        // iterator that is no longer valid.
        for (auto it = config.parameters.begin(); it != config.parameters.end();)
            it = it->second == "<none>" ? config.parameters.erase(it) : std::next(it);
        root = game->create(config, &reader);
        return root != nullptr;
    }
    // create, then shows it.
    bool start(const Settings& settings, int level, std::map<std::string, std::string> extra = {}) {
        // A level that could not be created is not shown, and the scene is left as it was.
        if (!create(settings, level, std::move(extra))) return false;
        scene->addChild(root);
        // One frame lets the level begin before the test looks at it.
        frame();
        return true;
    }
    // Valid only after create succeeded; the cast relies on the launcher's row making this kind of
    // game.
    ConvertBeltsTapGameController& controller() { return *static_cast<ConvertBeltsTapGameController*>(game.get()); }
    ConvertBeltsTapGameView& view() { return *static_cast<ConvertBeltsTapGameView*>(root); }

    void touch(const engine::Point& at) {
        // One touch object is made at the first use and serves for the whole test.
        if (m_touch == nullptr) m_touch = new engine::Touch(1);
        const float height = engine::Director::instance().getWinSize().height;
        // Takes the point twice, once with y from the bottom and once from the top: y 204 in a
        // window 1024 high becomes 820.
        m_touch->setLocations(at, engine::Point{at.x, height - at.y});
        // Both phases follow at once with no frame between them, so the objects cannot move during
        // a touch.
        engine::Director::instance().getTouchDispatcher()->dispatch(engine::TouchPhase::Began, {m_touch});
        engine::Director::instance().getTouchDispatcher()->dispatch(engine::TouchPhase::Ended, {m_touch});
    }
    // The window point of an object's picture.
    engine::Point pictureOf(int tag) {
        // An object is a container directly below the root, and its picture is a child with an
        // offset of its own, so the point has to be converted from the container's space.
        engine::Node* container = root->getChildByTag(tag);
        EXPECT_NE(container, nullptr) << tag;
        // The failure is already recorded; returning the origin lets the test end with that
        // message instead of a crash.
        if (container == nullptr) return {};
        engine::Node* image = container->getChildByTag(ConvertBeltsTapGameController::kImageTag);
        return container->convertToWorldSpace(image != nullptr ? image->getPosition() : engine::Point{});
    }
    // The effects played, by the last part of their file names, in order.
    static std::vector<std::string> sounds() {
        std::vector<std::string> played;
        // Covers the whole test, so after a second level the list still holds the sounds of the
        // first.
        for (const auto& call : javatest::callsTo("EngineSound", "playEffectWithPitch")) {
            std::string file = call.args.empty() ? "" : call.args[0];
            // The game may play a file by its full path; only the part after the last slash is
            // kept, and a bare name stays whole.
            const std::size_t slash = file.rfind('/');
            if (slash != std::string::npos) file = file.substr(slash + 1);
            played.push_back(file);
        }
        return played;
    }
    static int count(const std::vector<std::string>& all, const std::string& one) {
        return static_cast<int>(std::count(all.begin(), all.end(), one));
    }

    testsupport::AlertCapture capture;
    RecordingReader reader;
    // Begins empty with a deleter that does nothing, until create puts the made game here.
    ExternalLayerOwner game{nullptr, [](IExternalLayer*) {}};
    engine::Node* root = nullptr; // autoreleased; kept by the scene once shown
    engine::Scene* scene = nullptr;

private:
    std::string m_dir;
    engine::Touch* m_touch = nullptr;
};

} // namespace conveyortest
