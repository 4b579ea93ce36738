/*
 * Turns a node's tagged children into an engine edit box, then keeps the box's text, the bitmap
 * label's text and a pending text in step. The first finished entry transition runs the build;
 * later entries and exits only attach and detach the delegate and the touch registration. In label
 * mode a touch copies the label's text into the box before typing starts, each change is filtered
 * by what the font can show, and the result goes back to the box through a short delayed set.
 * Events posted for the node's own box prefer the pending text to the raw input.
 */
#include "framework/widgets/NQEditBox.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/labels/NQLabelBMFont.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"

#include <engine/Dictionary.h>
#include <engine/LabelTTF.h>
#include <engine/NinePatchSprite.h>
#include <engine/String.h>

namespace {

// Names the one delayed set, so that a touch or a newer text can cancel it by key.
const char* const kApplyKey = "applyPendingText";
constexpr float kApplyDelay = 0.01f; // seconds

// The first of node and its descendants whose "usage" is usage, when it is
// of kind T.
template <class T> T* part(engine::Node* node, const std::string& usage) {
    return dynamic_cast<T*>(NQLayer::getChildByProperty(node, "usage", usage));
}

} // namespace

// The box holds this node as a plain delegate pointer, so it is cleared before the reference is
// given up: a box that something else still retains must not call a destroyed node.
NQEditBox::~NQEditBox() {
    if (m_editBox != nullptr) m_editBox->setDelegate(nullptr);
    engine::safeRelease(m_editBox);
    engine::safeRelease(m_displayLabel);
    engine::safeRelease(m_cursor);
}

NQEditBox* NQEditBox::create() {
    return engine::createAutoreleased(new NQEditBox(), [](NQEditBox& box) { return box.init(); });
}

// ---- Stage ------------------------------------------------------------------------------

void NQEditBox::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    if (!m_buildTried) {
        // Set before the build, so a refused build is not tried again at the next entry. The build
        // does its own announcing, delegate setting and touch registration, hence the return.
        m_buildTried = true;
        build();
        return;
    }
    // Back on stage after an exit: listen and take touches again.
    if (m_editBox == nullptr) return;
    NQViewController* controller = NQLayer::getRootViewController(this);
    if (controller != nullptr) controller->notifyNodeEnterTransitionDidFinish(this);
    m_editBox->setDelegate(this);
    if (m_displayLabel != nullptr && controller != nullptr) controller->registerTouchableNode(this);
}

void NQEditBox::onExit() {
    // The engine's exit closes an open keyboard, which this node still hears.
    engine::Node::onExit();
    if (m_editBox == nullptr) return;
    // Cleared only after the engine's exit, so the end-of-editing call from a closing keyboard
    // still settles the text. The next entry sets it again.
    m_editBox->setDelegate(nullptr);
    if (m_displayLabel != nullptr) {
        if (NQViewController* controller = NQLayer::getRootViewController(this))
            controller->unregisterTouchableNode(this);
    }
}

