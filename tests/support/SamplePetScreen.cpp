/*
 * Builds a working pet screen on MoplinViewController from one table that pairs six rooms with
 * their needs. create constructs and initialises the screen; initAdditions registers the menu
 * handlers, loads the main layout and then fills in the starting room. The arrow buttons and the
 * location buttons both end in moveToLocation, which swaps the room's layers and tool bar and
 * sends the notices around the change. The other methods supply file names, the need to want next
 * and the award rows.
 */
#include "SamplePetScreen.h"

#include "core/log/qvLog.h"
#include "framework/sublayers/NQSubLayer.h"
#include "model/GameCharacterInterface.h"
#include "screens/helpers/PrizeHelper.h"
#include "screens/tools/TrayController.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

// The order matters: it is the order in which rooms are handed to the locations helper, which the
// arrows step through, and it settles ties in selectNeedForWants.
const std::vector<std::pair<std::string, std::string>>& SamplePetScreen::rooms() {
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"kitchen", "Hunger"}, {"bathroom", "Hygiene"}, {"bedroom", "Energy"},
        {"dressup", "Love"},   {"playground", "Fun"},   {"clinic", "Health"},
    };
    return list;
}

std::string SamplePetScreen::backgroundFile(const std::string& room) {
    return "ccb/CCBs/Scenes/" + room + "Background.ccbi";
}
std::string SamplePetScreen::foregroundFile(const std::string& room) {
    return "ccb/CCBs/Scenes/" + room + "Foreground.ccbi";
}
std::string SamplePetScreen::toolsFile(const std::string& room) { return "ccb/CCBs/UI/UI_" + room + "Tools.ccbi"; }

