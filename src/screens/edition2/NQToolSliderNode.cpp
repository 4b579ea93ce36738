/*
 * Runs a row of tools that wraps round: of its P placeholders the first and last are hidden ends,
 * and the V = P - 2 between them are in sight. At rest, with more than V tools, entry i of the
 * order sits in placeholder i; with V or fewer the left end is empty. A slide or a use-up posts
 * move notifications, waits until the moved placeholders have reported back, and only then do the
 * continue steps settle tools and order. Use-ups and level-ups arriving meanwhile are queued.
 * Outside a tutorial the order is kept in the user data.
 */
#include "screens/edition2/NQToolSliderNode.h"

#include "core/log/CVarsContainer.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/UserDataService.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace Moplin {

namespace {

// The noreturn lets callers use a checked pointer right after the check, and lets notificationName
// end without a return value.
[[noreturn]] void fault(const char* message) { ::qv_assert(__FILE__, __LINE__, message); }

engine::CCBDynamicProperties* storeOf(engine::Node* node) { return dynamic_cast<engine::CCBDynamicProperties*>(node); }

std::string text(engine::Node* node, const std::string& name) {
    engine::CCBDynamicProperties* store = storeOf(node);
    if (store == nullptr || !store->hasProperty(name)) return {};
    engine::String* value = store->getCCStringProperty(name);
    return value != nullptr ? value->text() : std::string();
}

bool has(engine::Node* node, const std::string& name) {
    engine::CCBDynamicProperties* store = storeOf(node);
    return store != nullptr && store->hasProperty(name);
}

// Ids must not contain a comma, since split() would cut them there.
std::string join(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
    return out;
}

std::vector<std::string> split(const std::string& saved) {
    std::vector<std::string> out;
    if (saved.empty()) return out;
    std::stringstream in(saved);
    std::string id;
    while (std::getline(in, id, ',')) out.push_back(id);
    // getline reports no empty field after a closing comma, so it is added by hand: a stored text
    // of a and a comma gives a and an empty id, which loadTools drops with a warning.
    if (saved.back() == ',') out.emplace_back();
    return out;
}

} // namespace

