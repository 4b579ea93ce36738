// The dialogs script: on a later day the daily bonus shows every day's coins
// with the day reached ringed, and collecting it sends its coins flying; half
// an hour on the gift's prize flies to the header too; the awards list shows
// every award in a row; the profile shows the pet and its name.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The script runs once for the whole suite; each test reads its own part.
class DialogsRun : public hostrun::ScriptSuite<DialogsRun> {
public:
    static constexpr const char* kScript = "dialogs.txt";
    static constexpr const char* kTag = "dialogs";
};

using hostrun::has;

// The sum of the numbers after key on the lines that hold fragment.
int sumOf(const std::vector<std::string>& lines, const std::string& fragment, const std::string& key) {
    int sum = 0;
    for (const std::string& line : lines) {
        const std::size_t at = line.find(key);
        if (has(line, fragment) && at != std::string::npos) sum += std::atoi(line.c_str() + at + key.size());
    }
    return sum;
}

// The coins of the last status line; -1 without one.
int lastCoins(const std::vector<std::string>& lines) {
    int coins = -1;
    for (const std::string& line : lines) {
        const std::size_t at = line.find(", coins ");
        if (has(line, "status       level ") && at != std::string::npos) coins = std::atoi(line.c_str() + at + 8);
    }
    return coins;
}

int countIn(const std::vector<std::string>& lines, const std::string& fragment) {
    int found = 0;
    for (const std::string& line : lines) found += has(line, fragment) ? 1 : 0;
    return found;
}

// The lines from the first one holding from up to the first later one holding
// to (the end when there is none).
std::vector<std::string> between(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& to) {
    std::vector<std::string> part;
    bool inside = false;
    for (const std::string& line : lines) {
        if (!inside && has(line, from))
            inside = true;
        else if (inside && has(line, to))
            break;
        if (inside) part.push_back(line);
    }
    return part;
}

TEST_F(DialogsRun, TheDailyBonusOfALaterDayShowsItsDaysAndPaysItsCoins) {
    const std::vector<std::string> lines = between(s_run.lines, "", "step         advance 30m");
    EXPECT_EQ(s_run.status, 0);
    EXPECT_EQ(countIn(lines, "notification dailyBonus.show1 "), 1);
    EXPECT_EQ(countIn(lines, "eventName=Daily_Bonus_Received Day_Number=1"), 1);
    EXPECT_EQ(countIn(lines, "bonusDialogClose.end"), 1);
    EXPECT_EQ(countIn(lines, "CreateInfluence"), 4) << "day 1's 20 coins in chunks of 5";
    EXPECT_EQ(countIn(lines, "ApplyInfluence influenceeId=currency influenceValue=5"), 4) << "and all of them land";
    EXPECT_EQ(countIn(lines, "coins 220;"), 1) << "200 and the bonus";
    // The ring of the day reached, and none round the second day.
    EXPECT_EQ(countIn(lines, "pixel 234 764: 255 220 60 255"), 1);
    EXPECT_EQ(countIn(lines, "pixel 384 764: 250 235 210 255"), 1);
    EXPECT_EQ(countIn(s_run.lines, "refused"), 0);
    EXPECT_EQ(countIn(s_run.lines, "assert"), 0) << "no model assertion from the sample content";
    EXPECT_TRUE(exists("daily-bonus.png"));
    EXPECT_TRUE(exists("bonus-paid.png"));
}

TEST_F(DialogsRun, TheGiftOfHalfAnHourLaterPaysItsPrizeAsFlyingCoins) {
    const std::vector<std::string> lines =
        between(s_run.lines, "step         advance 30m", "step         touch rewardButton");
    EXPECT_EQ(countIn(lines, "notification giftDialogWithoutAd"), 1) << "no ad is ready on the host";
    EXPECT_EQ(countIn(lines, "pixel 384 604: 250 220 80 255"), 1) << "the open box's ribbon";
    EXPECT_EQ(countIn(lines, "handleGiftPrize"), 1);
    EXPECT_EQ(countIn(lines, "giftDialogClose.end"), 1);
    // The prize (drawn at random: 10 to 49 coins at level 1) in chunks of
    // at most 5, every one of them landing in the header.
    const int created = sumOf(lines, "notification CreateInfluence ", "influenceValue=");
    EXPECT_GE(created, 10);
    EXPECT_LE(created, 49);
    EXPECT_EQ(sumOf(lines, "notification ApplyInfluence influenceeId=currency ", "influenceValue="), created);
    EXPECT_EQ(lastCoins(lines), 220 + created) << "220 and the prize";
    EXPECT_TRUE(exists("gift.png"));
    EXPECT_TRUE(exists("gift-paid.png"));
}

TEST_F(DialogsRun, TheAwardsListAndTheProfileOpenAndClose) {
    const std::vector<std::string> awards =
        between(s_run.lines, "step         touch rewardButton", "step         touch dropDown");
    EXPECT_EQ(countIn(awards, "notification Awards.dialog "), 1);
    EXPECT_EQ(countIn(awards, "notification Awards.items "), 1);
    for (const char* caption : {"Growing Up", "Yummy Mommy", "Baby Stylist", "Sweet Dreams", "Fun Time", "Tush Wiper",
                                "Nurse", "Tidy Baby", "Good Listener"})
        EXPECT_GT(countIn(awards, std::string("Award.item caption=") + caption + " "), 0) << caption;
    EXPECT_EQ(countIn(awards, "pixel 267 786: 200 195 205 255"), 1) << "the first row's first star, not earned";
    EXPECT_EQ(countIn(awards, "pixel 560 790: 250 235 210 255"), 1) << "the first row";
    EXPECT_EQ(countIn(awards, "awardsDialogClose.end"), 1);
    EXPECT_EQ(countIn(awards, "notification Award.noreward "), 1) << "the list closed";

    const std::vector<std::string> profile = between(s_run.lines, "step         touch dropDown", "no such line");
    EXPECT_EQ(countIn(profile, "notification hideAllSpots "), 1);
    EXPECT_EQ(countIn(profile, "notification Profile.dialog "), 1);
    EXPECT_EQ(countIn(profile, "pixel 500 380: 255 255 255 255"), 1) << "the name's field";
    EXPECT_EQ(countIn(profile, "pixel 384 780: 150 110 190 255"), 1) << "the panel's title band";
    EXPECT_EQ(countIn(profile, "profileDialogClose.end"), 1);
    EXPECT_EQ(countIn(profile, "notification Profile.kitchen.exit "), 1);
    EXPECT_EQ(lastCoins(profile),
              lastCoins(between(s_run.lines, "step         advance 30m", "step         touch rewardButton")))
        << "nothing paid or lost";
    EXPECT_TRUE(exists("awards.png"));
    EXPECT_TRUE(exists("profile.png"));
}

} // namespace
