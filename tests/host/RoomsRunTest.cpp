// The host's rooms script: the arrows through the six rooms with the
// header's bars and coins probed in each, the home dialog, the sponge
// rubbing the face's dirt off, a coin pack bought through the store and its
// billing counting up in the header, and at level 2 the tweezers taking a
// spike to the clinic's tray.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using hostrun::has;

// The script runs once for the whole suite; each test reads its own part.
class RoomsRun : public hostrun::ScriptSuite<RoomsRun> {
public:
    static constexpr const char* kScript = "rooms.txt";
    static constexpr const char* kTag = "rooms";
};

// These colours are compared as text with what a pixel line holds after its last ": ", so the
// spacing and the alpha of 255 are part of the match.
const char* const kFill = "90 80 100 255"; // a bar's empty part
const char* const kHunger = "240 140 40 255";
const char* const kHygiene = "60 160 230 255";
const char* const kEnergy = "240 210 40 255";
const char* const kLove = "235 90 140 255";
const char* const kFun = "90 190 80 255";
const char* const kHealth = "220 60 60 255";
const char* const kCoinsOutline = "40 30 20 255"; // "200": its first digit's outline

TEST_F(RoomsRun, TheArrowsGoThroughTheSixRoomsWithTheHeaderInEach) {
    ASSERT_EQ(s_run.status, 0) << all();
    // Each room's screenshot, then its probes: the room's need bar a fifth and
    // four fifths along (Hunger 55 %, Hygiene 70, Energy 85, Love 75, Fun
    // 60, Health 95: only Energy and Health reach 80 %) and the coins.
    struct Probe {
        // The point is a window position written "x y", spelled as the transcript prints it,
        // because it becomes part of the text searched for.
        const char* point;
        const char* rgba;
    };
    struct Room {
        const char* name;
        std::vector<Probe> probes;
    };
    // The two points on a bar lie 50 pixels apart. Hunger at 55 % covers the fifth at x 58 but not
    // the four fifths at x 108, so the first reads kHunger and the second kFill. Energy at 85 %
    // covers both 314 and 364. The kitchen probes all six bars; the other rooms probe their own
    // need and the coins.
    const std::vector<Room> rooms = {
        {"kitchen",
         {{"58 926", kHunger},
          {"108 926", kFill},
          {"186 926", kHygiene},
          {"236 926", kFill},
          {"314 926", kEnergy},
          {"364 926", kEnergy},
          {"442 926", kLove},
          {"492 926", kFill},
          {"570 926", kFun},
          {"620 926", kFill},
          {"698 926", kHealth},
          {"748 926", kHealth},
          {"470 990", "200 150 20 255"}, // the coin
          {"514 990", kCoinsOutline}}},
        {"bathroom", {{"186 926", kHygiene}, {"236 926", kFill}, {"514 990", kCoinsOutline}}},
        {"bedroom", {{"314 926", kEnergy}, {"364 926", kEnergy}, {"514 990", kCoinsOutline}}},
        {"dressup", {{"442 926", kLove}, {"492 926", kFill}, {"514 990", kCoinsOutline}}},
        {"playground", {{"570 926", kFun}, {"620 926", kFill}, {"514 990", kCoinsOutline}}},
        {"clinic", {{"698 926", kHealth}, {"748 926", kHealth}, {"514 990", kCoinsOutline}}},
    };
    // From here on this index is a cursor: every search starts at the last match, so rooms,
    // screenshots and probes must appear in the transcript in the order of the table.
    int at = find("scene        the screen kitchen runs");
    ASSERT_GE(at, 0);
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        // The kitchen is where the run starts, so no arrow leads to it; the other five rooms each
        // need an arrow touch followed by their enter notification.
        if (std::string(room.name) != "kitchen") {
            const int arrow = find("step         touch nextScene", at);
            ASSERT_GT(arrow, at);
            at = find(std::string("notification ") + room.name + ".enter", arrow);
            ASSERT_GT(at, arrow) << "the arrow's room";
        }
        // The run's own folder is part of the saved path, so the search text is built from
        // s_run.dir. The probes that follow then belong to this room's picture and not to an
        // earlier one.
        at = find(std::string("screenshot   the running scene saved to ") + s_run.dir + "/state/rooms-" + room.name +
                      ".png",
                  at);
        ASSERT_GT(at, 0);
        for (const Probe& probe : room.probes) {
            at = find(std::string("pixel        pixel ") + probe.point + ":", at);
            ASSERT_GT(at, 0) << probe.point;
            // The text after the last ": " is the colour alone: "pixel 58 926: 240 140 40 255"
            // leaves "240 140 40 255", which must match exactly.
            EXPECT_EQ(line(at).substr(line(at).rfind(": ") + 2), probe.rgba) << probe.point;
        }
    }
    // The first refusal after the kitchen starts must be the transcript's first refused purchase.
    // A touch refused before that purchase would give a smaller index and fail here.
    EXPECT_EQ(find("refused", find("scene        the screen kitchen runs")), find("refused      purchase"))
        << "no touch missed its node";
}