NQToolSliderNode* NQToolSliderNode::create() {
    auto* node = new NQToolSliderNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

NQToolSliderNode::~NQToolSliderNode() {
    // Slides change the order without saving it, so it is written here at the latest. A node that
    // never entered has read no order and must not overwrite the stored one.
    if (m_loaded && !m_tutorial) save(true);
}

const char* NQToolSliderNode::notificationName(SliderNoificationType type) {
    switch (type) {
    case SetLocation:
        return "SetLocation";
    case MoveRight:
        return "MoveRight";
    case MoveLeft:
        return "MoveLeft";
    case CollapsePlaceHolder:
        return "CollapsePlaceHolder";
    case UnCollapsePlaceHolder:
        return "UnCollapsePlaceHolder";
    case EnableSlider:
        return "EnableSlider";
    case DisableSlider:
        return "DisableSlider";
    case EnterPlaceHolder:
        return "EnterPlaceHolder";
    case EmptyPlaceHolderPressed:
        return "EmptyPlaceHolderPressed";
    }
    fault("Unknown slider notification type");
}

std::string NQToolSliderNode::orderKey() const {
    // The kitchen slider uses the bare key; one with the id bath would get the key followed by
    // .bath, so that their orders do not mix.
    return m_sliderId == kKitchenSlider ? std::string(kOrderKey) : std::string(kOrderKey) + "." + m_sliderId;
}

// ---- Entering -----------------------------------------------------------------------------------------------

void NQToolSliderNode::readLayout() {
    if (!hasProperty("toolId")) fault("Slider has no toolId property");
    if (!hasProperty("location")) fault("Slider has no location property");
    m_sliderId = text(this, "toolId");
    m_location = text(this, "location");
    m_lockVariable = text(this, "BlockByMoveLock");
    auto* root = dynamic_cast<engine::CCBDynamicProperties*>(NQLayer::getRootView(this));
    m_tutorial = root != nullptr && root->hasProperty("isTutorial") && root->getBoolProperty("isTutorial");
    NQViewController* controller = NQLayer::getRootViewController(this);
    m_character = controller != nullptr ? controller->getGameCharacter() : nullptr;

    m_leftButton = NQLayer::getChildByProperty(this, "name", "SliderLeftButton");
    if (m_leftButton == nullptr) fault("Left button node not found in ToolSlider");
    m_rightButton = NQLayer::getChildByProperty(this, "name", "SliderRightButton");
    if (m_rightButton == nullptr) fault("Right button node not found in ToolSlider");
    if (!has(m_leftButton, "toolId")) fault("Left button has no toodlId");
    if (!has(m_rightButton, "toolId")) fault("Right button has no toodlId");
    m_leftPress = text(m_leftButton, "toolId") + ".pressed";
    m_rightPress = text(m_rightButton, "toolId") + ".pressed";

    engine::Node* holders = NQLayer::getChildByProperty(this, "toolId", "PlaceHolders");
    if (holders == nullptr) fault("PlaceHolders node not found in ToolSlider");
    // The children must stand in the layout from left to right, since an index in this list is
    // taken as the place in the row.
    m_placeHolders.clear();
    for (engine::Node* child : holders->getChildren()) {
        if (!has(child, "toolId")) fault("Placeholder node without toolId property found in ToolSlider");
        m_placeHolders.push_back(child);
    }
    m_store = NQLayer::getChildByProperty(this, "toolId", "Tools");
    if (m_store == nullptr) fault("Tools node not found in ToolSlider");
    // Two places are the hidden ends, so three leave one in sight: P = 3 gives V = 1, and P = 5
    // gives V = 3.
    if (m_placeHolders.size() < 3) fault("ToolSlider must contain at least 3 place holders.");
    m_p = static_cast<int>(m_placeHolders.size());
    m_v = m_p - 2;
}

void NQToolSliderNode::onEnter() {
    NQObserverNodeT<engine::Node>::onEnter();
    if (m_loaded) {
        observe(); // back on stage: the row is as it was left
        return;
    }
    readLayout();
    loadTools();
    m_loaded = true;

    // Filling starts at the first visible place, index 1. With P = 5 and tools a to f, a to d go
    // to places 1 to 4.
    const int filled = std::min(count(), m_p - 1);
    for (int i = 0; i < filled; ++i) swapNodeParent(tool(m_order[i]), m_store, m_placeHolders[i + 1]);
    // One tool more than fits in sight waits at the left end, and the right end is empty. With P =
    // 5, a, b, c, d in places 1 to 4 become d, a, b, c in places 0 to 3, and the order is turned
    // the same way so that index and place agree.
    if (count() == m_p - 1) {
        swapNodeParent(tool(m_order.back()), m_placeHolders[m_p - 1], m_placeHolders[0]);
        std::rotate(m_order.rbegin(), m_order.rbegin() + 1, m_order.rend());
    } else if (count() >= m_p) {
        // Here both ends are filled: of a to f, f comes from the store to place 0, the order
        // becomes f, a, b, c, d, e, and e stays in the store.
        swapNodeParent(tool(m_order.back()), m_store, m_placeHolders[0]);
        std::rotate(m_order.rbegin(), m_order.rbegin() + 1, m_order.rend());
    }
    notifyHasTools();
    observe();
}

void NQToolSliderNode::onEnterTransitionDidFinish() {
    NQObserverNodeT<engine::Node>::onEnterTransitionDidFinish();
    if (m_loaded) setArrows(count() > m_v);
}

void NQToolSliderNode::observe() {
    // A second set of subscriptions would handle each press twice.
    if (!m_observers.empty()) return;
    NQS::NotificationCenter& centre = NQS::NotificationCenter::m_sharedInstance;
    auto plain = [this](const std::string& name, void (NQToolSliderNode::*body)()) {
        m_observers.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
            name, this, [this, body](const std::string&, const NQS::NotificationData&) { (this->*body)(); }));
    };
    m_observers.push_back(
        centre.observe("ConsumeTool", this, [this](const std::string&, const NQS::NotificationData& data) {
            engine::String* id = data.dictionary != nullptr
                                     ? dynamic_cast<engine::String*>(data.dictionary->objectForKey("toolId"))
                                     : nullptr;
            if (id != nullptr) onToolConsumed(id->text());
        }));
    plain(m_leftPress, &NQToolSliderNode::onSlideLeft);
    plain(m_rightPress, &NQToolSliderNode::onSliderRight);
    plain("PlaceHolderMoveEnded", &NQToolSliderNode::onPlaceHolderMoveEnded);
    plain("LevelUp", &NQToolSliderNode::onLevelUp);
    // Holders change their index as the row turns, so a press is bound to the holder's id.
    for (engine::Node* holder : m_placeHolders) {
        const std::string id = text(holder, "toolId");
        m_observers.push_back(
            centre.observe(id + ".pressed", this,
                           [this, id](const std::string&, const NQS::NotificationData&) { onPlaceHolderPressed(id); }));
    }
}

