// The host's first-edition script: the dressed pet fed in the kitchen (its
// mouth dirty), the six rooms by the arrows with the pet undressed in its
// diaper in the bathroom and the clinic, the diaper dirty after its period
// and changed on the changing mat, the level-up dialog's new tools, the
// profile with the pet renamed, and the nine awards.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hostrun::has;

// The tests read one log of one run, in which the pet's state carries over from step to step: fed,
// moved through the rooms, changed, levelled up, renamed. A step moved in the script shifts what
// the later tests find, so they anchor on step lines and not on fixed line numbers.
class MibbiRoomsRun : public hostrun::ScriptSuite<MibbiRoomsRun> {
public:
    static constexpr const char* kScript = "mibbi-rooms.txt";
    static constexpr const char* kTag = "mibbi";

protected:
    // The RGBA of the first probe of point after line from.
    static std::string pixelAfter(int from, const std::string& point) {
        // The colon after the point ends the match there, so "384 40" can't be taken for "384
        // 400". A missing probe yields "-", which equals no colour.
        const int at = find("pixel        pixel " + point + ":", from);
        if (at < 0) return "-";
        return line(at).substr(line(at).rfind(": ") + 2);
    }
    // Gives the log line where the picture was saved. The probes that belong to a picture are
    // logged after it, so this index is the starting point for pixelAfter.
    static int screenshot(const std::string& name, int from = 0) {
        return find("screenshot   the running scene saved to " + s_run.dir + "/state/" + name, from);
    }
};

// Colours as the log prints them, red, green, blue and alpha. They are compared with the
// std::string from pixelAfter, so the text counts and not the pointer. kShirt and kPet are
// expected at the same point, 384 400, and tell a dressed pet from an undressed one.
const char* const kShirt = "250 200 60 255";
const char* const kPet = "250 170 200 255";
const char* const kCleanDiaper = "245 248 255 255";

TEST_F(MibbiRoomsRun, RunsCleanlyAndWritesItsPictures) {
    EXPECT_EQ(s_run.status, 0) << all();
    EXPECT_EQ(count("refused"), 0);
    EXPECT_EQ(count("] alert "), 0);
    for (const char* picture : {"mibbi-kitchen.png", "mibbi-fed.png", "mibbi-bathroom.png", "mibbi-bedroom.png",
                                "mibbi-dressup.png", "mibbi-playground.png", "mibbi-clinic.png",
                                "mibbi-dirty-diaper.png", "mibbi-changing-mat.png", "mibbi-clean-diaper.png",
                                "mibbi-level-up.png", "mibbi-profile.png", "mibbi-renamed.png", "mibbi-awards.png"}) {
        EXPECT_TRUE(exists(picture)) << picture;
    }
}

TEST_F(MibbiRoomsRun, TheKitchenShowsTheDressedPetTheBottleAndTheBarsAndFeedingDirtiesTheMouth) {
    const int kitchen = screenshot("mibbi-kitchen.png");
    ASSERT_GT(kitchen, 0);
    EXPECT_GT(find("notification dressCharacter"), 0);
    EXPECT_EQ(pixelAfter(kitchen, "384 400"), kShirt);
    EXPECT_EQ(pixelAfter(kitchen, "230 90"), "235 245 250 255") << "the bottle";
    EXPECT_EQ(pixelAfter(kitchen, "58 926"), "240 140 40 255") << "the Hunger bar";

    const int drag = find("step         drag Bottle mouth", kitchen);
    ASSERT_GT(drag, kitchen);
    const int dirt = find("notification showMouthDirt1 ", drag);
    EXPECT_GT(dirt, drag) << "the mouth's first smear";
    // Searched from the drag, so a bar reading from before the feeding can't satisfy it.
    EXPECT_GT(find("Hunger 75 (75%)", drag), drag);
    EXPECT_NE(pixelAfter(screenshot("mibbi-fed.png", drag), "386 420"), "160 50 80 255") << "the mouth smeared";
}

