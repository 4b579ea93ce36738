// Fixture of the tool-node tests: the framework's touch fixture (fingers sent
// through the engine's GL view, the posts recorded) on this folder's layout
// fixtures, a pet whose needs and spots the tests set, and a screen whose
// consumeTool records (tool, amount) and asks the pet with consume mode 2.
#pragma once

#include "framework/FakeGameCharacter.h"
#include "framework/touch/TouchTest.h"

#include "core/log/CVarsContainer.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace toolnodes {

class ToolModel : public FakeGameCharacter {
public:
    std::map<std::string, int> needs;         // percents; absent: 0
    std::map<std::string, int> spots;         // level; active while above 0
    std::map<std::string, int> sensitivities; // absent: 1
    std::set<std::string> inactive;           // spots inactive whatever their level
    std::vector<std::string> decreased;       // spots lowered, in order
    std::vector<std::string> consumed;        // "tool mode count"

    int getNeedValueInPercents(const std::string& needId) const override {
        const auto need = needs.find(needId);
        return need != needs.end() ? need->second : 0;
    }
    bool spotExists(const std::string& spotId) const override { return spots.count(spotId) != 0; }
    bool isSpotActive(const std::string& spotId) const override {
        const auto spot = spots.find(spotId);
        return spot != spots.end() && spot->second > 0 && inactive.count(spotId) == 0;
    }
    int getSpotLevel(const std::string& spotId) const override {
        const auto spot = spots.find(spotId);
        return spot != spots.end() ? spot->second : 0;
    }
    int getSpotSensitivity(const std::string& spotId) const override {
        const auto sensitivity = sensitivities.find(spotId);
        return sensitivity != sensitivities.end() ? sensitivity->second : 1;
    }
    void decreaseSpotLevel(const std::string& spotId) override {
        decreased.push_back(spotId);
        if (spots[spotId] > 0) --spots[spotId];
    }
    bool consumeTool(const std::string& toolId, ConsumeMode mode, int count) override {
        consumed.push_back(toolId + " " + std::to_string(mode) + " " + std::to_string(count));
        return true;
    }
};

class ToolScreen : public TouchScreen {
public:
    bool consumeTool(const std::string& toolId, int amount) override {
        TouchScreen::consumeTool(toolId, amount);
        return character != nullptr && character->consumeTool(toolId, kConsumeXpDeferred, amount);
    }
};

class ToolNodesTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        const std::string folder = testsupport::sourceFolder(__FILE__) + "/fixtures";
        javatest::setState("RepositoryService.assetsDir", folder);
        engine::FileUtils::instance().setContentRoot(folder);
    }

    // The screen of file, shown, with the test's pet; extra registers more
    // layout classes into its reader.
    ToolScreen* open(const std::string& file, const std::function<void(engine::NodeLoaderLibrary*)>& extra = {}) {
        auto* screen = new ToolScreen();
        screen->character = &model;
        if (extra) extra(screen->getLibrary());
        if (!screen->initWithCcbNamed(file)) {
            ADD_FAILURE() << "could not open " << file;
            screen->release();
            return nullptr;
        }
        m_scene->addChild(screen->getView());
        screen->release();
        frame();
        return screen;
    }
    template <class T = engine::Node> static T* tool(ToolScreen* screen, const std::string& toolId) {
        return dynamic_cast<T*>(NQLayer::getChildByProperty(screen->getView(), "toolId", toolId));
    }
    static engine::Node* target(ToolScreen* screen, const std::string& targetId) {
        return NQLayer::getChildByProperty(screen->getView(), "targetId", targetId);
    }
    static float variable(const std::string& name) { return NQS::CVarsContainer::instance()->getFloatVar(name); }
    // One finger from `from` to `to` in one move, then released there.
    static void drag(engine::Point from, engine::Point to, int finger = 1) {
        began(finger, from);
        moved(finger, to);
        ended(finger, to);
    }

    ToolModel model;
};

} // namespace toolnodes
