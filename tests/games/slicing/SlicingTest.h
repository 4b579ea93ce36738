// Shared fixture of the slicing-game tests: a running scene in a 768 x 1024
// window, the frame clock stepped at 60 Hz (or any rate), level data built
// from a small default that each test changes where it matters, a level
// created through the launcher's table row, a recording reader, and a
// blade that strokes through items where they are.
#pragma once

#include "JvmHarness.h"
#include "RunningScene.h"
#include "SourcePath.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "framework/common2d/GameClockModel.h"
#include "framework/common2d/ProgressViewModel.h"
#include "games/slicing/ComboView.h"
#include "games/slicing/GameController.h"
#include "games/slicing/GameModel.h"
#include "games/slicing/GameView.h"
#include "games/slicing/SlicingItem.h"
#include "screens/minigames/MiniGameTable.h"

#include <box2d/box2d.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace slicingtest {

// Keeps a copy of every report in order of arrival, so tests can check the content as well as that
// it came exactly once, even after the game is destroyed.
struct RecordingReader : IExternalLayerCallback {
    void notify(const ExternalLayerResults& results, IExternalLayer*) override { reports.push_back(results); }
    void notifyGameStart() override { ++starts; }
    std::vector<ExternalLayerResults> reports;
    int starts = 0;
};

// The value goes in as it is, without escaping, so it must not contain characters special to XML.
inline std::string str(const std::string& value) { return "<string>" + value + "</string>"; }
// Values must already be plist text, made by str() or by dict() itself, which is how nested
// entries are built. The map gives the keys in sorted order, whatever order the caller wrote them
// in.
inline std::string dict(const std::map<std::string, std::string>& entries) {
    std::string out = "<dict>";
    for (const auto& [key, value] : entries) out += "<key>" + key + "</key>" + value;
    return out + "</dict>";
}

// The level data, as key to plist value text; a value "" drops the key.
struct Config {
    // Top-level entries apart from items and emitters, which text() adds from the maps below. If a
    // test puts its own levels entry here, it is used as it stands and level and levelCount are
    // ignored.
    std::map<std::string, std::string> root{
        {"mainCcbi", str("main.ccbi")},
        {"comboCcbi", str("combo.ccbi")},
        {"comboSound", str("")},
        {"initLives", str("3")},
        {"maxLives", str("3")},
        {"loseLivesOnUnslicedItem", str("0")},
        {"tutorialItem", str("")},
        {"tutorialBomb", str("")},
        {"tutorialEmitter", str("bottom")},
        {"sword", dict({{"imagePath", str("piece.png")}, {"particlesPath", str("")}, {"size", str("10")}})},
        {"discreteProgressView", dict({{"progressViewType", str("discrete")},
                                       {"progressBarImage", str("piece.png")},
                                       {"maxValue", str("3")},
                                       {"size", str("20")}})},
        {"pointsProgressView", dict({{"progressBarImage", str("bar.png")}})},
        {"bossProgressView", "<dict/>"},
    };
    // Expected scores rest on these numbers: two and three are worth 10 each. one and attack name
    // no amount, so tests with them see the default of 1. one takes three hits, and bomb takes a
    // life.
    std::map<std::string, std::map<std::string, std::string>> items{
        {"two", {{"itemCcbi", str("two.ccbi")}, {"effectType", str("points")}, {"effectAmmount", str("10")}}},
        {"three", {{"itemCcbi", str("three.ccbi")}, {"effectType", str("points")}, {"effectAmmount", str("10")}}},
        {"one", {{"itemCcbi", str("one.ccbi")}, {"effectType", str("points")}, {"slicesNeeded", str("3")}}},
        {"bomb", {{"itemCcbi", str("two.ccbi")}, {"effectType", str("lives")}, {"effectAmmount", str("-1")}}},
        {"clock", {{"itemCcbi", str("two.ccbi")}, {"effectType", str("time")}, {"effectAmmount", str("3")}}},
        {"attack", {{"itemCcbi", str("attack.ccbi")}, {"effectType", str("points")}}},
    };
    // Positions and targets are percentages of the window. y = -5 is 51.2 units below the lower
    // edge, so items start out of sight, and they aim at 80 percent of the height.
    std::map<std::string, std::map<std::string, std::string>> emitters{
        {"bottom",
         {{"position", dict({{"x", str("50")}, {"y", str("-5")}})},
          {"items", dict({{"two", dict({{"effectParams", "<dict/>"}})}})},
          {"itemsAmount", str("1")},
          {"itemDelay", str("0.01")},
          {"emitterTarget", dict({{"x", str("50")}, {"y", str("80")}})}}},
    };
    std::map<std::string, std::string> level{
        {"levelGoal", str("100")},       {"levelDuration", str("20")}, {"maxScreenItems", str("20")},
        {"maxScreenEmitters", str("5")}, {"finalEmitter", str("")},    {"gameEvents", "<dict/>"},
    };
    // All copies are equal, so a change to level applies whichever level number is launched.
    int levelCount = 2; // copies of level

