// The pet screen's list of rooms (locations): their order for the left and
// right arrows, the current, previous and second previous room, each room's
// need (the need whose bar the room refills) and which parts of the screen
// each room shows (header, footer, the pet, the gift box, the pet's clothes).
// A screen fills it when it builds its rooms and asks it, on each room change,
// what to turn on and what to hide. The room last changed to is remembered
// for the process lifetime (s_lastLocationIndex), so a screen built with a
// negative index opens there.
//
// The current index always names a room of the list (0 when the list is
// empty, which has no current room and whose arrows do nothing). Duplicate
// names or needs and questions about rooms outside the list are broken
// invariants (qv_assert). GL thread.
#pragma once

#include <map>
#include <string>
#include <vector>

class LocationsHelper {
public:
    // What a room shows; a room without a record shows nothing.
    struct LocationInfo {
        std::string name;
        std::string need; // may be empty
        bool showHeader = false;
        bool showFooter = false;
        bool showCharacter = false;
        bool showGift = false;
        bool showClothes = false;
    };

    // initialIndex: the starting room's position; negative takes the room
    // last changed to (s_lastLocationIndex).
    explicit LocationsHelper(int initialIndex);

    // ---- The list -------------------------------------------------------------------------
    // Appends the rooms in arrow order and picks the starting room: the room
    // a launching reminder names (consumed, taken only when it is a room of
    // the list; any other name is logged and dropped), else the room at the
    // starting index (0 when that is outside the list).
    void init(const std::vector<std::string>& rooms);
    // Records a room; true. A name already recorded, or a non-empty need
    // another room has, is a broken invariant. The need (also an empty one)
    // then names this room.
    bool addLocation(const std::string& name, const std::string& need, bool header, bool footer, bool character,
                     bool gift, bool clothes);
    bool locationExists(const std::string& name) const;
    // A name outside the list is a broken invariant.
    void locationExistsAssert(const std::string& name) const;
    // The room's need; a name outside the list is a broken invariant.
    std::string getNeedOfLocation(const std::string& name) const;
    // The room whose need is need; empty when none.
    std::string getLocationOfNeed(const std::string& need) const;
    const std::vector<std::string>& getLocations() const { return m_locations; }

    // ---- Moving ---------------------------------------------------------------------------
    // Nothing for the current room. Otherwise the rooms shift (second
    // previous <- previous <- current <- name); for a room of the list the
    // current index and s_lastLocationIndex become its position.
    void changeLocation(const std::string& name);
    // The right arrow: the next room, the first after the last.
    void incremepntLocationIndex();
    // The left arrow: the previous room, the last before the first.
    void decremepntLocationIndex();

    const std::string& getCurrentLocation() const { return m_current; }
    const std::string& getPreviousLocation() const { return m_previous; }
    const std::string& getPreviousPreviousLocation() const { return m_secondPrevious; }
    int getCurrentLocationIndex() const { return m_currentIndex; }
    void clearCurrentLocation() { m_current.clear(); }
    void clearPreviousLocation() { m_previous.clear(); }

    // ---- What the current room shows ------------------------------------------------------
    bool shouldShowHeader() const;
    bool shouldShowFooter() const;
    bool shouldShowCharacter() const;
    bool shouldShowGift() const;
    bool shouldShowClothes() const;

    // ---- What a room change turns on or hides ---------------------------------------------
    // Turn on: false without a previous room or when the previous room
    // showed it; else whether the current room shows it. force: the current
    // room's footer, whatever the previous room was.
    bool shouldTurnOnHeader() const;
    bool shouldTurnOnFooter(bool force) const;
    bool shouldTurnOnCharacter() const;
    bool shouldTurnOnGift() const;
    bool shouldTurnOnClothes() const;
    // Hide: false without a previous room or when the previous room had a
    // record without it; else whether the current room does not show it.
    bool shouldHideHeader() const;
    bool shouldHideFooter() const;
    bool shouldHideCharacter() const;
    bool shouldHideGift() const;
    bool shouldHideClothes() const;

    // The index of the room last changed to, across screens.
    static int s_lastLocationIndex;
    // s_lastLocationIndex back to 0. Tests.
    static void resetForTests();

private:
    using Flag = bool LocationInfo::*;
    // Null when the room has no record (never creates one).
    const LocationInfo* find(const std::string& name) const;
    bool shows(const std::string& name, Flag flag) const;
    bool shouldTurnOn(Flag flag) const;
    bool shouldHide(Flag flag) const;
    // The position of name in the list; -1 when absent.
    int indexOf(const std::string& name) const;

    std::vector<std::string> m_locations; // arrow order
    std::string m_current;
    std::string m_previous;
    std::string m_secondPrevious;
    int m_currentIndex;
    std::map<std::string, LocationInfo> m_info;
    std::map<std::string, std::string> m_locationByNeed;
};