TEST_F(RoomsRun, TheHomeDialogShowsTheRoomsAndMovesToOne) {
    const int home = find("step         touch home");
    ASSERT_GE(home, 0);
    const int dialog = find("notification home.dialog", home);
    ASSERT_GT(dialog, home);
    // The trailing space keeps longer names such as home.clinic.exit from matching. The clinic is
    // the room the last arrow reached.
    EXPECT_GT(find("notification home.clinic ", dialog), dialog) << "the room it opened in";
    EXPECT_GT(find("notification home.visualState1", dialog), dialog);
    const int shot = find("rooms-home.png", dialog);
    EXPECT_GT(shot, dialog);
    const int room = find("step         touch homeBathroom", shot);
    ASSERT_GT(room, shot);
    EXPECT_GT(find("notification bathroom.enter", room), room);
    EXPECT_GT(find("notification home.bathroom.exit", room), room) << "the dialog unloaded";
}

TEST_F(RoomsRun, TheSpongeRubsTheFacesDirtOff) {
    const int dirty = find("spots        spots:", find("step         advance 2h"));
    ASSERT_GE(dirty, 0);
    EXPECT_TRUE(has(line(dirty), "DirtFace")) << line(dirty);
    const int rub = find("step         rub Sponge DirtFace 6", dirty);
    ASSERT_GT(rub, dirty);
    // The space after cure0 ends the name, so a longer notification that begins the same way does
    // not count.
    const int cured = find("notification Sponge.cure0 ", rub);
    ASSERT_GT(cured, rub) << "the spot cleaner's last cure";
    EXPECT_GT(find("notification DirtFace.cure0", cured), cured);
    // The search starts at the rub, not at the cure, so a screenshot taken before the last cure is
    // found first and fails the next check.
    const int shot = find("rooms-sponge.png", rub);
    EXPECT_GT(shot, cured);
    const int after = find("spots        spots:", shot);
    ASSERT_GT(after, shot);
    EXPECT_FALSE(has(line(after), "DirtFace")) << line(after);
}

