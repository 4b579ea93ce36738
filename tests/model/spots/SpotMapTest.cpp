/*
 * Checks how a SpotMap turns a low need into visible spots. Each test builds groups from small
 * plist fragments, sets the Hygiene percentage or the scores, triggers the map and then reads the
 * levels and the "ActivateSpot" posts recorded by the character. A spot's level lives in the score
 * of the same name, so tests can set it directly and the map sees the change. A map goes through
 * init() and then build() before it is used.
 */
#include "PartFixture.h"

#include "model/spots/SpotMap.h"

namespace {

// A group's dictionary entry: name, need, threshold 50, interval 10 unless
// given, and its spots' dictionaries.
std::string group(const std::string& name, const std::string& spots, const std::string& extra = "", int interval = 10) {
    return "<key>" + name +
           "</key><dict><key>InfluencedByNeed</key><string>Hygiene</string>"
           "<key>ChangeThreshold</key><integer>50</integer><key>ChangeInterval</key><integer>" +
           std::to_string(interval) + "</integer>" + extra + "<key>Spots</key><array>" + spots + "</array></dict>";
}

// A spot is plain unless gradual is set: a plain one jumps to its full level, a gradual one climbs
// a level at a time. The name needs a score from SetUp, or the build fails.
std::string spot(const std::string& name, int levels = 1, bool gradual = false) {
    return "<dict><key>Name</key><string>" + name + "</string><key>NumberOfLevels</key><integer>" +
           std::to_string(levels) + "</integer>" + (gradual ? "<key>IsGradual</key><true/>" : "") + "</dict>";
}

class SpotsTest : public parttest::PartTest {
protected:
    // The base set-up runs first, then one score per spot id is created. Mud is left out on
    // purpose of this list: later tests use it as a spot that does not exist and as one without a
    // score.
    void SetUp() override {
        PartTest::SetUp();
        for (const char* id : {"Dirt1", "Dirt2", "Dirt3", "Dirt4", "Dirt5", "Dirt6", "Bruise", "Cut", "Lice"}) {
            createScore(id);
        }
    }

    void build(const std::string& groups) {
        map.init();
        ASSERT_TRUE(map.build(dict(groups), scores.face())) << groups;
    }
    void setHygiene(int percent) { character.needPercents["Hygiene"] = percent; }
    // (spot id, level) of every "ActivateSpot" posted, oldest first.
    std::vector<std::pair<std::string, std::string>> activations() const {
        // Also checks the name of each post, so a test that calls this fails if the map posts
        // anything else.
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& post : character.posts) {
            EXPECT_EQ(post.name, "ActivateSpot");
            found.emplace_back(post.payload.at("spotId"), post.payload.at("level"));
        }
        return found;
    }
    int level(const std::string& id) const { return map.getSpotLevel(id); }

    // The base class is constructed before this member, so character already exists when the map
    // takes it.
    SpotMap map{character};
};

TEST_F(SpotsTest, UnitsWantedFollowTheNeedBelowTheThreshold) {
    build(group("Dirt", spot("Dirt1") + spot("Dirt2") + spot("Dirt3") + spot("Dirt4") + spot("Dirt5") + spot("Dirt6")));
    // The units are the whole intervals between the need and the threshold: (50 - 31) / 10 gives
    // 1, (50 - 30) / 10 gives 2, and 45 is still within the first interval and gives 0. At or
    // above 50 nothing is wanted.
    for (auto [percent, wanted] : {std::pair<int, int>{60, 0}, {50, 0}, {45, 0}, {40, 1}, {31, 1}, {30, 2}, {0, 5}}) {
        // Levels outlast a round, so they go back to 0; otherwise the spots shown for one
        // percentage would count towards the next.
        for (const char* id : {"Dirt1", "Dirt2", "Dirt3", "Dirt4", "Dirt5", "Dirt6"}) scores.getScore(id).setValue(0);
        character.posts.clear();
        setHygiene(percent);
        map.activateSpots(1);
        EXPECT_EQ(character.posts.size(), static_cast<size_t>(wanted)) << percent;
        EXPECT_EQ(map.isSpotGroupActive("Dirt"), wanted > 0) << percent;
    }
}

// Two groups listing one spot share its score, and the later one's level
// count bounds it: the first group must not keep activating a spot that can
// no longer grow.
TEST_F(SpotsTest, ASpotCappedByAnotherGroupStopsTheActivation) {
    build(group("Dirt", spot("Dirt1", 4, true)) + group("Mud", spot("Dirt1", 1)));
    setHygiene(0); // Dirt wants 5 units
    map.activateSpots(1);
    // The level ends at 1, the bound set by Mud, although Dirt alone would allow 4 and asks for 5
    // units.
    EXPECT_EQ(level("Dirt1"), 1);
    EXPECT_EQ(activations(), (std::vector<std::pair<std::string, std::string>>{{"Dirt1", "1"}, {"Dirt1", "1"}}));
}