void NQEditBox::build() {
    auto* normal = part<engine::NinePatchSprite>(this, "normal");
    auto* pressed = part<engine::NinePatchSprite>(this, "pressed");
    auto* disabled = part<engine::NinePatchSprite>(this, "disabled");
    auto* cursor = part<engine::Sprite>(this, "cursor");
    if (cursor != nullptr) cursor->setVisible(false);
    // Found by its type, not by a "usage" tag; its presence alone decides between label mode and
    // native mode.
    NQLabelBMFont* display = NQLayer::getFirstChildOfType<NQLabelBMFont>(this);
    if (normal == nullptr) {
        ::qv_alert_user("NQEditBox", "Must have a child NQScale9Sprite with $usage=normal");
        return;
    }
    auto* text = part<engine::LabelTTF>(this, "text");
    auto* placeholder = part<engine::LabelTTF>(this, "placeholder");

    // The backgrounds move into the edit box: kept alive across the move.
    engine::NinePatchSprite* backgrounds[] = {normal, pressed, disabled};
    for (engine::NinePatchSprite* background : backgrounds) {
        if (background == nullptr) continue;
        // Leaving the parent drops the parent's reference, which may be the last one. This extra
        // reference is given back once the box has been created with the backgrounds.
        background->retain();
        background->removeFromParent(false);
    }
    engine::EditBox* box = engine::EditBox::create(getContentSize(), normal, pressed, disabled);
    for (engine::NinePatchSprite* background : backgrounds) engine::safeRelease(background);
    if (box == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "NQEditBox: the edit box could not be made");
        return;
    }
    box->setInputFlag(engine::EditBoxInputFlag::InitialCapsWord);
    box->setReturnType(engine::KeyboardReturnType::Done);
    // Colour and string are read before the label is removed, since removal may free it. The
    // delegate is still unset here, so filling in the initial text posts no event.
    if (text != nullptr) {
        box->setFontColor(text->getColor());
        box->setText(text->getString());
        text->removeFromParent(true);
    }
    if (placeholder != nullptr) {
        box->setPlaceholderFontColor(placeholder->getColor());
        box->setPlaceHolder(placeholder->getString());
        placeholder->removeFromParent(true);
    }

    // The box covers the node's own box (its anchor is its centre), whatever
    // the node's anchor and place on the screen; the backgrounds fill it.
    const engine::Size& size = getContentSize();
    // A node of 200 by 40 puts the box's centre at (100, 20).
    box->setPosition(size.width / 2, size.height / 2);
    addChild(box);
    if (hasProperty("maxLength")) box->setMaxLength(getIntProperty("maxLength"));

    m_editBox = box;
    // A second reference beside the parent's, so the member stays valid even if the child is
    // removed; the destructor releases it. The label and the cursor are held the same way.
    m_editBox->retain();
    if (display != nullptr) {
        m_displayLabel = display;
        m_displayLabel->retain();
    }
    if (cursor != nullptr) {
        m_cursor = cursor;
        m_cursor->retain();
    }

    NQViewController* controller = NQLayer::getRootViewController(this);
    if (controller != nullptr) controller->notifyNodeEnterTransitionDidFinish(this);
    m_editBox->setDelegate(this);
    if (m_displayLabel != nullptr) {
        m_editBox->setPosition(-1000, -1000); // out of sight: it only types
        if (controller != nullptr) controller->registerTouchableNode(this);
    }
}

// ---- Touches -----------------------------------------------------------------------------

bool NQEditBox::touchBegan(engine::Touch*, engine::TouchEvent*) {
    if (m_editBox == nullptr || m_displayLabel == nullptr) return false;
    // The label's text is the one to edit: a set still waiting is stale.
    unschedule(kApplyKey);
    // With the flag down, currentText() reads the box again, which receives the label's text on
    // the next line, before editing opens.
    m_pending = false;
    m_editBox->setText(m_displayLabel->getString());
    m_editBox->touchDownAction();
    return true;
}

// ---- The edit box's delegate ----------------------------------------------------------------

void NQEditBox::editBoxEditingDidBegin(engine::EditBox* box) {
    notify(box, ".editingDidBegin");
    // Kept for editBoxEditingDidEnd, which falls back to it when the field is left empty.
    m_textAtStart = box->getText();
}

void NQEditBox::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (m_displayLabel != nullptr) {
        // What the font can show; empty when it can show none of it.
        const std::string valid = m_displayLabel->showableText(text);
        // If the font lacks "c", typing "abc" gives "ab" for both label and box. If it can show
        // nothing of a non-empty text, the label keeps its last text and no new set is made. A
        // text that is really empty does clear the label.
        if (!valid.empty() || text.empty()) {
            m_displayLabel->setString(valid);
            scheduleSetText(valid);
        }
        placeCursor();
    }
    notify(box, ".textChanged");
}