void NQToolSliderNode::onExit() {
    NQObserverNodeT<engine::Node>::onExit();
    m_observers.clear();
}

// ---- Loading and saving -------------------------------------------------------------------------------------

void NQToolSliderNode::loadTools() {
    m_order.clear();
    // A tutorial neither reads nor writes the stored order; its row follows the order of the
    // layout.
    if (!m_tutorial) {
        m_savedOrder = NQS::UserDataService::instance()->get(orderKey());
        m_order = split(m_savedOrder);
    }
    if (m_store->getChildren().empty()) fault("ToolSlider contains no tools.");
    m_toolNodes.clear();
    for (engine::Node* child : m_store->getChildren()) {
        if (!has(child, "toolId")) fault("Tool node without toolId property found in ToolSlider");
        m_toolNodes[text(child, "toolId")] = child;
    }
    // A stored id the store lacks (renamed by an update, a damaged store),
    // an empty one or a repeat is dropped before the model is asked about it.
    const std::vector<std::string> read = m_order;
    m_order.clear();
    std::set<std::string> seen;
    for (const std::string& id : read) {
        if (id.empty() || m_toolNodes.count(id) == 0 || !seen.insert(id).second) {
            qvLog(QvLogLevel::Warning, "QV", "ToolSlider %s: stored tool \"%s\" dropped", m_sliderId.c_str(),
                  id.c_str());
            continue;
        }
        m_order.push_back(id);
    }
    const bool wasSaved = !m_savedOrder.empty();
    for (engine::Node* child : m_store->getChildren()) {
        const std::string id = text(child, "toolId");
        const bool listed = std::find(m_order.begin(), m_order.end(), id) != m_order.end();
        const bool obtainable = m_character != nullptr && m_character->isToolObtainable(id);
        if (obtainable && !listed) {
            // Tools new since the last save go to the front, where they come into sight: with a, b
            // saved and c, then d new, the order becomes d, c, a, b. On a first run the layout's
            // own order is kept.
            if (wasSaved)
                m_order.insert(m_order.begin(), id);
            else
                m_order.push_back(id);
        } else if (!obtainable && listed) {
            m_order.erase(std::find(m_order.begin(), m_order.end(), id));
        }
    }
    // The order is not turned yet, so it is saved as it stands; save(true) would take its first
    // tool for the one at the hidden left end.
    if (!m_tutorial && ((!wasSaved && !m_order.empty()) || join(m_order) != m_savedOrder)) save(false);
}

void NQToolSliderNode::save(bool rotated) {
    std::vector<std::string> order = m_order;
    // Position 1 holds the order's first id while the row is rotated: the
    // text starts with the leftmost visible tool.
    if (rotated && count() >= m_p - 1 && !order.empty()) std::rotate(order.begin(), order.begin() + 1, order.end());
    // With P = 5, d, a, b, c in places 0 to 3 is stored as a, b, c, d, from which onEnter builds
    // the same row again.
    const std::string saved = join(order);
    if (saved == m_savedOrder) return;
    NQS::UserDataService::instance()->put(orderKey(), saved);
    NQS::UserDataService::instance()->save();
    m_savedOrder = saved;
}

// ---- Placeholders and tools -----------------------------------------------------------------------------------

engine::Node* NQToolSliderNode::attacher(engine::Node* placeHolder) const {
    for (engine::Node* child : placeHolder->getChildren()) {
        if (text(child, "name") == "Attacher") return child;
    }
    return placeHolder;
}

engine::Node* NQToolSliderNode::toolIn(engine::Node* placeHolder) const {
    for (engine::Node* child : attacher(placeHolder)->getChildren()) {
        // Only ids known from the Tools node count, so other children of the holder are not taken
        // for tools.
        if (has(child, "toolId") && m_toolNodes.count(text(child, "toolId")) != 0) return child;
    }
    return nullptr;
}

engine::Node* NQToolSliderNode::tool(const std::string& id) const {
    const auto found = m_toolNodes.find(id);
    return found != m_toolNodes.end() ? found->second : nullptr;
}

