/*
 * Checks which idle animation is picked for a pet from its mood value, a need or its sleep.
 * oneCase() and rule() write plist text, which the manager builds into rules. For each request the
 * rules are tried from the lowest priority number up, and the first one with a case whose range
 * holds its value supplies one of that case's animations and its description. The tests change the
 * fixture's character after the build, so its state is read at the time of the request.
 */
#include "PartFixture.h"

#include "model/idle/IdleAnimationManager.h"

#include <set>

namespace {

// The description key is left out when the text is empty, which lets tests cover cases without
// one. The animation names are the prefix with 1 to 3 added, such as SadMood1, SadMood2 and
// SadMood3.
std::string oneCase(int min, int max, const std::string& prefix, const std::string& description = "") {
    std::string xml = "<dict><key>MinValue</key><integer>" + std::to_string(min) +
                      "</integer><key>MaxValue</key>"
                      "<integer>" +
                      std::to_string(max) + "</integer>";
    if (!description.empty()) xml += "<key>Description</key><string>" + description + "</string>";
    xml += "<key>Animations</key><array>";
    for (int i = 1; i <= 3; ++i) xml += "<string>" + prefix + std::to_string(i) + "</string>";
    return xml + "</array></dict>";
}

// head is raw plist text put in front of the priority, such as a Type and a NeedId. Left empty, it
// gives a rule without a type.
std::string rule(const std::string& name, const std::string& head, int priority, const std::string& cases) {
    return "<key>" + name + "</key><dict>" + head + "<key>Priority</key><integer>" + std::to_string(priority) +
           "</integer><key>Cases</key><array>" + cases + "</array></dict>";
}

// The rules stand here in the reverse of the order they are tried in: Sleep (1) goes before Sick
// (2), and Sick before Mood (3). A manager that kept the section's order would fail the tests
// below.
const std::string kExample =
    rule("Mood", "<key>Type</key><string>Mood</string>", 3,
         oneCase(33, 66, "NormalMood") + oneCase(0, 32, "SadMood") + oneCase(67, 100, "HappyMood")) +
    rule("Sick", "<key>Type</key><string>Need</string><key>NeedId</key><string>HealthDoctor</string>", 2,
         oneCase(0, 20, "SickMood")) +
    rule("Sleep", "<key>Type</key><string>Sleep</string>", 1, oneCase(1, 1, "SleepMood", "Sleeping"));

// Searching backwards from position 0 can match only at the very start. An empty prefix matches
// every text.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

class IdleAnimations : public parttest::PartTest {
protected:
    void build(const std::string& section) {
        manager.init();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(manager.build(dict(section))) << section;
    }
    IdleAnimationManager manager{character};
};

TEST_F(IdleAnimations, MoodDecidesUnlessTheNeedIsLow) {
    build(kExample);
    struct Case {
        int value;
        const char* prefix; // "" when nothing matches
    };
    const Case moods[] = {{0, "SadMood"},     {20, "SadMood"},    {32, "SadMood"},   {33, "NormalMood"},
                          {50, "NormalMood"}, {66, "NormalMood"}, {67, "HappyMood"}, {80, "HappyMood"},
                          {100, "HappyMood"}, {200, ""}};
    // Both percentages lie above the Sick case's range of 0 to 20, so that rule is passed over and
    // the mood value decides.
    for (int health : {100, 50}) {
        character.needPercents["HealthDoctor"] = health;
        for (const Case& c : moods) {
            std::string description = "before";
            const std::string animation = manager.getAnimation(c.value, description);
            SCOPED_TRACE(std::to_string(health) + "% health, mood " + std::to_string(c.value) + ": " + animation);
            // startsWith() is true for any text when the prefix is empty, so the row without a
            // match needs an exact comparison.
            if (*c.prefix == '\0') {
                EXPECT_EQ(animation, "");
                EXPECT_EQ(description, "before") << "untouched when nothing matches";
            } else {
                EXPECT_TRUE(startsWith(animation, c.prefix));
                EXPECT_EQ(description, "") << "a matching case without description clears it";
            }
        }
    }
    character.needPercents["HealthDoctor"] = 10;
    // No mood case holds 200, yet a SickMood animation comes back: the Sick rule compares the
    // need's 10 percent, not the value passed in.
    for (int value : {0, 50, 100, 200}) {
        std::string description;
        EXPECT_TRUE(startsWith(manager.getAnimation(value, description), "SickMood")) << value;
    }
}

TEST_F(IdleAnimations, SleepingPicksTheSleepRuleWithoutReadingTheNeed) {
    build(kExample);
    character.sleeping = true;
    std::set<std::string> picked;
    // Sixty requests leave room for all three animations to turn up. The mood passed in cycles
    // through 0, 100 and 200 and must make no difference.
    for (int i = 0; i < 60; ++i) {
        std::string description;
        picked.insert(manager.getAnimation(i % 3 * 100, description));
        EXPECT_EQ(description, "Sleeping");
    }
    EXPECT_EQ(picked, (std::set<std::string>{"SleepMood1", "SleepMood2", "SleepMood3"}));
    // Sleep is tried before Sick and matches at once, so the need is never asked for.
    EXPECT_TRUE(character.needsRead.empty());
}

TEST_F(IdleAnimations, CaseDescriptionsAndPriorityTies) {
    // Without a Type the rule goes by the value passed in. Both bounds belong to their case: 32 is
    // still Sad and 33 already Normal.
    IdleAnimation single("Mood", character);
    ASSERT_TRUE(single.build(dict("<key>Priority</key><integer>2</integer><key>Cases</key><array>" +
                                  oneCase(0, 32, "S", "Sad") + oneCase(33, 66, "N", "Normal") +
                                  oneCase(67, 100, "H", "Happy") + "</array>")));
    EXPECT_EQ(single.getPriority(), 2);
    for (auto [value, expected] : {std::pair<int, const char*>{0, "Sad"},
                                   {32, "Sad"},
                                   {33, "Normal"},
                                   {66, "Normal"},
                                   {67, "Happy"},
                                   {100, "Happy"}}) {
        std::string description;
        single.getAnimation(value, description);
        EXPECT_EQ(description, expected) << value;
    }

    // Equal priorities keep the section's order, which is not the keys' order.
    build(rule("Zeta", "", 1, oneCase(0, 100, "Zeta")) + rule("Alpha", "", 1, oneCase(0, 100, "Alpha")) +
          rule("First", "", 0, oneCase(90, 100, "First")));
    std::string description;
    // First covers only 90 to 100, so at 50 the tie between Zeta and Alpha decides; sorting by key
    // would have given Alpha. At 95 First wins by its lower number, though it is listed last.
    EXPECT_TRUE(startsWith(manager.getAnimation(50, description), "Zeta"));
    EXPECT_TRUE(startsWith(manager.getAnimation(95, description), "First"));
}

TEST_F(IdleAnimations, ConfigurationErrorsAreAlertedAndFailTheBuild) {
    const std::string title = "Idle Configuration Error: ";
    const std::string noAnimations = "<dict><key>MinValue</key><integer>0</integer><key>MaxValue</key>"
                                     "<integer>1</integer><key>Animations</key><array/></dict>";
    struct Case {
        std::string section;
        std::vector<std::string> alerts;
    };
    // An error inside a case gives two alerts, the case's own and then the rule's. A key missing
    // from the rule itself gives only the rule's, and an empty section fails without any.
    const Case cases[] = {
        {"", {}},
        {"<key>Mood</key><integer>1</integer>", {title + "All idle nodes must be dictionaries, but Mood isn't\n"}},
        {"<key>Mood</key><dict><key>Cases</key><array/></dict>", {title + "Error reading or missing keys for Mood\n"}},
        {rule("Sick", "<key>Type</key><string>Need</string>", 1, oneCase(0, 1, "a")),
         {title + "Error reading or missing keys for Sick\n"}},
        {rule("Mood", "", 1, "<string>x</string>"),
         {title + "All idle cases must be dictionaries, but Mood isn't\n",
          title + "Error reading or missing keys for Mood\n"}},
        {rule("Mood", "", 1, noAnimations),
         {title + "No animations in a case for Mood\n", title + "Error reading or missing keys for Mood\n"}},
        {rule("Mood", "", 1, "<dict><key>MinValue</key><integer>0</integer></dict>"),
         {title + "Error reading or missing keys for case for Mood\n",
          title + "Error reading or missing keys for Mood\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        alerts.clear();
        manager.init();
        EXPECT_FALSE(manager.build(dict(c.section)));
        EXPECT_EQ(alerts, c.alerts);
    }
}

} // namespace
