/*
 * Decides which badges a tool, category or room button shows and animates the changes. A button's
 * overlays are found by their "overlayId" near it, then turned into a bit mask from the model's
 * level, stock and high score. updateOverlays applies that mask, with the level lock overriding
 * price and stock. Each change runs as a tagged action that stores the overlay's true scale, so a
 * new request can interrupt it without losing the size.
 */
#include "screens/helpers/MoplinToolOverlayHelper.h"

#include "framework/ccb/NodeCast.h"

#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/Node.h>
#include <engine/String.h>
#include <engine/TransformActions.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <utility>
#include <vector>

namespace {

// These names are the "overlayId" values that findOverlays matches in the layout.
const char* const kLevel = "level";
const char* const kCurrency = "currency";
const char* const kQuantity = "quantity";
const char* const kIsNew = "isNew";
const char* const kLock = "lock";
const int kLabelTag = 1;

// A show or hide, remembering the scale the overlay had when the run began:
// a later request that interrupts it puts that scale back first.
class OverlayVisibilityRun : public engine::Sequence {
public:
    static OverlayVisibilityRun* create(const std::vector<engine::FiniteTimeAction*>& actions, float scaleX,
                                        float scaleY) {
        auto* run = new OverlayVisibilityRun();
        // The object still holds its creation reference if init fails, so it is released before
        // returning null.
        if (!run->init(actions)) {
            run->release();
            return nullptr;
        }
        run->m_scaleX = scaleX;
        run->m_scaleY = scaleY;
        // overlaySetVisible finds a run in progress by this tag.
        run->setTag(MoplinToolOverlayHelper::kVisibilityActionTag);
        run->autorelease();
        return run;
    }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }

private:
    float m_scaleX = 1;
    float m_scaleY = 1;
};

bool hasProperty(engine::Node* node, const std::string& name) {
    auto* store = nodecast::cast<engine::CCBDynamicProperties>(node);
    return store != nullptr && store->hasProperty(name);
}

// Searches stop at such a layer, so they do not wander into the rest of the screen.
bool isRootLayer(engine::Node* node) { return nodecast::cast<NQLayer>(node) != nullptr; }

// The "level" overlay's label: its first descendant with tag 1.
engine::LabelBMFont* levelLabel(engine::Node* overlay) {
    return dynamic_cast<engine::LabelBMFont*>(NQLayer::getFirstChildWithTag(overlay, kLabelTag, false));
}

// The "quantity" overlay's label: its direct child with tag 1.
engine::LabelBMFont* quantityLabel(engine::Node* overlay) {
    return overlay != nullptr ? dynamic_cast<engine::LabelBMFont*>(overlay->getChildByTag(kLabelTag)) : nullptr;
}

} // namespace

MoplinToolOverlayHelper::MoplinToolOverlayHelper(GameCharacterInterface& model, MoplinInAppHelper* inAppHelper)
    : m_model(model), m_inAppHelper(inAppHelper) {}

// ---- Masks ----------------------------------------------------------------------------------

int MoplinToolOverlayHelper::getRequiredLevel(const std::string& id, OverlayMaskType type) const {
    // The type decides which table of the model the id is looked up in. A value outside the three
    // cases gives 0, which a player at level 0 or above already meets.
    switch (type) {
    case kOverlayTypeTool:
        return m_model.getToolRequiredLevel(id);
    case kOverlayTypeCategory:
        return m_model.getCategoryRequiredLevel(id);
    case kOverlayTypeLocation:
        return m_model.getLocationRequiredLevel(id);
    }
    return 0;
}

bool MoplinToolOverlayHelper::isNew(const std::string& id, OverlayMaskType type) const {
    const int level = m_model.getCurrentLevel();
    if (type == kOverlayTypeTool) {
        // A tool is new only at the very level that unlocks it: with a required level of 5 it can
        // be new at 5, and no longer at 6.
        if (getRequiredLevel(id, type) != level) return false;
        // A tool with a stock, or a mini-game of the playground never played.
        // Only a game has a high score: the model refuses to look one up for
        // the playground's toys.
        return m_model.getToolCount(id) != -1 ||
               (m_model.getToolLocation(id) == "playground" && MiniGameTable::instance().find(id) != nullptr &&
                m_model.getMiniGameHighScore(id) == -1);
    }
    if (type == kOverlayTypeCategory) {
        // A category is new when it holds at least one of the tools the model lists for the
        // current level and that tool's count is not 0; a count of -1 passes too.
        for (const std::string& tool : m_model.getUnlockedTools(level)) {
            if (m_model.getToolCategory(tool) == id && m_model.getToolCount(tool) != 0) return true;
        }
    }
    // Rooms end up here, so they are not marked new.
    return false;
}

