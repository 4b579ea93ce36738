/*
 * Fills the cells of a layout with inventory items, or with plain images, in reaction to
 * notifications. The group's children are collected as placeholders when the entering transition
 * ends; a placeholder, or in template mode a shifted copy of it, becomes a cell with optional
 * layers under and over its item. Placed items stay hidden in m_pendingItems, which holds a
 * reference to them, until a timer reveals them one by one. The group is also delegate of the
 * nearest scroll view and reports which way it can scroll. Leaving the stage gives the copies,
 * references and inventory back.
 */
#include "framework/spritegroup/NQSpriteGroup.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/nodes/NQTouchableNode.h"
#include "framework/sprites/NQSprite.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/view/NQViewController.h"
#include "framework/view/NodeRef.h"
#include "nqs/services/CMService.h"

#include <engine/Array.h>
#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/Sprite.h>
#include <engine/String.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const std::string kRevealKey = "showNextItem";
const std::string kScrollButtonsKey = "updateScrollButtons";
// The id is appended unchanged: a notification "openShelf" is looked up as the property
// "onopenShelf".
const std::string kPrefix = "on";

// A missing payload or key reads as 0, so a flag left out of a payload counts as off.
int intValue(engine::Dictionary* payload, const std::string& key) {
    engine::String* value = payload != nullptr ? payload->valueForKey(key) : nullptr;
    return value != nullptr ? value->intValue() : 0;
}