int NQToolSliderNode::placeHolderIndexOf(const std::string& toolId) const {
    // The index counts from the hidden left end; -1 means that no place holds the tool.
    for (int i = 0; i < m_p; ++i) {
        engine::Node* inside = toolIn(m_placeHolders[i]);
        if (inside != nullptr && text(inside, "toolId") == toolId) return i;
    }
    return -1;
}

std::vector<std::string> NQToolSliderNode::getPositions() const {
    std::vector<std::string> out;
    for (engine::Node* holder : m_placeHolders) {
        engine::Node* inside = toolIn(holder);
        out.push_back(inside != nullptr ? text(inside, "toolId") : std::string());
    }
    return out;
}

void NQToolSliderNode::swapNodeParent(engine::Node* tool, engine::Node* from, engine::Node* to) {
    if (tool == nullptr || from == nullptr || to == nullptr) return;
    const std::string id = text(tool, "toolId");
    // The from argument decides only about side effects: the overlay request, and the particles
    // below, belong to a tool coming out of the store, not to one that moves between places.
    if (from == m_store) {
        tool->setTag(1);
        if (!m_tutorial) {
            engine::Dictionary* payload = engine::Dictionary::create();
            payload->setObject(engine::String::create(id), "toolId");
            NQS::NotificationCenter::m_sharedInstance.postNotification("RequestUpdateOverlay",
                                                                       NQS::NotificationData(payload));
        }
    }
    if (to == m_store) tool->setTag(-1);
    engine::Node* target = to == m_store ? m_store : attacher(to);
    // Removing the tool may drop its last reference, so it is held until the new parent has it.
    tool->retain();
    // Detached from where it actually is: a node never gets two parents.
    if (tool->getParent() != nullptr) tool->getParent()->removeChild(tool, false);
    target->addChild(tool);
    tool->release();
    if (from == m_store) {
        if (engine::Node* particles = NQLayer::getChildByProperty(tool, "toolId", "Particles")) {
            send(EnterPlaceHolder, particles);
        }
    }
}

void NQToolSliderNode::send(SliderNoificationType type, engine::Node* node, int position) {
    std::string name = notificationName(type);
    // Positions count from 1, unlike the indexes of m_placeHolders. Jumps lead only to the two
    // ends, and a step left ends at 1 to P - 1; a MoveLeft to 3 is posted as MoveLeft3.
    if (type == SetLocation && position != 1 && position != m_p) fault("SetLocation to a middle position");
    if (type == MoveLeft && (position < 1 || position > m_p - 1)) fault("MoveLeft out of the row");
    if (type == SetLocation || type == MoveRight || type == MoveLeft) name += std::to_string(position);
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(text(node, "toolId")), "toolId");
    payload->setObject(engine::String::create(name), "notificationId");
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload), node);
}

void NQToolSliderNode::setArrows(bool enabled) {
    m_enabled = enabled;
    send(enabled ? EnableSlider : DisableSlider, m_leftButton);
    send(enabled ? EnableSlider : DisableSlider, m_rightButton);
}

void NQToolSliderNode::notifyHasTools() {
    // Only the places in sight are reported, and the hidden left end counts as 1: P = 5 gives 2, 3
    // and 4, such as Full2 or Empty4 after the slider's id and a dot.
    for (int i = 2; i <= m_p - 1; ++i) {
        const bool full = toolIn(m_placeHolders[i - 1]) != nullptr;
        const std::string name = m_sliderId + (full ? ".Full" : ".Empty") + std::to_string(i);
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(name), "notificationId");
        NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload));
    }
}

bool NQToolSliderNode::isLocked() const {
    return !m_lockVariable.empty() && NQS::CVarsContainer::instance()->getFloatVar(m_lockVariable) == 1.0f;
}

// ---- Slides ----------------------------------------------------------------------------------------------------

void NQToolSliderNode::onSliderRight() {
    // A press during a movement is dropped, not queued like a use-up or a level-up.
    if (!m_enabled || m_movement != kIdle || isLocked()) return;
    m_movement = kSlidingRight;
    // P - 1 steps and one jump each report their own end.
    m_pendingMoves = m_p;
    engine::Node* last = m_placeHolders.back();
    m_placeHolders.pop_back();
    // Index i is position i + 1, so its target is i + 2. With P = 5 the first four go to positions
    // 2 to 5, and the last jumps to position 1.
    for (int i = 0; i < m_p - 1; ++i) send(MoveRight, m_placeHolders[i], i + 2);
    send(SetLocation, last, 1);
    m_placeHolders.insert(m_placeHolders.begin(), last);
    m_rightWrap = last;
}