int MoplinToolOverlayHelper::getOverlayMask(const std::string& id, OverlayMaskType type) const {
    // Works from the id alone, so it sets either the quantity or the currency bit and leaves
    // kOverlayBase out. For a tool with 3 in stock, required level 7 and a player at level 5, the
    // result is quantity plus level locked.
    int mask = m_model.getToolCount(id) != 0 ? kOverlayQuantity : kOverlayCurrency;
    if (m_model.getCurrentLevel() < getRequiredLevel(id, type)) mask |= kOverlayLevelLocked;
    if (isNew(id, type)) mask |= kOverlayNew;
    return mask;
}

int MoplinToolOverlayHelper::getOverlayMask(engine::Node* button, const std::string& id, OverlayMaskType type) const {
    return maskOf(findOverlays(button), id, type);
}

// Reports only what the button's layout can display: a state without its overlay sets no bit.
// kOverlayBase is set as soon as one usable overlay exists.
int MoplinToolOverlayHelper::maskOf(const Overlays& overlays, const std::string& id, OverlayMaskType type) const {
    int mask = 0;
    if (overlays.lock != nullptr) mask |= kOverlayBase;
    if (overlays.currency != nullptr) {
        mask |= kOverlayBase;
        if (m_model.getToolCount(id) == 0) mask |= kOverlayCurrency;
    }
    if (quantityLabel(overlays.quantity) != nullptr) {
        mask |= kOverlayBase;
        // A count of -1 sets neither this bit nor the currency one, so such a tool shows no stock
        // and no price.
        if (m_model.getToolCount(id) >= 1) mask |= kOverlayQuantity;
    }
    // The overlay counts only if it has its label; the same holds for the quantity overlay above.
    if (levelLabel(overlays.level) != nullptr) {
        mask |= kOverlayBase;
        if (m_model.getCurrentLevel() < getRequiredLevel(id, type)) mask |= kOverlayLevelLocked;
    }
    if (overlays.isNew != nullptr) {
        mask |= kOverlayBase;
        if (isNew(id, type)) mask |= kOverlayNew;
    }
    return mask;
}

// ---- Showing --------------------------------------------------------------------------------

bool MoplinToolOverlayHelper::updateOverlays(engine::Node* button, const std::string& id, OverlayMaskType type) {
    Overlays overlays = findOverlays(button);
    const int mask = maskOf(overlays, id, type);
    const bool locked = (mask & kOverlayLevelLocked) != 0;
    if (type == kOverlayTypeLocation && locked) {
        // Told before any overlay is touched, so an observer can still change the layout that is
        // updated below.
        NQLayer::notify(id + ".levelLocked");
        // An observer may have changed the layout.
        overlays = findOverlays(button);
    }

    engine::Node* level = overlays.level;
    if (engine::LabelBMFont* label = levelLabel(level)) {
        overlaySetVisible(level, locked);
        // The number is written only while locked, so it does not change under the player during
        // the hide animation.
        if (locked) label->setString(std::to_string(getRequiredLevel(id, type)));
    }
    overlaySetVisible(overlays.isNew, (mask & kOverlayNew) != 0);
    // A locked button shows its level instead of a price or stock, even when the tool's count
    // would call for one.
    overlaySetVisible(overlays.currency, (mask & kOverlayCurrency) != 0 && !locked);
    engine::Node* quantity = overlays.quantity;
    if (engine::LabelBMFont* label = quantityLabel(quantity)) {
        const bool shown = (mask & kOverlayQuantity) != 0 && !locked;
        // The animated call must come before the direct setVisible: it compares the wanted state
        // with the current one and would find nothing to do afterwards.
        overlaySetVisible(quantity, shown);
        // The stock badge changes at once; only its size animates.
        quantity->setVisible(shown);
        if (shown) label->setString(std::to_string(m_model.getToolCount(id)));
    }
    overlaySetVisible(overlays.lock, false);
    // True tells the caller that the button has at least one usable overlay, not that one is
    // showing.
    return (mask & kOverlayBase) != 0;
}