TEST_F(SpotsTest, PlainSpotsAppearAtFullLevelAndGroupsStopWhenAllShow) {
    // A plain spot counts as one unit whatever its level, so three spots can fill only three of
    // the five units wanted.
    build(group("Dirt", spot("Dirt1", 3) + spot("Dirt2", 3) + spot("Dirt3", 3)));
    setHygiene(0); // wants 5
    map.activateSpots(1);
    EXPECT_EQ(character.posts.size(), 3u);
    for (const auto& [id, posted] : activations()) EXPECT_EQ(posted, "3") << id;
    EXPECT_EQ((std::vector<int>{level("Dirt1"), level("Dirt2"), level("Dirt3")}), (std::vector<int>{3, 3, 3}));

    // Rubbed down to 1 it still shows and counts; only at 0 can it appear again.
    map.decreaseSpotLevel("Dirt2");
    map.decreaseSpotLevel("Dirt2");
    character.posts.clear();
    map.activateSpots(1);
    EXPECT_TRUE(character.posts.empty());
    EXPECT_FALSE(map.activateSpot("Dirt2"));
    // This third decrease takes Dirt2 from 1 to 0, which hides it and frees it for a new
    // activation at the full level 3.
    map.decreaseSpotLevel("Dirt2");
    EXPECT_FALSE(map.isSpotActive("Dirt2"));
    map.activateSpots(1);
    EXPECT_EQ(activations(), (std::vector<std::pair<std::string, std::string>>{{"Dirt2", "3"}}));
}

TEST_F(SpotsTest, GradualSpotGrowsOneLevelPerActivation) {
    build(group("Bruises", spot("Bruise", 3, true)));
    // Five units are wanted, but the only spot reaches its limit after three, one unit for each
    // level.
    setHygiene(0);
    map.activateSpots(1);
    EXPECT_EQ(activations(),
              (std::vector<std::pair<std::string, std::string>>{{"Bruise", "1"}, {"Bruise", "2"}, {"Bruise", "3"}}));
    EXPECT_FALSE(map.activateSpot("Bruise"));
    EXPECT_EQ(character.posts.size(), 3u);

    // Levels stay within 0 .. number of levels, silently.
    map.increaseSpotLevel("Bruise");
    EXPECT_EQ(level("Bruise"), 3);
    // The fourth decrease finds the level at 0 and leaves it there.
    for (int i = 0; i < 4; ++i) map.decreaseSpotLevel("Bruise");
    EXPECT_EQ(level("Bruise"), 0);
    EXPECT_EQ(character.posts.size(), 3u);
}

TEST_F(SpotsTest, RequiredLevelGatesTheGroupButNotASingleActivation) {
    build(group("Cuts", spot("Cut"), "<key>RequiredLevel</key><integer>3</integer>"));
    setHygiene(0);
    // The argument is the level compared with RequiredLevel: 2 is below 3, so the group is skipped
    // even with the need at 0. Activating the spot by its id does not look at that level.
    map.activateSpots(2);
    EXPECT_TRUE(character.posts.empty());
    EXPECT_TRUE(map.activateSpot("Cut"));
    EXPECT_EQ(level("Cut"), 1);
}

TEST_F(SpotsTest, ReloadAnnouncesShownSpotsGroupByGroupInNameOrder) {
    build(group("Lice", spot("Lice")) + group("Dirt", spot("Dirt1", 3) + spot("Dirt2")) + group("Empty", ""));
    // Written straight to the scores, as if restored from an earlier session, so nothing is posted
    // until the reload. Dirt2 stays at 0 and is not announced.
    scores.getScore("Lice").setValue(1);
    scores.getScore("Dirt1").setValue(2);
    map.reloadSpots();
    EXPECT_EQ(activations(), (std::vector<std::pair<std::string, std::string>>{{"Dirt1", "2"}, {"Lice", "1"}}));

    // A group without spots builds, never shows and cannot activate.
    EXPECT_FALSE(map.isSpotGroupActive("Empty"));
    EXPECT_TRUE(map.spotExists("Dirt2"));
    EXPECT_FALSE(map.spotExists("Mud"));
    // spot() writes no sensitivity, and the map then answers 1.
    EXPECT_EQ(map.getSpotSensitivity("Dirt1"), 1);
    // Asking for the level of an unknown spot breaks an assertion, whereas spotExists() simply
    // answers false.
    EXPECT_THROW(map.getSpotLevel("Mud"), parttest::AssertionFailed);
}

TEST_F(SpotsTest, ConfigurationErrorsAreAlertedAndFailTheBuild) {
    const std::string title = "Spots Configuration Error: ";
    struct Case {
        std::string section;
        std::vector<std::string> alerts;
    };
    // An empty section fails without an alert. An error inside a spot is reported first and then
    // once more by its group, so the order of the expected alerts matters.
    const Case cases[] = {
        {"", {}},
        {"<key>Dirt</key><string>x</string>", {title + "All spot nodes must be dictionaries, but Dirt isn't\n"}},
        {group("Dirt", spot("Dirt1"), "", 0), {title + "ChangeInterval must be positive for Dirt\n"}},
        {"<key>Dirt</key><dict><key>InfluencedByNeed</key><string>Hygiene</string><key>ChangeThreshold</key>"
         "<integer>101</integer><key>ChangeInterval</key><integer>1</integer><key>Spots</key><array>" +
             spot("Dirt1", 1000000, true) + "</array></dict>",
         {title + "ChangeThreshold must be a need percentage for Dirt\n"}},
        {"<key>Dirt</key><dict><key>InfluencedByNeed</key><string>Hygiene</string></dict>",
         {title + "Error reading or missing keys for Dirt\n"}},
        {group("Dirt", spot("Mud")),
         {title + "The game data declares no score for the spot Mud\n",
          title + "Error reading or missing keys for Dirt\n"}},
        {group("Dirt", spot("Dirt1", 0)),
         {"Spot Configuration Error: Error reading or missing keys for Dirt1\n",
          title + "Error reading or missing keys for Dirt\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        alerts.clear();
        // The cases share one map, so each starts with init() like the fixture's build(), which
        // cannot be used here because it insists on success.
        map.init();
        EXPECT_FALSE(map.build(dict(c.section), scores.face()));
        EXPECT_EQ(alerts, c.alerts);
    }
}

} // namespace