void NQToolSliderNode::continueSlideRight() {
    // With P = 5 and the order f, a, b, c, d, e, the wrapped holder still carries d but now stands
    // at the left end, where e belongs. They are exchanged, and the turned order e, f, a, b, c, d
    // matches the places again.
    if (count() > m_p) {
        swapNodeParent(tool(m_order[m_p - 1]), m_rightWrap, m_store);
        swapNodeParent(tool(m_order.back()), m_store, m_rightWrap);
    } else if (count() == m_p - 1) {
        // With P - 1 tools the slide brings the empty holder to the left end and the last tool to
        // the right one: d, a, b, c ends as c, d, a, b with the right end empty again. With
        // exactly P tools the wrapped holder already carries the right tool.
        swapNodeParent(tool(m_order.back()), m_placeHolders.back(), m_placeHolders.front());
    }
    std::rotate(m_order.rbegin(), m_order.rbegin() + 1, m_order.rend());
    m_rightWrap = nullptr;
    endMovement();
}

void NQToolSliderNode::onSlideLeft() {
    if (!m_enabled || m_movement != kIdle || isLocked()) return;
    m_movement = kSlidingLeft;
    // This must come before the move: with P - 1 tools the right end is empty, and it is the place
    // that slides into view. The hidden left tool is put there first, so d, a, b, c shows b, c, d
    // afterwards.
    if (count() == m_p - 1) swapNodeParent(tool(m_order.front()), m_placeHolders.front(), m_placeHolders.back());
    m_pendingMoves = m_p;
    engine::Node* first = m_placeHolders.front();
    m_placeHolders.erase(m_placeHolders.begin());
    send(SetLocation, first, m_p);
    for (int i = 0; i < m_p - 1; ++i) send(MoveLeft, m_placeHolders[i], i + 1);
    m_placeHolders.push_back(first);
    m_leftWrap = first;
}

void NQToolSliderNode::continueSlideLeft() {
    // With P = 5 and f, a, b, c, d, e, the wrapped holder takes f to the right end, where e is
    // next. Index P finds e only as long as the order has not been turned.
    if (count() > m_p) {
        swapNodeParent(tool(m_order.front()), m_leftWrap, m_store);
        swapNodeParent(tool(m_order[m_p]), m_store, m_leftWrap);
    }
    std::rotate(m_order.begin(), m_order.begin() + 1, m_order.end());
    m_leftWrap = nullptr;
    endMovement();
}

// ---- Use-up ------------------------------------------------------------------------------------------------------

void NQToolSliderNode::onToolConsumed(const std::string& toolId) {
    if (!m_loaded || std::find(m_order.begin(), m_order.end(), toolId) == m_order.end()) return;
    // A deferred use-up passes this test again when it is run, so a refill in the meantime keeps
    // the tool in the row.
    if (m_character == nullptr || m_character->getToolCount(toolId) >= 1) return;
    // Arriving during a movement, it waits for the movement's end: dropped,
    // the empty tool would stay in the row.
    if (m_movement != kIdle) {
        m_deferred.push_back(toolId);
        return;
    }
    startConsume(toolId);
}

void NQToolSliderNode::startConsume(const std::string& toolId) {
    const int index = placeHolderIndexOf(toolId);
    if (index < 1 || index > m_p - 2) {
        // Not in sight (the store or an off-screen buffer; only a visible
        // tool is dragged): the row is laid out again without it, unmoved.
        m_order.erase(std::find(m_order.begin(), m_order.end(), toolId));
        relayout();
        if (count() <= m_v && m_enabled) setArrows(false);
        notifyHasTools();
        return;
    }
    m_movement = kCollapsing;
    // Until it is erased, the consumed id stays in the order although its node goes back to the
    // store, so count() below still includes it.
    m_consumedTool = toolId;
    m_consumedPlaceHolder = m_placeHolders[index];
    swapNodeParent(tool(toolId), m_consumedPlaceHolder, m_store);
    if (count() > m_v) {
        m_pendingMoves = 1;
        send(CollapsePlaceHolder, m_consumedPlaceHolder);
        // With one tool more than fits, the hidden left one has to close the gap from the right.
        // With d, a, b, c and b used up, d moves to the right end, and a, gap, c, d closes up to
        // a, c, d.
        if (count() == m_v + 1) {
            swapNodeParent(tool(m_order.front()), m_placeHolders.front(), m_placeHolders.back());
            std::rotate(m_order.begin(), m_order.begin() + 1, m_order.end());
        }
        return;
    }
    // The whole row fits in sight, so no placeholder moves and the place is left empty.
    m_order.erase(std::find(m_order.begin(), m_order.end(), toolId));
    m_consumedPlaceHolder = nullptr;
    m_consumedTool.clear();
    notifyHasTools();
    endMovement();
}