std::string textValue(engine::Dictionary* payload, const std::string& key) {
    engine::String* value = payload != nullptr ? payload->valueForKey(key) : nullptr;
    return value != nullptr ? value->text() : std::string();
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text made of blanks alone has no first character to find; returning here keeps npos out of
    // the length computed below.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The comma-separated names, trimmed; an empty entry stays (it hides its
// cell), an empty value gives none.
std::vector<std::string> splitNames(const std::string& value) {
    std::vector<std::string> names;
    if (trimmed(value).empty()) return names;
    std::size_t start = 0;
    while (true) {
        const auto comma = value.find(',', start);
        // The piece after the last comma is pushed before the loop ends, so "a, ,b" gives "a", ""
        // and "b", and "a," gives "a" and "".
        names.push_back(trimmed(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return names;
}

std::string nameOf(engine::Node* node) {
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
    engine::String* name = store != nullptr ? store->getCCStringProperty("name") : nullptr;
    return name != nullptr ? name->text() : std::string();
}

// A node marked this way stays in the inventory: addInventoryItem refuses it, and the inventory
// fill offers its cell to the next item.
bool isSkipped(engine::Node* node) {
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
    return store != nullptr && store->hasProperty("skip") && store->getBoolProperty("skip");
}

void setName(engine::Node* node, const std::string& name) {
    if (auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node)) store->setProperty("name", name);
}

// ceil(items / cells), 0 without cells.
int rowsFor(std::size_t items, std::size_t cells) {
    // 7 items in 3 cells: (7 + 2) / 3 = 3 rows, the last one holding a single item.
    return cells == 0 ? 0 : static_cast<int>((items + cells - 1) / cells);
}

// A node counts as being under itself.
bool isUnder(engine::Node* node, engine::Node* ancestor) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// node's transform into reference's space (reference an ancestor of node,
// or node itself); the whole chain when reference is not above node.
engine::AffineTransform transformInto(engine::Node* node, engine::Node* reference) {
    engine::AffineTransform transform = engine::AffineTransform::identity();
    for (; node != nullptr && node != reference; node = node->getParent()) {
        // Climbing appends the parent's matrix after the child's. When node is reference itself
        // the loop does not run and the identity comes back.
        transform = transform.concat(node->nodeToParentTransform());
    }
    return transform;
}

// Every deferred sprite at or under node loads now (unless it is loading).
void loadDeferredSprites(engine::Node* node) {
    if (auto* sprite = dynamic_cast<NQSpriteBase*>(node)) sprite->loadIfNotLoading();
    for (engine::Node* child : node->getChildren()) loadDeferredSprites(child);
}

} // namespace

NQSpriteGroup* NQSpriteGroup::create() {
    return engine::createAutoreleased(new NQSpriteGroup(), [](NQSpriteGroup& group) { return group.init(); });
}

NQSpriteGroup::~NQSpriteGroup() {
    // onExit and clear release and empty these same lists, so what is released here is what was
    // added since. An entry stands for one reference held by the group.
    for (engine::Node* copy : m_templateCopies) copy->release();
    for (engine::Node* item : m_pendingItems) item->release();
    for (engine::NQCCBAnimationManager* manager : m_loadedManagers) manager->release();
    engine::safeRelease(m_inventory);
}

bool NQSpriteGroup::init() {
    engine::Node::init();
    return true;
}

// Looked up anew on each call and not stored; callers test it for null, as a group may sit under
// no screen.
NQViewController* NQSpriteGroup::controller() { return NQLayer::getRootViewController(this); }

std::string NQSpriteGroup::stringValue(const std::string& property) const {
    engine::String* value = getCCStringProperty(property);
    return value != nullptr ? value->text() : std::string();
}

// The nearest one wins when scroll views are nested; null when the group sits in none.
engine::ScrollView* NQSpriteGroup::getScrollView() const {
    for (engine::Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* view = dynamic_cast<engine::ScrollView*>(node)) return view;
    }
    return nullptr;
}

// ---- Stage ------------------------------------------------------------------------------

void NQSpriteGroup::onEnterTransitionDidFinish() {
    NQObserverNodeT<engine::Node>::onEnterTransitionDidFinish();

    float maxWidth = 0, maxHeight = 0;
    // Runs before the cell size is chosen, which may fall back on the largest placeholder box.
    // Collecting also hides the placeholders until something is placed in them.
    initAvailableNodes(maxWidth, maxHeight);
    m_cursor = 0;

    m_templateMode = false;
    m_direction = Direction::None;
    // The mere presence of the row property, even set to false, keeps the column property from
    // being read.
    if (hasProperty("useAsRowTemplate")) {
        m_templateMode = getBoolProperty("useAsRowTemplate");
        if (m_templateMode) m_direction = Direction::Rows;
    } else if (hasProperty("useAsColTemplate")) {
        m_templateMode = getBoolProperty("useAsColTemplate");
        if (m_templateMode) m_direction = Direction::Columns;
    }

    if (hasProperty("rowHeight")) {
        // An explicit height wins over measuring and also makes the group run in rows.
        m_cellSize = getFloatProperty("rowHeight");
        m_direction = Direction::Rows;
    } else if (hasProperty("colWidth")) {
        m_cellSize = getFloatProperty("colWidth");
    } else if (m_direction == Direction::Rows) {
        // With no size given, the larger of the biggest placeholder and the group itself is taken:
        // a tallest cell of 90 in a group 100 high puts the rows 100 apart.
        m_cellSize = std::max(maxHeight, getContentSize().height);
    } else if (m_direction == Direction::Columns) {
        m_cellSize = std::max(maxWidth, getContentSize().width);
    } else {
        m_cellSize = 0;
    }

    // This inventory takes precedence over one named in a payload, because a payload's own is
    // looked at while m_inventory is null, for instance after a clear.
    if (hasProperty("inventoryCcbi")) {
        const std::string file = stringValue("inventoryCcbi");
        const std::string path = NQS::CMService::lookForFile(file);
        if (path.empty()) {
            ::qv_alert_user("File not Found", file);
        } else if (engine::Node* inventory = loadNode(path, true)) {
            setInventory(inventory);
        }
    }

    if (hasProperty("notificationForInventory")) {
        m_inventoryNotification = stringValue("notificationForInventory");
        engine::Node* owner = this;
        NQS::NotificationCenter::m_sharedInstance.addObserver(
            m_inventoryNotification, owner, [this](const std::string& delivered, const NQS::NotificationData& data) {
                // Posted straight on the centre, without its name in the
                // payload: filled under the delivered name, as the layout
                // reactions are.
                onNotification(namedPayload(delivered, data));
            });
    }

    // Absent properties read as empty strings, and an empty name switches off the layer or
    // timeline it stands for.
    m_underlayFile = stringValue("itemUnderlayCcbi");
    m_overlayFile = stringValue("itemOverlayCcbi");
    m_extraMargin = hasProperty("extraMargin") ? getFloatProperty("extraMargin") : 0;
    m_itemAnimation = stringValue("itemAnimationName");
    if (!m_itemAnimation.empty() && hasProperty("itemAnimationInterval")) {
        m_itemAnimationInterval = getFloatProperty("itemAnimationInterval");
    }
    m_cloneAnimation = stringValue("itemCloneAnimationName");
    m_fillBackwards = hasProperty("fillInBackwards") && getBoolProperty("fillInBackwards");

    // As delegate the group receives scrollViewDidScroll; the touch observation below supplies the
    // starting offset which that method compares against.
    if (engine::ScrollView* view = getScrollView()) view->setDelegate(this);
    if (NQViewController* screen = controller()) {
        screen->registerNodeTouchObserver(this);
        // Remembers that the registration took place, so that onExit undoes it only in that case.
        m_observesTouches = true;
    }

    // These three default to true: a layout has to set them to false to forbid scaling up, to
    // forbid scaling down, or to fit by the smaller ratio.
    m_canScaleUp = !hasProperty("canScaleUp") || getBoolProperty("canScaleUp");
    m_canScaleDown = !hasProperty("canScaleDown") || getBoolProperty("canScaleDown");
    m_canFit1D = !hasProperty("canFit1D") || getBoolProperty("canFit1D");
}

void NQSpriteGroup::onExit() {
    NQObserverNodeT<engine::Node>::onExit();
    // Both timers call back into the group, so they stop before the lists they work on are
    // emptied.
    unschedule(kScrollButtonsKey);
    unschedule(kRevealKey);
    removeAllClones();
    for (engine::Node* item : m_pendingItems) item->release();
    m_pendingItems.clear();
    // The scroll view keeps a plain pointer to its delegate.
    if (engine::ScrollView* view = getScrollView()) {
        // Compared first so that a delegate set by someone else in the meantime stays in place.
        if (view->getDelegate() == this) view->setDelegate(nullptr);
    }
    NQViewController* screen = controller();
    if (screen != nullptr) {
        if (m_observesTouches) screen->unregisterNodeTouchObserver(this);
        // The cast selects the overload that takes a node: this drops the manager registered for
        // the group itself, while releaseLoadedLayouts handles those of the loaded layouts.
        screen->unregisterAnimationManager(static_cast<engine::Node*>(this));
    }
    m_observesTouches = false;
    releaseLoadedLayouts();
    dropInventory();
    // A group that comes back on stage starts at the first row again, with no animation delay left
    // over.
    m_rowIndex = 0;
    m_stagger = 0;
    m_cursor = 0;
}

void NQSpriteGroup::initAvailableNodes(float& maxWidth, float& maxHeight) {
    m_placeholders.clear();
    maxWidth = 0;
    maxHeight = 0;
    const bool keepChildren = hasProperty("keepPlacesholdersAsIs") && getBoolProperty("keepPlacesholdersAsIs");
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        m_placeholders.push_back(child);
        // emplace keeps the first record, so collecting again after a timeline changed the scale
        // does not overwrite the original. clear relies on this to restore the cells.
        m_placeholderScales.emplace(child->objectId(), std::make_pair(child->getScaleX(), child->getScaleY()));
        child->setVisible(false);
        // The box is measured in the group's space and so includes the child's scale.
        const engine::Rect box = child->boundingBox();
        maxWidth = std::max(maxWidth, box.size.width);
        maxHeight = std::max(maxHeight, box.size.height);
        // An item placed by an earlier fill goes away here together with its layers, unless the
        // layout asked to keep the children.
        if (!keepChildren) child->removeAllChildren(true);
    }
    // Stored apart because getNextNode can remove entries from m_placeholders, while the filler
    // count needs the full number of cells.
    m_collectedCount = m_placeholders.size();
}

