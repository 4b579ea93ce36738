// The background picker, opened by the backgrounds button: the configured
// background colours and, as the configuration allows, the camera, the
// gallery and the last picture used. A colour becomes the paint engine's
// background colour (dropping any picture); a picture its background image.
// Window points. GL thread.
#pragma once

#include "paint/pickers/ModalMenuBase.h"

namespace engine {
class Menu;
class MenuItem;
} // namespace engine
class NQPrioritizedMenu;
class NQSlideMenu;

class BackgroundSelectionModalViewController : public ModalMenuBase {
public:
    static constexpr const char* kPictureBackground =
        "Pintaluma/drawing_selection_screen/selection_page_bg_camera_menu.jpg";
    static constexpr float kLastImageWidth = 180, kLastImageHeight = 178;

    // Autoreleased; null when init fails.
    static BackgroundSelectionModalViewController* create();
    ~BackgroundSelectionModalViewController() override;
    bool init() override;
    std::string getBackground() override;

    void itemSelected(engine::Object* sender);
    void cameraButtonPressed(engine::Object* sender);
    void galleryButtonPressed(engine::Object* sender);
    void lastImageButtonPressed(engine::Object* sender);
    void backButtonPressed(engine::Object* sender);

    NQSlideMenu* getColorsMenu() const { return m_colorsMenu; }
    // Null without picture sources.
    NQPrioritizedMenu* getPictureButtonsMenu() const { return m_pictureButtons; }
    engine::MenuItem* getCameraButton() const { return m_camera; }
    engine::MenuItem* getGalleryButton() const { return m_gallery; }
    engine::MenuItem* getLastImageButton() const { return m_lastImage; }

private:
    void buildColorsMenu();
    void buildPictureButtons();

    NQSlideMenu* m_colorsMenu = nullptr;           // child of the root
    engine::Menu* m_closeMenu = nullptr;           // retained
    NQPrioritizedMenu* m_pictureButtons = nullptr; // child of the root
    engine::MenuItem* m_camera = nullptr;
    engine::MenuItem* m_gallery = nullptr;
    engine::MenuItem* m_lastImage = nullptr;
};