TEST_F(RoomsRun, ABoughtPackCountsUpInTheHeader) {
    const int open = find("step         touch currencyHeader");
    ASSERT_GE(open, 0);
    // This is the balance before the store opens. The 200 coins here and the pack's 500 give the
    // 700 expected at the end.
    const int before = findBefore("status       level", open);
    ASSERT_GE(before, 0);
    EXPECT_TRUE(has(line(before), "coins 200;")) << line(before);
    EXPECT_GT(find("eventName=InApp_Dialog_Opened Tool_ID=currencyHeader", open), open);
    const int pack = find("step         touch-at 384 540", open);
    ASSERT_GT(pack, open);
    EXPECT_GT(find("java         InAppPurchaseService.purchase(bathroom, inAppProduct_coinspack1)", pack), pack);
    EXPECT_GT(find("notification dialogStoreClose.start", pack), pack) << "the store closes";

    const int bought = find("step         purchase coinspack1", pack);
    ASSERT_GT(bought, pack);
    // Billing's answer has to be the line right after the step, hence the exact index and not just
    // a later one.
    EXPECT_EQ(find("purchase     purchase: billing completed inAppProduct_coinspack1 (a pack of 500 coins)", bought),
              bought + 1);
    const int completed = find("notification inAppPurchaseCompleted productId=coinspack1 location=bathroom", bought);
    ASSERT_GT(completed, bought);
    EXPECT_GT(find("notification CurrencyChanged amount=500", completed), completed);

    const int counting = find("rooms-coins-counting.png", completed);
    ASSERT_GT(counting, completed);
    // The same point is read three times in this run: on the outline of "200", on a white digit
    // while the count runs, and on the bare strip once "700" stands there.
    const int midway = find("pixel        pixel 514 990:", counting);
    ASSERT_GT(midway, counting);
    EXPECT_TRUE(has(line(midway), ": 255 255 255 255")) << "a digit of the count under way: " << line(midway);
    const int end = find("rooms-coins-bought.png", midway);
    ASSERT_GT(end, midway);
    const int last = find("pixel        pixel 514 990:", end);
    ASSERT_GT(last, end);
    EXPECT_TRUE(has(line(last), ": 110 70 150 255")) << "\"700\" leaves the point on the strip: " << line(last);
    const int status = find("status       level", end);
    ASSERT_GT(status, end);
    EXPECT_TRUE(has(line(status), "coins 700;")) << line(status);

    // The text also matches a purchase step with an outcome word after it, so the line that
    // follows is checked to be the refusal.
    const int again = find("step         purchase coinspack1", status);
    ASSERT_GT(again, status);
    EXPECT_TRUE(has(line(again + 1), "refused      purchase: billing has nothing to answer for coinspack1"))
        << line(again + 1);
    // The next completed notification must come after the later "completed" step. One between the
    // refused step and that step would mean the pack was credited again.
    EXPECT_GT(find("notification inAppPurchaseCompleted", again), find("step         purchase coinspack1 completed"))
        << "nothing credited twice, up to the next purchase";
}

TEST_F(RoomsRun, ACancelledOrFailedPurchaseCreditsNothingAndLeavesNothingPending) {
    // Pairs the outcome word of the script's step with the notification the game should send for
    // it.
    struct Answer {
        const char* outcome;
        const char* notification;
    };
    int at = find("step         purchase coinspack1 cancelled");
    ASSERT_GE(at, 0);
    const int before = findBefore("status       level", at);
    ASSERT_GE(before, 0);
    EXPECT_TRUE(has(line(before), "coins 700;")) << line(before);
    for (const Answer& answer :
         {Answer{"cancelled", "inAppPurchaseCancelled"}, Answer{"failed", "inAppPurchaseFailed"}}) {
        SCOPED_TRACE(answer.outcome);
        // The store opened again and a pack touched: a purchase pending.
        const int step = find(std::string("step         purchase coinspack1 ") + answer.outcome, at);
        // Equality is allowed because on the first round the cursor already stands on the
        // cancelled step, and the search finds that same line again.
        ASSERT_GE(step, at);
        // The purchase call must lie between the opening of the store and billing's answer; a call
        // left from an earlier visit to the store would come before this index.
        const int opened = findBefore("step         touch currencyHeader", step);
        EXPECT_GT(findBefore("java         InAppPurchaseService.purchase(bathroom, inAppProduct_coinspack1)", step),
                  opened);
        EXPECT_TRUE(
            has(line(step + 1), std::string("purchase: billing ") + answer.outcome + " inAppProduct_coinspack1"))
            << line(step + 1);
        const int heard =
            find(std::string("notification ") + answer.notification + " productId=coinspack1 location=bathroom", step);
        const int status = find("status       level", step);
        ASSERT_GT(heard, step);
        ASSERT_GT(status, heard);
        EXPECT_TRUE(has(line(status), "coins 700;")) << "no coins: " << line(status);
        // Every line from the answer to the next status is read, so a credit is caught even if the
        // balance printed afterwards still says 700.
        for (int i = step; i < status; ++i) {
            EXPECT_FALSE(has(line(i), "CurrencyChanged") || has(line(i), "inAppPurchaseCompleted")) << line(i);
        }
        // Nothing is left pending: billing has nothing more to answer.
        const int again = find("step         purchase coinspack1", status);
        ASSERT_GT(again, status);
        EXPECT_TRUE(has(line(again + 1), "refused      purchase: billing has nothing to answer for coinspack1"))
            << line(again + 1);
        // Skips the refused step and its answer, so that the next round starts behind both.
        at = again + 2;
    }
    // A later purchase completed is credited once.
    const int completed = find("step         purchase coinspack1 completed", at);
    ASSERT_GT(completed, at);
    const int status = find("status       level", completed);
    ASSERT_GT(status, completed);
    // The 700 coins left untouched by the two unsuccessful purchases plus one pack of 500.
    EXPECT_TRUE(has(line(status), "coins 1200;")) << line(status);
    int credits = 0;
    // The balance alone would not show how it was reached, so the credits between the step and the
    // status are counted too.
    for (int i = completed; i < status; ++i) credits += has(line(i), "notification CurrencyChanged amount=500") ? 1 : 0;
    EXPECT_EQ(credits, 1);
}

