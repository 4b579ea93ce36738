/*
 * Shows the character's values on a developer screen and lets its buttons change them. A scheduled
 * refresh walks the layout and decides by each node's tag which value goes into it, so the button
 * handlers only change the character and set a message, and the screen catches up at the next
 * refresh. The layout comes in two forms: one with tool slots of its own, and one with a picker in
 * which a room, a category and a tool are chosen in that order before the tool can be modified.
 * The picker's button titles are also its data, since a click reads the chosen name back from the
 * title. The refresh runs from init until backToApp or the destructor stops it.
 */
#include "screens/developer/MoplinDebugPlayerViewController.h"

#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/widgets/NQControlButton.h"
#include "model/GameCharacterInterface.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/IContentController.h"

#include <engine/Director.h>
#include <engine/EaseActions.h>
#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>
#include <engine/ProgressFromTo.h>
#include <engine/ProgressTimer.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kRefreshKey = "refreshView";
constexpr const char* kLevelDial = "ccb/ccbResources/debugPlayer/level_progress.png";
constexpr const char* kXpBar = "ccb/ccbResources/debugPlayer/green_bar_progress.png";
constexpr const char* kNeedBar = "ccb/ccbResources/debugPlayer/blue_bar_progress.png";
constexpr float kBarEaseRate = 2;
const engine::Color3B kAsleep{166, 166, 166};
const engine::Color3B kAwake{255, 255, 255};
const engine::Color3B kLocked{255, 0, 0};
const engine::Color3B kUnlocked{0, 0, 255};
// Slot titles are set for every state, because titleOf reads the title of the state the button is
// in when it is clicked.
constexpr unsigned kAllStates =
    NQControlButton::Normal | NQControlButton::Highlighted | NQControlButton::Disabled | NQControlButton::Selected;
constexpr unsigned kPanelStates = NQControlButton::Normal | NQControlButton::Highlighted | NQControlButton::Disabled;

// Each room's categories, as the picker offers them.
const char* const kRoomCategories[][2] = {
    {"kitchen", "Tools,Tables,Counter,Plants,kitchenWall"},
    {"bedroom", "Moons,Beds,Alarms,Lamps,BedroomWalls"},
    {"bathroom", "Soap,Towel,Baths,Animal,BathWall"},
    {"livingroom", "burnts,feathers,speakers,guitars,livingroomWalls"},
    {"market", "veg,meal,drink,sweet"},
    {"dressup", "Beards,Hats,Outfits,Accessories"},
};

// Always gives at least one part: "a,b" gives "a" and "b", "a," gives "a" and an empty text, and
// an empty text gives one empty part. Spaces are kept.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type comma = text.find(',', start);
        // Without a further comma the count is far larger than the text, and substr then stops at
        // the end, which yields the last part.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

engine::CCBDynamicProperties* propertiesOf(engine::Node* node) {
    return dynamic_cast<engine::CCBDynamicProperties*>(node);
}

// An empty text stands for a null node, a node without custom properties and a property without
// text alike, so callers test only for empty.
std::string stringProperty(engine::Node* node, const std::string& name) {
    engine::CCBDynamicProperties* properties = propertiesOf(node);
    engine::String* value = properties != nullptr ? properties->getCCStringProperty(name) : nullptr;
    return value != nullptr ? value->text() : std::string();
}

// The label of a stat view or slot: either label kind.
void setLabel(engine::Node* label, const std::string& text) {
    // The label may be null: both casts then give null and nothing is set.
    if (auto* ttf = dynamic_cast<engine::LabelTTF*>(label)) ttf->setString(text);
    if (auto* font = dynamic_cast<engine::LabelBMFont*>(label)) font->setString(text);
}

std::string titleOf(engine::Object* sender) {
    auto* button = dynamic_cast<NQControlButton*>(sender);
    return button != nullptr ? button->getCurrentTitle() : std::string();
}

// The slot a button sits in; null when its parent is not an NQNode.
NQNode* slotOf(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? dynamic_cast<NQNode*>(node->getParent()) : nullptr;
}

