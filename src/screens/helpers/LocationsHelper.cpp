/*
 * Tracks which room the player is in and works out which screen elements a move between rooms
 * turns on or hides. It keeps two records keyed by room name: an ordered list, used for stepping
 * and for existence checks, and a table of flags and needs. A move shifts the current name into
 * the previous one, and the turn-on and hide queries compare the flags of those two, so they
 * describe the latest move only. The list must be filled before stepping does anything.
 */
#include "screens/helpers/LocationsHelper.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "shell/notifications/LocalNotificationHandler.h"

#include <algorithm>

// Static, so a helper created later in the same run can start in the room last moved to. Only a
// move to a listed room updates it; choosing the first room does not.
int LocationsHelper::s_lastLocationIndex = 0;

namespace {
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::screens, "LocationsHelper",
                                        [] { LocationsHelper::resetForTests(); });
} // namespace

// A negative index asks for the remembered room; init resolves it.
LocationsHelper::LocationsHelper(int initialIndex) : m_currentIndex(initialIndex) {}

void LocationsHelper::resetForTests() { s_lastLocationIndex = 0; }

// ---- The list -------------------------------------------------------------------------------

void LocationsHelper::init(const std::vector<std::string>& rooms) {
    m_locations.insert(m_locations.end(), rooms.begin(), rooms.end());
    // With -1 given, 5 remembered and three rooms listed, the index goes from -1 to 5 and then to
    // 0.
    if (m_currentIndex < 0) m_currentIndex = s_lastLocationIndex;
    // A remembered or given index from a longer list names no room here.
    if (m_currentIndex < 0 || m_currentIndex >= static_cast<int>(m_locations.size())) m_currentIndex = 0;

    // Read after the index is settled, so a reminder's room wins over a given or remembered one.
    const std::string scene = LocalNotificationHandler::sharedHandler()->getAndClearNotificationSceneName();
    const int sceneIndex = indexOf(scene);
    if (sceneIndex >= 0) {
        m_currentIndex = sceneIndex;
    } else if (!scene.empty()) {
        // A screen opened in a "room" that has no layouts would show nothing.
        qvLog(QvLogLevel::Error, "QV", "LocationsHelper: the reminder's scene \"%s\" is no room; ignored\n",
              scene.c_str());
    }
    // In an empty list even index 0 is out of range, hence the empty name.
    m_current = m_locations.empty() ? std::string() : m_locations[static_cast<std::size_t>(m_currentIndex)];
}

bool LocationsHelper::addLocation(const std::string& name, const std::string& need, bool header, bool footer,
                                  bool character, bool gift, bool clothes) {
    if (m_info.count(name) != 0) {
        ::qv_assert(__FILE__, __LINE__, "Atempted to add location with already existing location name");
    }
    // An empty need is exempt, so several rooms may have none.
    if (!need.empty() && m_locationByNeed.count(need) != 0) {
        ::qv_assert(__FILE__, __LINE__, "Atempted to add location with already existing need");
    }
    m_info[name] = LocationInfo{name, need, header, footer, character, gift, clothes};
    m_locationByNeed[need] = name;
    return true;
}

// Judged by the ordered list, not by the table of flags and needs.
bool LocationsHelper::locationExists(const std::string& name) const { return indexOf(name) >= 0; }

void LocationsHelper::locationExistsAssert(const std::string& name) const {
    if (!locationExists(name)) ::qv_assert(__FILE__, __LINE__, "Atempted to access info of non existing location");
}

std::string LocationsHelper::getNeedOfLocation(const std::string& name) const {
    locationExistsAssert(name);
    // A listed room may have no entry in the table; it passes the check above and yields an empty
    // need.
    const LocationInfo* info = find(name);
    return info != nullptr ? info->need : std::string();
}

std::string LocationsHelper::getLocationOfNeed(const std::string& need) const {
    const auto found = m_locationByNeed.find(need);
    return found != m_locationByNeed.end() ? found->second : std::string();
}

// Gives the first match if a name is listed twice, and -1 for an unknown one.
int LocationsHelper::indexOf(const std::string& name) const {
    const auto found = std::find(m_locations.begin(), m_locations.end(), name);
    return found != m_locations.end() ? static_cast<int>(found - m_locations.begin()) : -1;
}

const LocationsHelper::LocationInfo* LocationsHelper::find(const std::string& name) const {
    const auto found = m_info.find(name);
    return found != m_info.end() ? &found->second : nullptr;
}

