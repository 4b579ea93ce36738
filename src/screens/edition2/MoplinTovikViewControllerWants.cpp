// The second edition's baby wants, the pet's look and the level-up dialog.
#include "screens/edition2/MoplinTovikViewController.h"

#include "core/log/qvLog.h"
#include "framework/dressup/NQDressUpSprite.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/helpers/BabyWantsHelper.h"
#include "screens/minigames/GamesManager.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>

#include <cmath>
#include <cstdlib>
#include <set>

using petscreen::textProperty;

// ---- Wants ---------------------------------------------------------------------------------------------------------

std::string MoplinTovikViewController::selectNeedForWants(bool force) {
    const std::string current = getCurrentLocation();
    // An empty result means that no room is wanted. The market test stands before any use of
    // force, so kitchenMarket gives that answer even for a forced want.
    if (shouldPreventBabyWants() || current == "kitchenMarket") return {};
    const std::string currentNeed = getNeedFromLocation(current);
    // While the need served in this room is below the lower limit, the pet is not sent elsewhere.
    // With a limit of 30, a need at 20 ends here and one at 30 goes on; force skips the test.
    if (!currentNeed.empty() && !force &&
        m_character.getNeedValueInPercents(currentNeed) < m_character.getBabyWantsLowerNeedLimit()) {
        return {};
    }
    std::string room;
    // A forced room is used up by this call even when it is the current one: it is cleared and the
    // choice falls through to the needs below. Left set, it would make unloadBabyWants launch a
    // want again.
    if (!m_forcedWantsLocation.empty()) {
        if (m_forcedWantsLocation != current) room = m_forcedWantsLocation;
        m_forcedWantsLocation.clear();
    }
    if (room.empty()) {
        // This edition has no playground need, so the mood changes nothing.
        std::set<std::string> excluded;
        if (!currentNeed.empty()) excluded.insert(currentNeed);
        const std::string need = m_character.getNeedWithLowestValue(excluded);
        room = getLocationFromNeed(need);
        // No need found, or a lowest one above the upper limit, means that nothing is pressing,
        // and the room just looked up is replaced. With a limit of 80, a lowest need at 85 is
        // replaced and one at 80 is kept.
        if (need.empty() || m_character.getNeedValueInPercents(need) > m_character.getBabyWantsUpperNeedLimit()) {
            room = selectDefaultNeedForWants();
        }
    }
    return room;
}

std::string MoplinTovikViewController::selectDefaultNeedForWants() {
    const std::string current = getCurrentLocation();
    const bool playground = current != "playground" && isPlaygroundTutorialCompleted();
    if (m_character.getCurrentLevel() < m_character.getToolRequiredLevel("outfit4")) {
        return playground ? "playground" : std::string();
    }
    // The remainder runs from 0 to 99, so the constant works as a percentage: a share of 60 would
    // give the playground for 0 to 59 and dressup for the other 40 values.
    if (playground && current != "dressup") return lrand48() % 100 < kPlaygroundShare ? "playground" : "dressup";
    return {};
}

float MoplinTovikViewController::getBabyWantsPeriod(const std::string& kind) const {
    // A pet that went into a game from the playground waits as long as a diaper.
    if (kind == "Idle" && getCurrentLocation() == "playground" && m_enteringMiniGame) {
        return m_character.getBabyWantsPeriod("Diaper");
    }
    return m_character.getBabyWantsPeriod(kind);
}

void MoplinTovikViewController::launchBabyWantsOnLevelUp() {
    // A room left from an earlier level-up must go first, since the tests below take any non-empty
    // value for their own find.
    m_forcedWantsLocation.clear();
    const int level = m_character.getCurrentLevel();
    // The order of this list is the priority: if the kitchen and the bathroom open at the same
    // level, the loop stops at the kitchen.
    for (const char* room : {"kitchen", "livingroom", "bathroom", "bedroom"}) {
        if (locationOpensNow(room)) {
            m_forcedWantsLocation = room;
            break;
        }
    }
    const std::string current = getCurrentLocation();
    if (m_forcedWantsLocation.empty()) {
        // Equality limits this to the level at which the item becomes available: with balloons at
        // level 5, reaching 5 passes and reaching 6 does not.
        if (current != "playground" && m_character.getToolRequiredLevel("balloons") == level) {
            m_forcedWantsLocation = "playground";
        } else if (current != "dressup" && m_character.getToolRequiredLevel("outfit4") == level) {
            m_forcedWantsLocation = "dressup";
        }
    }
    if (m_forcedWantsLocation.empty()) return;
    // If the character's state differs from the displayed one, changeVisualState still has a look
    // to swap, and the want gets the delay kept for that case.
    const bool sameLook = m_character.getVisualState() == m_visualState;
    after("launchBabyWantsForcedDelayed", &MoplinTovikViewController::launchBabyWantsForcedDelayed,
          sameLook ? kForcedWantsDelay : kForcedWantsDelayOnNewLook);
}

void MoplinTovikViewController::launchBabyWantsForcedDelayed() {
    // The forced room stays set on this path, because unloadBabyWants tests it to know that a
    // launch is still owed.
    if (!m_forcedWantsLocation.empty() && m_babyWantsHelper->isShown()) {
        // The shown want goes first; its unloading launches the forced one.
        m_babyWantsHelper->closeBabyWants();
        return;
    }
    stopHelpAnimation();
    m_babyWantsHelper->launchBabyWants(true, true);
}

void MoplinTovikViewController::unloadBabyWants() {
    MoplinViewController::unloadBabyWants();
    if (!m_forcedWantsLocation.empty()) m_babyWantsHelper->launchBabyWants(true, true);
}