engine::Node* NQSpriteGroup::loadNode(const std::string& file, bool spriteOnDemand) {
    NQViewController* screen = controller();
    if (screen == nullptr) return nullptr;
    // The screen's own read ends the program on a missing file; a cell
    // layout that is not there is a configuration problem, not a reason to.
    if (NQS::CMService::lookForFile(file).empty()) {
        ::qv_alert_user("File not Found", file);
        return nullptr;
    }
    engine::Node* root = screen->loadNode(file, spriteOnDemand);
    if (engine::NQCCBAnimationManager* manager = screen->getAnimationManager(root)) {
        // The extra reference keeps the manager valid until releaseLoadedLayouts has unregistered
        // it, whatever happens to the loaded node.
        manager->retain();
        m_loadedManagers.push_back(manager);
    }
    return root;
}

void NQSpriteGroup::setInventory(engine::Node* node) {
    // Setting the current inventory again does nothing; otherwise dropInventory would give up the
    // reference to the very node being set.
    if (node == nullptr || node == m_inventory) return;
    dropInventory();
    node->retain();
    m_inventory = node;
    // A loaded inventory is never in the tree: it is put on stage by hand so
    // its nodes behave as loaded ones until they move into cells. A node
    // given by a payload that is already on stage is left as it is.
    m_inventoryStaged = !m_inventory->isRunning();
    if (m_inventoryStaged) {
        m_inventory->onEnter();
        m_inventory->onEnterTransitionDidFinish();
    }
}

void NQSpriteGroup::dropInventory() {
    if (m_inventory == nullptr) return;
    engine::Node* inventory = m_inventory;
    // Cleared before onExit runs, so code reached from there finds no inventory.
    m_inventory = nullptr;
    // An inventory that was already on stage when handed in is released but not taken off, since
    // the group did not put it there.
    if (m_inventoryStaged && inventory->isRunning()) inventory->onExit();
    m_inventoryStaged = false;
    inventory->release();
}

void NQSpriteGroup::releaseLoadedLayouts() {
    NQViewController* screen = controller();
    for (engine::NQCCBAnimationManager* manager : m_loadedManagers) {
        // Without a screen, or when the screen does not know the manager, the delegate link is cut
        // by hand instead.
        if (screen == nullptr || !screen->unregisterAnimationManager(manager)) manager->setDelegate(nullptr);
        manager->release();
    }
    m_loadedManagers.clear();
}

void NQSpriteGroup::removeAllClones() {
    for (engine::Node* copy : m_templateCopies) {
        // Removing with cleanup also stops a delayed item animation still waiting on the copy. The
        // release below matches the retain made in addInventoryItem.
        copy->removeFromParent(true);
        copy->release();
    }
    m_templateCopies.clear();
}

// In template mode the same placeholders are offered again for the next row: with 3 of them, the
// 7th call wraps for the second time and returns the first one with m_rowIndex at 2. Otherwise a
// placeholder is handed out once, and null follows when they run out.
engine::Node* NQSpriteGroup::getNextNode() {
    if (m_placeholders.empty()) return nullptr;
    if (m_templateMode) {
        if (m_cursor >= m_placeholders.size()) {
            m_cursor = 0;
            ++m_rowIndex;
        }
        return m_placeholders[m_cursor++];
    }
    engine::Node* next = m_placeholders.front();
    m_placeholders.erase(m_placeholders.begin());
    return next;
}

// Offers the cell that a refused item left unused before asking for a new one, so a skipped item
// leaves no gap. The caller's variable is nulled so that the cell is not given out twice.
engine::Node* NQSpriteGroup::takePlaceholder(engine::Node*& leftOver) {
    if (leftOver != nullptr) {
        engine::Node* placeholder = leftOver;
        leftOver = nullptr;
        return placeholder;
    }
    return getNextNode();
}

// ---- Notifications ----------------------------------------------------------------------

void NQSpriteGroup::onNotification(const NQS::NotificationData& data) {
    engine::String* idValue = data.dictionary != nullptr ? data.dictionary->valueForKey("notificationId") : nullptr;
    if (idValue == nullptr) return;
    const std::string id = idValue->text();
    // Tested before the "on" properties, so a property for this same id has no effect.
    if (!m_inventoryNotification.empty() && id == m_inventoryNotification) {
        handleNotificationForInventory(data.dictionary);
        return;
    }
    const std::string value = stringValue(kPrefix + id);
    // These four values are commands; without this test fillFromNames would read them as cell
    // names.
    if (value == "row-up" || value == "row-down" || value == "page-up" || value == "page-down") {
        scroll(value);
        return;
    }
    if (value == "run-item-animation") return;
    fillFromNames(splitNames(value));
}