TEST_F(RoomsRun, AtLevelTwoTheTweezersTakeASpikeToTheTrayInOneTouch) {
    const int care = find("step         apply-influences");
    ASSERT_GE(care, 0);
    const int level = find("status       level", care);
    ASSERT_GT(level, care);
    EXPECT_TRUE(has(line(level), "level 2,")) << line(level);
    const int spots = find("spots        spots:", level);
    ASSERT_GT(spots, level);
    // This run's draw (the host seeds it from its clock) gives Spike1.
    EXPECT_TRUE(has(line(spots), "Spike1 1")) << line(spots);

    const int drag = find("step         drag Tweezers Spike1 tray", spots);
    ASSERT_GT(drag, spots);
    // Together with the next check this puts the entry to the clinic between the list of spots and
    // the drag.
    EXPECT_GT(find("notification clinic.enter", spots), spots);
    EXPECT_LT(find("notification clinic.enter", spots), drag) << "in the clinic first";
    const int tray = find("notification tray.enter", drag);
    ASSERT_GT(tray, drag);
    const int cured = find("notification Tweezers.cured ", tray);
    EXPECT_GT(cured, tray);
    // The search starts one line further on because the drag's own line also contains "step ". The
    // index found bounds what this one touch did: cure and stored spike must both come before it.
    const int next = find("step ", drag + 1);
    EXPECT_LT(cured, next) << "within the one touch";
    // The first active spike on the way is the one taken.
    const int gone = find("stored       Spike", cured);
    ASSERT_GT(gone, cured);
    EXPECT_LT(gone, next);
    EXPECT_TRUE(has(line(gone), "=0")) << line(gone);
}

TEST_F(RoomsRun, RewardsWaitAroundThePetAndSevenDigitsOfCoinsFitTheHeader) {
    const int earned = find("step         earn 9998799");
    ASSERT_GE(earned, 0);
    // Looks backwards from the earning step for the arrow that led to the room, since the arrows
    // were touched many times earlier in the run.
    const int back = findBefore("step         touch nextScene", earned);
    const int kitchen = find("notification kitchen.enter", back);
    EXPECT_GT(kitchen, back);
    EXPECT_LT(kitchen, earned) << "in the kitchen";
    // A screenshot after `from`, and the colour its next probe at point read.
    const auto shotAndProbe = [](const std::string& shot, int from, const std::string& point, int* probe) {
        const int at = find(shot, from);
        EXPECT_TRUE(exists(shot)) << shot;
        *probe = find("pixel        pixel " + point + ":", at);
        // A line is read only when screenshot and probe were found in order. Otherwise "(none)"
        // comes back, which matches no colour, so the caller's comparison fails with a readable
        // text.
        return at > from && *probe > at ? line(*probe).substr(line(*probe).rfind(": ") + 2) : std::string("(none)");
    };
    // The header's coin is in view with the rewards waiting in the room.
    int coin = -1;
    // The probe's index comes back through the last argument and is where the next search starts.
    EXPECT_EQ(shotAndProbe("rooms-rewards-waiting.png", earned, "470 990", &coin), "200 150 20 255");
    const int touched = find("step         touch-at 472 562", coin);
    ASSERT_GT(touched, coin);
    EXPECT_GT(find("eventName=Influence_Clicked Influencee_ID=currency", touched), touched) << "the prize's coin";
    // Between the last digit and the awards button the strip shows through.
    int full = -1;
    EXPECT_EQ(shotAndProbe("rooms-coins-full.png", touched, "690 990", &full), "110 70 150 255");
    const int status = find("status       level", full);
    ASSERT_GT(status, full);
    // The 1200 coins left after the purchases and the 9998799 earned make 9999999, the largest
    // number of seven digits.
    EXPECT_TRUE(has(line(status), "coins 9999999;")) << line(status);
}

} // namespace