TEST_F(MibbiRoomsRun, TheArrowsGoRoundTheSixRoomsEachMoveEndedByTheOldRoomsLeave) {
    // One stop on the round: the room entered, the room left, and the probes expected in the new
    // room's picture.
    struct Room {
        const char* name;
        const char* previous;
        const char* wall;
        const char* bar;
        const char* barColour;
        bool undressed;
    };
    // The order is the arrow's order, and each previous must be the name of the row above, with
    // the kitchen before the first. The bars stand 128 apart: the kitchen's is probed at 58, then
    // come 186, 314, 442, 570 and 698.
    const std::vector<Room> rooms = {
        {"bathroom", "kitchen", "180 225 240 255", "186 926", "60 160 230 255", true},
        {"bedroom", "bathroom", "190 170 230 255", "314 926", "240 210 40 255", false},
        {"dressup", "bedroom", "120 75 50 255", "442 926", "235 90 140 255", false},
        {"playground", "dressup", "134 202 250 255", "570 926", "90 190 80 255", false},
        {"clinic", "playground", "230 245 240 255", "698 926", "220 60 60 255", true},
    };
    // The feeding is the last step before the round, so the first nextScene found from here is the
    // one that leaves the kitchen.
    int at = find("step         drag Bottle mouth");
    ASSERT_GT(at, 0);
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        const std::string previous = room.previous;
        const int arrow = find("step         touch nextScene", at);
        ASSERT_GT(arrow, at);
        const int started = find("notification location.changeStarted", arrow);
        const int exit = find("notification " + previous + ".exit ", arrow);
        const int enter = find(std::string("notification ") + room.name + ".enter ", arrow);
        // The leave timeline's end unloads the old room and ends the move;
        // its ".end" is posted after that.
        const int ended = find("notification location.changeEnded", enter);
        // Each search starts from the event before it, so a chain of valid indexes proves the
        // order ended, changed, leave. A locationChanged from an earlier move lies before this
        // arrow and is passed over.
        const int changed = find("notification locationChanged", ended);
        const int leave = find("notification " + previous + "Leave.end ", changed);
        ASSERT_GT(started, arrow);
        EXPECT_GT(find("notification " + previous + ".tools1exit", arrow), arrow);
        EXPECT_GT(exit, arrow);
        EXPECT_GT(enter, exit);
        EXPECT_GT(ended, enter);
        EXPECT_GT(changed, ended);
        EXPECT_GT(leave, changed);
        EXPECT_LE(leave, changed + 3) << "the old room's leave timeline ended the move";
        // Searched from the old room's exit, since the clothes change during the move and not
        // before it.
        EXPECT_GT(find(room.undressed ? "notification undressCharacter" : "notification dressCharacter", exit), exit);
        const int shot = screenshot(std::string("mibbi-") + room.name + ".png", arrow);
        ASSERT_GT(shot, leave);
        EXPECT_EQ(pixelAfter(shot, "384 400"), room.undressed ? kPet : kShirt) << "the pet";
        if (room.undressed) {
            // Probed just for the undressed rooms, as elsewhere the pet has its clothes on.
            EXPECT_EQ(pixelAfter(shot, "384 343"), kCleanDiaper) << "in its diaper";
        }
        EXPECT_EQ(pixelAfter(shot, "120 760"), room.wall) << "the wall";
        EXPECT_EQ(pixelAfter(shot, room.bar), room.barColour) << "the room's bar";
        // Moves the start on to this room's picture, so the next turn finds the next arrow and not
        // the same one again.
        at = shot;
    }
    const int back = find("step         touch nextScene", at);
    EXPECT_GT(find("notification kitchen.enter", back), back) << "from the clinic round to the kitchen";
}