void NQSpriteGroup::fillFromNames(const std::vector<std::string>& names) {
    if (names.empty()) return;
    // Counted before the loop, since getNextNode shrinks m_placeholders outside template mode and
    // the position of a copied row depends on the total.
    m_rowCount = rowsFor(names.size(), m_placeholders.size());
    for (const std::string& name : names) {
        engine::Node* placeholder = getNextNode();
        // Names beyond the last cell are dropped.
        if (placeholder == nullptr) break;
        if (m_inventory != nullptr) {
            // Without a payload, a name unknown to the inventory still gets its cell, shown with
            // its layers but no item.
            addInventoryItem(placeholder, name, nullptr, false);
            continue;
        }
        auto* sprite = dynamic_cast<engine::Sprite*>(placeholder);
        if (sprite == nullptr) {
            ::qv_alert_user("NQSpriteGroup: sprite missing",
                            "a sprite group without inventoryCcbi must have sprite children");
            break;
        }
        // The cell is used up all the same, so "a,EMPTY,b" puts b in the third cell.
        if (name.empty() || name == "EMPTY") {
            sprite->setVisible(false);
            continue;
        }
        // The directory is joined without adding a separator, so the property has to end with one.
        const std::string path = NQS::CMService::lookForFile(stringValue("directory") + name);
        engine::Texture* texture = path.empty() ? nullptr : engine::TextureCache::instance().addImage(path);
        if (texture == nullptr) {
            qvLog(QvLogLevel::Warning, "QV", "NQSpriteGroup: image %s not found, cell left as it was",
                  (stringValue("directory") + name).c_str());
            continue;
        }
        sprite->setTexture(texture);
        const engine::Size size = texture->getContentSize();
        // The rect is set to the whole new texture, as the previous picture may have had another
        // size.
        sprite->setTextureRect(engine::Rect{0, 0, size.width, size.height});
        sprite->setVisible(true);
    }
    // Items taken from an inventory wait hidden for their reveal, as after
    // an inventory notification.
    if (m_inventory != nullptr) scheduleReveal();
}

void NQSpriteGroup::clear() {
    // Copies have to go before the cells are collected again below: they are children of the group
    // too and would be taken for placeholders.
    removeAllClones();
    for (engine::Node* item : m_pendingItems) item->release();
    m_pendingItems.clear();
    releaseLoadedLayouts();
    dropInventory();
    m_rowIndex = 0;
    m_stagger = 0;
    // The cells go back to the scales they had when first collected, so a
    // timeline that left one shrunk does not carry over into the next fill.
    for (engine::Node* child : getChildren()) {
        const auto scale = m_placeholderScales.find(child->objectId());
        if (scale == m_placeholderScales.end()) continue;
        child->setScaleX(scale->second.first);
        child->setScaleY(scale->second.second);
    }
    float maxWidth = 0, maxHeight = 0;
    initAvailableNodes(maxWidth, maxHeight);
    m_cursor = 0;
}

