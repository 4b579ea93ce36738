/*
 * Builds a push button from a label over an optional background sprite, and fills it from a
 * layout's properties. Changes of title, state, font or size end in updateLook or layoutChildren,
 * which work out text, size and placement again from the stored fields. On stage the button is a
 * targeted touch delegate: a press inside highlights it, and sendActionsForControlEvents passes
 * the event to the handlers whose mask matches. The shown state is not stored but derived by
 * getState from three flags.
 */
#include "framework/widgets/NQControlButton.h"

#include "framework/view/NQLayer.h"

#include <engine/Director.h>
#include <engine/LabelTTF.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrame.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

namespace {

constexpr const char* kDefaultFont = "Arial";
constexpr float kDefaultFontSize = 24;

NQControlButton* buttonOf(engine::Node* node) { return dynamic_cast<NQControlButton*>(node); }

// Applies a button property: true when node is a button and name is
// property's (apply ran), false to leave it to the base loader.
template <class Apply> bool onButton(engine::Node* node, const std::string& name, const char* property, Apply apply) {
    NQControlButton* button = buttonOf(node);
    if (button == nullptr || name != property) return false;
    apply(*button);
    return true;
}

} // namespace

// ---- Loader ---------------------------------------------------------------------------------

void NQControlButtonPropertiesLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                             const std::string& name, const std::string& value,
                                                             engine::LayoutReader* reader) {
    // Each title property sets one state's title. Names that are neither a title nor fontName, and
    // nodes that are not buttons, fall through to the base loader.
    static const std::map<std::string, NQControlButton::State> kTitles = {
        {"title", NQControlButton::Normal},
        {"titleHighlighted", NQControlButton::Highlighted},
        {"titleDisabled", NQControlButton::Disabled},
        {"titleSelected", NQControlButton::Selected}};
    NQControlButton* button = buttonOf(node);
    const auto title = kTitles.find(name);
    if (button != nullptr && title != kTitles.end()) {
        button->setTitleForState(value, title->second);
    } else if (button != nullptr && name == "fontName") {
        // setTitleFont takes both values, so the size is read back from the label. That lets
        // fontName and fontSize arrive in either order, with init's 24 standing until fontSize
        // comes.
        button->setTitleFont(value, button->getTitleLabel()->getFontSize());
    } else {
        engine::NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
    }
}

void NQControlButtonPropertiesLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                                            const std::string& name, float value,
                                                            engine::LayoutReader* reader) {
    if (!onButton(node, name, "fontSize",
                  [&](NQControlButton& b) { b.setTitleFont(b.getTitleLabel()->getFontName(), value); }))
        engine::NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void NQControlButtonPropertiesLoader::onHandlePropTypeColor3(engine::Node* node, engine::Node* parent,
                                                             const std::string& name, const engine::Color3B& value,
                                                             engine::LayoutReader* reader) {
    if (!onButton(node, name, "titleColor", [&](NQControlButton& b) { b.setTitleColor(value); }))
        engine::NodeLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void NQControlButtonPropertiesLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                            const std::string& name, bool value,
                                                            engine::LayoutReader* reader) {
    if (!onButton(node, name, "enabled", [&](NQControlButton& b) { b.setEnabled(value); }) &&
        !onButton(node, name, "selected", [&](NQControlButton& b) { b.setSelected(value); }))
        engine::NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void NQControlButtonPropertiesLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                                           const std::string& name, const engine::Size& value,
                                                           engine::LayoutReader* reader) {
    if (!onButton(node, name, "preferredSize", [&](NQControlButton& b) { b.setPreferredSize(value); }))
        engine::NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void NQControlButtonPropertiesLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                                  const std::string& name, engine::SpriteFrame* frame,
                                                                  engine::LayoutReader* reader) {
    if (!onButton(node, name, "backgroundSpriteFrame", [&](NQControlButton& b) { b.setBackgroundFrame(frame); }))
        engine::NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void NQControlButtonPropertiesLoader::onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                                                   const std::string& name, engine::Object* target,
                                                                   engine::ControlHandler handler,
                                                                   unsigned controlEvents,
                                                                   engine::LayoutReader* reader) {
    if (!onButton(node, name, "block",
                  [&](NQControlButton& b) { b.addControlHandler(target, handler, controlEvents); }))
        engine::NodeLoader::onHandlePropTypeBlockControl(node, parent, name, target, handler, controlEvents, reader);
}

// ---- The button -----------------------------------------------------------------------------

NQControlButton* NQControlButton::create() {
    return engine::createAutoreleased(new NQControlButton(), [](NQControlButton& button) { return button.init(); });
}

// The label must exist before updateLook, which uses m_label unchecked; without a label init
// fails. Z order 1 keeps the title above the background, which setBackgroundFrame adds later at 0.
bool NQControlButton::init() {
    if (!engine::Node::init()) return false;
    m_label = engine::LabelTTF::create("", kDefaultFont, kDefaultFontSize);
    if (m_label == nullptr) return false;
    addChild(m_label, 1);
    setAnchorPoint({0.5f, 0.5f});
    updateLook();
    return true;
}

// states is a bit mask, so one call can set several titles; states without their bit keep theirs.
void NQControlButton::setTitleForState(const std::string& title, unsigned states) {
    for (State state : {Normal, Highlighted, Disabled, Selected}) {
        if ((states & state) != 0) m_titles[state] = title;
    }
    updateLook();
}

// Falls back to the Normal title, then to an empty string. With only Normal set to "Buy", Disabled
// gives "Buy"; a title stored as empty text counts as set and hides the fallback.
std::string NQControlButton::getTitleForState(State state) const {
    auto title = m_titles.find(state);
    if (title == m_titles.end()) title = m_titles.find(Normal);
    return title != m_titles.end() ? title->second : std::string();
}

void NQControlButton::setTitleFont(const std::string& fontName, float fontSize) {
    m_label->setFontName(fontName);
    m_label->setFontSize(fontSize);
    layoutChildren();
}

void NQControlButton::setTitleColor(const engine::Color3B& color) { m_label->setColor(color); }

// Null leaves the present picture. The sprite is made once and later frames are swapped into it;
// the layout is then redone, since the new picture may need another scale.
void NQControlButton::setBackgroundFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return;
    if (m_background == nullptr) {
        m_background = engine::Sprite::createWithSpriteFrame(frame);
        if (m_background == nullptr) return;
        addChild(m_background, 0);
    } else {
        m_background->setDisplayFrame(frame);
    }
    layoutChildren();
}

