// The first edition's care rules beyond the model: the diaper that gets
// dirty after the model's "Diaper" period and is changed in the diaper
// view, the pants over it, the mouth that gets dirty while the pet eats,
// Hygiene and Health refilled once the last washing or healing step is done,
// and the kitchen's bottle or wipe and the gift box by the pet's progress.
#include "screens/edition1/MoplinMibbiViewController.h"

#include "screens/base/PetScreenSupport.h"

#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/UserDataService.h"
#include "screens/nodes/GiftNode.h"

#include <engine/Dictionary.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <sstream>

using petscreen::textProperty;

namespace {

const char* const kDirtDiaperStep = "dirtDiaper";

// A null node is skipped, so callers need not test each node. The visibility is written only when
// it differs, since the refresh comes through here again and again with the same answer.
void setShown(engine::Node* node, bool shown) {
    if (node != nullptr && node->isVisible() != shown) node->setVisible(shown);
}

} // namespace

// ---- Predicates ----------------------------------------------------------------------------------------

bool MoplinMibbiViewController::isDiaperMode() const {
    // Once the want has expired for the pet's level there is no diaper any more, and isDiaperDirty
    // is false whatever the counter holds.
    return !m_character.isBabyWantsExpired("Diaper", m_character.getCurrentLevel());
}

// The bathroom hides the dirt without resetting the counter: a diaper that is due looks clean
// there and is dirty again as soon as the pet is in another room.
bool MoplinMibbiViewController::isDiaperDirty() const {
    return isDiaperMode() && m_diaperCounter == kDueDiaper && getCurrentLocation() != "bathroom";
}

// In the diaper room itself the answer is false even for a dirty diaper, so a press there does not
// move the pet to the room it is already in.
bool MoplinMibbiViewController::shouldChangeDiaper() const {
    return isDiaperDirty() && getCurrentLocation() != kDiaperLocation;
}

// The stored choice is compared with one value: anything else stored under the key counts as pants
// on.
bool MoplinMibbiViewController::isBareDiaper() {
    return NQS::UserDataService::instance()->get(kUsingDiaperKey) == kUsingDiaper;
}

// In the diaper room, the clinic and the bathroom the diaper shows whatever the stored choice is;
// elsewhere it shows only without pants.
bool MoplinMibbiViewController::isBareDiaperVisible() const {
    const std::string location = getCurrentLocation();
    return isBareDiaper() || location == kDiaperLocation || location == "clinic" || location == "bathroom";
}

bool MoplinMibbiViewController::isYoungMode() const {
    // The limit itself is no longer young: if "Veg" opens at level 3, a pet of level 2 is young
    // and one of level 3 is not.
    return m_character.getCurrentLevel() < m_character.getCategoryRequiredLevel("Veg");
}

bool MoplinMibbiViewController::allClinicInjuriesHealed() const {
    for (const char* group : {"Spikes", "Cuts", "Bruises", "Lice"}) {
        if (m_character.isSpotGroupActive(group)) return false;
    }
    return true;
}

// Returns the first place, in the order of the button's "toolTargetIds", that needs the tool now.
// With "a,b", where a is an inactive spot and b a node that is seen, the result is b. Null means
// that the bar has no such button or that no listed place needs it.
engine::Node* MoplinMibbiViewController::getToolActiveTarget(const std::string& toolId) {
    engine::Node* button = m_tools != nullptr ? NQLayer::getChildByProperty(m_tools, "toolId", toolId) : nullptr;
    if (button == nullptr) return nullptr;
    std::stringstream targets(textProperty(button, "toolTargetIds"));
    std::string targetId;
    while (std::getline(targets, targetId, ',')) {
        if (targetId.empty()) continue;
        engine::Node* target = NQLayer::getChildByProperty(getView(), "targetId", targetId);
        if (target == nullptr) continue;
        // A target the model knows as a spot is judged by the model alone: an inactive spot is
        // passed over even when its node can be seen.
        if (m_character.spotExists(targetId)) {
            if (m_character.isSpotActive(targetId)) return target;
        } else if (isNodeSeen(target)) {
            return target;
        }
    }
    return nullptr;
}

// ---- The diaper cycle -----------------------------------------------------------------------------------

void MoplinMibbiViewController::scheduleDiaperPeriod() {
    // One pending step: a change starts a full period again.
    scheduleOwn(kDirtDiaperStep, &MoplinMibbiViewController::dirtDiaper, m_character.getBabyWantsPeriod("Diaper"));
}

// Only the counter changes here; the nodes and the announcement follow at the next
// updateDiaperNode.
void MoplinMibbiViewController::dirtDiaper() { m_diaperCounter = kDueDiaper; }

void MoplinMibbiViewController::diaperPressed(engine::Object*) {
    stopHelpAnimation();
    if (shouldChangeDiaper()) moveToLocation(kDiaperLocation, false, true, false);
}

void MoplinMibbiViewController::onChangeDiaper(const NQS::NotificationData&) {
    // Both fields are reset before updateDiaperNode reads them. Clearing the announced flag lets
    // the next dirty diaper be told again.
    m_diaperCounter = kFreshDiaper;
    m_dirtyDiaperAnnounced = false;
    scheduleDiaperPeriod();
    updateDiaperNode();
}