// Works in stages: an optional clear, the choice of an inventory, then either updates in place or
// a full fill. A full fill sorts the items, places them, gives unused cells to fillers and starts
// the reveal.
void NQSpriteGroup::handleNotificationForInventory(engine::Dictionary* payload) {
    if (payload == nullptr) return;
    // Clearing comes first because an inventory from the payload is accepted only while none is
    // held.
    if (intValue(payload, "clear") != 0) clear();
    if (payload->valueForKey("filler") != nullptr) m_fillerFormat = textValue(payload, "filler");

    if (m_inventory == nullptr && payload->valueForKey("ccbi") != nullptr) {
        if (engine::Node* loaded = loadNode(textValue(payload, "ccbi"), true)) setInventory(loaded);
    }
    if (m_inventory == nullptr && payload->hasKey("inventory")) {
        auto* node = dynamic_cast<engine::Node*>(payload->objectForKey("inventory"));
        if (node == nullptr) node = NodeRef::find(payload, "inventory");
        if (node != nullptr) setInventory(node);
    }

    std::vector<engine::Dictionary*> items;
    if (auto* array = dynamic_cast<engine::Array*>(payload->objectForKey("items"))) {
        for (engine::Object* object : *array) {
            if (auto* item = dynamic_cast<engine::Dictionary*>(object)) items.push_back(item);
        }
    }
    m_rowCount = rowsFor(items.size(), m_placeholders.size());
    const bool update = intValue(payload, "updateOnly") != 0;

    // Not done for updates, because updateBounds moves the scroll view back to its starting
    // offset.
    if (!update && m_templateMode) {
        const int count = static_cast<int>(m_placeholders.size());
        const int cells = updateBounds(count);
        if (!m_fillerFormat.empty() && m_rowCount < cells) {
            const int rows = m_rowCount;
            m_rowCount = cells;
            updateBounds(count);
            m_rowCount = rows;
        }
    }

    std::vector<std::string> names;
    if (m_inventory != nullptr) {
        for (engine::Object* object : *NQLayer::getChildrenWithProperty(m_inventory, "name")) {
            names.push_back(nameOf(static_cast<engine::Node*>(object)));
        }
    }
    // Turns the inventory positions round: of a, b and c, the item c is placed first. An index in
    // the item still outweighs this.
    if (m_fillBackwards) std::reverse(names.begin(), names.end());

    // Ordered by the item's place in the inventory, then by its index (a
    // later item of the same key replaces the earlier one).
    std::map<long long, std::pair<std::string, engine::Dictionary*>> ordered;
    std::vector<std::string> outside; // names found only in the group, in order of arrival
    for (engine::Dictionary* item : items) {
        const std::string name = textValue(item, "name");
        if (update) {
            // Updates are applied in payload order and need no cell, since the item is looked for
            // in the group itself.
            addInventoryItem(nullptr, name, item, true);
            continue;
        }
        engine::Node* node = m_inventory != nullptr ? NQLayer::getChildByProperty(m_inventory, "name", name) : nullptr;
        // An item placed by an earlier fill has left the inventory, so the group is searched as
        // well.
        if (node == nullptr) node = NQLayer::getChildByProperty(this, "name", name);
        if (node == nullptr) {
            qvLog(QvLogLevel::Warning, "QV", "NQSpriteGroup: no item %s in the inventory or the group, not placed",
                  name.c_str());
            continue;
        }
        auto position = static_cast<long long>(std::find(names.begin(), names.end(), name) - names.begin());
        if (position == static_cast<long long>(names.size())) {
            // Not in the inventory: after every inventory item, each name in
            // its own place so two of them never replace each other.
            auto known = std::find(outside.begin(), outside.end(), name);
            // With 5 inventory names, the first outside name gets position 5 and the second 6; a
            // repeated name gets its earlier position again.
            if (known == outside.end()) known = outside.insert(outside.end(), name);
            position += known - outside.begin();
        }
        long long key = position;
        // The index outweighs the position as long as positions stay below 1000: index 1 at
        // position 2 gives 1002, which sorts after position 7 without an index.
        if (item->valueForKey("index") != nullptr) key += 1000LL * intValue(item, "index");
        ordered[key] = {name, item};
    }
    if (update) return;

    std::size_t placed = 0;
    engine::Node* leftOver = nullptr;
    // The map is walked in ascending key order, which thus becomes the order in which cells are
    // used.
    for (const auto& entry : ordered) {
        const std::string& name = entry.second.first;
        engine::Node* placeholder = takePlaceholder(leftOver);
        if (placeholder == nullptr) {
            ::qv_alert_user("Out of Placeholder in NQSpriteGroup for", name);
            // The loop goes on, so the other items left without a cell are reported by name too.
            continue;
        }
        if (addInventoryItem(placeholder, name, entry.second.second, false)) {
            ++placed;
        } else {
            leftOver = placeholder;
        }
    }

    // The casts make the difference signed: 9 cells and 7 items leave 2 fillers, while 3 template
    // cells and 7 items give -4 and the loop does not run.
    const int fillers = static_cast<int>(m_collectedCount) - static_cast<int>(placed);
    for (int i = 1; i <= fillers; ++i) {
        std::string name;
        // With no format the name stays empty, and the cell gets its layers without an item.
        if (!m_fillerFormat.empty()) {
            char buffer[256];
            std::snprintf(buffer, sizeof buffer, m_fillerFormat.c_str(), i);
            name = buffer;
        }
        engine::Node* placeholder = takePlaceholder(leftOver);
        if (placeholder == nullptr) break;
        if (!addInventoryItem(placeholder, name, nullptr, false)) leftOver = placeholder;
    }

    if (!m_cloneAnimation.empty()) {
        if (NQViewController* screen = controller()) {
            // A separate list keeps the iteration valid if running a timeline changes
            // m_templateCopies. Copies from earlier fills play again too, unless a clear came
            // between.
            const std::vector<engine::Node*> copies = m_templateCopies;
            for (engine::Node* copy : copies) screen->runAnimation(m_cloneAnimation, copy);
        }
    }
    scheduleReveal();
}

void NQSpriteGroup::scheduleReveal() {
    // Restarted rather than left running, as the pending list may have grown during an earlier
    // reveal.
    unschedule(kRevealKey);
    schedule(
        kRevealKey, [this](float) { showNextItem(); }, kRevealInterval, static_cast<unsigned>(m_pendingItems.size()),
        kRevealDelay);
}

void NQSpriteGroup::showNextItem() {
    // runItemAnimation can empty the list ahead of the timer, so a tick with nothing to show stops
    // it.
    if (m_pendingItems.empty()) {
        unschedule(kRevealKey);
        return;
    }
    engine::Node* item = m_pendingItems.front();
    // Once off the list, the item's reference belongs to this call, which gives it back after
    // showing the item.
    m_pendingItems.erase(m_pendingItems.begin());
    showAndLoadNextItem(item);
    item->release();
}

void NQSpriteGroup::showAndLoadNextItem(engine::Node* node) {
    if (node == nullptr) return;
    node->setVisible(true);
    // Pictures still deferred load at the moment of the reveal, which spreads the loading over the
    // timer's ticks.
    loadDeferredSprites(node);
}

void NQSpriteGroup::runItemAnimation(engine::Node* node, const std::string& timeline) {
    if (node == nullptr) return;
    // The cell's own items show with their timeline instead of waiting.
    for (auto it = m_pendingItems.begin(); it != m_pendingItems.end();) {
        if (isUnder(*it, node)) {
            engine::Node* item = *it;
            // erase returns the next valid position, so the iterator is advanced by hand only when
            // nothing was erased.
            it = m_pendingItems.erase(it);
            showAndLoadNextItem(item);
            item->release();
        } else {
            ++it;
        }
    }
    // Comes after the pending items were made visible, so the timeline starts on a cell whose
    // content is already there.
    if (NQViewController* screen = controller()) screen->runAnimation(timeline, node);
}

// ---- Placing an item -----------------------------------------------------------------------

