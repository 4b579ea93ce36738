// The painting screen: loads "PaintSceneView.ccbi", turns touches into
// bucket fills and brush strokes on the process-wide paint engine, runs the
// menu bar's buttons and the colour markers, opens the pickers, the colour
// ring and the image editor, shakes to paint with the fireworks colour,
// saves the picture and plays the small effects that follow painting.
// Created by the native-layer factory's "pintaluma" loader, which hands the
// view to its host; the view retains the controller, the controller points
// at the view. Window points, y up. GL thread.
#pragma once

#include "framework/ccb/CcbObject.h"
#include "framework/menus/NQSlideMenuProtocol.h"
#include "paint/editor/ImageEditorController.h"
#include "paint/pickers/ModalMenuBase.h"
#include "paint/ring/PallateColorSelectionViewController.h"
#include "shell/gestures/CCGestureListener.h"
#include "shell/imagepicker/ImagePickerController.h"

#include <engine/Accelerometer.h>
#include <engine/Color.h>
#include <engine/Object.h>

#include <vector>

namespace engine {
class Image;
class MenuItem;
class RenderTexture;
class Sprite;
class Touch;
struct TouchEvent;
} // namespace engine
class NQPaintEngine;
class PaintSceneView;
class ShakeToPaintController;

class PaintSceneViewController : public engine::Object,
                                 public CcbObject,
                                 public NQSlideMenuProtocol,
                                 public ModalMenuDelegate,
                                 public PalatteViewControllerDelegate,
                                 public qvServices::CCGestureListener,
                                 public IImagePickerObserver,
                                 public ImageEditorObserver {
public:
    static constexpr float kBarLowerDelay = 7.0f;
    static constexpr float kFillDelay = 1.93f;
    static constexpr float kParticlesDelay = 1.7f;
    static constexpr const char* kLastImage = "lastImage.png";

    // Autoreleased; null (logged) when the layout cannot be read or the
    // paint model refused its configuration.
    static PaintSceneViewController* create();
    ~PaintSceneViewController() override;
    bool init();

    // Parts -------------------------------------------------------------------------
    virtual engine::Sprite* getBrushStick() const { return m_brushStick; }
    virtual void setBrushStick(engine::Sprite* stick);
    virtual PaintSceneView* getView() const { return m_view; }
    virtual void setView(PaintSceneView* view) { m_view = view; }
    virtual ModalMenuBase* getCurrentOpenBaseModal() const { return m_openModal; }
    virtual void setCurrentOpenBaseModal(ModalMenuBase* modal);
    virtual PallateColorSelectionViewController* getCurrentOpenPallate() const { return m_openPallate; }
    virtual void setCurrentOpenPallate(PallateColorSelectionViewController* pallate);
    virtual ShakeToPaintController* getShakeToPaintController() const { return m_shake; }
    virtual void setShakeToPaintController(ShakeToPaintController* controller);
    virtual bool getNeedsPainting() const { return m_needsPainting; }
    virtual void setNeedsPainting(bool needs) { m_needsPainting = needs; }

    // The colour markers' menu --------------------------------------------------------
    void informItemDeactivated(engine::Node* sprite, NQSlideMenu* menu) override;
    void informItemActivated(engine::Node* sprite, NQSlideMenu* menu) override;

    // The pickers ---------------------------------------------------------------------
    engine::Node* viewToDisplayOn() override;
    engine::Node* viewToMoveUp() override;
    int zOrderInsideView() override { return 0; }
    void closedModal(ModalMenuBase* modal) override;
    void putParticlesOnParticlesMenu() override {}
    void removeParticlesFromParticlesMenu() override {}
    void showParticlesMenu(bool) override {}
    void startImageCapture(int source) override;

    // The colour ring -----------------------------------------------------------------
    engine::Node* layerToDisplayOn() override;
    void colorSelectionCancelled() override;
    void viewClosedWithSelectedColor(const engine::Color3B& rgb) override;

    // Gestures, pictures, the editor ----------------------------------------------------
    engine::Node* getGestureNode() override;
    void imagePickerOnSuccessfulPick(engine::Image* image, const ImagePickerManipulationState& state) override;
    void imagePickerOnPickingCancelled() override {}
    void ImageEditorOnSuccess(engine::Image* image) override;
    void ImageEditorOnCancel() override;

    // From the view -----------------------------------------------------------------
    void viewDidLoad();
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event);
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event);
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event);
    void ccTouchesCanceled(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event);
    void menuMoveButtonPressed();
    void markerPressed(engine::MenuItem* item);
    void didAccelerate(const engine::Acceleration& acceleration);
    // On "paintTextureChangedNotification": the markers for the new texture.
    void textureChanged();

    // The menu bar ----------------------------------------------------------------------
    void raiseMenuWithAnimation();
    void lowerMenuWithDelay(float seconds, bool stopFirst = true);
    void raiseMenuImmediately();
    void hideMenuImmediately();

    // The buttons' handlers ------------------------------------------------------------
    void bucketMenuItemPressed(engine::Object* sender);
    void brushMenuItemPressed(engine::Object* sender);
    void moreBrushesPressed(engine::Object* sender);
    void galleryMenuItemPressed(engine::Object* sender);
    void backgroundsMenuItemPressed(engine::Object* sender);
    void saveMenuItemPressed(engine::Object* sender);
    void trashMenuItemPressed(engine::Object* sender);
    void moreMenuItemPressed(engine::Object*) {}
    void infoItemPressed(engine::Object*) {}

    // The brush for the current mode and colour; null in bucket mode.
    engine::Sprite* brushWithCurrentParameters();
    // Draws what the player sees, less the bar and the flash, into a
    // window-sized render texture and stores it in the gallery; false when
    // storing failed (logged).
    bool takeSnapshot();
    // What the player sees, less the bar and the flash, drawn into a new
    // window-sized render texture (autoreleased); null without a view.
    engine::RenderTexture* snapshot();
    bool isTakingSnapshot() const { return m_takingSnapshot; }
    engine::Sprite* getFlashSprite() const { return m_flash; }
    int getCaptureSource() const { return m_captureSource; }
    // The editor on screen (null when none).
    ImageEditorController* getOpenEditor() const { return m_editor; }

private:
    void showBrushMode();
    void openModal(ModalMenuBase* modal);
    void addParticles(const engine::Point& windowPoint);
    void playPaintingSound();
    void brushStickAway();
    void forgetEditor();
    // A picture for the background: cropped and scaled to the texture's
    // size, stored as "lastImage.png", shown; the open picker closes.
    void useBackgroundPicture(engine::Image* image);
    engine::Size backgroundSize() const;
    NQPaintEngine* currentEngine() const;

    engine::Sprite* m_flash = nullptr; // retained
    engine::Color4B m_touchColor{0, 0, 0, 0};
    bool m_takingSnapshot = false;
    int m_soundCounter = 0;
    engine::Sprite* m_brushStick = nullptr; // retained
    PaintSceneView* m_view = nullptr;
    ModalMenuBase* m_openModal = nullptr;                         // retained
    PallateColorSelectionViewController* m_openPallate = nullptr; // retained
    ShakeToPaintController* m_shake = nullptr;                    // retained
    ImageEditorController* m_editor = nullptr;                    // retained while open
    int m_captureSource = 1;
    bool m_needsPainting = false;
    bool m_observing = false;
};