void NQToolSliderNode::continueCollapse() {
    const auto at = std::find(m_placeHolders.begin(), m_placeHolders.end(), m_consumedPlaceHolder);
    const int index = static_cast<int>(at - m_placeHolders.begin());
    m_movement = kClosingGap;
    // One jump plus a step for each holder to the right: P = 5 and index 2 give 3. The uncollapse
    // is not counted.
    m_pendingMoves = m_p - index;
    send(SetLocation, m_consumedPlaceHolder, m_p);
    for (int i = index + 1; i < m_p; ++i) send(MoveLeft, m_placeHolders[i], i);
    send(UnCollapsePlaceHolder, m_consumedPlaceHolder);
    m_placeHolders.erase(m_placeHolders.begin() + index);
    m_placeHolders.push_back(m_consumedPlaceHolder);
}

void NQToolSliderNode::continueCloseGap() {
    m_order.erase(std::find(m_order.begin(), m_order.end(), m_consumedTool));
    // With P or more tools left, the freed holder at the right end needs the next one: f, a, c, d,
    // e after losing b takes e from the store. With P - 1 left it stays empty.
    if (count() >= m_p) swapNodeParent(tool(m_order[m_p - 1]), m_store, m_consumedPlaceHolder);
    if (count() == m_v) setArrows(false);
    m_consumedPlaceHolder = nullptr;
    m_consumedTool.clear();
    notifyHasTools();
    endMovement();
}

void NQToolSliderNode::onPlaceHolderMoveEnded() {
    if (m_movement == kIdle) fault("Got placeHolderMoveEnded notification, with uncrecognizable movement in progress.");
    // Reports are only counted, so their order does not matter; the last one starts the next step.
    if (--m_pendingMoves > 0) return;
    m_pendingMoves = 0;
    switch (m_movement) {
    case kSlidingLeft:
        continueSlideLeft();
        break;
    case kSlidingRight:
        continueSlideRight();
        break;
    case kCollapsing:
        continueCollapse();
        break;
    case kClosingGap:
        continueCloseGap();
        break;
    default:
        fault("Got placeHolderMoveEnded notification, with uncrecognizable movement in progress.");
    }
}

void NQToolSliderNode::endMovement() {
    // Idle comes first, since runDeferred does nothing during a movement.
    m_movement = kIdle;
    runDeferred();
}

void NQToolSliderNode::runDeferred() {
    while (m_movement == kIdle && !m_deferred.empty()) {
        const std::string next = m_deferred.front();
        // Taken out before it runs, since the handler can come back here through endMovement. If
        // it starts a movement, the loop ends and the rest waits for that movement's end.
        m_deferred.pop_front();
        // An empty id is the mark that onLevelUp queues for itself.
        if (next.empty()) {
            onLevelUp();
        } else {
            onToolConsumed(next);
        }
    }
}

// ---- Presses and level-ups -----------------------------------------------------------------------------------------

void NQToolSliderNode::onPlaceHolderPressed(const std::string& placeHolderId) {
    for (engine::Node* holder : m_placeHolders) {
        if (text(holder, "toolId") != placeHolderId) continue;
        if (toolIn(holder) == nullptr) {
            NQS::NotificationCenter::m_sharedInstance.postNotification(m_sliderId + "EmptyPlaceHolderPressed");
            send(EmptyPlaceHolderPressed, holder);
        }
        return;
    }
}