bool NQSpriteGroup::addInventoryItem(engine::Node* placeholder, const std::string& name, engine::Dictionary* payload,
                                     bool updateOnly) {
    // Builds one cell or, with updateOnly, refreshes one that exists. A false result means the
    // placeholder was not used and can be offered to the next item.
    engine::Node* item = nullptr;
    // A call with neither payload nor name makes an empty filler cell, so nothing is searched for.
    if (payload != nullptr || !name.empty()) {
        engine::Node* root = updateOnly ? static_cast<engine::Node*>(this) : m_inventory;
        if (root != nullptr) item = NQLayer::getChildByProperty(root, "name", name);
    }
    if (item != nullptr && isSkipped(item)) return false;
    if (item == nullptr && payload != nullptr) {
        const bool inGroup = NQLayer::getChildByProperty(this, "name", name) != nullptr;
        if (!inGroup && !updateOnly) ::qv_alert_user("Inventory Item not Found", name);
        // A payload item that is found in the group instead of the inventory counts as placed and
        // is left where it is.
        return inGroup;
    }
    if (!updateOnly && placeholder == nullptr) return false;

    if (m_templateMode && !updateOnly) {
        engine::Node* templateNode = placeholder;
        NQNode* copy = NQNode::create();
        engine::Point position = templateNode->getPosition();
        if (m_direction == Direction::Rows) {
            // Row 0 goes on top, since y grows upwards: with 3 rows of 100, rows 0, 1 and 2 are
            // shifted by 200, 100 and 0.
            position.y += static_cast<float>(m_rowCount - m_rowIndex - 1) * m_cellSize;
        } else {
            position.x += static_cast<float>(m_rowIndex) * m_cellSize;
        }
        copy->setPosition(position);
        // The template's geometry is taken over before the anchor is read and before fitItem runs,
        // as both depend on the cell's size.
        copy->setScaleX(templateNode->getScaleX());
        copy->setScaleY(templateNode->getScaleY());
        copy->setAnchorPoint(templateNode->getAnchorPoint());
        copy->setContentSize(templateNode->getContentSize());
        copy->setRotation(templateNode->getRotation());
        copy->setSkewX(templateNode->getSkewX());
        copy->setSkewY(templateNode->getSkewY());
        copy->setProperty("name", name);
        if (engine::Node* parent = templateNode->getParent()) parent->addChild(copy);
        // The group's own reference, given back by removeAllClones. The template itself stays
        // hidden and can serve the next row.
        copy->retain();
        m_templateCopies.push_back(copy);
        placeholder = copy;
    }

    engine::Point anchor;
    if (placeholder != nullptr && !updateOnly) {
        // The cell takes the item's name, so a later update that searches the group by name can
        // reach the cell, whose direct children include the tagged layers.
        setName(placeholder, name);
        // For a 200 x 100 cell with its anchor in the middle this is 100, 50. The item and its
        // layers are put on that point, so their anchors meet the cell's.
        anchor = placeholder->getAnchorPointInPoints();
    }

    // Under the item.
    engine::Node* under = nullptr;
    if (updateOnly) {
        // In an update the layer already exists and is found by its tag, so it gets the new
        // notifications without being loaded again.
        under = item != nullptr ? item->getChildByTag(kUnderlayTag) : nullptr;
    } else {
        if (item != nullptr) {
            // Held before it leaves the inventory, whose reference may be the last one. The same
            // reference then passes to m_pendingItems and is released after the reveal.
            item->retain();
            item->removeFromParent(false);
            item->setPosition(anchor);
            fitItem(item, placeholder, name);
        }
        if (!m_underlayFile.empty() && controller() != nullptr) {
            under = loadNode(m_underlayFile, false);
            if (under != nullptr) {
                under->setPosition(anchor);
                under->setTag(kUnderlayTag);
                // A cell without a payload is a filler or comes from a list of names; its underlay
                // is shown at about half of the full opacity of 255.
                if (payload == nullptr) NQLayer::setOpacityTree(under, 128);
                // Underlay, item and overlay are added in this order, which decides what is drawn
                // on top when their z orders are equal.
                placeholder->addChild(under);
            }
        }
    }
    // Sent after a new layer has joined the cell, so a reaction finds it in its place.
    if (under != nullptr && payload != nullptr) notify(payload, under);

    // The item itself, then over it.
    engine::Node* over = nullptr;
    if (updateOnly) {
        over = item != nullptr ? item->getChildByTag(kOverlayTag) : nullptr;
    } else {
        if (item != nullptr) {
            item->setVisible(false);
            placeholder->addChild(item);
            m_pendingItems.push_back(item); // keeps the reference taken above
        }
        // The cell shows at once with its layers, while the item inside waits for its turn in the
        // reveal.
        placeholder->setVisible(true);
        if (!m_overlayFile.empty() && controller() != nullptr) {
            over = loadNode(m_overlayFile, false);
            if (over != nullptr) {
                over->setPosition(anchor);
                over->setTag(kOverlayTag);
                placeholder->addChild(over);
            }
        }
    }
    if (over != nullptr && payload != nullptr) notify(payload, over);

    if (!m_itemAnimation.empty()) {
        // Delays add up over a fill: with an interval of 0.1 the first cell starts after 0.1 s and
        // the third after 0.3 s. clear and onExit set the sum back to 0.
        m_stagger += m_itemAnimationInterval;
        if (updateOnly) {
            // The cell of the found node: the group's child that holds it.
            engine::Node* cell = item;
            while (cell != nullptr && cell->getParent() != this) cell = cell->getParent();
            if (cell != nullptr) runItemAnimation(cell, m_itemAnimation);
        } else {
            const engine::Object::Id groupId = objectId();
            const engine::Object::Id cellId = placeholder->objectId();
            const std::string timeline = m_itemAnimation;
            placeholder->runAction(engine::Sequence::create(
                {engine::Delay::create(m_stagger), engine::Call::create([this, groupId, cellId, timeline] {
                     // The group or the cell may be gone when the delay ends, so the ids are
                     // checked before this or the cell is touched.
                     if (!engine::Object::isAlive(groupId) || !engine::Object::isAlive(cellId)) return;
                     runItemAnimation(static_cast<engine::Node*>(engine::Object::find(cellId)), timeline);
                 })}));
        }
    }
    return true;
}