engine::Node* MoplinToolOverlayHelper::getOverlay(engine::Node* node, const std::string& overlayId) {
    if (node == nullptr || isRootLayer(node)) return nullptr;
    // Looks in three places, nearest first: the node's own subtree, its parent's, then that of the
    // closest node upwards with a "toolButtonId". The first match wins.
    if (engine::Node* found = NQLayer::getChildByProperty(node, "overlayId", overlayId)) return found;
    engine::Node* parent = node->getParent();
    if (parent != nullptr && !isRootLayer(parent)) {
        if (engine::Node* found = NQLayer::getChildByProperty(parent, "overlayId", overlayId)) return found;
    }
    for (engine::Node* up = node; up != nullptr && !isRootLayer(up); up = up->getParent()) {
        // The closest tool button settles the answer, even if that is null; buttons further up are
        // not tried.
        if (hasProperty(up, "toolButtonId")) return NQLayer::getChildByProperty(up, "overlayId", overlayId);
    }
    return nullptr;
}

MoplinToolOverlayHelper::Overlays MoplinToolOverlayHelper::findOverlays(engine::Node* node) {
    // The same places, in the same order, as getOverlay looks for each one,
    // but one walk of each place serves all five.
    OverlaySearch search;
    if (node == nullptr || isRootLayer(node)) return search.found;
    search.walk(node);
    engine::Node* parent = node->getParent();
    // A wider walk fills only the slots still empty, so an overlay near the node is kept over one
    // of the same name further out.
    if (!search.done() && parent != nullptr && !isRootLayer(parent)) search.walk(parent);
    for (engine::Node* up = node; !search.done() && up != nullptr && !isRootLayer(up); up = up->getParent()) {
        if (hasProperty(up, "toolButtonId")) {
            search.walk(up);
            // Only the nearest tool button is searched, as in getOverlay.
            break;
        }
    }
    return search.found;
}

void MoplinToolOverlayHelper::OverlaySearch::walk(engine::Node* node) {
    // What NQLayer::getChildByProperty matches: a string property equal to the name.
    auto* store = nodecast::cast<engine::CCBDynamicProperties>(node);
    if (store != nullptr && store->hasProperty("overlayId")) {
        if (engine::String* text = store->getCCStringProperty("overlayId")) {
            for (auto [name, slot] : {std::pair<const char*, engine::Node**>{kLevel, &found.level},
                                      {kCurrency, &found.currency},
                                      {kQuantity, &found.quantity},
                                      {kIsNew, &found.isNew},
                                      {kLock, &found.lock}}) {
                // The first node with a name keeps the slot; a duplicate neither replaces it nor
                // lowers the count of missing overlays a second time.
                if (*slot == nullptr && text->text() == name) {
                    *slot = node;
                    --missing;
                }
            }
        }
    }
    for (engine::Node* child : node->getChildren()) {
        // Ends the walk early once nothing is missing, which also unwinds the outer calls.
        if (done()) return;
        walk(child);
    }
}

void MoplinToolOverlayHelper::overlaySetVisible(engine::Node* overlay, bool visible) {
    if (overlay == nullptr) return;
    // The scale to come back to is the one the interrupted run began with,
    // else the overlay's own.
    float scaleX = overlay->getScaleX();
    float scaleY = overlay->getScaleY();
    if (engine::Action* running = overlay->getActionByTag(kVisibilityActionTag)) {
        // For an overlay of scale 0.8 interrupted when it has grown to 0.3, the run still gives
        // 0.8. Reading the overlay would make 0.3 its size from then on.
        if (auto* run = dynamic_cast<OverlayVisibilityRun*>(running)) {
            scaleX = run->scaleX();
            scaleY = run->scaleY();
        }
        // The run is stopped before the scale is restored, so it cannot overwrite the restored
        // value.
        overlay->stopAction(running);
        overlay->setScaleX(scaleX);
        overlay->setScaleY(scaleY);
    }
    // A showing run has already made the overlay visible, so a repeated show ends here at full
    // size. A hiding run leaves it visible until its end, so a show that interrupts it also ends
    // here, while a repeated hide starts over.
    if (overlay->isVisible() == visible) return;

    if (visible) {
        // Scale 0 comes before visibility, so the overlay does not flash at full size during the
        // one-second delay.
        overlay->setScale(0);
        overlay->setVisible(true);
        overlay->runAction(OverlayVisibilityRun::create(
            {engine::Delay::create(1.0f), engine::ScaleTo::create(0.5f, scaleX, scaleY)}, scaleX, scaleY));
    } else {
        // Waits 1 second and shrinks for 0.5. The last step restores the scale once the overlay is
        // hidden, so the jump is not seen and the next show reads the right size instead of 0.
        overlay->runAction(
            OverlayVisibilityRun::create({engine::Delay::create(1.0f), engine::ScaleTo::create(0.5f, 0),
                                          engine::Hide::create(), engine::ScaleTo::create(0, scaleX, scaleY)},
                                         scaleX, scaleY));
    }
}