TEST_F(MibbiRoomsRun, TheDiaperGetsDirtyOnceAndIsChangedOnTheChangingMat) {
    const int wait = find("step         wait 210");
    ASSERT_GT(wait, 0);
    EXPECT_EQ(find("notification diaperBecomeDirty"), find("notification diaperBecomeDirty", wait))
        << "not before its period";
    const int dirty = find("notification diaperBecomeDirty", wait);
    ASSERT_GT(dirty, wait);
    EXPECT_EQ(count("notification diaperBecomeDirty"), 1) << "once a diaper";
    const int shot = screenshot("mibbi-dirty-diaper.png", dirty);
    ASSERT_GT(shot, dirty);
    EXPECT_EQ(pixelAfter(shot, "390 333"), "130 85 40 255") << "the brown diaper";
    EXPECT_EQ(pixelAfter(shot, "315 376"), "40 30 50 255") << "a fly";

    const int press = find("step         touch diaper", shot);
    ASSERT_GT(press, shot);
    const int mat = find("notification diaper.enter", press);
    ASSERT_GT(mat, press);
    // The changing mat needs the pet undressed, though it was pressed in a room where the pet is
    // dressed.
    EXPECT_GT(find("notification undressCharacter", press), press);
    EXPECT_EQ(pixelAfter(screenshot("mibbi-changing-mat.png", mat), "120 760"), "199 232 207 255")
        << "the changing mat's wall";

    const int change = find("step         drag CleanDiaper tush", mat);
    ASSERT_GT(change, mat);
    const int fresh = find("notification DiaperPhase1.enter", change);
    ASSERT_GT(fresh, change);
    // Both the tool's use and the stored award are searched from the drag, as their order against
    // DiaperPhase1.enter is left open.
    EXPECT_GT(find("notification ConsumeTool toolId=CleanDiaper", change), change);
    EXPECT_GT(find("stored       TushWiper=1", change), change) << "the award counts the change";
    const int done = find("notification diaperDone.end", fresh);
    ASSERT_GT(done, fresh);
    EXPECT_GT(find("notification kitchen.enter", fresh), fresh) << "back in the room it came from";
    // The same point and colour as in the bathroom and clinic pictures, so the new diaper must
    // look like the first one.
    EXPECT_EQ(pixelAfter(screenshot("mibbi-clean-diaper.png", done), "384 343"), kCleanDiaper);
}

TEST_F(MibbiRoomsRun, LevelTwoOpensTheLevelUpDialogWithItsNewTools) {
    const int care = find("step         advance 8h");
    ASSERT_GT(care, 0);
    const int dialog = find("notification LevelUp.dialog", care);
    ASSERT_GT(dialog, care);
    // The dialog is announced first and its cards are filled in after that, so the picture is
    // looked for only from the items on.
    const int items = find("notification levelUp.items ccbi=ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi", dialog);
    EXPECT_GT(items, dialog);
    EXPECT_GT(screenshot("mibbi-level-up.png", items), items);
    EXPECT_GT(find("level 2, XP", items), items);
}

TEST_F(MibbiRoomsRun, TheProfileShowsLevelTwoAndRenamesThePet) {
    const int open = find("step         touch profile");
    ASSERT_GT(open, 0);
    // The blank after "Level 2" closes the value, so a level such as 20 would not match.
    const int data = find("notification Profile.data name=Mibbi level=Level 2 ", open);
    ASSERT_GT(data, open);
    EXPECT_GT(screenshot("mibbi-profile.png", data), data);
    const int typed = find("step         type Pip", data);
    ASSERT_GT(typed, data);
    EXPECT_GT(find("notification characterName.editingDidEnd text=Pip ", typed), typed);
    const int closed = find("step         touch profileClose", typed);
    EXPECT_GT(find("notification beforeProfileDialogClose", closed), closed);
    // Searched from the close, so the name must come from a fresh opening of the profile and not
    // from the field just typed in. This shows that the new name was kept.
    const int again = find("notification Profile.data name=Pip level=Level 2 ", closed);
    ASSERT_GT(again, closed) << "opened again, the new name";
    EXPECT_GT(screenshot("mibbi-renamed.png", again), again);
}

TEST_F(MibbiRoomsRun, TheAwardsListHasNineRows) {
    const int open = find("step         touch rewardButton");
    ASSERT_GT(open, 0);
    const int items = find("notification Awards.items", open);
    ASSERT_GT(items, open);
    for (const char* caption : {"Growing Up", "Yummy Mommy", "Baby Stylist", "Sweet Dreams", "Fun Time", "Tush Wiper",
                                "Nurse", "Tidy Baby", "Good Listener"}) {
        // Each caption is searched from the same line, so the rows may come in any order. The
        // trailing blank ends the caption, which keeps a longer one that begins alike from
        // matching.
        EXPECT_GT(find(std::string("Award.item caption=") + caption + " ", items), items) << caption;
    }
    EXPECT_GT(screenshot("mibbi-awards.png", items), items);
}

} // namespace