SamplePetScreen* SamplePetScreen::create(GameCharacterInterface& character, int initialLocationIndex) {
    auto* screen = new SamplePetScreen(character, initialLocationIndex);
    // On failure the creator's reference is released here and the caller gets null. On success
    // autorelease gives that reference up, so a caller that keeps the screen must retain it.
    if (!screen->init()) {
        qvLog(QvLogLevel::Error, "QV", "SamplePetScreen::create: the screen could not be built");
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

SamplePetScreen::SamplePetScreen(GameCharacterInterface& character, int initialLocationIndex)
    : MoplinViewController(character, initialLocationIndex) {}

// Handlers are registered before the layout is read, so their names are already known by then. If
// the layout fails to load, the method stops before any room is loaded.
bool SamplePetScreen::initAdditions() {
    addMenuHandler("prevScenePressed", &SamplePetScreen::prevScenePressed);
    addMenuHandler("nextScenePressed", &SamplePetScreen::nextScenePressed);
    // Gives names such as "kitchenHelpPressed", all bound to one method that tells the rooms apart
    // by the current location.
    for (const auto& [room, need] : rooms()) addMenuHandler(room + "HelpPressed", &SamplePetScreen::roomHelpPressed);
    addMenuHandler("showMilestonesPressed", &SamplePetScreen::showMilestonesPressed);
    addMenuHandler("currencyHeaderPressed", &SamplePetScreen::currencyHeaderPressed);
    addMenuHandler("InAppButtonPressed", &SamplePetScreen::InAppButtonPressed);
    addMenuHandler("takePhotoPressed", &MoplinViewController::takePhotoPressed);
    addMenuHandler("savedPhotoDialogLayerUnloaded", &MoplinViewController::savedPhotoDialogLayerUnloaded);
    if (!initWithCcbNamed(kLayout)) return false;
    loadRoom(getCurrentLocation());
    changeVisualState();
    return true;
}

// Picks the need with the lowest percentage, or an empty string while wants are prevented. The
// comparison is strict, so the earlier room wins a tie: with Hunger 40, Energy 40 and the rest
// higher, the answer is Hunger.
std::string SamplePetScreen::selectNeedForWants(bool) {
    if (shouldPreventBabyWants()) return {};
    std::string lowest;
    int lowestValue = 0;
    for (const auto& [room, need] : rooms()) {
        const int value = m_character.getNeedValueInPercents(need);
        if (lowest.empty() || value < lowestValue) {
            lowest = need;
            lowestValue = value;
        }
    }
    return lowest;
}

void SamplePetScreen::initLocations(int) {
    std::vector<std::string> names;
    for (const auto& [room, need] : rooms()) {
        names.push_back(room);
        m_locationsHelper.addLocation(room, need, true, true, true, true, true);
    }
    // The starting room is the one the constructor's index names.
    m_locationsHelper.init(names);
}

std::string SamplePetScreen::getLocationFromNeed(const std::string& needId) {
    return m_locationsHelper.getLocationOfNeed(needId);
}

// An unknown room gives an empty string without asking the helper for its need.
std::string SamplePetScreen::getNeedFromLocation(const std::string& location) {
    if (!m_locationsHelper.locationExists(location)) return {};
    return m_locationsHelper.getNeedOfLocation(location);
}

std::string SamplePetScreen::getNeedFromCurrentLocation() { return getNeedFromLocation(getCurrentLocation()); }

// Going from kitchen to bathroom sends "kitchen.exit", loads the room, then sends "bathroom.enter"
// and "location.changeEnded". If initNewLocation refuses, nothing is sent or loaded and the result
// is false. The last two flags have no effect here.
bool SamplePetScreen::moveToLocation(const std::string& location, bool intoMiniGame, bool, bool) {
    const std::string previous = getCurrentLocation();
    if (!initNewLocation(location)) return false;
    if (intoMiniGame) {
        // The game's room is entered: the move is over, as after a room's
        // leave timeline, so the screen's dialogs take touches again.
        moveToMiniGame(previous);
        notify("location.changeEnded");
        return true;
    }
    // With no previous room there is nothing to leave, and the notice would be a bare ".exit".
    if (!previous.empty()) notify(previous + ".exit");
    loadRoom(location);
    notify(location + ".enter");
    notify("location.changeEnded");
    return true;
}

// Empties and refills the background and foreground, then sorts out the tool bars. A missing
// parent node is skipped, and a layer that fails to load is logged without stopping the rest.
void SamplePetScreen::loadRoom(const std::string& room) {
    const std::pair<engine::Node*, std::string> layers[] = {{m_background, backgroundFile(room)},
                                                            {m_foreground, foregroundFile(room)}};
    for (const auto& [parent, file] : layers) {
        if (parent == nullptr) continue;
        parent->removeAllChildren(true);
        if (tryLoadLayer(parent, file, 0, false, false) == nullptr) {
            qvLog(QvLogLevel::Error, "QV", "SamplePetScreen: no %s", file.c_str());
        }
    }
    if (m_tools == nullptr) return;
    // The other rooms' tool bars go; the room's own one stays.
    std::vector<engine::Node*> leaving;
    for (engine::Node* child : m_tools->getChildren()) {
        auto* props = dynamic_cast<engine::CCBDynamicProperties*>(child);
        engine::String* name =
            props != nullptr && props->hasProperty("name") ? props->getCCStringProperty("name") : nullptr;
        // A child without a "name" property counts as another room's and is removed too.
        if (name == nullptr || name->text() != room) leaving.push_back(child);
    }
    // Removal waits until the walk over getChildren is done, because taking children out during it
    // would change the list being iterated.
    for (engine::Node* child : leaving) child->removeFromParent(true);
    loadTools();
}

void SamplePetScreen::currencyHeaderPressed(engine::Object* sender) {
    m_inAppHelper.launchInAppDialog(dynamic_cast<engine::Node*>(sender));
    if (isDropDownMenuOpen()) dropDownPressed(nullptr);
}

void SamplePetScreen::InAppButtonPressed(engine::Object* sender) {
    m_inAppHelper.InAppButtonPressed(dynamic_cast<engine::Node*>(sender), getCurrentLocation());
}

// The base class is told first, also when dialog is null. Of the comma-separated names in
// "unloadAfter" only the first is run as an animation: "a,b" runs "a".
void SamplePetScreen::setClosingDialog(NQSubLayer* dialog) {
    MoplinViewController::setClosingDialog(dialog);
    if (dialog == nullptr) return;
    const std::vector<std::string> closing = dialog->getStringsProperty("unloadAfter", ',');
    if (!closing.empty()) runAnimation(closing.front());
}

// Records the room instead of showing help, so a test can check which room's button was pressed.
void SamplePetScreen::roomHelpPressed(engine::Object*) { m_helpCalls.push_back(getCurrentLocation()); }

void SamplePetScreen::completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) {
    MoplinViewController::completedAnimationSequenceNamed(manager, name);
    // The tray's timelines end its moves.
    if (name == "trayEnter") Moplin::TrayController::instance()->handleMessage("entered");
    if (name == "trayExit") Moplin::TrayController::instance()->handleMessage("exited");
}

void SamplePetScreen::moveBy(int step) {
    const std::vector<std::string>& names = m_locationsHelper.getLocations();
    // Also keeps the modulo below from dividing by zero.
    if (names.empty()) return;
    const int count = static_cast<int>(names.size());
    // The remainder of a negative number is negative in C++, hence the added count. With six
    // rooms, stepping back from 0 gives -1, then 5; stepping on from 5 gives 6, then 0.
    const int index = ((m_locationsHelper.getCurrentLocationIndex() + step) % count + count) % count;
    moveToLocation(names[static_cast<std::size_t>(index)], false, false, false);
}

void SamplePetScreen::prevScenePressed(engine::Object*) { moveBy(-1); }
void SamplePetScreen::nextScenePressed(engine::Object*) { moveBy(1); }

const std::vector<std::string>& SamplePetScreen::awards() {
    static const std::vector<std::string> list = {"GrowingUp",      "YummyMommy",   "BabyStylist",
                                                  "BestAtSleeping", "FunTimeMommy", "HealthyBaby"};
    return list;
}

// Rows follow the order of awards() and sit under the key "items".
engine::Dictionary* SamplePetScreen::buildAwardItems() {
    engine::Array* rows = engine::Array::create();
    for (const std::string& award : awards()) rows->addObject(m_prizeHelper->buildAwardItem(award));
    engine::Dictionary* items = engine::Dictionary::create();
    items->setObject(rows, "items");
    return items;
}

std::string SamplePetScreen::getVisualStateFileName(int state) {
    return "ccb/CCBs/babyTimelines/baby_timelines_" + std::to_string(state) + ".ccbi";
}

// A null node, one without dynamic properties or one with no "location" text makes the press do
// nothing.
void SamplePetScreen::moveToLocationOnPress(engine::Node* node, bool, const std::string&) {
    auto* props = dynamic_cast<engine::CCBDynamicProperties*>(node);
    engine::String* location = props != nullptr ? props->getCCStringProperty("location") : nullptr;
    if (location != nullptr) moveToLocation(location->text(), false, false, false);
}

float SamplePetScreen::getBabyWantsPeriod(const std::string& periodId) const {
    return m_character.getBabyWantsPeriod(periodId);
}