void NQControlButton::setPreferredSize(const engine::Size& size) {
    m_preferredSize = size;
    layoutChildren();
}

// Disabling drops the press. If the button is enabled again under the same finger, the next
// onTouchMoved inside restores the highlight.
void NQControlButton::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) m_highlighted = false;
    updateLook();
}

void NQControlButton::setSelected(bool selected) {
    m_selected = selected;
    updateLook();
}

// The order is the priority: a selected button shows Highlighted while pressed, and a disabled one
// shows Disabled whatever the other flags say.
NQControlButton::State NQControlButton::getState() const {
    if (!m_enabled) return Disabled;
    if (m_highlighted) return Highlighted;
    return m_selected ? Selected : Normal;
}

void NQControlButton::updateLook() {
    m_label->setString(getCurrentTitle());
    layoutChildren();
}

void NQControlButton::layoutChildren() {
    engine::Size box = m_preferredSize;
    // A preferred size counts only when both sides are positive, so 200 x 0 is ignored as a whole
    // and the button takes its background's size or, without one, its label's.
    if (box.width <= 0 || box.height <= 0) {
        box = m_background != nullptr ? m_background->getContentSize() : m_label->getContentSize();
    }
    setContentSize(box);
    const engine::Point centre{box.width / 2, box.height / 2};
    m_label->setPosition(centre);
    if (m_background != nullptr) {
        m_background->setPosition(centre);
        const engine::Size picture = m_background->getContentSize();
        // The background is stretched to the box, each axis on its own: a 100 x 30 picture in a
        // 200 x 90 box gets scales 2 and 3. An empty picture is skipped to avoid dividing by zero.
        // The label is not scaled here.
        if (picture.width > 0 && picture.height > 0) {
            m_background->setScaleX(box.width / picture.width);
            m_background->setScaleY(box.height / picture.height);
        }
    }
}

// ---- Handlers -------------------------------------------------------------------------------

void NQControlButton::addControlHandler(engine::Object* target, engine::ControlHandler handler, unsigned events) {
    // A mask of 0 means TouchUpInside. Adding the same handler twice makes it run twice.
    if (target == nullptr || handler == nullptr) return;
    m_handlers.push_back({target, handler, events == 0 ? static_cast<unsigned>(TouchUpInside) : events});
}

void NQControlButton::sendActionsForControlEvents(Event event) {
    // A handler may replace the scene or drop this button: keep it and the
    // list as they were when the event came.
    retain();
    const std::vector<Handler> handlers = m_handlers;
    // Handlers run in the order they were added; one added during the loop waits for the next
    // event.
    for (const Handler& h : handlers) {
        if ((h.events & event) != 0) (h.target->*h.handler)(this, event);
    }
    release();
}

// ---- Stage and touches ----------------------------------------------------------------------

void NQControlButton::onEnter() {
    engine::Node::onEnter();
    // m_registered pairs each add with one remove, so a repeated onEnter does not register the
    // button twice.
    if (!m_registered) {
        engine::Director::instance().getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
        m_registered = true;
    }
}

void NQControlButton::onExit() {
    if (m_registered) {
        engine::Director::instance().getTouchDispatcher()->removeDelegate(this);
        m_registered = false;
    }
    m_highlighted = false;
    engine::Node::onExit();
}

bool NQControlButton::isTouchInside(engine::Touch* touch) const {
    const engine::Point local = convertTouchToNodeSpace(touch);
    // The touch is in the node's own coordinates, so the box starts at 0, 0 and has the size
    // layoutChildren set.
    const engine::Size& box = getContentSize();
    return engine::Rect{0, 0, box.width, box.height}.containsPoint(local);
}

bool NQControlButton::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (!m_enabled || !isRunning() || !NQLayer::isVisibleIncludingParents(this) || !isTouchInside(touch)) return false;
    m_highlighted = true;
    updateLook();
    // The highlight is set before the event, so handlers read the pressed state. No member is used
    // afterwards, since a handler may have dropped the button.
    sendActionsForControlEvents(TouchDown);
    return true;
}

void NQControlButton::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    // A finger that slides off loses the highlight and regains it on return. The look is redone
    // only at the crossing, and no event is sent. Being disabled counts as outside.
    const bool inside = m_enabled && isTouchInside(touch);
    if (inside == m_highlighted) return;
    m_highlighted = inside;
    updateLook();
}

void NQControlButton::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    m_highlighted = false;
    updateLook();
    // A button disabled during the press clears its highlight and sends nothing; otherwise the
    // place where the finger lifts picks the event.
    if (!m_enabled) return;
    sendActionsForControlEvents(isTouchInside(touch) ? TouchUpInside : TouchUpOutside);
}

void NQControlButton::onTouchCancelled(engine::Touch*, engine::TouchEvent*) {
    m_highlighted = false;
    updateLook();
    sendActionsForControlEvents(TouchCancel);
}