    // An emitter named name throwing kinds (each once) from (x, y) percent.
    void emitter(const std::string& name, const std::vector<std::string>& kinds, int amount,
                 const std::string& x = "50", const std::string& y = "-5") {
        std::map<std::string, std::string> kindEntries;
        // Being map keys, kinds named twice count once. The amount is separate: a wave of 4 may
        // draw on three kinds.
        for (const std::string& kind : kinds) kindEntries[kind] = dict({{"effectParams", "<dict/>"}});
        // Assigns the whole entry, so changes to single fields belong after this call. The target
        // has the same x as the start, which makes the throw vertical before any scatter.
        emitters[name] = {{"position", dict({{"x", str(x)}, {"y", str(y)}})},
                          {"items", dict(kindEntries)},
                          {"itemsAmount", str(std::to_string(amount))},
                          {"itemDelay", str("0.01")},
                          {"emitterTarget", dict({{"x", str(x)}, {"y", str("80")}})}};
    }

    Config() {
        // Runs after the maps have their defaults, so each kind listed above gets both sound
        // fields. A kind that a test adds later does not.
        for (auto& [name, fields] : items) {
            fields["appearanceSound"] = str("");
            fields["interactSound"] = str("");
        }
    }

    std::string text() const {
        // Takes its map by value, so the Config stays unchanged and can be used again. Only an
        // empty text drops a key; a string element without content is still text and stays.
        const auto drop = [](std::map<std::string, std::string> entries) {
            // erase() returns the following entry. Advancing an iterator that was just erased
            // would be undefined.
            for (auto it = entries.begin(); it != entries.end();) it = it->second.empty() ? entries.erase(it) : ++it;
            return entries;
        };
        std::map<std::string, std::string> all = drop(root);
        std::map<std::string, std::string> itemEntries, emitterEntries;
        for (const auto& [name, fields] : items) itemEntries[name] = dict(drop(fields));
        for (const auto& [name, fields] : emitters) emitterEntries[name] = dict(drop(fields));
        // Set after root is copied, so these replace any entry of the same name in root.
        all["items"] = dict(itemEntries);
        all["emitters"] = dict(emitterEntries);
        if (all.count("levels") == 0) {
            std::string levels = "<array>";
            for (int i = 0; i < levelCount; ++i) levels += dict(drop(level));
            all["levels"] = levels + "</array>";
        }
        return "<plist version=\"1.0\">" + dict(all) + "</plist>";
    }
};

class SlicingTest : public testing::Test {
protected:
    // The content root and the window come first because the scene starts on top of them. At a
    // scale factor of 1, one unit is one pixel, and the 768 x 1024 in the tests' numbers can be
    // taken literally.
    void SetUp() override {
        const std::string fixtures = testsupport::sourceFolder(__FILE__) + "/fixtures";
        javatest::setState("RepositoryService.assetsDir", fixtures);
        engine::FileUtils::instance().setContentRoot(fixtures);
        engine::GLView* view = engine::GLView::create(engine::Size{768, 1024});
        engine::Director::instance().setOpenGLView(view);
        engine::Director::instance().setContentScaleFactor(1);
        scene = testsupport::startRunningScene();
    }
    // Runs after TearDown(), so the game is gone before the scene it was shown in stops.
    ~SlicingTest() override { testsupport::stopRunningScene(scene); }
    // Also called by tests between two games. The node leaves the scene before its game is
    // released, and the null test makes a second call harmless. The reports in reader are kept.
    void TearDown() override {
        if (root != nullptr) root->removeFromParent(true);
        root = nullptr;
        game.reset();
        frame();
    }

