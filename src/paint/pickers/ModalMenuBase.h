// The painting screen's full-screen pickers: the whole screen slides up by
// one window height and the picker, hung below it, slides into view;
// closing slides the screen back down. ModalMenuBase is that mechanism,
// ModalMenuDelegate what a picker asks of the screen that opened it. While
// open, a picker swallows every touch that its own menus do not take.
// Positions in window points (y up). GL thread.
#pragma once

#include <engine/Object.h>
#include <engine/TouchDelegate.h>

#include <string>

namespace engine {
class Node;
}
class ModalMenuBase;
class NQSlideMenu;

class ModalMenuDelegate {
public:
    virtual ~ModalMenuDelegate() = default;
    virtual void informTouch(NQSlideMenu*) {}
    virtual void informItemActivated(engine::Node*, NQSlideMenu*) {}
    virtual void informItemDeactivated(engine::Node*, NQSlideMenu*) {}
    // The node the picker's root is added to; none by default.
    virtual engine::Node* viewToDisplayOn() { return nullptr; }
    // The node that slides up and down; none by default.
    virtual engine::Node* viewToMoveUp() { return nullptr; }
    virtual int zOrderInsideView() { return 0; }
    // The picker has closed; the delegate may release it inside this call.
    virtual void closedModal(ModalMenuBase*) {}
    virtual void putParticlesOnParticlesMenu() {}
    virtual void removeParticlesFromParticlesMenu() {}
    virtual void showParticlesMenu(bool) {}
    // 0: camera, 1: gallery.
    virtual void startImageCapture(int source) = 0;
};

class ModalMenuBase : public engine::Object, public engine::TouchDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kCloseMenuPriority = 2001;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr const char* kDefaultBackground = "Pintaluma/drawing_selection_screen/selection_page_bg.jpg";

    ~ModalMenuBase() override;
    // Builds the root and the background and starts taking touches; false
    // when the background picture cannot be made.
    virtual bool init();

    // Every touch is claimed.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    virtual std::string getBackground() { return kDefaultBackground; }

    // Hangs the root below the delegate's view and slides the view up.
    void displaySelectionScreenWithDelegate(ModalMenuDelegate* delegate);
    virtual void openAnimationFinished() {}
    // Slides the view back down over 1 s, then closes.
    void moveBackToDrawing();
    void moveBackToDrawingImmediately();
    void disappearingAnimationFinished();
    // Stops taking touches, takes the root away and tells the delegate.
    void closeModalImmediately();

    engine::Node* getRootNode() const { return m_root; }
    ModalMenuDelegate* getDelegate() const { return m_delegate; }
    bool isClosed() const { return m_closed; }

protected:
    ModalMenuBase() = default;

    engine::Node* m_root = nullptr; // retained
    ModalMenuDelegate* m_delegate = nullptr;

private:
    bool m_closed = false;
};