void NQToolSliderNode::onLevelUp() {
    if (!m_loaded || m_character == nullptr) return;
    if (m_movement != kIdle) {
        // Mid-move the row's order is not the places' order yet.
        m_deferred.emplace_back();
        return;
    }
    std::vector<std::string> fresh;
    for (const std::string& id : m_character->getAvailableUnlockedTools(m_location)) {
        // A tool the row holds already, or one the store lacks, joins nothing.
        if (m_toolNodes.count(id) == 0 || std::find(m_order.begin(), m_order.end(), id) != m_order.end() ||
            std::find(fresh.begin(), fresh.end(), id) != fresh.end()) {
            continue;
        }
        fresh.push_back(id);
    }
    if (fresh.empty()) return;
    // A row of V tools or fewer may have gaps (a use-up leaves its place
    // empty): the order follows the places before and after the walk, so the
    // row the arrows turn shows the order.
    if (count() <= m_v) syncOrderToPlaces();
    const int total = count() + static_cast<int>(fresh.size());
    const bool enableAfter = !m_enabled && total > m_v;

    // The turn of the order is undone first, so that new tools can be appended behind the last
    // one: d, a, b, c becomes a, b, c, d, with d moved to the right end. With more tools the right
    // end is already taken, and the left one goes to the store.
    if (count() == m_v + 1) {
        swapNodeParent(tool(m_order.front()), m_placeHolders.front(), m_placeHolders.back());
        std::rotate(m_order.begin(), m_order.begin() + 1, m_order.end());
    } else if (count() > m_v + 1) {
        swapNodeParent(tool(m_order.front()), m_placeHolders.front(), m_store);
        std::rotate(m_order.begin(), m_order.begin() + 1, m_order.end());
    }

    // If tools were already out of sight, the new ones stay in the store, except the last, which
    // goes to the left end below.
    bool full = count() > m_v;
    int next = 1;
    for (const std::string& id : fresh) {
        m_order.push_back(id);
        if (full) continue;
        while (next < m_p && toolIn(m_placeHolders[next]) != nullptr) ++next;
        // No place is left, or only the right end, which stays empty at a total of V + 1. With V =
        // 3, a and b in the row and c and d new, c takes place 3 and d the left end; with e new as
        // well, d takes place 4 and e the left end.
        if (next >= m_p || (next == m_p - 1 && total == m_v + 1)) {
            full = true;
            next = 0;
            continue;
        }
        swapNodeParent(tool(id), m_store, m_placeHolders[next]);
    }
    // Gaps are filled from the left, so a new tool can land between old ones: a, gap, c with d new
    // reads a, d, c, and the appended d must move in the order too.
    if (count() - static_cast<int>(fresh.size()) <= m_v) syncOrderToPlaces();
    if (full) {
        swapNodeParent(tool(m_order.back()), m_store, m_placeHolders.front());
        std::rotate(m_order.rbegin(), m_order.rbegin() + 1, m_order.rend());
    }
    if (enableAfter) setArrows(true);
    notifyHasTools();
    if (!m_tutorial) save(true);
}

void NQToolSliderNode::relayout() {
    std::vector<engine::Node*> wanted(m_placeHolders.size(), nullptr);
    // With P - 1 tools or more, index and place agree; with fewer, the left end stays empty and
    // the first tool belongs at place 1.
    const int first = count() >= m_p - 1 ? 0 : 1;
    for (int i = 0; i < count() && i + first < m_p; ++i) {
        if (count() == m_p - 1 && i + first == m_p - 1) break;
        wanted[i + first] = tool(m_order[i]);
    }
    // Misplaced tools all go out before the first one comes in, so no place holds two at once.
    for (int i = 0; i < m_p; ++i) {
        engine::Node* inside = toolIn(m_placeHolders[i]);
        if (inside != nullptr && inside != wanted[i]) swapNodeParent(inside, m_placeHolders[i], m_store);
    }
    for (int i = 0; i < m_p; ++i) {
        if (wanted[i] == nullptr || toolIn(m_placeHolders[i]) == wanted[i]) continue;
        engine::Node* from = wanted[i]->getParent() == m_store ? m_store : wanted[i]->getParent();
        swapNodeParent(wanted[i], from, m_placeHolders[i]);
    }
}

void NQToolSliderNode::syncOrderToPlaces() {
    std::vector<std::string> order;
    for (engine::Node* holder : m_placeHolders) {
        if (engine::Node* inside = toolIn(holder)) order.push_back(text(inside, "toolId"));
    }
    // Ids without a place follow in their old order, so none is lost: places a, d, c and the order
    // a, c, d, e give a, d, c, e.
    for (const std::string& id : m_order) {
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    m_order = order;
}

void registerToolSliderNodeLoaders(engine::NodeLoaderLibrary* library) {
    NQToolSliderNode::registerCcbNodeLoader(library);
}

} // namespace Moplin
