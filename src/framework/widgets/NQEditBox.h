// A text field drawn in a layout file, layout class "NQEditBox" (the pet's
// name in the profile dialog). The author draws its look as children tagged
// by the custom property "usage": "normal" (required), "pressed" and
// "disabled" backgrounds (NQScale9Sprite), "text" and "placeholder" labels
// (NQLabelTTF: initial text, placeholder, their colours) and a "cursor"
// sprite. When its entry transition first finishes the node builds an
// engine edit box from them, over the node's own box.
//
// With a bitmap-font label (NQLabelBMFont) under the node, the edit box is
// moved out of sight and used only for typing: the label shows the text in
// the game's font, the node takes touches through the screen's touch
// dispatch, and every change is checked against what the font can show (a
// text the font cannot show is refused, the last valid one kept). Without
// one, the engine edit box stays in place and takes its own touches.
//
// Each editing event is posted through the screen controller as "name"
// (custom property; without it nothing is posted) followed by
// ".editingDidBegin", ".textChanged", ".editingDidEnd" or ".return", with
// {"text": the field's text}. Closing the keyboard on an empty text brings
// back the text that was there when editing began. Custom property
// "maxLength" (integer, characters; unlimited when absent). GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/touch/NQNodeInterfaces.h"

#include <engine/EditBox.h>
#include <engine/Node.h>
#include <engine/Sprite.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

#include <string>

class NQLabelBMFont;

class NQEditBox : public engine::Node,
                  public CcbNode<NQEditBox, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
                  public engine::CCBDynamicProperties,
                  public engine::EditBoxDelegate,
                  public NQTouchableNodeInterface {
public:
    ~NQEditBox() override;
    // Constructed, initialised and autoreleased; null when init fails.
    static NQEditBox* create();

    // The engine edit box: a child of this node once built, null before (and
    // when the build was refused).
    engine::EditBox* getEditBox() const { return m_editBox; }
    // The bitmap-font label that shows the text, or null (native mode).
    NQLabelBMFont* getDisplayLabel() const { return m_displayLabel; }
    engine::Sprite* getCursor() const { return m_cursor; }

    // ---- Stage -------------------------------------------------------------------------
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- The edit box's delegate --------------------------------------------------------
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // ---- Touches (registered only with a display label) ----------------------------------
    // Opens the keyboard on the label's text and takes the touch.
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch*, engine::TouchEvent*) override {}
    void touchEnded(engine::Touch*, engine::TouchEvent*) override {}
    void touchCancelled(engine::Touch*, engine::TouchEvent*) override {}

    // ---- Text ------------------------------------------------------------------------------
    // Sets the edit box's text 0.01 s later (never from inside its own
    // callback); nothing when the box already holds text (a set still
    // waiting is then dropped).
    void scheduleSetText(const std::string& text);
    void applyPendingText();
    // Puts the cursor at the right end of the display label's text.
    void placeCursor();
    // Posts "name" + suffix with {"text"} through the root view's screen
    // controller; nothing when box's parent has no "name" or there is no
    // screen. The text is the one the box is about to hold when a set is
    // waiting, else its current text.
    void notify(engine::EditBox* box, const std::string& suffix);

private:
    void build();
    // The settled text: a waiting set's text, else the box's.
    std::string currentText() const;

    engine::EditBox* m_editBox = nullptr;    // retained; a child once built
    NQLabelBMFont* m_displayLabel = nullptr; // retained; null: native mode
    engine::Sprite* m_cursor = nullptr;      // retained; may be null
    std::string m_textAtStart;               // the text when editing began
    std::string m_pendingText;               // applied by the waiting set
    bool m_pending = false;                  // a set is waiting
    bool m_buildTried = false;               // built or refused once
};
