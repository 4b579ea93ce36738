/*
 * A text field made of up to three background sprites and one label. Touches, typed text and
 * setters change the state fields, then refresh() derives from them which background shows and
 * what the label says. The delegate hears of opening, typing, return and closing. It may drop the
 * box in some of these calls, hence the retain and release around them.
 */
#include "engine/EditBox.h"

#include "Utf8.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NinePatchSprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace engine {

EditBox::~EditBox() = default;

EditBox* EditBox::create(const Size& size, NinePatchSprite* normal, NinePatchSprite* pressed,
                         NinePatchSprite* disabled) {
    return createAutoreleased(new EditBox, [&](EditBox& b) { return b.initWithSize(size, normal, pressed, disabled); });
}

bool EditBox::initWithSize(const Size& size, NinePatchSprite* normal, NinePatchSprite* pressed,
                           NinePatchSprite* disabled) {
    if (!normal) {
        Log::write("EditBox: a normal background is needed");
        return false;
    }
    setAnchorPoint(Point{0.5f, 0.5f});
    // The order matters: refresh() picks by index, 0 for normal, 1 for open and 2 for disabled.
    NinePatchSprite* given[3] = {normal, pressed, disabled};
    for (int i = 0; i < 3; ++i) {
        m_backgrounds[i] = given[i];
        if (!given[i]) continue;
        // Leaves this sprite out and carries on. It also catches one sprite given for two states,
        // since the first round has made it a child.
        if (given[i]->getParent()) {
            Log::write("EditBox: a background already has a parent");
            m_backgrounds[i] = nullptr;
            continue;
        }
        given[i]->setAnchorPoint(Point{0, 0});
        given[i]->setPosition(0, 0);
        addChild(given[i], -1);
    }
    m_label = LabelTTF::create("", "", 20);
    if (!m_label) return false;
    m_label->setAnchorPoint(Point{0, 0.5f});
    addChild(m_label, 1);
    // Comes after the children exist, because it also sizes the backgrounds and places the label.
    setContentSize(size);
    refresh();
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    for (NinePatchSprite* b : m_backgrounds)
        if (b) b->setPreferredSize(size);
    if (m_label) m_label->setPosition(4, size.height / 2);
}

void EditBox::refresh() {
    // Disabled wins over open. A state without its own background falls back to the normal one.
    const int state = !m_enabled ? 2 : m_open ? 1 : 0;
    NinePatchSprite* shown = m_backgrounds[state] ? m_backgrounds[state] : m_backgrounds[0];
    for (NinePatchSprite* b : m_backgrounds)
        if (b) b->setVisible(b == shown);
    if (!m_label) return;
    const bool placeholder = m_text.empty();
    m_label->setString(placeholder ? m_placeholder : m_text);
    m_label->setColor(placeholder ? m_placeholderColor : m_fontColor);
}

// Counts code points and not bytes, so a multi-byte character is never cut in two: with a limit of
// 3, \"años\" becomes \"año\", which is 4 bytes. Zero or less means no limit.
std::string EditBox::limited(const std::string& text) const {
    if (m_maxLength <= 0) return text;
    std::u32string chars = utf8::decode(text);
    if (chars.size() <= std::size_t(m_maxLength)) return text;
    chars.resize(std::size_t(m_maxLength));
    return utf8::encode(chars);
}

// Sets the text without telling the delegate; only typed changes are reported.
void EditBox::setText(const std::string& text) {
    m_text = limited(text);
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void EditBox::setFontColor(const Color3B& color) {
    m_fontColor = color;
    refresh();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    m_placeholderColor = color;
    refresh();
}

void EditBox::setFont(const std::string& fontName, float size) {
    if (!m_label) return;
    m_label->setFontName(fontName);
    m_label->setFontSize(size);
}

void EditBox::setMaxLength(int characters) {
    m_maxLength = characters;
    // Applies the new limit to the text already there.
    setText(m_text);
}

void EditBox::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled && m_open) closeKeyboard();
    refresh();
}

void EditBox::touchDownAction() {
    if (!m_enabled || m_open) return;
    m_open = true;
    refresh();
    retain(); // the delegate may remove the box
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
    release();
}

void EditBox::changeTypedText(const std::string& text) {
    const std::string next = limited(text);
    // Typing into a full box ends here, as the cut text equals the old one, and the delegate hears
    // nothing.
    if (next == m_text) return;
    m_text = next;
    refresh();
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::typeText(const std::string& text) {
    if (m_open) changeTypedText(m_text + text);
}

void EditBox::replaceTypedText(const std::string& text) {
    if (m_open) changeTypedText(text);
}

void EditBox::pressReturn() {
    if (!m_open) return;
    // Held across both delegate calls. Return is reported before the end of editing, and if the
    // delegate has closed the box itself, closeKeyboard() does nothing.
    retain();
    if (m_delegate) m_delegate->editBoxReturn(this);
    closeKeyboard();
    release();
}

void EditBox::closeKeyboard() {
    if (!m_open) return;
    // Cleared before the delegate is told, so closing again from inside that call returns at once.
    m_open = false;
    refresh();
    retain();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    release();
}

bool EditBox::hit(Touch* touch) const {
    const Size& s = getContentSize();
    // Tested in the node's own space, where the box is a plain rectangle from the origin whatever
    // its transform.
    return Rect{0, 0, s.width, s.height}.containsPoint(convertTouchToNodeSpace(touch));
}

bool EditBox::onTouchBegan(Touch* touch, TouchEvent*) {
    if (!m_enabled || !isRunning()) return false;
    // A hidden ancestor hides the box too, though its own flag still says visible.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return hit(touch);
}

void EditBox::onTouchEnded(Touch* touch, TouchEvent*) {
    // The box opens only when the touch also ends inside it; sliding off cancels.
    if (hit(touch)) touchDownAction();
}

void EditBox::onEnter() {
    Director::instance().getTouchDispatcher()->addTargetedDelegate(this, kDefaultTouchPriority, true);
    Node::onEnter();
}

void EditBox::onExit() {
    Director::instance().getTouchDispatcher()->removeDelegate(this);
    // A box taken off the stage while open still reports the end of editing.
    if (m_open) closeKeyboard();
    Node::onExit();
}

} // namespace engine