void MoplinMibbiViewController::updateDiaperNode() {
    // While the profile is open the nodes keep the state they had.
    if (m_diaper == nullptr || m_dirtyDiaper == nullptr || m_profileOpen) return;
    if (!isDiaperMode()) {
        setShown(m_diaper, false);
        return;
    }
    const bool dirty = isDiaperDirty();
    // The announcement goes out once per dirty diaper. The flag is needed besides the visibility:
    // under pants the dirty node stays hidden, so without the flag each refresh would notify
    // again.
    if (dirty && !m_dirtyDiaper->isVisible() && !m_dirtyDiaperAnnounced) {
        m_dirtyDiaperAnnounced = true;
        notify("diaperBecomeDirty");
    }
    setShown(m_diaper, isBareDiaperVisible());
    setShown(m_dirtyDiaper, dirty && isBareDiaper());
    // The particles follow the dirt alone, so a dirty diaper can be noticed through the pants as
    // well.
    setShown(m_dirtyDiaperParticles, dirty);
}

// Stores the choice but leaves the nodes as they are, so callers run updateDiaperNode afterwards.
void MoplinMibbiViewController::setIsBareDiaper(const std::string& value) {
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    userData->put(kUsingDiaperKey, value);
    userData->save();
}

void MoplinMibbiViewController::pantsAreVisible(const NQS::NotificationData&) {
    // A hidden diaper is already covered, so nothing is stored. In the rooms where the diaper
    // shows regardless of the choice it stays visible even after this call.
    if (m_diaper == nullptr || !m_diaper->isVisible()) return;
    setIsBareDiaper(kNotUsingDiaper);
    updateDiaperNode();
}

void MoplinMibbiViewController::pantsAreNotVisible(const NQS::NotificationData&) {
    // The mirror case: a diaper that is already shown leaves the stored choice untouched.
    if (m_diaper == nullptr || m_diaper->isVisible()) return;
    setIsBareDiaper(kUsingDiaper);
    updateDiaperNode();
}

// ---- Special nodes ----------------------------------------------------------------------------------------

void MoplinMibbiViewController::updateSpecialNodes() {
    // Bottle and wipe exclude each other: a young pet gets the bottle, an older one the wipe with
    // its background. Without a wipe node the bottle is left alone too.
    if (m_wipe != nullptr && getCurrentLocation() == "kitchen") {
        const bool young = isYoungMode();
        setShown(m_wipe, !young);
        setShown(m_wipeBackground, !young);
        setShown(m_bottle, young);
    }
    // The gift is only ever shown here; when it is not ready its visibility is left as it was.
    if (m_giftNode != nullptr && isPlaygroundTutorialCompleted() && m_giftNode->isReady()) {
        m_giftNode->setVisible(true);
        const std::string ready = GiftNode::getReadyAnimation();
        // The refresh runs every second: a running ready timeline goes on.
        if (hasAnimation(ready) && !isAnimationRunning(ready)) runAnimation(ready);
    }
    updateDiaperNode();
}

// ---- Eating, consumed tools and tools back in place --------------------------------------------------------

void MoplinMibbiViewController::onFeed(const NQS::NotificationData& data) {
    const std::optional<std::string> toolId = payloadText(data, "toolId", "onFeed");
    // The wipe is left out so that cleaning the mouth cannot dirty it, and so are tools of other
    // rooms.
    if (!toolId || *toolId == "Wipe" || m_character.getToolLocation(*toolId) != "kitchen") return;
    // The level is compared with the one before the increase, so a call that raised nothing sends
    // no spot notification.
    const int before = m_character.getSpotLevel("MouthDirt");
    m_character.increaseSpotLevel("MouthDirt");
    if (m_character.getSpotLevel("MouthDirt") > before) notifySpot("MouthDirt");
}

void MoplinMibbiViewController::onToolConsumed(const NQS::NotificationData& data) {
    const std::optional<std::string> toolId = payloadText(data, "toolId", "onToolConsumed");
    if (!toolId) return;
    // A tool is finished when getToolActiveTarget finds no place for it, which includes a tool
    // without a button on the bar.
    const auto noneActive = [this](std::initializer_list<const char*> tools) {
        for (const char* tool : tools) {
            if (getToolActiveTarget(tool) != nullptr) return false;
        }
        return true;
    };
    // Drying ends the washing only when sponge and shampoo have nothing left to do: a towel used
    // while one place still needs shampoo refills nothing.
    if ((*toolId == "Fan" || *toolId == "Towel") && noneActive({"Sponge", "Shampoo"})) {
        m_character.refillNeed("Hygiene", kConsumeXpDeferred);
        m_character.incrementAwardScore("TidyBaby");
    }
    const bool healing = *toolId == "Tweezers" || *toolId == "Bandage" || *toolId == "Polidin" || *toolId == "Lice";
    // The tool just used is checked along with the others, so a second cut still waiting for a
    // bandage holds back the refill.
    if (healing && noneActive({"Tweezers", "Bandage", "Polidin", "Lice"})) {
        m_character.refillNeed("Health", kConsumeXpDeferred);
    }
    // Overlays and wants come after the refills, so that they are worked out from the new need
    // values.
    updateOverlays();
    launchBabyWantsOnNeedFull();
}

void MoplinMibbiViewController::onToolBackInPlace(const NQS::NotificationData& data) {
    const std::optional<std::string> toolId = payloadText(data, "toolId", "onToolBackInPlace");
    if (!toolId) return;
    // The general notification is sent on under the tool's own name, for example
    // "Sponge.backInPlace", which is what runBathRoomHelpAnimation subscribes to during the
    // tutorial.
    const std::string name = *toolId + ".backInPlace";
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "notificationId");
    m_notificationCenter.postNotification(name, NQS::NotificationData(payload));
}
