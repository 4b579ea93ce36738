/*
 * Checks the life of an influence, a change to a need, xp or the currency that is first announced
 * and later applied. createInfluence() stores the effects under a new id and posts
 * CreateInfluence; applyInfluence() with that id carries them out, posts ApplyInfluence and uses
 * the id up. The tests read the recorded posts for what observers are told and the pet's getters
 * for what really changed. The last two tests cover the size classes sent along with an influence
 * and the settings they are built from.
 */
#include "model/ModelTest.h"

namespace modeltest {
namespace {

using InfluencesTest = ModelTest;

TEST_F(InfluencesTest, IdsAreNeverReusedAndAnInfluenceAppliesOnce) {
    GameCharacter& pet = buildCharacter();
    const std::vector<std::pair<std::string, int>> first = {
        {"xp", 10}, {"Hunger", -10}, {"Love", -20}, {"HealthGeneral", -5}, {"currency", 40}};
    for (const auto& [influencee, value] : first) pet.createInfluence(influencee, value);
    std::vector<Post> created = postsOf("CreateInfluence");
    ASSERT_EQ(5u, created.size());
    for (int id = 0; id < 5; ++id) {
        EXPECT_EQ(std::to_string(id), created[id].payload["influenceId"]);
        EXPECT_EQ(first[id].first, created[id].payload["influenceeId"]);
        EXPECT_EQ(std::to_string(first[id].second), created[id].payload["influenceValue"]);
    }
    for (int id = 0; id < 5; ++id) EXPECT_TRUE(pet.applyInfluence(id)) << id;
    // A used id and one that was never given out are refused alike. Neither posts anything, as the
    // count of five below shows.
    EXPECT_FALSE(pet.applyInfluence(0));
    EXPECT_FALSE(pet.applyInfluence(42));
    std::vector<Post> applied = postsOf("ApplyInfluence");
    ASSERT_EQ(5u, applied.size());
    for (int id = 0; id < 5; ++id) {
        EXPECT_EQ(first[id].first, applied[id].payload["influenceeId"]);
        EXPECT_EQ(std::to_string(first[id].second), applied[id].payload["influenceValue"]);
    }
    EXPECT_EQ(10, pet.getXp());
    EXPECT_EQ(90, pet.getNeedValue("Hunger"));
    EXPECT_EQ(140, pet.getCurrencyAmount());

    // Only the recorded posts are cleared. The pet goes on counting, so the next ids are 5, 6 and
    // 7 although nothing is waiting any more.
    posts.clear();
    for (const char* need : {"Hunger", "Love", "HealthGeneral"}) pet.createInfluence(need, 5);
    EXPECT_EQ("5", postsOf("CreateInfluence").front().payload["influenceId"]);
    EXPECT_TRUE(pet.applyAllInfluences());
    // The first call used up all three influences, so a second one has nothing to apply and id 6
    // is gone too. Hunger was raised once, from 90 to 95.
    EXPECT_FALSE(pet.applyAllInfluences());
    EXPECT_FALSE(pet.applyInfluence(6));
    EXPECT_EQ(3u, postsOf("ApplyInfluence").size());
    EXPECT_EQ(95, pet.getNeedValue("Hunger"));
}

TEST_F(InfluencesTest, XpInfluencePostsTheLevelUpBeforeItsApplyInfluence) {
    GameCharacter& pet = buildCharacter();
    // Level 1 needs 100 points, so a gain that exactly reaches them is enough for level 2.
    pet.createInfluence("xp", 100);
    EXPECT_TRUE(pet.applyInfluence(0));
    EXPECT_EQ((std::vector<std::string>{"CreateInfluence", "LevelUp", "ApplyInfluence"}), postNames());
    EXPECT_EQ(2, pet.getCurrentLevel());
}

TEST_F(InfluencesTest, SeveralEffectsAreAnnouncedByTheFirstAndTheirTotal) {
    GameCharacter& pet = buildCharacter();
    pet.createInfluence(InfluenceList{{"HealthGeneral", 5}, {"HealthDoctor", 7}});
    const Post created = postsOf("CreateInfluence").at(0);
    EXPECT_EQ("HealthGeneral", created.payload.at("influenceeId"));
    // 5 + 7 = 12 lies above the threshold of 10 and not above 30, which makes size 1.
    EXPECT_EQ("12", created.payload.at("influenceValue"));
    EXPECT_EQ("1", created.payload.at("influenceSize"));

    // One failing effect fails the influence; the others are still applied.
    pet.createInfluence(InfluenceList{{"Fun", 5}, {"Love", -5}});
    EXPECT_FALSE(pet.applyInfluence(1));
    EXPECT_EQ(95, pet.getNeedValue("Love"));

    // An empty list takes an id and posts nothing.
    posts.clear();
    pet.createInfluence(InfluenceList{});
    EXPECT_TRUE(posts.empty());
    // With no effects there is none that can fail, so applying succeeds.
    EXPECT_TRUE(pet.applyInfluence(2));
    pet.createInfluence("xp", 1);
    EXPECT_EQ("3", postsOf("CreateInfluence").at(0).payload["influenceId"]);
}

TEST_F(InfluencesTest, ObserverMayApplyTheInfluenceItIsToldAbout) {
    GameCharacter& pet = buildCharacter();
    // Only the address of this variable matters: it identifies the observer when it is removed.
    int owner = 0;
    NQS::NotificationCenter::m_sharedInstance.addObserver(
        "CreateInfluence", &owner, [&pet](const std::string&, const NQS::NotificationData& data) {
            auto* id = dynamic_cast<engine::String*>(data.dictionary->objectForKey("influenceId"));
            // This runs while createInfluence() is still posting, so the influence has to be
            // stored before it is announced.
            EXPECT_TRUE(pet.applyInfluence(id->intValue()));
        });
    pet.createInfluence("Hunger", -30);
    // The notification center is shared and outlives this test, while the observer holds a
    // reference to the local pet. Left in place, it would be called later with a dangling
    // reference.
    NQS::NotificationCenter::m_sharedInstance.removeObserver(&owner);
    EXPECT_EQ(70, pet.getNeedValue("Hunger"));
    EXPECT_FALSE(pet.applyInfluence(0));
}

TEST_F(InfluencesTest, SizeClassIsTheFirstThresholdAtOrAboveTheValue) {
    GameCharacter& pet = buildCharacter(); // thresholds 10, 30, 50
    // The size is the index of the threshold found: 20 is covered by 30, at index 1. Values above
    // 50 find none and get 3, the number of thresholds.
    const std::pair<int, int> table[] = {{-10, 0}, {0, 0},  {5, 0},  {10, 0}, {20, 1},
                                         {30, 1},  {40, 2}, {50, 2}, {60, 3}, {100, 3}};
    for (const auto& [value, size] : table) EXPECT_EQ(size, pet.influenceManager().getSizeForInfluence(value)) << value;
}

TEST_F(InfluencesTest, InvalidSizesOrMissingCoinsFailTheBuildWithAnAlert) {
    const std::string title = "Influence Configuration Error: ";
    const std::string invalid = title + "Sizes must be whole numbers above 0, each above the one before\n";
    const std::pair<const char*, std::string> cases[] = {
        {"<array><integer>10</integer><integer>10</integer><integer>50</integer></array>", invalid},
        {"<array><integer>0</integer><integer>10</integer></array>", invalid},
        {"<array/>", invalid},
        {"<array><integer>10</integer><dict/></array>", invalid},
        {"<string>10</string>", title + "Missing attributes for Sizes\n"},
    };
    for (const auto& [sizes, alert] : cases) {
        setXml(section("Influence"), "Sizes", sizes);
        alerts.clear();
        buildCharacter(false);
        EXPECT_EQ(alerts, std::vector<std::string>{alert}) << sizes;
    }
    // The loop leaves its last bad value in the section, so Sizes must be valid again before the
    // missing Coins can be the only error.
    setXml(section("Influence"), "Sizes", "<array><integer>10</integer></array>");
    section("Influence")->removeObjectForKey("Coins");
    alerts.clear();
    buildCharacter(false);
    EXPECT_EQ(alerts, std::vector<std::string>{title + "Missing attributes for Coins\n"});
}

} // namespace
} // namespace modeltest
