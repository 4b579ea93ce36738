// A push button with a text title, layout class "NQControlButton": a title
// for each of its four states (normal, highlighted while the finger is on
// it, disabled, selected), an optional background picture, and control
// handlers that a touch lifted inside the button calls with the button as
// sender.
//
// Layout properties (their kind written out, as for any name the engine
// does not know):
//   "title" (string): the normal title; "titleHighlighted", "titleDisabled",
//     "titleSelected": the other states' titles (a state without one shows
//     the normal title);
//   "fontName", "fontSize" (float), "titleColor" (color): the title's look;
//   "backgroundSpriteFrame" (frame): a picture drawn under the title;
//   "preferredSize" (size): the button's box (else the picture's size, else
//     the title's);
//   "enabled", "selected" (check);
//   "block" (control): the handler and its events; a mask of 0 means
//     touch-up-inside.
// Custom properties ("$" names) go to the node's store.
//
// Touches: the button takes a touch of its own through the engine's touch
// dispatch (at the menus' priority, swallowing) while it is on the stage,
// enabled and visible with all its ancestors, and the touch begins inside
// its box. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"

#include <engine/Color.h>
#include <engine/Node.h>
#include <engine/TouchDelegate.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
class SpriteFrame;
} // namespace engine

// The loader of the button's own properties, below the custom-property
// loader.
class NQControlButtonPropertiesLoader : public engine::NodeLoader {
public:
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::LayoutReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const std::string& name,
                                const engine::Color3B& value, engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& name,
                              const engine::Size& value, engine::LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const std::string& name,
                                     engine::SpriteFrame* frame, engine::LayoutReader* reader) override;
    void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent, const std::string& name,
                                      engine::Object* target, engine::ControlHandler handler, unsigned controlEvents,
                                      engine::LayoutReader* reader) override;
};

class NQControlButton : public engine::Node,
                        public CcbNode<NQControlButton, CCBDynamicPropertiesLoader<NQControlButtonPropertiesLoader>>,
                        public engine::CCBDynamicProperties,
                        public engine::TouchDelegate {
public:
    // One bit each, so a title can be set for several states in one call.
    enum State : unsigned { Normal = 1u << 0, Highlighted = 1u << 1, Disabled = 1u << 2, Selected = 1u << 3 };
    // The control events a handler can ask for.
    enum Event : unsigned {
        TouchDown = 1u << 0,
        TouchUpInside = 1u << 5,
        TouchUpOutside = 1u << 6,
        TouchCancel = 1u << 7
    };
    static constexpr int kTouchPriority = -128;

    // Constructed, initialised and autoreleased; null when init fails.
    static NQControlButton* create();
    bool init() override;

    // Titles ----------------------------------------------------------------------
    // Sets the title of every state in the mask.
    void setTitleForState(const std::string& title, unsigned states);
    // The state's own title, else the normal title.
    std::string getTitleForState(State state) const;
    // The title of the state the button is in now (what it shows).
    std::string getCurrentTitle() const { return getTitleForState(getState()); }
    engine::LabelTTF* getTitleLabel() const { return m_label; }
    void setTitleFont(const std::string& fontName, float fontSize);
    void setTitleColor(const engine::Color3B& color);

    // Look and state ----------------------------------------------------------------
    void setBackgroundFrame(engine::SpriteFrame* frame);
    void setPreferredSize(const engine::Size& size);
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHighlighted() const { return m_highlighted; }
    // Disabled over highlighted over selected over normal.
    State getState() const;

    // Handlers ----------------------------------------------------------------------
    // handler is called on target (not retained: the screen that owns the
    // button outlives it) for every event in the mask (0: touch-up-inside).
    // A null target or handler is ignored.
    void addControlHandler(engine::Object* target, engine::ControlHandler handler, unsigned events);
    // Calls the handlers that asked for event.
    void sendActionsForControlEvents(Event event);

    // Stage and touches ---------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    // Whether a world point lies in the button's box.
    bool isTouchInside(engine::Touch* touch) const;

private:
    struct Handler {
        engine::Object* target;
        engine::ControlHandler handler;
        unsigned events;
    };
    void updateLook();
    void layoutChildren();

    std::map<State, std::string> m_titles;
    std::vector<Handler> m_handlers;
    engine::LabelTTF* m_label = nullptr;    // a child
    engine::Sprite* m_background = nullptr; // a child once set
    engine::Size m_preferredSize;           // zero: none
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_registered = false;
};
