#include "screens/nodes/PetNodesTest.h"

#include "screens/helpers/LocationsHelper.h"
#include "shell/notifications/LocalNotificationHandler.h"

namespace petnodes {
namespace {

const std::vector<std::string> kThreeRooms = {"kitchen", "bathroom", "bedroom"};

class Rooms : public PetNodesTest {
protected:
    // A reminder tapped while the app was not running, naming scene.
    static void launchedByReminder(const std::string& scene) {
        LocalNotificationHandler::sharedHandler()->handle("7", "Come back", scene, LocalNotificationHandler::Launched);
    }
};

TEST_F(Rooms, TheArrowsGoRoundTheList) {
    LocationsHelper rooms(0);
    rooms.init(kThreeRooms);
    EXPECT_EQ(rooms.getCurrentLocation(), "kitchen");
    rooms.decremepntLocationIndex();
    EXPECT_EQ(rooms.getCurrentLocation(), "bedroom");
    EXPECT_EQ(rooms.getCurrentLocationIndex(), 2);
    rooms.incremepntLocationIndex();
    EXPECT_EQ(rooms.getCurrentLocation(), "kitchen");
    EXPECT_EQ(rooms.getCurrentLocationIndex(), 0);
    rooms.incremepntLocationIndex();
    EXPECT_EQ(rooms.getCurrentLocation(), "bathroom");
}

TEST_F(Rooms, TheLastThreeRoomsAreRemembered) {
    LocationsHelper rooms(0);
    rooms.init(kThreeRooms);
    EXPECT_EQ(rooms.getPreviousLocation(), "");
    rooms.changeLocation("bathroom");
    rooms.changeLocation("bedroom");
    EXPECT_EQ(rooms.getCurrentLocation(), "bedroom");
    EXPECT_EQ(rooms.getPreviousLocation(), "bathroom");
    EXPECT_EQ(rooms.getPreviousPreviousLocation(), "kitchen");
    EXPECT_EQ(LocationsHelper::s_lastLocationIndex, 2);

    // The same room again changes nothing.
    rooms.changeLocation("bedroom");
    EXPECT_EQ(rooms.getPreviousLocation(), "bathroom");
    EXPECT_EQ(rooms.getPreviousPreviousLocation(), "kitchen");
    EXPECT_EQ(rooms.getCurrentLocationIndex(), 2);

    // A room outside the arrows' list moves the rooms, not the index.
    rooms.changeLocation("playground");
    EXPECT_EQ(rooms.getCurrentLocation(), "playground");
    EXPECT_EQ(rooms.getCurrentLocationIndex(), 2);
    EXPECT_EQ(LocationsHelper::s_lastLocationIndex, 2);
    rooms.clearPreviousLocation();
    EXPECT_EQ(rooms.getPreviousLocation(), "");
    rooms.clearCurrentLocation();
    EXPECT_EQ(rooms.getCurrentLocation(), "");
}

TEST_F(Rooms, TheStartingRoom) {
    // A negative index opens the room last changed to, on any screen.
    {
        LocationsHelper first(0);
        first.init(kThreeRooms);
        first.changeLocation("bathroom");
    }
    LocationsHelper remembered(-1);
    remembered.init(kThreeRooms);
    EXPECT_EQ(remembered.getCurrentLocation(), "bathroom");
    EXPECT_EQ(remembered.getCurrentLocationIndex(), 1);

    // A reminder naming a room opens there once; the next screen opens in
    // the remembered room.
    launchedByReminder("bedroom");
    LocationsHelper reminded(-1);
    reminded.init(kThreeRooms);
    EXPECT_EQ(reminded.getCurrentLocation(), "bedroom");
    EXPECT_EQ(reminded.getCurrentLocationIndex(), 2);
    LocationsHelper next(-1);
    next.init(kThreeRooms);
    EXPECT_EQ(next.getCurrentLocation(), "bathroom");

    // A reminder naming no room is dropped.
    launchedByReminder("attic");
    LocationsHelper attic(-1);
    attic.init(kThreeRooms);
    EXPECT_EQ(attic.getCurrentLocation(), "bathroom");
    EXPECT_EQ(attic.getCurrentLocationIndex(), 1);
    EXPECT_EQ(LocalNotificationHandler::sharedHandler()->getAndClearNotificationSceneName(), "");

    // An index past the list names its first room.
    LocationsHelper beyond(7);
    beyond.init({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(beyond.getCurrentLocationIndex(), 0);
    EXPECT_EQ(beyond.getCurrentLocation(), "a");
    LocationsHelper::s_lastLocationIndex = 5;
    LocationsHelper shorter(-1);
    shorter.init({"a", "b"});
    EXPECT_EQ(shorter.getCurrentLocation(), "a");

    // An empty list has no current room, and its arrows do nothing.
    LocationsHelper none(0);
    none.init({});
    EXPECT_EQ(none.getCurrentLocation(), "");
    none.incremepntLocationIndex();
    none.decremepntLocationIndex();
    EXPECT_EQ(none.getCurrentLocation(), "");
    EXPECT_EQ(none.getPreviousLocation(), "");
}

// The second edition's rooms: what each shows, and what a move turns on
// and hides.
class RoomParts : public Rooms {
protected:
    void SetUp() override {
        Rooms::SetUp();
        rooms.init({"livingroom", "kitchen", "wardrobe", "map"});
        //                       need       header footer  pet   gift  clothes
        rooms.addLocation("livingroom", "Fun", true, true, true, true, true);
        rooms.addLocation("kitchen", "Hunger", true, true, true, false, false);
        rooms.addLocation("wardrobe", "", false, false, true, false, true);
        // "map" has no record.
    }
    struct Answers {
        bool header, footer, pet, gift, clothes;
    };
    Answers turnOn() const {
        return {rooms.shouldTurnOnHeader(), rooms.shouldTurnOnFooter(false), rooms.shouldTurnOnCharacter(),
                rooms.shouldTurnOnGift(), rooms.shouldTurnOnClothes()};
    }
    Answers hide() const {
        return {rooms.shouldHideHeader(), rooms.shouldHideFooter(), rooms.shouldHideCharacter(), rooms.shouldHideGift(),
                rooms.shouldHideClothes()};
    }
    Answers shows() const {
        return {rooms.shouldShowHeader(), rooms.shouldShowFooter(), rooms.shouldShowCharacter(), rooms.shouldShowGift(),
                rooms.shouldShowClothes()};
    }
    static std::string text(const Answers& a) {
        auto bit = [](bool b) { return b ? '1' : '0'; };
        return {bit(a.header), bit(a.footer), bit(a.pet), bit(a.gift), bit(a.clothes)};
    }

    LocationsHelper rooms{0};
};

TEST_F(RoomParts, AMoveTurnsOnWhatTheNewRoomAddsAndHidesWhatItDrops) {
    // Without a previous room nothing is turned on or hidden.
    EXPECT_EQ(text(shows()), "11111");
    EXPECT_EQ(text(turnOn()), "00000");
    EXPECT_EQ(text(hide()), "00000");
    EXPECT_FALSE(rooms.shouldTurnOnFooter(false));
    EXPECT_TRUE(rooms.shouldTurnOnFooter(true));

    struct Move {
        std::string to, shows, turnOn, hide;
    };
    const std::vector<Move> moves = {
        {"kitchen", "11100", "00000", "00011"},  // both show header, footer, pet
        {"wardrobe", "00101", "00001", "11000"}, // drops header and footer, adds clothes
        {"kitchen", "11100", "11000", "00001"},    {"map", "00000", "00000", "11100"}, // no record: shows nothing
        {"livingroom", "11111", "11111", "00000"},                                     // from a room without a record
    };
    for (const Move& move : moves) {
        rooms.changeLocation(move.to);
        EXPECT_EQ(text(shows()), move.shows) << move.to;
        EXPECT_EQ(text(turnOn()), move.turnOn) << move.to;
        EXPECT_EQ(text(hide()), move.hide) << move.to;
    }
    // Forced, the footer follows the current room whatever came before.
    EXPECT_TRUE(rooms.shouldTurnOnFooter(true));
    rooms.changeLocation("wardrobe");
    EXPECT_FALSE(rooms.shouldTurnOnFooter(true));
}

TEST_F(RoomParts, NamesAndNeedsAreUnique) {
    EXPECT_EQ(rooms.getNeedOfLocation("kitchen"), "Hunger");
    EXPECT_EQ(rooms.getNeedOfLocation("map"), "");
    EXPECT_EQ(rooms.getLocationOfNeed("Hunger"), "kitchen");
    EXPECT_TRUE(rooms.locationExists("wardrobe"));
    EXPECT_FALSE(rooms.locationExists("attic"));
    EXPECT_NO_THROW(rooms.locationExistsAssert("map"));

    const struct {
        std::string name, need, message;
    } faults[] = {
        {"kitchen", "Thirst", "Atempted to add location with already existing location name"},
        {"attic", "Hunger", "Atempted to add location with already existing need"},
    };
    for (const auto& fault : faults) {
        try {
            rooms.addLocation(fault.name, fault.need, true, true, true, true, true);
            ADD_FAILURE() << fault.name << " was added";
        } catch (const AssertionFailed& failure) {
            EXPECT_NE(std::string(failure.what()).find(fault.message), std::string::npos) << failure.what();
        }
    }
    EXPECT_THROW(rooms.getNeedOfLocation("attic"), AssertionFailed);
    EXPECT_THROW(rooms.locationExistsAssert("attic"), AssertionFailed);

    // Two rooms may have no need; the empty need names the last of them.
    EXPECT_TRUE(rooms.addLocation("garden", "", true, false, true, false, false));
    EXPECT_EQ(rooms.getLocationOfNeed(""), "garden");
}

} // namespace
} // namespace petnodes
