/*
 * Checks the two help delays, which are given as configured until the pet reaches an expiry level
 * and as -1 from then on.
 */
#include "PartFixture.h"

#include "model/minigames/AutoHelp.h"

namespace {

using AutoHelpTest = parttest::PartTest;

TEST_F(AutoHelpTest, DelaysStopFromTheExpiryLevel) {
    AutoHelp configured(character);
    ASSERT_TRUE(configured.build(dict("<key>InitialDelay</key><integer>5</integer><key>PeriodicDelay</key>"
                                      "<integer>30</integer><key>ExpiredLevel</key><integer>6</integer>")));
    // Never built, so it shows the built-in values: delays of 4 and 10, expiring at level 5.
    AutoHelp defaults(character);
    struct Case {
        int level;
        int initial, periodic;       // configured
        int defInitial, defPeriodic; // defaults, expiring at 5
    };
    for (const Case& c : {Case{1, 5, 30, 4, 10}, Case{4, 5, 30, 4, 10}, Case{5, 5, 30, -1, -1}, Case{6, -1, -1, -1, -1},
                          Case{40, -1, -1, -1, -1}}) {
        // Both objects were made before this change, so they have to read the level at each call.
        // At level 5 the defaults have expired, while the configured ones last until 6.
        character.level = c.level;
        EXPECT_EQ(configured.getInitialDelay(), c.initial) << c.level;
        EXPECT_EQ(configured.getPeriodicDelay(), c.periodic) << c.level;
        EXPECT_EQ(defaults.getInitialDelay(), c.defInitial) << c.level;
        EXPECT_EQ(defaults.getPeriodicDelay(), c.defPeriodic) << c.level;
    }
}

TEST_F(AutoHelpTest, AKeyThatFailsToReadKeepsItsDefault) {
    AutoHelp help(character);
    // An array can't be read as a number, so the build fails. The keys after it are still read,
    // which is why the periodic delay becomes 20.
    EXPECT_FALSE(help.build(dict("<key>InitialDelay</key><array/><key>PeriodicDelay</key><integer>20</integer>")));
    EXPECT_EQ(help.getInitialDelay(), 4);
    EXPECT_EQ(help.getPeriodicDelay(), 20);
}

} // namespace