// ---- Moving ---------------------------------------------------------------------------------

void LocationsHelper::changeLocation(const std::string& name) {
    // Without this, moving to the same room would make it its own previous room and lose the one
    // really left.
    if (name == m_current) return;
    // Oldest first: in B after A, a move to C leaves A second previous, B previous and C current.
    // Another order would overwrite a name before it is passed on.
    m_secondPrevious = m_previous;
    m_previous = m_current;
    m_current = name;
    const int index = indexOf(name);
    // A name outside the list still becomes current, but the index stays, so the next step goes on
    // from the last listed room.
    if (index >= 0) {
        m_currentIndex = index;
        s_lastLocationIndex = index;
    }
}

void LocationsHelper::incremepntLocationIndex() {
    if (m_locations.empty()) return;
    const int count = static_cast<int>(m_locations.size());
    changeLocation(m_locations[static_cast<std::size_t>((m_currentIndex + 1) % count)]);
}

void LocationsHelper::decremepntLocationIndex() {
    if (m_locations.empty()) return;
    const int count = static_cast<int>(m_locations.size());
    // Adding count keeps the left side from going negative, as % would keep the sign: from index 0
    // of 4 rooms, (0 + 4 - 1) % 4 gives 3, the last one.
    changeLocation(m_locations[static_cast<std::size_t>((m_currentIndex + count - 1) % count)]);
}

// ---- What rooms show ------------------------------------------------------------------------

bool LocationsHelper::shows(const std::string& name, Flag flag) const {
    // The flag is a pointer to a member, so one routine serves all five elements. A room without
    // an entry shows none of them.
    const LocationInfo* info = find(name);
    return info != nullptr && info->*flag;
}

// True only for a change from not shown to shown. Before the first move there is no previous room,
// and nothing is turned on.
bool LocationsHelper::shouldTurnOn(Flag flag) const {
    if (m_previous.empty()) return false;
    if (shows(m_previous, flag)) return false;
    return shows(m_current, flag);
}

bool LocationsHelper::shouldHide(Flag flag) const {
    if (m_previous.empty()) return false;
    const LocationInfo* previous = find(m_previous);
    // A previous room without an entry counts as having shown the element, so moving from it to a
    // room without the element hides it. In shouldTurnOn such a room counts as not having shown
    // it.
    if (previous != nullptr && !(previous->*flag)) return false;
    return !shows(m_current, flag);
}

bool LocationsHelper::shouldShowHeader() const { return shows(m_current, &LocationInfo::showHeader); }
bool LocationsHelper::shouldShowFooter() const { return shows(m_current, &LocationInfo::showFooter); }
bool LocationsHelper::shouldShowCharacter() const { return shows(m_current, &LocationInfo::showCharacter); }
bool LocationsHelper::shouldShowGift() const { return shows(m_current, &LocationInfo::showGift); }
bool LocationsHelper::shouldShowClothes() const { return shows(m_current, &LocationInfo::showClothes); }

bool LocationsHelper::shouldTurnOnHeader() const { return shouldTurnOn(&LocationInfo::showHeader); }
// Forcing skips the comparison with the previous room, so the answer can be true before any move,
// or when both rooms show the footer.
bool LocationsHelper::shouldTurnOnFooter(bool force) const {
    return force ? shouldShowFooter() : shouldTurnOn(&LocationInfo::showFooter);
}
bool LocationsHelper::shouldTurnOnCharacter() const { return shouldTurnOn(&LocationInfo::showCharacter); }
bool LocationsHelper::shouldTurnOnGift() const { return shouldTurnOn(&LocationInfo::showGift); }
bool LocationsHelper::shouldTurnOnClothes() const { return shouldTurnOn(&LocationInfo::showClothes); }

bool LocationsHelper::shouldHideHeader() const { return shouldHide(&LocationInfo::showHeader); }
bool LocationsHelper::shouldHideFooter() const { return shouldHide(&LocationInfo::showFooter); }
bool LocationsHelper::shouldHideCharacter() const { return shouldHide(&LocationInfo::showCharacter); }
bool LocationsHelper::shouldHideGift() const { return shouldHide(&LocationInfo::showGift); }
bool LocationsHelper::shouldHideClothes() const { return shouldHide(&LocationInfo::showClothes); }
