// The image editor: a full-screen layer on the running scene in which the
// player frames a picture (two fingers zoom it, one drags it) and confirms
// with ok or leaves with back. On ok the part of the picture framed in the
// window above the bar, scaled and cropped to the target size, goes to the
// observer; on back a cancel does. Window points, y up. GL thread.
#pragma once

#include "shell/gestures/CCGestureListener.h"

#include <engine/Layer.h>
#include <engine/Size.h>

namespace engine {
class Image;
class Menu;
class Sprite;
} // namespace engine

class ImageEditorObserver {
public:
    virtual ~ImageEditorObserver() = default;
    // image: autoreleased, RGBA 8 bits a channel, of the target size.
    virtual void ImageEditorOnSuccess(engine::Image* image) = 0;
    virtual void ImageEditorOnCancel() = 0;
};

class ImageEditorController : public engine::Layer, public qvServices::CCGestureListener {
public:
    static constexpr float kMinScale = 1.0f;
    static constexpr float kMaxScale = 2.3f;
    static constexpr float kBarLine = 0.107f; // of the window height
    static constexpr float kFadeSeconds = 0.5f;

    // Autoreleased; null when init fails.
    static ImageEditorController* create();
    ~ImageEditorController() override;
    bool init() override;

    // Shows the picture (retained through its sprite) on the running scene
    // and starts taking every touch and the pinch and pan. The observer is
    // not retained; targetSize in points.
    void editImage(ImageEditorObserver* observer, engine::Image* image, const engine::Size& targetSize);
    void doneButtonPressed(engine::Object* sender);
    void backButtonPressed(engine::Object* sender);
    void closeEditor();
    void removeLayer();
    void setListenersAndRegisterWithTouchDispatcher();
    // Forgets the observer: nothing is reported any more.
    void dropObserver() { m_observer = nullptr; }

    // Gestures --------------------------------------------------------------------
    engine::Node* getGestureNode() override;
    engine::Object* getGestureObject() override { return nullptr; }
    void panGestureStarted() override;
    void onPan(unsigned long id, float x, float y, float unusedA, float unusedB) override;
    // Where a zoom may leave the picture: covering the window above the bar
    // line, as a pan keeps it.
    engine::Point calculatePos(engine::Node* node, float x, float y, float& out) override;
    using qvServices::CCGestureListener::calculatePos;

    // Touches: each is taken; the menu sees those it accepted.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::Sprite* getPictureNode() const { return m_picture; }
    engine::Sprite* getBar() const { return m_bar; }
    engine::Menu* getMenu() const { return m_menu; }
    const engine::Size& getTargetSize() const { return m_targetSize; }
    bool isListening() const { return m_listening; }
    // Keeps the picture covering the window above the bar line.
    void clampPicture();

private:
    ImageEditorObserver* m_observer = nullptr;
    engine::Size m_targetSize;
    engine::Sprite* m_picture = nullptr; // child
    engine::Menu* m_menu = nullptr;      // child of the bar
    bool m_menuHasTouch = false;
    engine::Point m_panStart;
    engine::Sprite* m_bar = nullptr; // child
    bool m_listening = false;
    bool m_closing = false;
};
