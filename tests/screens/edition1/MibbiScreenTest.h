// Fixture of the first edition's pet-screen tests: the screen on the sample
// content (content/: its layout, rooms, tool bars, visual states and the
// diaper view) on a running scene and the engine's frame clock, with a pet
// model whose level, needs, spots and wants the test sets and which records
// the care it is asked for.
#pragma once

#include "../base/PetScreenTest.h"

#include "framework/view/NQLayer.h"
#include "nqs/services/UserDataService.h"
#include "screens/edition1/MoplinMibbiViewController.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>

namespace mibbitest {

using petscreentest::Names;

// A scripted pet model, a window onto the screen's protected fields, and the fixture that joins
// them. Tests write the model's public maps and flags, open the screen, drive it, and read one
// shared log. The model's recorded calls and every post of the notification centre are appended to
// that same log, so a test can assert the order between the two by comparing positions. The tap
// that feeds the posts is set at the end of SetUp and taken away first in TearDown.
class MibbiModel : public petscreentest::RecordingModel {
public:
    explicit MibbiModel(Names& log) : RecordingModel(log), m_log(log) {}

    // A need the test has not set reads 80, above the lower limit of 60 given below, so a need
    // falls under the limit only when a test puts it there.
    int getNeedValueInPercents(const std::string& need) const override { return valueOr(needs, need, 80); }
    float getBabyWantsPeriod(const std::string& want) const override { return want == "Diaper" ? diaperPeriod : 30; }
    bool isBabyWantsExpired(const std::string& want, int level) const override {
        return want == "Diaper" && diaperExpired;
    }
    int getBabyWantsLowerNeedLimit() const override { return 60; }
    bool isInTheMoodToPlay() const override { return moodToPlay; }
    // Reads the needs through getNeedValueInPercents, so unset ones compete at 80. The result is
    // empty when every need is excluded.
    std::string getNeedWithLowestValue(const std::set<std::string>& excluded) const override {
        std::string lowest;
        for (const char* need : {"Hunger", "Hygiene", "Energy", "Love", "Fun", "Health"}) {
            if (excluded.count(need) != 0) continue;
            // The strict comparison keeps the earlier name on a tie: with nothing set, all six
            // read 80 and Hunger is returned.
            if (lowest.empty() || getNeedValueInPercents(need) < getNeedValueInPercents(lowest)) lowest = need;
        }
        return lowest;
    }
    int getLocationRequiredLevel(const std::string& room) override { return valueOr(roomLevels, room, 1); }
    int getCategoryRequiredLevel(const std::string& category) const override {
        return category == "Veg" ? 3 : category == "Hats" ? hatsLevel : 1;
    }
    bool isSpotGroupActive(const std::string& group) const override { return activeGroups.count(group) != 0; }
    // A spot at level 0 exists without being active; only a level above 0 makes it active.
    bool spotExists(const std::string& spot) const override { return spots.count(spot) != 0; }
    bool isSpotActive(const std::string& spot) const override { return valueOr(spots, spot, 0) > 0; }
    int getSpotLevel(const std::string& spot) const override { return valueOr(spots, spot, 0); }
    void increaseSpotLevel(const std::string& spot) override {
        // A spot not yet in the map is created at 0 here, so its first increase leaves it existing
        // and active at level 1. Levels stop at 3.
        int& level = spots[spot];
        if (level < 3) ++level;
    }
    // Records the call with the mode as its number and leaves the needs map alone, so a test that
    // wants a higher value afterwards has to set it.
    bool refillNeed(const std::string& need, ConsumeMode mode) override {
        m_log.push_back("refillNeed " + need + " " + std::to_string(mode));
        return true;
    }
    void incrementAwardScore(const std::string& score) const override {
        m_log.push_back("incrementAwardScore " + score);
    }
    std::string getToolLocation(const std::string& tool) const override {
        // An entry in toolRooms wins over the tool's table row, and getToolsForLocation asks
        // through here, so changing that one entry moves a tool to another room. An unknown tool
        // has an empty location.
        const auto found = toolRooms.find(tool);
        if (found != toolRooms.end()) return found->second;
        const auto row = tools.find(tool);
        return row != tools.end() ? row->second.location : std::string();
    }
    // The tools of the sample content, by location in the content's order.
    std::list<std::string> getToolsForLocation(const std::string& location) override {
        std::list<std::string> found;
        // Walks toolOrder because the tools map sorts by name. A tool added to the map but not to
        // toolOrder is never listed.
        for (const std::string& id : toolOrder) {
            if (getToolLocation(id) == location) found.push_back(id);
        }
        return found;
    }
    std::string getToolCategory(const std::string& tool) const override { return row(tool).category; }
    int getToolCount(const std::string& tool) const override { return row(tool).count; }
    int getToolPrice(const std::string& tool) const override { return row(tool).price; }
    int getToolRequiredLevel(const std::string& tool) const override { return row(tool).level; }
    std::string getCategoryLocation(const std::string& category) const override {
        // Takes the first match in name order and reads the table's own location, not toolRooms.
        // Hats gives dressup, from HatSun.
        for (const auto& [id, tool] : tools) {
            if (tool.category == category) return tool.location;
        }
        return {};
    }
    // A purchase takes the price; a tool bought once is kept (-1).
    bool buyTool(const std::string& tool) override {
        // Logged before the coins are checked, so a refused purchase shows in the log too.
        m_log.push_back("buyTool " + tool);
        // An id outside the table throws here, unlike the getters, which fall back to an empty
        // row.
        Tool& bought = tools.at(tool);
        if (coins < bought.price) return false;
        coins -= bought.price;
        // RubberDuck at count 0 becomes -1 for 1234 coins, while Shampoo goes from 10 to 20 for
        // 15.
        bought.count = bought.count == 0 ? -1 : bought.count + 10;
        return true;
    }
    std::string getCharacterName() const override { return "Mibbi"; }
    std::string getAgeString() const override { return "2 Months old"; }
    int getVisualState() const override { return visualState; }