void NQSpriteGroup::fitItem(engine::Node* item, engine::Node* placeholder, const std::string& name) {
    engine::Size size = item->getContentSize();
    // A deferred picture not loaded yet shows a 1 x 1 placeholder: its size
    // is unknown, as for a node without one, and is measured the same way.
    auto* deferred = dynamic_cast<NQSpriteBase*>(item);
    const bool automatic =
        size.width == 0 || size.height == 0 || (deferred != nullptr && deferred->isOnDemand() && !deferred->isLoaded());
    // Measuring through the children also loads deferred pictures on the way, since their real
    // size is needed.
    if (automatic) size = calcBoundingBoxByChildren(item, item).size;
    const engine::Size cell = placeholder->getContentSize();
    if (size.width <= 0 || size.height <= 0 || cell.width <= 0 || cell.height <= 0) {
        // Nothing to measure one of them by: the item keeps its scale.
        qvLog(QvLogLevel::Debug, "QV", "NQSpriteGroup: %s or its cell has no size (%.0fx%.0f in %.0fx%.0f), not scaled",
              name.c_str(), size.width, size.height, cell.width, cell.height);
        return;
    }
    // Both sizes are above zero here. A 100 x 100 item in a 200 x 100 cell gives 2 and 1: with
    // m_canFit1D the larger is used and the item spills over in height, otherwise 1 keeps it
    // inside.
    const float rx = cell.width / size.width;
    const float ry = cell.height / size.height;
    applyScale(item, m_canFit1D ? std::max(rx, ry) : std::min(rx, ry));
    qvLog(QvLogLevel::Debug, "QV", "%s for %s is %.2f for size %.0fx%.0f", automatic ? "Auto-scale" : "Scale",
          name.c_str(), item->getScale(), size.width, size.height);
}

// Applies a target scale within what the two permissions allow. With growing allowed and shrinking
// forbidden, a node at 1.0 asked for 0.5 stays at 1.0, and asked for 2.0 goes to 2.0. A scale of 0
// is ignored.
void NQSpriteGroup::applyScale(engine::Node* node, float scale) {
    if (node == nullptr || scale == 0) return;
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    // With unequal scales of 1 and 2, a target of 1.5 shrinks one axis and enlarges the other, so
    // either permission is enough to set both.
    if ((scale < sx || scale < sy) && m_canScaleDown) {
        sx = sy = scale;
    } else if ((scale > sx || scale > sy) && m_canScaleUp) {
        sx = sy = scale;
    }
    // Unequal scales left unchanged above are made equal here, to the larger with m_canFit1D and
    // to the smaller without it.
    node->setScale(m_canFit1D ? std::max(sx, sy) : std::min(sx, sy));
}

engine::Rect NQSpriteGroup::calcBoundingBoxByChildren(engine::Node* reference, engine::Node* node) {
    if (node == nullptr) return engine::Rect{};
    // Its real size, not the placeholder's.
    if (auto* sprite = dynamic_cast<NQSpriteBase*>(node)) sprite->loadIfNotLoading();
    // The node's own origin is expressed in the space of reference. The recursion passes the same
    // reference on, so boxes from different depths can be united directly.
    const engine::Point origin = transformInto(node, reference).apply(engine::Point{0, 0});
    engine::Rect rect{origin.x, origin.y, node->boundingBox().size.width, node->boundingBox().size.height};
    for (engine::Node* child : node->getChildren())
        rect = rect.unionWithRect(calcBoundingBoxByChildren(reference, child));
    return rect;
}

// Posts the payload's notifications for the node and then, by recursion, for its whole subtree,
// passing the current node along with them.
void NQSpriteGroup::notify(engine::Dictionary* payload, engine::Node* node) {
    if (payload == nullptr || node == nullptr) return;
    auto* notifications = dynamic_cast<engine::Dictionary*>(payload->objectForKey("notifications"));
    if (notifications == nullptr) return;
    node->retain(); // a reaction may take the node off the tree
    for (const std::string& key : notifications->allKeys()) {
        auto* entry = dynamic_cast<engine::Dictionary*>(notifications->objectForKey(key));
        if (entry == nullptr) continue;
        // onNotification reads this key to learn which notification arrived and ignores a payload
        // without it.
        entry->setObject(engine::String::create(key), "notificationId");
        NQS::NotificationCenter::m_sharedInstance.postNotification(key, NQS::NotificationData(entry), node);
    }
    // The loop walks its own copy, since reactions to the notifications it leads to can change the
    // child list.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) notify(payload, child);
    node->release();
}

// ---- Scrolling ---------------------------------------------------------------------------

