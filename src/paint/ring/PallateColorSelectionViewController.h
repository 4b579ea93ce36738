// The colour ring of the painting screen: a ring of colours with a swatch of
// the picked colour in its middle, slid up from below the window. Touching
// or dragging on the ring picks the colour under the finger, touching the
// swatch confirms, touching the close button or anywhere off the ring
// closes; the delegate hears which. Read from "drawingPallate.ccbi". GL
// thread.
#pragma once

#include "framework/ccb/CcbObject.h"

#include <engine/Color.h>
#include <engine/Object.h>
#include <engine/Point.h>
#include <engine/TouchDelegate.h>

namespace engine {
class Node;
class Sprite;
class Touch;
struct TouchEvent;
} // namespace engine
class PixelAwareSprite;

class PalatteViewControllerDelegate {
public:
    virtual ~PalatteViewControllerDelegate() = default;
    // The node the ring is shown on; the default logs "Please override me!"
    // and answers none.
    virtual engine::Node* layerToDisplayOn();
    virtual void colorSelectionCancelled() {}
    // The ring may be released inside this call.
    virtual void viewClosedWithSelectedColor(const engine::Color3B&) {}
};

class PallateColorSelectionViewController : public engine::Object, public engine::TouchDelegate, public CcbObject {
public:
    static constexpr const char* kLayoutFile = "drawingPallate.ccbi";
    static constexpr const char* kRingPicture = "Pintaluma/pallate_selection_screen/color_ring.png";
    static constexpr int kTouchPriority = -1001;
    static constexpr float kSlideSeconds = 0.5f;

    // Autoreleased; null when the layout cannot be read. The delegate is
    // not retained.
    static PallateColorSelectionViewController* createWithDelegate(PalatteViewControllerDelegate* delegate);
    ~PallateColorSelectionViewController() override;
    bool initWithDelegate(PalatteViewControllerDelegate* delegate);

    // Shows the ring on the delegate's layer with the swatch in rgba (its
    // alpha as the swatch's opacity) and slides it up; takes every touch.
    void displayPallateSelectionWithInitialColor(const engine::Color4B& rgba);
    // Slides the ring down, closes it and reports the swatch's colour, or a
    // cancellation when the swatch is transparent.
    void dismissModal();
    // Takes the ring off the screen and stops taking touches.
    void closePalateImmediately();
    // The colour of the ring under the touch becomes the swatch's, unless
    // that part of the picture is faint (alpha 100 or less).
    void handleTouchOnSurface(engine::Touch* touch);

    virtual bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event);
    virtual void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event);
    virtual void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event);
    virtual void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event);

    bool isBusy() const { return m_busy; }
    engine::Node* getRootNode() const { return m_root; }
    engine::Sprite* getCurrentColorSwatch() const { return m_currentColor; }
    PixelAwareSprite* getColorRing() const { return m_colorRing; }
    engine::Sprite* getCloseButton() const { return m_closeButton; }
    engine::Sprite* getColorRingFrame() const { return m_colorRingFrame; }
    engine::Node* getParentNode() const { return m_parentNode; }
    engine::Node* getCircleEffect() const { return m_circleEffect; }

private:
    // The engine's dispatcher calls these.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override { return ccTouchBegan(touch, event); }
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override { ccTouchMoved(touch, event); }
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override { ccTouchEnded(touch, event); }
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override { ccTouchCancelled(touch, event); }
    void correctAspect();
    void finishDismiss();

    engine::Node* m_root = nullptr; // retained
    engine::Node* m_parentNode = nullptr;
    engine::Sprite* m_colorRingFrame = nullptr;
    engine::Sprite* m_currentColor = nullptr;
    engine::Node* m_circleEffect = nullptr;
    PixelAwareSprite* m_colorRing = nullptr;
    engine::Sprite* m_closeButton = nullptr;
    PalatteViewControllerDelegate* m_delegate = nullptr;
    engine::Point m_restingPosition;
    bool m_busy = false;
};