    // Creates the level through the launcher's row; false when refused.
    bool start(const Config& config, const std::map<std::string, std::string>& parameters = {{"level", "1"}}) {
        MiniGameEntry* row = MiniGameTable::instance().find(MiniGameNames::kSlicing);
        EXPECT_TRUE(row != nullptr && row->makeGame);
        // Replaces whatever game was held before, so a test that starts several calls TearDown()
        // between them to remove the old node first.
        game = row->makeGame();
        ExternalLayerConfig launch;
        launch.configuration = QVDictUtils::xmlToDictionary(config.text());
        launch.parameters = parameters;
        root = game->create(launch, &reader);
        // The game is kept even when it gives no node, so the test can still ask the controller
        // why it refused.
        if (root == nullptr) return false;
        scene->addChild(root);
        // One frame has already passed when a test takes over.
        frame();
        return true;
    }
    // An unchecked cast, valid because the slicing row is the only one start() uses. Call it only
    // while a game is held.
    slicing::GameController& controller() { return *static_cast<slicing::GameController*>(game.get()); }
    slicing::GameView& view() { return *controller().getView(); }
    static slicing::GameModel& model() { return *slicing::GameModel::sharedModel(); }

    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void run(float seconds, float dt = 1.0f / 60) {
        // Rounds to the nearest whole frame: 0.45 s at 60 Hz is 27 frames, even if the float
        // division comes out slightly below 27.
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) frame(dt);
    }

    // The launched items in play (records whose node was started).
    std::vector<slicing::SlicingItem*> launched() {
        std::vector<slicing::SlicingItem*> nodes;
        for (const auto& [node, record] : controller().getItemsInPlay()) {
            if (record.launched) nodes.push_back(node);
        }
        return nodes;
    }
    // For nodes known to be in play. Where an item may have gone, use recordOf() and test for
    // null.
    const slicing::EmitterSpecificItem& record(slicing::SlicingItem* node) { return *controller().recordOf(node); }
    // Searches the physics world's body list for the one whose user data is this node; null means
    // the node has no body now.
    b2Body* bodyOf(engine::Node* node) {
        for (b2Body* body = controller().getWorld()->GetBodyList(); body != nullptr; body = body->GetNext()) {
            if (reinterpret_cast<engine::Node*>(body->GetUserData().pointer) == node) return body;
        }
        return nullptr;
    }
    // Converts from the parent's space to the world space in which the blade's touches are given.
    // The node must have a parent.
    static engine::Point at(engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    // One stroke of the blade: down left of the first point, a move onto
    // each point in turn, up at the last.
    void stroke(const std::vector<engine::Point>& points, bool lift = true) {
        // Needs at least one point. Starting 60 units to the left makes the first move a clear
        // stroke to the right, even when there is only one point.
        controller().handleTouches(engine::Point{points.front().x - 60, points.front().y});
        for (const engine::Point& point : points) controller().handleMoved(point);
        // Without the lift the run stays open, and its points are not given until the test calls
        // handleEnded().
        if (lift) controller().handleEnded(points.back());
    }

    // Declared before game and so destroyed after it: the game is given a pointer to this reader
    // and must not outlive it.
    RecordingReader reader;
    // Starts empty with a deleter that does nothing; start() assigns a game together with the
    // deleter that belongs to it.
    ExternalLayerOwner game{nullptr, [](IExternalLayer*) {}};
    // Not owned here. It is set to null once removed, which tells TearDown() that there is nothing
    // left to take out.
    engine::Node* root = nullptr;
    engine::Scene* scene = nullptr;
};

} // namespace slicingtest
