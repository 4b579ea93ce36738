// Fixture of the developer screen's tests: the screen created directly on a
// running scene, on the engine's frame clock, from one of this folder's
// layouts ("older": tool counters by "toolId"; "picker": rooms, categories
// and tools), the content's pictures found through a search path, a pet
// model that keeps a few values and records what the screen asks of it, and
// the alerts captured.
#pragma once

#include "../../framework/FakeGameCharacter.h"
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "RunningScene.h"
#include "SourcePath.h"
#include "framework/view/NQLayer.h"
#include "screens/developer/MoplinDebugPlayerViewController.h"
#include "screens/scenes/BackButtonHelper.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/LabelTTF.h>
#include <engine/Scene.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace developertest {

using Names = std::vector<std::string>;

// A level step is an XP influence of 100000 either way; a smaller XP
// influence moves the XP within a level of 100 points, rising a level past
// it.
class DeveloperModel : public FakeGameCharacter {
public:
    struct Need {
        int value;
        int capacity;
    };
    struct Tool {
        int count;
        int requiredLevel;
        std::string category;
    };

    int getNeedValue(const std::string& id) const override { return needs.at(id).value; }
    int getNeedCapacity(const std::string& id) const override { return needs.at(id).capacity; }
    int getNeedValueInPercents(const std::string& id) const override {
        return needs.at(id).value * 100 / needs.at(id).capacity;
    }
    int getXp() const override { return xp; }
    int getXpInPercents() const override { return xp; }
    int getCurrentLevel() const override { return level; }
    int getCurrencyAmount() const override { return coins; }
    bool isInSleepingMode() const override { return sleeping; }
    int getToolCount(const std::string& id) const override { return tools.at(id).count; }
    int getToolRequiredLevel(const std::string& id) const override { return tools.at(id).requiredLevel; }
    std::string getToolCategory(const std::string& id) const override { return tools.at(id).category; }
    std::list<std::string> getToolsForLocation(const std::string& location) override {
        calls.push_back("getToolsForLocation " + location);
        const auto room = rooms.find(location);
        return room != rooms.end() ? room->second : std::list<std::string>{};
    }

    bool applyInfluence(const std::string& id, int value) override {
        calls.push_back("applyInfluence " + id + " " + std::to_string(value));
        if (id == "currency") {
            coins += value;
        } else if (id == "xp" && value >= 100000) {
            ++level;
        } else if (id == "xp" && value <= -100000) {
            level = std::max(1, level - 1);
        } else if (id == "xp") {
            xp = std::max(0, xp + value);
            if (xp >= 100) {
                xp -= 100;
                ++level;
            }
        } else {
            Need& need = needs.at(id);
            need.value = std::clamp(need.value + value, 0, need.capacity);
        }
        return true;
    }
    void increaseCurrency(int amount) override {
        calls.push_back("increaseCurrency " + std::to_string(amount));
        coins += amount;
    }
    bool consumeTool(const std::string& id, ConsumeMode mode, int count) override {
        calls.push_back("consumeTool " + id + " " + std::to_string(mode) + " " + std::to_string(count));
        --tools.at(id).count;
        return true;
    }
    void increaseToolCount(const std::string& id) override {
        calls.push_back("increaseToolCount " + id);
        ++tools.at(id).count;
    }
    void toggleSleepingMode() override {
        calls.push_back("toggleSleepingMode");
        sleeping = !sleeping;
    }
    void resetAll(bool resetAwards) override { calls.push_back(std::string("resetAll ") + (resetAwards ? "1" : "0")); }

    int xp = 40;
    int level = 2;
    int coins = 300;
    bool sleeping = false;
    std::map<std::string, Need> needs = {
        {"Hunger", {40, 100}}, {"Hygiene", {30, 60}}, {"Energy", {90, 100}}, {"Fun", {10, 100}}};
    std::map<std::string, Tool> tools = {{"Apple", {3, 1, "veg"}},
                                         {"Bottle", {-1, 1, "drink"}},
                                         {"Cake", {2, 4, "sweet"}},
                                         {"Carrot", {0, 1, "veg"}},
                                         {"Milk", {5, 1, "drink"}},
                                         {"Bed", {1, 1, "Beds"}},
                                         {"SleepModePerSec", {1, 1, "Lamps"}}};
    std::map<std::string, std::list<std::string>> rooms = {{"kitchen", {"Milk", "Apple", "Bottle", "Carrot", "Cake"}},
                                                           {"bedroom", {"Bed", "SleepModePerSec"}}};
    Names calls;
};

class DeveloperTest : public testing::Test {
protected:
    void SetUp() override {
        m_scene = testsupport::startRunningScene();
        BackButtonHelper::getInstance();
    }
    void TearDown() override {
        testsupport::stopRunningScene(m_scene);
        javatest::env()->ExceptionClear();
    }

    static std::string fixtures() { return testsupport::sourceFolder(__FILE__) + "/fixtures"; }
    // Serves a folder of fixtures (or any content folder) as the app's
    // content, with the sample content's pictures behind it.
    static void useContent(const std::string& folder) {
        javatest::setState("RepositoryService.assetsDir", folder);
        engine::FileUtils::instance().setContentRoot(folder);
        engine::FileUtils::instance().setSearchPaths({"", std::filesystem::absolute(javatest::contentDir()).string()});
    }
    // The screen of the layout, created directly and shown; null when it
    // could not be built.
    MoplinDebugPlayerViewController* open(const std::string& kind) {
        useContent(fixtures() + "/" + kind);
        return show();
    }
    MoplinDebugPlayerViewController* show() {
        MoplinDebugPlayerViewController* screen = MoplinDebugPlayerViewController::create(model);
        if (screen == nullptr) return nullptr;
        m_scene->addChild(screen->getView());
        frame();
        return screen;
    }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) frame();
    }
    engine::Node* named(MoplinDebugPlayerViewController* screen, const std::string& name) const {
        return NQLayer::getChildByProperty(screen->getView(), "name", name);
    }
    // Taps the centre of a node through the engine's touch dispatch.
    static void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Point centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::GLView* view = engine::Director::instance().getOpenGLView();
        view->sendTouch(engine::TouchPhase::Began, 1, centre);
        view->sendTouch(engine::TouchPhase::Ended, 1, centre);
    }
    // The text of the label tagged 1 under the node tagged tag (or of the
    // node itself when it is a label).
    static std::string labelText(engine::Node* node) {
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        if (label == nullptr && node != nullptr) label = dynamic_cast<engine::LabelTTF*>(node->getChildByTag(1));
        return label != nullptr ? label->getString() : "<no label>";
    }
    engine::Scene* scene() const { return m_scene; }

    DeveloperModel model;
    testsupport::AlertCapture capture;

private:
    engine::Scene* m_scene = nullptr;
};

} // namespace developertest