    // The defaults let a table row stop early: a row with only location and category has count -1,
    // price 0 and level 1.
    struct Tool {
        std::string location, category;
        int count = -1, price = 0, level = 1;
    };
    const Tool& row(const std::string& tool) const {
        // Static, so the reference returned for an unknown tool stays valid after the call.
        static const Tool none;
        const auto found = tools.find(tool);
        return found != tools.end() ? found->second : none;
    }
    std::map<std::string, Tool> tools{
        {"Bottle", {"kitchen", ""}},
        {"Apple", {"kitchen", "Fruit", 5, 10}},
        {"Wipe", {"kitchen", ""}},
        {"Sponge", {"bathroom", ""}},
        {"Shampoo", {"bathroom", "Soaps", 10, 15}},
        {"WaterTap", {"bathroom", ""}},
        {"Towel", {"bathroom", ""}},
        {"Fan", {"bathroom", "Dryers", 0, 50, 3}},
        {"RubberDuck", {"bathroom", "BathToys", 0, 1234}},
        {"WarmMilk", {"bedroom", "", 3, 5}},
        {"Kiss", {"dressup", ""}},
        {"ShirtStripes", {"dressup", "Shirts", 0, 40}},
        {"ShirtDots", {"dressup", "Shirts", 0, 40}},
        {"HatSun", {"dressup", "Hats", 0, 40, 2}},
        {"HatWool", {"dressup", "Hats", 0, 40, 2}},
        {"Ball", {"playground", ""}},
        {"tossBallTarget", {"playground", "MiniGames"}},
        {"balloons", {"playground", "MiniGames"}},
        {"Tweezers", {"clinic", ""}},
        {"CleanDiaper", {"diaper", ""}},
    };
    std::vector<std::string> toolOrder{"Bottle",   "Apple",          "Wipe",      "Sponge",     "Shampoo",
                                       "WaterTap", "Towel",          "Fan",       "RubberDuck", "WarmMilk",
                                       "Kiss",     "ShirtStripes",   "ShirtDots", "HatSun",     "HatWool",
                                       "Ball",     "tossBallTarget", "balloons",  "Tweezers",   "CleanDiaper"};
    int hatsLevel = 1;
    // Keys left out fall back to 80 for needs, level 1 for rooms and 0 for spots.
    std::map<std::string, int> needs, roomLevels, spots;
    std::set<std::string> activeGroups;
    std::map<std::string, std::string> toolRooms{{"Bottle", "kitchen"}, {"Apple", "kitchen"}, {"Wipe", "kitchen"}};
    float diaperPeriod = 180;
    bool diaperExpired = false;
    bool moodToPlay = true;
    int visualState = 1;

private:
    static int valueOr(const std::map<std::string, int>& values, const std::string& key, int fallback) {
        const auto found = values.find(key);
        return found != values.end() ? found->second : fallback;
    }
    // A reference, so the const overrides can still append to it. The log has to outlive the
    // model.
    Names& m_log;
};

// The screen's protected state the tests read and set.
struct MibbiState : MoplinMibbiViewController {
    // Naming the field through the derived struct satisfies protected access, and the pointer can
    // then be applied to a plain MoplinMibbiViewController, as in screen->*MibbiState::background.
    // No MibbiState object is ever needed.
    static constexpr auto background = &MibbiState::m_background;
    static constexpr auto foreground = &MibbiState::m_foreground;
    static constexpr auto tools = &MibbiState::m_tools;
    static constexpr auto sidePanel = &MibbiState::m_sidePanel;
    static constexpr auto touchBlocker = &MibbiState::m_touchBlocker;
    static constexpr auto diaper = &MibbiState::m_diaper;
    static constexpr auto dirtyDiaper = &MibbiState::m_dirtyDiaper;
    static constexpr auto dirtyDiaperParticles = &MibbiState::m_dirtyDiaperParticles;
    static constexpr auto bottle = &MibbiState::m_bottle;
    static constexpr auto wipe = &MibbiState::m_wipe;
    static constexpr auto wipeBackground = &MibbiState::m_wipeBackground;
    static constexpr auto openCategory = &MibbiState::m_openCategory;
    static constexpr auto toolButtonsAtHome = &MibbiState::m_toolButtonsAtHome;
};

class MibbiScreenTest : public petscreentest::PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        // The assets directory and the file root are set as a pair; a test that uses other content
        // has to change both before it opens the screen.
        javatest::setState("RepositoryService.assetsDir", javatest::contentDir());
        engine::FileUtils::instance().setContentRoot(javatest::contentDir());
        javatest::setState("RewardedAdsServiceBridge.adReady", "false");
        // Stored user data can survive from one test to the next, so the key is dropped before any
        // screen is created.
        NQS::UserDataService::instance()->remove(MoplinMibbiViewController::kUsingDiaperKey);
        // Every post of the centre, in order, beside the model's calls.
        NQS::NotificationCenter::m_sharedInstance.setPostTap(
            [this](const std::string& name, const NQS::NotificationData&) { log.push_back(name); });
    }
    void TearDown() override {
        // The tap captures this fixture, so it must go before the fixture does, and before the
        // base class tears down.
        NQS::NotificationCenter::m_sharedInstance.setPostTap({});
        PetScreenTest::TearDown();
    }
    // The screen in room index on the running scene, its entry run.
    MoplinMibbiViewController* open(int index = 0) { return show(MoplinMibbiViewController::create(mibbi, index)); }
    // A move and its leave timeline, to the end.
    static void settle() { run(1.0f); }
    // The screen in room (moved there unless it is there already).
    static void goTo(MoplinMibbiViewController* screen, const std::string& room) {
        if (screen->getCurrentLocation() == room) return;
        screen->moveToLocation(room, false, true, false);
        settle();
    }
    static engine::Node* named(engine::Node* root, const std::string& name) {
        // A null root gives null, so lookups can be chained without a check between them.
        return root != nullptr ? NQLayer::getChildByProperty(root, "name", name) : nullptr;
    }
    static bool shown(engine::Node* node) { return node != nullptr && node->isVisible(); }
    // The index of name in the log after from; -1 when absent.
    int logIndex(const std::string& name, int from = 0) const {
        // The search includes from itself, so a caller looking for a later entry passes the last
        // position plus one. A -1 from an earlier failed lookup is raised to 0.
        for (int i = std::max(from, 0); i < static_cast<int>(log.size()); ++i) {
            if (log[static_cast<std::size_t>(i)] == name) return i;
        }
        return -1;
    }
    int logCount(const std::string& name) const { return static_cast<int>(std::count(log.begin(), log.end(), name)); }

    MibbiModel mibbi{log};
};

} // namespace mibbitest