int NQSpriteGroup::updateBounds(int count) {
    // Three rows of 100 with a margin of 20 make a length of 320; the margin is added once, not
    // per row.
    const float length = static_cast<float>(m_rowCount) * m_cellSize + m_extraMargin;
    engine::Size size = getContentSize();
    if (m_direction == Direction::Rows) {
        size.height = length;
    } else {
        size.width = length;
    }
    engine::ScrollView* view = getScrollView();
    // The ancestors below the scroll view (its container among them) take
    // the group's size, so what scrolls is the group; without a scroll view
    // only the group.
    for (engine::Node* node = this; node != nullptr && node != view; node = node->getParent()) {
        node->setContentSize(size);
        if (view == nullptr) break;
    }
    if (view == nullptr) return count;
    const engine::Size viewSize = view->getViewSize();
    if (m_direction == Direction::Rows) {
        // Shows the top of the content: a view 480 high over a content of 900 gets the offset
        // -420. Columns start at 0, their left end.
        view->setContentOffset(engine::Point{0, viewSize.height - size.height}, false);
    } else {
        view->setContentOffset(engine::Point{0, 0}, false);
    }
    // Keeps the division below away from a cell size of zero.
    if (m_cellSize <= 0) return count;
    const float along = m_direction == Direction::Rows ? viewSize.height : viewSize.width;
    // The number of cells that covers the view, with a partly visible row counted as a whole one:
    // 3 per row, a view of 480 and rows of 100 give 3 * 5 = 15.
    return static_cast<int>(static_cast<float>(count) * std::ceil(along / m_cellSize));
}

void NQSpriteGroup::scroll(const std::string& command) {
    engine::ScrollView* view = getScrollView();
    if (view == nullptr) return;
    const bool rows = m_direction == Direction::Rows;
    const engine::Point offset = view->getContentOffset();
    const float o = rows ? offset.y : offset.x;
    const float viewLength = rows ? view->getViewSize().height : view->getViewSize().width;
    const float contentLength = rows ? getContentSize().height : getContentSize().width;
    // The lowest offset, at which the first row shows: a view of 480 and a content of 900 give
    // -420.
    const float top = viewLength - contentLength;
    const float bottom = rows ? view->maxContainerOffset().y : view->maxContainerOffset().x;
    // A page keeps one cell of the last view in sight, and moves at least a
    // cell (a view under two cells would otherwise not move, or go back).
    const float page = m_cellSize > 0 ? std::max(1.0f, std::floor(viewLength / m_cellSize) - 1) * m_cellSize : 0;
    float target = o;
    if (command == "row-up") {
        // Going up lowers the offset: from -350 a step of 100 would pass -420, so it stops there.
        target = std::max(top, o - m_cellSize);
    } else if (command == "page-up") {
        target = std::max(top, o - page);
    } else {
        target = o + (command == "row-down" ? m_cellSize : page);
        // Never past the bottom; content shorter than the view stays put.
        if (target > bottom) target = std::max(o, bottom);
    }
    // Cuts the fraction towards zero to get a whole offset, -120.7 becoming -120.
    target = std::trunc(target);
    engine::Point next = offset;
    (rows ? next.y : next.x) = target;
    view->setContentOffset(next, true);
}

void NQSpriteGroup::scrollViewDidScroll(engine::ScrollView* view) {
    if (view == nullptr) return;
    const engine::Point offset = view->getContentOffset();
    const bool columns = m_direction == Direction::Columns;
    const float moved = columns ? offset.x - m_touchStartOffset.x : offset.y - m_touchStartOffset.y;
    // A move of more than a quarter of a cell, 25 with cells of 100, counts as scrolling, and the
    // nodes in the group are told to let go of their press.
    if (std::fabs(moved) > m_cellSize * 0.25f) cancelPresses(this);
    // Replacing the waiting call folds several scroll events into a single button update.
    unschedule(kScrollButtonsKey);
    scheduleOnce(
        kScrollButtonsKey, [this](float) { updateScrollButtons(); }, 0);
}

void NQSpriteGroup::cancelPresses(engine::Node* node) {
    if (auto* pressable = dynamic_cast<NQPressableNode*>(node)) pressable->untouch();
    if (auto* pressable = dynamic_cast<NQPressableSprite*>(node)) pressable->untouch();
    // Goes down to the leaves, as a pressable node may sit deep inside an item.
    for (engine::Node* child : node->getChildren()) cancelPresses(child);
}

void NQSpriteGroup::updateScrollButtons() {
    unschedule(kScrollButtonsKey);
    NQViewController* screen = controller();
    engine::ScrollView* view = getScrollView();
    // The notifications are built from the group's name, so a nameless group reports nothing.
    if (!hasProperty("name") || screen == nullptr || view == nullptr) return;
    const std::string name = stringValue("name");
    const bool rows = m_direction == Direction::Rows;
    const float viewLength = rows ? view->getViewSize().height : view->getViewSize().width;
    const float contentLength = rows ? getContentSize().height : getContentSize().width;
    const int b = static_cast<int>(viewLength - contentLength);
    // Truncation turns an offset of -0.4 into 0, so the group then counts as being at the bottom.
    const int d = static_cast<int>(rows ? view->getContentOffset().y : view->getContentOffset().x);
    // With a view of 480 and a content of 900, b is -420: an offset of -100 can scroll both ways,
    // -420 only down and 0 only up.
    screen->notify(name + (b < d ? ".canScrollUp" : ".cannotScrollUp"));
    screen->notify(name + (d < 0 ? ".canScrollDown" : ".cannotScrollDown"));
}

bool NQSpriteGroup::nodeTouchBegan(engine::Node*, engine::Touch*, engine::TouchEvent*) {
    // The starting point for the distance measured in scrollViewDidScroll, kept until the next
    // touch begins.
    if (engine::ScrollView* view = getScrollView()) m_touchStartOffset = view->getContentOffset();
    return false;
}