void MoplinTovikViewController::adjustBabyWantsPosition() {
    if (m_wantsBubble == nullptr || m_headPosition == nullptr || m_babyWants == nullptr) return;
    if (m_babyWants->getChildrenCount() == 0) return;
    engine::Node* parent = m_headPosition->getParent();
    engine::Node* bubbleParent = m_wantsBubble->getParent();
    // Head and bubble can hang under different parents, so both points are brought into world
    // space before they are subtracted.
    const engine::Point head =
        parent != nullptr ? parent->convertToWorldSpace(m_headPosition->getPosition()) : m_headPosition->getPosition();
    const engine::Point bubble = bubbleParent != nullptr
                                     ? bubbleParent->convertToWorldSpace(m_wantsBubble->getPosition())
                                     : m_wantsBubble->getPosition();
    // Truncation keeps the shift in whole units: a bubble at x 300 and a head at 250.4 give 49,
    // and the child then moves 49 to the left.
    const float dx = std::trunc(bubble.x - head.x);
    const float dy = std::trunc(bubble.y - head.y);
    engine::Node* child = m_babyWants->getChildren().front();
    engine::Point position = child->getPosition();
    position.x -= dx;
    // Only ever down: a head above the bubble leaves it where it is.
    if (dy > 0) position.y -= dy;
    child->setPosition(position);
}

void MoplinTovikViewController::onBabyWantsExit(const NQS::NotificationData&) {
    if (isHomeDialogOpen()) return;
    if (m_dialogs != nullptr && NQLayer::getChildByProperty(m_dialogs, "name", "profile") != nullptr) return;
    notify("babyWants." + getCurrentLocation() + ".exit");
}

// ---- The pet's look ------------------------------------------------------------------------------------------------

std::string MoplinTovikViewController::getVisualStateFileName(int state) {
    return "ccb/CCBs/Toviks/tovik" + std::to_string(state) + ".ccbi";
}

void MoplinTovikViewController::changeVisualState() {
    const int state = m_character.getVisualState();
    updateLevel();
    // The child's name tells which look is really attached, so the field catches up when the right
    // one is already there.
    if (m_characterNode != nullptr &&
        NQLayer::getChildByProperty(m_characterNode, "name", "characterState" + std::to_string(state)) != nullptr) {
        m_visualState = state;
    }
    // This call may come from the timer started below, which has to be stopped once no change is
    // due.
    if (state == m_visualState) {
        unscheduleStep("changeVisualState");
        return;
    }
    NQLayer* view = getView();
    const bool quiet = !m_levelUpLayerLoaded && !isLevelUpDialogPostponed() && !isHomeDialogOpen() &&
                       (view == nullptr || NQLayer::getChildByProperty(view, "name", "giftDialog") == nullptr) &&
                       nonInterruptableAnimationsRunningCount() == 0 && getCurrentLocation() != "kitchenMarket";
    if (quiet) {
        // Touches end before the base class swaps the look, so that no drag goes on across the
        // change.
        cancelAllTouches();
        MoplinViewController::changeVisualState();
        setBlorit({});
        unscheduleStep("changeVisualState");
        return;
    }
    // Not now: asked again every second until a quiet moment.
    every("changeVisualState", &MoplinTovikViewController::changeVisualState, kVisualStatePollPeriod);
}

void MoplinTovikViewController::attachCharacterVisualState(bool reloadSpots) {
    MoplinViewController::attachCharacterVisualState(reloadSpots);
    if (isEntered()) every("loadOnDemandSprites", &MoplinTovikViewController::loadOnDemandSprites, kPreloadPeriod);
}

void MoplinTovikViewController::loadOnDemandSprites() {
    // Zero means that nothing was left to start, not that all loads have finished: sprites still
    // loading are passed over. A missing character node also gives zero and ends the timer.
    if (preloadOnDemandSprites(m_characterNode, kPreloadPerStep) == 0) unscheduleStep("loadOnDemandSprites");
}

int MoplinTovikViewController::preloadOnDemandSprites(engine::Node* node, int max) {
    if (node == nullptr) return 0;
    int count = 0;
    auto* sprite = dynamic_cast<NQSpriteBase*>(node);
    if (sprite != nullptr && sprite->isOnDemand() && !sprite->isLoading() && !sprite->isLoaded() &&
        dynamic_cast<NQDressUpSprite*>(node) == nullptr) {
        sprite->setAsyncLoad(true);
        sprite->loadIfNotLoading();
        count = 1;
    }
    // With a max of 2, a sprite that starts its own load passes 1 to its first child, and the loop
    // ends as soon as the sum reaches 2.
    for (engine::Node* child : node->getChildren()) {
        if (count >= max) break;
        // What is left of max: a sprite with sprites under it never starts
        // more than max loads in one step.
        count += preloadOnDemandSprites(child, max - count);
    }
    return count;
}

// ---- The level-up dialog
// ---------------------------------------------------------------------------------------------

void MoplinTovikViewController::launchLevelUpDialog(engine::Array* unlockedItems) {
    stopHelpAnimation();
    // A null list and an empty one are treated alike, and listeners get one of the two
    // notifications.
    if (unlockedItems != nullptr && unlockedItems->count() > 0) {
        engine::Dictionary* payload = engine::Dictionary::create();
        setInventoryCcbi(payload);
        payload->setObject(unlockedItems, "items");
        notify("levelUp.items", payload);
    } else {
        notify("noToolsUnlocked");
    }
    updateLevel();
}

void MoplinTovikViewController::setInventoryCcbi(engine::Dictionary* payload) {
    // Without an inventory the key is simply absent, so a reader of the payload has to allow for
    // that.
    if (payload != nullptr && m_levelUpInventory != nullptr) payload->setObject(m_levelUpInventory, "inventory");
}
