// Fixture of the header, rooms, overlays and ad-button tests: the sample
// pet screen on the sample content (content/: the header, the six rooms'
// tool bars, the home dialog), with a pet model whose needs, XP, coins,
// stock and required levels the test sets.
#pragma once

#include "PetScreenTest.h"

#include "framework/view/NQLayer.h"

#include <engine/LabelBMFont.h>

#include <map>

namespace petscreentest {

// Answers come from maps that a test fills in. A key left out gets the fallback written in its
// getter, such as 50 percent for a need, 30 for its critical ratio, level 1 for a tool or room and
// -1 for a count or high score.
class CareModel : public RecordingModel {
public:
    using RecordingModel::RecordingModel;

    int getNeedValueInPercents(const std::string& need) const override { return valueOr(needs, need, 50); }
    int getNeedCriticalRatio(const std::string& need) const override { return valueOr(critical, need, 30); }
    int getXpInPercents() const override { return xp; }
    int getToolRequiredLevel(const std::string& tool) const override { return valueOr(toolLevels, tool, 1); }
    int getToolCount(const std::string& tool) const override { return valueOr(counts, tool, -1); }
    std::string getToolLocation(const std::string& tool) const override {
        const auto found = toolRooms.find(tool);
        return found != toolRooms.end() ? found->second : std::string();
    }
    int getMiniGameHighScore(const std::string& game) const override { return valueOr(highScores, game, -1); }
    int getLocationRequiredLevel(const std::string& room) override { return valueOr(roomLevels, room, 1); }
    int getAdReward() const override { return adReward; }
    int getAutoHelpInitialDelay() const override { return 6; }
    std::string getToolCategory(const std::string& tool) const override { return "Cat" + tool; }
    // Only records the call, as "id value" in call order, and reports success. It changes neither
    // needs nor xp, so a test that expects a new value on screen has to set that itself.
    bool applyInfluence(const std::string& id, int value) override {
        influences.push_back(id + " " + std::to_string(value));
        return true;
    }

    std::map<std::string, int> needs, critical, toolLevels, counts, highScores, roomLevels;
    std::map<std::string, std::string> toolRooms;
    int xp = 0;
    int adReward = 50;
    Names influences;

private:
    // Looks up with find, so a stored 0 is returned as 0 and is not taken for a missing entry:
    // needs["Hunger"] = 0 yields 0, while an absent "Hunger" yields 50.
    static int valueOr(const std::map<std::string, int>& values, const std::string& key, int fallback) {
        const auto found = values.find(key);
        return found != values.end() ? found->second : fallback;
    }
};

// Opens the protected state the tests read (the members are the base's own).
struct CareState : SamplePetScreen {
    // The pointers are formed through CareState because C++ grants access to protected members
    // only when they are named through the derived class. Each pointer keeps the type of the class
    // that declares the member, so it can be applied to a plain SamplePetScreen with ->*, without
    // a cast.
    static constexpr auto coinsShown = &CareState::m_coinsShown;
    static constexpr auto levelLabel = &CareState::m_levelLabel;
    static constexpr auto levelProgress = &CareState::m_levelProgress;
    static constexpr auto currencyLabel = &CareState::m_currencyLabel;
    static constexpr auto rewardedAdsButton = &CareState::m_rewardedAdsButton;
    static constexpr auto tools = &CareState::m_tools;
    static constexpr auto foreground = &CareState::m_foreground;
    static constexpr auto background = &CareState::m_background;
    static constexpr auto dialogs = &CareState::m_dialogs;
    static constexpr auto visualStateChanging = &CareState::m_visualStateChanging;
    static constexpr auto visualState = &CareState::m_visualState;
    static constexpr auto miniGameWaiting = &CareState::m_miniGameWaitingToStart;
    static constexpr auto lastTouchBegan = &CareState::m_lastTouchBegan;
    static constexpr auto lastTouchEnded = &CareState::m_lastTouchEnded;
};

class CareScreenTest : public PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        // Set after the base's SetUp, so these content paths are the ones in force when a test
        // opens its screen.
        javatest::setState("RepositoryService.assetsDir", javatest::contentDir());
        engine::FileUtils::instance().setContentRoot(javatest::contentDir());
        // Starts each test with no ad ready; a test turns this on with adReady(true).
        javatest::setState("RewardedAdsServiceBridge.adReady", "false");
    }
    // The sample screen in room index on the running scene, its entry run.
    SamplePetScreen* open(int index = 0) { return show(SamplePetScreen::create(care, index)); }
    static engine::Node* named(engine::Node* root, const std::string& name) {
        return NQLayer::getChildByProperty(root, "name", name);
    }
    static engine::Node* withToolId(engine::Node* root, const std::string& toolId) {
        return NQLayer::getChildByProperty(root, "toolId", toolId);
    }
    // A missing label reads "-", which keeps it apart from a label that exists with an empty
    // string.
    static std::string labelText(engine::LabelBMFont* label) { return label != nullptr ? label->getString() : "-"; }
    static void adReady(bool ready) {
        javatest::setState("RewardedAdsServiceBridge.adReady", ready ? "true" : "false");
    }

    CareModel care{log};
};

} // namespace petscreentest
