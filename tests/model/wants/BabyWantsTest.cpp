/*
 * Checks how BabyWants turns a property-list section into random periods, expiry levels and need
 * limits. The helper period() writes one named entry, and kExample joins several of them into a
 * valid section that most tests build from. Each test builds first and queries afterwards, since
 * the answers come from the entries read by build(). The last test feeds faulty sections to new
 * objects and compares the alerts collected by the fixture.
 */
#include "PartFixture.h"

#include "model/wants/BabyWants.h"

#include <set>

namespace {

std::string period(const std::string& id, const std::string& keys) {
    return "<key>" + id + "</key><dict>" + keys + "</dict>";
}

// The entries differ on purpose: Idle has an explicit Variance of 0, Active and Show have none,
// and only Diaper has both a spread and an expiry level. NeedLimits is written with the same
// helper but carries limits instead of a period.
const std::string kExample =
    period("Idle", "<key>Period</key><integer>10</integer><key>Variance</key><integer>0</integer>") +
    period("Active", "<key>Period</key><real>30</real>") + period("Show", "<key>Period</key><integer>10</integer>") +
    period("Diaper", "<key>Period</key><integer>120</integer><key>Variance</key><integer>20</integer>"
                     "<key>ExpiredLevel</key><integer>18</integer>") +
    period("NeedLimits", "<key>UpperLimit</key><integer>80</integer><key>LowerLimit</key><integer>60</integer>");

class BabyWantsTest : public parttest::PartTest {
protected:
    BabyWants wants;
};

TEST_F(BabyWantsTest, PeriodsAreDrawnWithinTheirRange) {
    ASSERT_TRUE(wants.build(dict(kExample)));
    // Without a spread each draw must give the same number, whether Variance is 0 or left out.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(wants.getPeriod("Idle"), 10.0f);
        EXPECT_EQ(wants.getPeriod("Active"), 30.0f);
        EXPECT_EQ(wants.getPeriod("Show"), 10.0f);
    }
    std::set<float> diaper;
    // The set drops repeats and sorts, so its size counts the distinct draws and its ends are the
    // smallest and largest. Period 120 with Variance 20 gives 101 to 140: the low end 120 - 20 =
    // 100 is left out, which makes 40 values and not 41. With even odds, 2000 draws miss one of
    // them with negligible probability.
    for (int i = 0; i < 2000; ++i) diaper.insert(wants.getPeriod("Diaper"));
    EXPECT_EQ(diaper.size(), 40u) << "every whole number from 101 to 140";
    EXPECT_EQ(*diaper.begin(), 101.0f);
    EXPECT_EQ(*diaper.rbegin(), 140.0f);
}

TEST_F(BabyWantsTest, OnlyAPeriodWithAnExpiryLevelExpires) {
    // An ExpiredLevel of -1 means the same as leaving the key out: the period does not expire at
    // any level tried.
    ASSERT_TRUE(wants.build(dict(kExample + period("Bath", "<key>ExpiredLevel</key><integer>-1</integer>"))));
    for (int level : {0, 10, 20, 100}) {
        for (const char* id : {"Idle", "Active", "Show", "Bath"}) EXPECT_FALSE(wants.isExpired(id, level)) << id;
    }
    EXPECT_FALSE(wants.isExpired("Diaper", 0));
    // The configured level itself already counts as expired: 17 is still false, 18 is true.
    EXPECT_FALSE(wants.isExpired("Diaper", 17));
    EXPECT_TRUE(wants.isExpired("Diaper", 18));
    EXPECT_TRUE(wants.isExpired("Diaper", 20));
    EXPECT_THROW(wants.getPeriod("Bottle"), parttest::AssertionFailed);
}

TEST_F(BabyWantsTest, NeedLimitsDefaultUnlessConfigured) {
    ASSERT_TRUE(wants.build(dict(kExample)));
    EXPECT_EQ(wants.getLowerNeedLimit(), 60);
    EXPECT_EQ(wants.getUpperNeedLimit(), 80);

    BabyWants defaults;
    // An entry with no keys is valid and takes the default period of 30, and without a NeedLimits
    // entry the limits are 70 and 95.
    ASSERT_TRUE(defaults.build(dict(period("Idle", ""))));
    EXPECT_EQ(defaults.getLowerNeedLimit(), 70);
    EXPECT_EQ(defaults.getUpperNeedLimit(), 95);
    EXPECT_EQ(defaults.getPeriod("Idle"), 30.0f);
}

TEST_F(BabyWantsTest, ConfigurationErrorsAreAlertedAndFailTheBuild) {
    const std::string title = "BabyWants Configuration Error: ";
    struct Case {
        std::string section;
        std::vector<std::string> alerts;
    };
    // The variance must lie between 0.5 and the period unless it is 0. Huge has equal values, so
    // it passes that comparison and is refused for its size; 1e999 is beyond the range of a
    // double. Odd expects the same alert twice, so the number of alerts matters as well as their
    // text.
    const Case cases[] = {
        {"", {}},
        {"<key>Idle</key><string>x</string>", {title + "All period nodes must be dictionaries, but Idle isn't\n"}},
        {period("Wide", "<key>Period</key><integer>30</integer><key>Variance</key><integer>40</integer>"),
         {title + "Variance is bigger than Period for Wide\n"}},
        {period("Tiny", "<key>Period</key><integer>30</integer><key>Variance</key><real>0.3</real>"),
         {title + "Variance must be 0 or at least 0.5 for Tiny\n"}},
        {period("Negative", "<key>Period</key><integer>30</integer><key>Variance</key><integer>-2</integer>"),
         {title + "Variance must be 0 or at least 0.5 for Negative\n"}},
        {period("Huge", "<key>Period</key><real>1e30</real><key>Variance</key><real>1e30</real>"),
         {title + "Period and Variance must be numbers of seconds for Huge\n"}},
        {period("Endless", "<key>Period</key><real>1e999</real><key>Variance</key><integer>2</integer>"),
         {title + "Period and Variance must be numbers of seconds for Endless\n"}},
        {period("Odd", "<key>Period</key><array/><key>ExpiredLevel</key><integer>3</integer>"),
         {title + "Missing attributes for Odd\n", title + "Missing attributes for Odd\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        alerts.clear();
        // A new object for each case keeps entries of an earlier case out of the result.
        BabyWants bad;
        EXPECT_FALSE(bad.build(dict(c.section)));
        EXPECT_EQ(alerts, c.alerts);
    }
    // A variance equal to the period is accepted.
    EXPECT_TRUE(wants.build(dict(period("Even", "<key>Period</key><integer>2</integer><key>Variance</key>"
                                                "<integer>2</integer>"))));
}

} // namespace