void NQEditBox::editBoxEditingDidEnd(engine::EditBox* box) {
    if (m_displayLabel != nullptr) {
        // Three outcomes in label mode: the showable part of the box's text wins; if there is
        // none, the label's last valid text returns; if the label is empty too, as after erasing
        // everything, the text from the start of editing returns.
        const std::string valid = m_displayLabel->showableText(box->getText());
        if (!valid.empty()) {
            m_displayLabel->setString(valid);
            scheduleSetText(valid);
        } else if (!m_displayLabel->getString().empty()) {
            scheduleSetText(m_displayLabel->getString());
        } else {
            m_displayLabel->setString(m_textAtStart);
            scheduleSetText(m_textAtStart);
        }
    } else if (box->getText().empty()) {
        // A name erased in the native field comes back as in the label mode.
        scheduleSetText(m_textAtStart);
    }
    // Posted after the set is scheduled, so the payload carries the restored text, not the empty
    // or unshowable one still in the box.
    notify(box, ".editingDidEnd");
    if (m_cursor != nullptr) {
        m_cursor->stopAllActions();
        m_cursor->setVisible(false);
    }
}

void NQEditBox::editBoxReturn(engine::EditBox* box) { notify(box, ".return"); }

// ---- Text ----------------------------------------------------------------------------------

void NQEditBox::scheduleSetText(const std::string& text) {
    if (m_editBox == nullptr) return;
    if (m_editBox->getText() == text) {
        // A waiting set of another text would undo this one.
        if (m_pending) unschedule(kApplyKey);
        m_pending = false;
        return;
    }
    // The delayed call reads this member when it fires, so of several texts scheduled within the
    // delay the last one wins.
    m_pendingText = text;
    m_pending = true;
    scheduleOnce(
        kApplyKey, [this](float) { applyPendingText(); }, kApplyDelay);
}

void NQEditBox::applyPendingText() {
    // Lowered before the box is touched, so a delegate call made during setText would find no
    // stale pending text and could schedule a new one.
    m_pending = false;
    if (m_editBox != nullptr) m_editBox->setText(m_pendingText);
}

std::string NQEditBox::currentText() const {
    if (m_pending) return m_pendingText;
    return m_editBox != nullptr ? m_editBox->getText() : std::string();
}

void NQEditBox::placeCursor() {
    if (m_displayLabel == nullptr || m_cursor == nullptr) return;
    engine::Node* labelParent = m_displayLabel->getParent();
    engine::Node* cursorParent = m_cursor->getParent();
    if (labelParent == nullptr || cursorParent == nullptr) return;
    // The bounding box is in the label parent's space and the cursor may have another parent, so
    // the point goes through world space. A label box from x 10, 80 wide, from y 0, 20 high, gives
    // the end point (90, 10).
    const engine::Rect box = m_displayLabel->boundingBox();
    const engine::Point end{box.getMaxX(), box.getMidY()};
    m_cursor->setPosition(cursorParent->convertToNodeSpace(labelParent->convertToWorldSpace(end)));
}

void NQEditBox::notify(engine::EditBox* box, const std::string& suffix) {
    // The name comes from the box's parent, normally this node. A field named "petName" posts
    // "petName.textChanged"; one without a name stops here silently, before any screen is looked
    // up.
    engine::Node* owner = box != nullptr ? box->getParent() : nullptr;
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(owner);
    if (store == nullptr || !store->hasProperty("name")) return;
    engine::String* name = store->getCCStringProperty("name");
    NQViewController* controller = NQLayer::getRootViewController(owner);
    if (controller == nullptr) {
        qvLog(QvLogLevel::Warning, "QV", "NQEditBox: %s%s not posted, the field is on no screen", name->getCString(),
              suffix.c_str());
        return;
    }
    engine::Dictionary* payload = engine::Dictionary::create();
    // The pending text belongs to this node's own box only, so a box under another parent reports
    // what it holds itself.
    payload->setObject(engine::String::create(owner == this ? currentText() : box->getText()), "text");
    controller->notify(name->text() + suffix, payload);
}