// Positive numbers get a plus sign: 5 becomes "+5", -5 stays "-5" and 0 stays "0".
std::string signedText(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

} // namespace

// A screen whose layout fails to load is released here and the caller gets null; otherwise it is
// autoreleased, so a caller that wants to keep it must take its own reference.
MoplinDebugPlayerViewController* MoplinDebugPlayerViewController::create(GameCharacterInterface& character) {
    auto* screen = new MoplinDebugPlayerViewController(character);
    if (!screen->init()) {
        qvLog(QvLogLevel::Error, "QV",
              "MoplinDebugPlayerViewController::create: the developer screen could not be built");
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

MoplinDebugPlayerViewController::MoplinDebugPlayerViewController(GameCharacterInterface& character)
    : m_character(character) {}

// The scheduled refresh captures this, so it has to be gone before the object is.
MoplinDebugPlayerViewController::~MoplinDebugPlayerViewController() { stopRefresh(); }

const std::map<std::string, std::vector<std::string>>& MoplinDebugPlayerViewController::categoriesByRoom() {
    // Built at the first call and shared afterwards; init takes a copy for the screen.
    static const std::map<std::string, std::vector<std::string>> table = [] {
        std::map<std::string, std::vector<std::string>> rooms;
        for (const auto& row : kRoomCategories) rooms[row[0]] = splitAtCommas(row[1]);
        return rooms;
    }();
    return table;
}

std::string MoplinDebugPlayerViewController::needForTag(int tag) {
    static const char* const kNeeds[] = {"Hunger", "Hygiene", "Health", "Love", "Fun", "Energy"};
    // The names stand in tag order, so the first need tag gives "Hunger" and the one five above it
    // "Energy". Adding a need means extending the tag range and this list together. Tags outside
    // the range give an empty text.
    return tag >= kFirstNeedTag && tag <= kLastNeedTag ? kNeeds[tag - kFirstNeedTag] : "";
}

// Handlers and the node loader are registered before the layout is read, so that the names used in
// it can be resolved. Everything after the load depends on its nodes, and the refresh is scheduled
// last, when the progress bars are in place.
bool MoplinDebugPlayerViewController::init() {
    addControlHandler("toolClicked", &MoplinDebugPlayerViewController::toolClicked);
    addControlHandler("reset", &MoplinDebugPlayerViewController::reset);
    addControlHandler("backToApp", &MoplinDebugPlayerViewController::backToApp);
    addControlHandler("levelUp", &MoplinDebugPlayerViewController::levelUp);
    addControlHandler("levelDown", &MoplinDebugPlayerViewController::levelDown);
    addControlHandler("increaseXP", &MoplinDebugPlayerViewController::increaseXP);
    addControlHandler("increaseCurrency", &MoplinDebugPlayerViewController::increaseCurrency);
    addMenuHandler("ModifyButtonPressed", &MoplinDebugPlayerViewController::ModifyButtonPressed);
    m_categoriesByRoom = categoriesByRoom();

    MoplinDebugPlayerView::registerCcbNodeLoader(getLibrary());
    if (!initWithCcbNamed(kLayout)) return false;
    addProgressViews();

    engine::Node* view = getView();
    // The presence of the picker node decides which form of the layout this is. Its slots and tool
    // panel start hidden, since no room has been chosen yet.
    if (view->getChildByTag(kPickerTag) != nullptr) {
        m_pickerLayout = true;
        hideCats();
        hideTools();
        m_toolPanel = view->getChildByTag(kToolPanelTag);
        if (m_toolPanel != nullptr) {
            m_toolPanelTitle = dynamic_cast<NQControlButton*>(m_toolPanel->getChildByTag(kToolPanelTitleTag));
            m_toolPanel->setVisible(false);
        }
    }
    // The target and key are the pair stopRefresh uses to cancel it; change them in both places.
    engine::Director::instance().getScheduler()->schedule(
        this, kRefreshKey, [this](float) { refreshView(); }, kRefreshSeconds);
    return true;
}

void MoplinDebugPlayerViewController::stopRefresh() {
    engine::Director::instance().getScheduler()->unschedule(this, kRefreshKey);
}

void MoplinDebugPlayerViewController::applyAfterTransActions() {
    // Not the base's: that one gives the banner its room back, and this
    // screen shows none.
    qvServices::AdGeneratorService::instance()->viewWithoutAds(true);
    // As the base version is not called, the end of the transition has to be reported here.
    CQVActionsInterfaces::ms_pContentController->setInTransition(false);
}

// ---- Stat views ----------------------------------------------------------------------------------

void MoplinDebugPlayerViewController::addProgressViews() {
    // The need tags are consecutive, so the loop reaches all of them; level and experience have
    // tags of their own.
    for (int tag = kFirstNeedTag; tag <= kLastNeedTag; ++tag) addSingleProgressView(tag);
    addSingleProgressView(kLevelTag);
    addSingleProgressView(kXpTag);
}

// Puts a progress timer into the stat view with the given tag. A layout without that view is
// accepted silently; a view without its holder child is logged and left without a bar.
void MoplinDebugPlayerViewController::addSingleProgressView(int tag) {
    engine::Node* node = NQLayer::getChildByTagRecursive(getView(), tag);
    if (node == nullptr) return;
    engine::Node* holder = node->getChildByTag(kButtonTag);
    if (holder == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "MoplinDebugPlayerViewController: the stat view %d has no child tagged 2", tag);
        return;
    }
    const char* image = tag == kLevelTag ? kLevelDial : tag == kXpTag ? kXpBar : kNeedBar;
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (sprite == nullptr) return;
    sprite->setVisible(false);
    engine::ProgressTimer* timer = engine::ProgressTimer::create(sprite);
    if (tag == kLevelTag) {
        timer->setType(engine::ProgressTimerType::Radial);
    } else {
        timer->setType(engine::ProgressTimerType::Bar);
        // The bar fills from left to right: the midpoint lies on the left edge and only the width
        // changes with the percentage.
        timer->setMidpoint({0, 1});
        timer->setBarChangeRate({1, 0});
    }
    // The timer gets the same tag as its holder. getProgressView relies on this and follows that
    // tag twice, from the view to the holder and from the holder to the timer.
    timer->setTag(kButtonTag);
    const engine::Rect box = node->boundingBox();
    // Half the size and not the box's origin, because the position counts inside the view: a box
    // of 200 by 40 puts the timer at (100, 20).
    timer->setPosition({box.size.width / 2, box.size.height / 2});
    holder->addChild(timer);
}

// Null when the view has no holder or no timer was added; the refresh then updates only the label.
engine::ProgressTimer* MoplinDebugPlayerViewController::getProgressView(engine::Node* node) {
    engine::Node* holder = node != nullptr ? node->getChildByTag(kButtonTag) : nullptr;
    return holder != nullptr ? dynamic_cast<engine::ProgressTimer*>(holder->getChildByTag(kButtonTag)) : nullptr;
}

// ---- Refresh -----------------------------------------------------------------------------------------

void MoplinDebugPlayerViewController::refreshView() {
    engine::Node* view = getView();
    if (view == nullptr) return;
    // A copy: a refresh changes no children, but the list must not move
    // under the walk.
    const std::vector<engine::Node*> children = view->getChildren();
    for (engine::Node* child : children) {
        if (child->getTag() == kPickerTag) {
            m_pickerLayout = true;
        } else if (child->getTag() == kContainerTag) {
            // Containers are opened one level deep only, so a stat view nested further down is not
            // refreshed.
            for (engine::Node* inner : child->getChildren()) refreshNodeView(inner);
        } else {
            refreshNodeView(child);
        }
    }
}

// Chooses by tag what a node shows. The character is read afresh each time and nothing is cached,
// so changes made elsewhere show up as well.
void MoplinDebugPlayerViewController::refreshNodeView(engine::Node* node) {
    const int tag = node->getTag();
    engine::Node* label = node->getChildByTag(kLabelTag);
    auto runBar = [&](int percent, const std::string& text) {
        if (engine::ProgressTimer* bar = getProgressView(node)) {
            // The last animation is stopped before a new one starts from the percentage reached so
            // far; otherwise repeated refreshes would pile up actions that pull the bar to
            // different values.
            bar->stopAllActions();
            bar->runAction(engine::EaseInOut::create(
                engine::ProgressFromTo::create(kBarSeconds, bar->getPercentage(), static_cast<float>(percent)),
                kBarEaseRate));
        }
        setLabel(label, text);
    };
    auto counterText = [this](const std::string& tool) {
        const int count = m_character.getToolCount(tool);
        // A negative count is shown as "+" instead of a number.
        return count < 0 ? std::string("+") : std::to_string(count);
    };

    if (tag == kBackgroundTag) {
        node->setColor(m_character.isInSleepingMode() ? kAsleep : kAwake);
    } else if (tag == kMessageTag) {
        setLabel(node, m_message);
    } else if (tag == kLevelTag) {
        setLabel(label, std::to_string(m_character.getCurrentLevel()));
    } else if (tag == kXpTag) {
        runBar(m_character.getXpInPercents(),
               std::to_string(m_character.getXp()) + " (" + std::to_string(m_character.getXpInPercents()) + "%)");
    } else if (tag >= kFirstNeedTag && tag <= kLastNeedTag) {
        const std::string need = needForTag(tag);
        const int percent = m_character.getNeedValueInPercents(need);
        runBar(percent, std::to_string(m_character.getNeedValue(need)) + " (" + std::to_string(percent) + "%)");
    } else if (tag == kCurrencyTag) {
        setLabel(label, std::to_string(m_character.getCurrencyAmount()) + " $");
    } else if (tag == kToolTag && m_pickerLayout) {
        // In the picker the toolId property only marks the node as a tool slot; the tool shown is
        // the one in the button's title. Hidden slots and an unfinished choice are left alone, as
        // their titles may come from an earlier category.
        engine::CCBDynamicProperties* properties = propertiesOf(node);
        engine::Node* button = node->getChildByTag(kButtonTag);
        if (properties == nullptr || !properties->hasProperty("toolId") || !node->isVisible() || button == nullptr ||
            m_selectedRoom.empty() || m_selectedCategory.empty())
            return;
        const std::string tool = titleOf(button);
        if (tool.empty() || label == nullptr) return;
        setLabel(label, counterText(tool));
        // Red while the character's level is below the tool's required level, blue from that level
        // on.
        label->setColor(m_character.getCurrentLevel() < m_character.getToolRequiredLevel(tool) ? kLocked : kUnlocked);
    } else if (tag == engine::Node::kInvalidTag && !m_pickerLayout) {
        // In the layout without a picker, tool nodes have no tag and are recognised by their
        // toolId property.
        const std::string tool = stringProperty(node, "toolId");
        if (!tool.empty()) setLabel(label, counterText(tool));
    }
}

// ---- Picker ------------------------------------------------------------------------------------------------

engine::Node* MoplinDebugPlayerViewController::slot(const std::string& prefix, int number) const {
    // Finds a slot by its name property: the prefix "Tool" and the number 3 give "Tool3". Numbers
    // start at 1, and a slot missing from the layout gives null. The cast is needed because
    // getView is not called on a const object.
    NQViewController* self = const_cast<MoplinDebugPlayerViewController*>(this);
    return NQLayer::getChildByProperty(self->getView(), "name", prefix + std::to_string(number));
}

// The title must be the exact id or category name, not a prettier text, because the click handlers
// take it back from the button and look it up.
void MoplinDebugPlayerViewController::fillSlot(engine::Node* slot, const std::string& title, unsigned states) {
    if (slot == nullptr) return;
    slot->setVisible(true);
    if (auto* button = dynamic_cast<NQControlButton*>(slot->getChildByTag(kButtonTag)))
        button->setTitleForState(title, states);
}

void MoplinDebugPlayerViewController::hideTools() {
    for (int i = 1; i <= kMaxTools; ++i) {
        if (engine::Node* tool = slot("Tool", i)) tool->setVisible(false);
    }
}

void MoplinDebugPlayerViewController::hideCats() {
    for (int i = 1; i <= kMaxCategories; ++i) {
        if (engine::Node* category = slot("Category", i)) category->setVisible(false);
    }
}

// Starts a new choice: the category and tool picked earlier are cleared, so that no tool of the
// old room can be modified under the new one.
void MoplinDebugPlayerViewController::roomClicked(engine::Object* sender) {
    m_selectedRoom = titleOf(sender);
    m_selectedCategory.clear();
    m_selectedTool.clear();
    hideTools();
    const auto room = m_categoriesByRoom.find(m_selectedRoom);
    int next = 1;
    if (room != m_categoriesByRoom.end()) {
        // A room with more categories than slots shows the first ones.
        for (const std::string& category : room->second) {
            if (next > kMaxCategories) break;
            // Slots are filled from 1 without gaps. The market has four categories, so they take
            // slots 1 to 4 and the loop below hides the rest. A title that is no known room hides
            // them all.
            fillSlot(slot("Category", next++), category, kAllStates);
        }
    }
    for (; next <= kMaxCategories; ++next) {
        if (engine::Node* category = slot("Category", next)) category->setVisible(false);
    }
    if (m_toolPanel != nullptr) m_toolPanel->setVisible(false);
}

void MoplinDebugPlayerViewController::catClicked(engine::Object* sender) {
    m_selectedCategory = titleOf(sender);
    // The market sells the kitchen's food.
    const std::string location = m_selectedRoom == "market" ? "kitchen" : m_selectedRoom;
    int next = 1;
    for (const std::string& tool : m_character.getToolsForLocation(location)) {
        if (next > kMaxTools) break; // more tools than slots: the first ones
        // The names are compared exactly, upper and lower case included, so a category in the
        // table above finds tools only if the model spells it the same way. Only a match uses up a
        // slot.
        if (m_character.getToolCategory(tool) == m_selectedCategory) fillSlot(slot("Tool", next++), tool, kAllStates);
    }
    for (; next <= kMaxTools; ++next) {
        if (engine::Node* tool = slot("Tool", next)) tool->setVisible(false);
    }
    if (m_toolPanel != nullptr) m_toolPanel->setVisible(false);
}

void MoplinDebugPlayerViewController::toolClickedNew(engine::Object* sender) {
    // ModifyButtonPressed and applyModify work on this tool, so the panel with the modify buttons
    // is shown only once it is set.
    m_selectedTool = titleOf(sender);
    if (m_toolPanelTitle != nullptr) m_toolPanelTitle->setTitleForState(m_selectedTool, kPanelStates);
    if (m_toolPanel != nullptr) m_toolPanel->setVisible(true);
}

// Uses up one piece of the tool. The level is checked first, so a locked tool gives the level
// message even when the count is 0. A count of 0 or less consumes nothing and clears the message.
void MoplinDebugPlayerViewController::consumeOrRestockTool(const std::string& toolId) {
    const int required = m_character.getToolRequiredLevel(toolId);
    if (m_character.getCurrentLevel() < required) {
        setMessage("Tool '" + toolId + "' is available on level " + std::to_string(required));
    } else if (m_character.getToolCount(toolId) > 0) {
        m_character.consumeTool(toolId, kConsumeAllImmediate, 1);
        // Consuming this tool does not switch the mode by itself here; the toggle follows as a
        // separate step, so using it again wakes the character.
        if (toolId == "SleepModePerSec") m_character.toggleSleepingMode();
        setMessage("Consuming tool '" + toolId + "'");
    } else {
        setMessage("");
    }
}

// ---- Buttons --------------------------------------------------------------------------------------------------

void MoplinDebugPlayerViewController::toolClicked(engine::Object* sender, unsigned) {
    // One handler serves all slots, and the tag of the button's parent decides what the click
    // means. A parent with none of the known tags is taken as a tool of the layout without a
    // picker and is consumed directly.
    NQNode* parent = slotOf(sender);
    if (parent == nullptr) return;
    switch (parent->getTag()) {
    case kRoomTag:
        roomClicked(sender);
        break;
    case kCategoryTag:
        catClicked(sender);
        break;
    case kToolTag:
        toolClickedNew(sender);
        break;
    case kCustomTag:
        customButtonPressed(sender);
        break;
    default: {
        const std::string tool = stringProperty(parent, "toolId");
        if (!tool.empty()) consumeOrRestockTool(tool);
    }
    }
}

void MoplinDebugPlayerViewController::stepLevels(int steps, bool up) {
    // Levels are moved through experience, one influence per step, and not set directly. The
    // number of steps must be positive to have an effect; the direction comes from the flag alone.
    for (int i = 0; i < steps; ++i) m_character.applyInfluence("xp", up ? kLevelStepXp : -kLevelStepXp);
}

void MoplinDebugPlayerViewController::increaseCurrency(engine::Object*, unsigned) {
    m_character.applyInfluence("currency", 1000);
    setMessage("1000 Coins Added");
}

void MoplinDebugPlayerViewController::increaseXP(engine::Object*, unsigned) {
    m_character.applyInfluence("xp", 100);
    setMessage("100 XP Added");
}

void MoplinDebugPlayerViewController::levelUp(engine::Object*, unsigned) {
    stepLevels(1, true);
    setMessage("Level Up!");
}

void MoplinDebugPlayerViewController::levelDown(engine::Object*, unsigned) {
    stepLevels(1, false);
    setMessage("Level Down!");
}

void MoplinDebugPlayerViewController::reset(engine::Object*, unsigned) {
    m_character.resetAll(true);
    setMessage("");
}

void MoplinDebugPlayerViewController::backToApp(engine::Object* sender, unsigned) {
    // Stopped before the scene is replaced, so that no refresh runs on a screen that is being
    // taken down.
    stopRefresh();
    std::string scene = kDefaultAppName;
    // The button's slot may name another scene in its appName property; without one the default is
    // used.
    if (NQNode* parent = slotOf(sender)) {
        if (parent->hasProperty("appName")) scene = stringProperty(parent, "appName");
    }
    m_sceneManager.replaceScene(scene, m_character);
}

// Applies one change and returns the amount really applied, which differs from count when a limit
// cuts it or when 0 asks for a reset. Only the experience branch writes the suffix.
int MoplinDebugPlayerViewController::applyModify(const std::string& type, int count, std::string& suffix) {
    if (type == "XP") {
        // A count of 0 takes all experience away: with 250 points the amount is -250.
        const int amount = count != 0 ? count : -m_character.getXp();
        const int before = m_character.getCurrentLevel();
        m_character.applyInfluence("xp", amount);
        const int after = m_character.getCurrentLevel();
        if (after > before) suffix = " (level up)";
        if (after < before) suffix = " (level down)";
        return amount;
    }
    if (type == "Currency") {
        const int coins = m_character.getCurrencyAmount();
        // A count of 0 empties the purse, and a withdrawal stops at 0: with 300 coins, -500
        // becomes -300.
        const int amount = count == 0 || coins + count < 0 ? -coins : count;
        m_character.increaseCurrency(amount);
        return amount;
    }
    if (type == "Level") {
        const int level = m_character.getCurrentLevel();
        // A count of 0 goes back to level 1, and no step goes below it. At level 3 a count of -5
        // would give -2, so the amount is cut to -2 and two steps down are made.
        int amount = count != 0 ? count : 1 - level;
        if (level + amount < 1) amount = 1 - level;
        stepLevels(std::abs(amount), amount >= 1);
        return amount;
    }
    if (type == "Hunger" || type == "Hygiene" || type == "Energy" || type == "Fun" || type == "Love" ||
        type == "Health") {
        const int value = m_character.getNeedValue(type);
        // The new value is held between 0 and the capacity: at 90 of 100 a count of 50 gives an
        // amount of 10. The inner max keeps the upper bound from falling below 0, where clamp
        // would have no defined result. For needs a count of 0 is no reset.
        const int amount = std::clamp(value + count, 0, std::max(0, m_character.getNeedCapacity(type))) - value;
        m_character.applyInfluence(type, amount);
        return amount;
    }
    if (type == "tool") {
        // At most one of the two loops runs: a negative count consumes that many pieces, a
        // positive one adds them.
        for (int i = 0; i < -count; ++i) m_character.consumeTool(m_selectedTool, kConsumeAllImmediate, 1);
        for (int i = 0; i < count; ++i) m_character.increaseToolCount(m_selectedTool);
    }
    return count;
}

void MoplinDebugPlayerViewController::ModifyButtonPressed(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    engine::CCBDynamicProperties* properties = propertiesOf(item);
    if (item == nullptr || properties == nullptr) return;
    // The button holds the count and its parent the type, so all buttons of one panel share a
    // single modifyType.
    const int count = properties->getIntProperty("count");
    const std::string type = stringProperty(item->getParent(), "modifyType");
    // The model ends the program on a tool without a name: with none picked
    // the press changes nothing.
    if (type == "tool" && m_selectedTool.empty()) {
        setMessage("");
        return;
    }
    std::string suffix;
    const int amount = applyModify(type, count, suffix);
    m_messageBuilder << "Modify " << type;
    if (type == "tool") m_messageBuilder << " \"" << m_selectedTool << "\"";
    m_messageBuilder << ": " << signedText(count);
    // The applied amount is added only when it differs from the request: taking 500 from 300 coins
    // reads "Modify Currency: -500 (-300)".
    if (amount != count) m_messageBuilder << " (" << signedText(amount) << ")";
    if (!suffix.empty()) m_messageBuilder << " " << suffix;
    showMessage();
}

// The property holds a target and not a change. With a need at 40 and a property of 75 the
// influence is 35, and the message gets "Hunger=75". A need already at its target is left out of
// the message.
void MoplinDebugPlayerViewController::modifyNeedCustom(engine::CCBDynamicProperties* properties,
                                                       const std::string& need) {
    if (properties == nullptr || !properties->hasProperty(need)) return;
    const int value = m_character.getNeedValue(need);
    const int target = std::clamp(properties->getIntProperty(need), 0, std::max(0, m_character.getNeedCapacity(need)));
    if (target == value) return;
    m_character.applyInfluence(need, target - value);
    m_messageBuilder << " " << need << "=" << target;
}

void MoplinDebugPlayerViewController::customButtonPressed(engine::Object* sender) {
    // Applies a preset whose values are properties of the button's slot; a property that is absent
    // leaves its value as it is.
    NQNode* values = slotOf(sender);
    if (values == nullptr) return;
    m_messageBuilder << "Custom (" << titleOf(sender) << "): ";
    if (values->hasProperty("Level")) {
        const int target = values->getIntProperty("Level");
        const int level = m_character.getCurrentLevel();
        // The level is a target as well: from 2 to 5 makes three steps up, from 5 to 2 three steps
        // down, and an equal level none.
        stepLevels(std::abs(target - level), target > level);
        if (target != 0) m_messageBuilder << " Level=" << target;
    }
    if (values->hasProperty("Currency")) {
        // Coins never go below 0.
        const int coins = std::max(0, values->getIntProperty("Currency"));
        // The difference is applied, so 800 coins and a target of 500 give -300.
        m_character.increaseCurrency(coins - m_character.getCurrencyAmount());
        if (coins != 0) m_messageBuilder << " Currency=" << coins;
    }
    // Only these four needs are read from a preset; Health and Love in a slot's properties have no
    // effect.
    for (const char* need : {"Hunger", "Energy", "Hygiene", "Fun"}) modifyNeedCustom(values, need);
    showMessage();
}

void MoplinDebugPlayerViewController::showMessage() {
    setMessage(m_messageBuilder.str());
    // Both calls are needed before the builder is used again: str("") empties the text, while
    // clear() resets only the stream's error flags. Without the first, the next message would be
    // appended to this one.
    m_messageBuilder.str("");
    m_messageBuilder.clear();
}
