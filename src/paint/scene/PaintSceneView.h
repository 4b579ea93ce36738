// The painting screen's root layer, read from "PaintSceneView.ccbi": the
// place the paint engine is shown on, the menu bar at the bottom (a row of
// buttons and a row of colour markers, slid down and up by an arrow) and
// the place holders the pickers and the colour ring open on. It owns its
// controller, keeps painting touches apart from touches on the bar and
// forwards both. Positions in the view's points (the window's; y up). GL
// thread.
#pragma once

#include "framework/ccb/CcbNode.h"
#include "framework/menus/NQSlideMenuProtocol.h"

#include <engine/Accelerometer.h>
#include <engine/Color.h>
#include <engine/ColorLayer.h>
#include <engine/Point.h>

#include <string>

namespace engine {
class Array;
class MenuItem;
class MenuItemImage;
class Sprite;
} // namespace engine
class NQSlideMenu;
class PaintSceneViewController;

class PaintSceneView : public engine::ColorLayer, public NQSlideMenuProtocol, public CcbLayer<PaintSceneView> {
public:
    static constexpr const char* kLayoutFile = "PaintSceneView.ccbi";
    static constexpr int kMarkersTouchPriority = 1999;

    // Autoreleased; null when init fails.
    static PaintSceneView* create();
    PaintSceneView();
    ~PaintSceneView() override;
    bool init() override;

    // Outlets (set by the layout read; never null once the controller
    // accepted the read) ------------------------------------------------------
    virtual engine::MenuItemImage* getSaveMenuItem() const { return m_saveMenuItem; }
    virtual engine::Node* getButtonsMenuPlaceHolder() const { return m_buttonsMenuPlaceHolder; }
    virtual engine::MenuItemImage* getMoreAppsButton() const { return m_moreAppsButton; }
    virtual engine::MenuItemImage* getBrushMenuItem() const { return m_brushMenuItem; }
    virtual engine::MenuItemImage* getBucketMenuItem() const { return m_bucketMenuItem; }
    virtual engine::Node* getMenusNode() const { return m_menusNode; }
    virtual engine::Node* getButtonsMenuNode() const { return m_buttonsMenuNode; }
    virtual engine::Node* getMarkersMenuNode() const { return m_markersMenuNode; }
    virtual engine::Sprite* getMenuMoveButton() const { return m_menuMoveButton; }
    virtual engine::Node* getPaintEnginePaintArea() const { return m_paintEnginePaintArea; }
    virtual engine::Node* getPallatePlaceHolder() const { return m_pallatePlaceHolder; }
    virtual engine::Node* getModalPlaceHolder() const { return m_modalPlaceHolder; }
    // Menus and state ------------------------------------------------------------
    virtual void setMarkersSlideMenu(NQSlideMenu* menu);
    virtual NQSlideMenu* getButtonsSlideMenu() const { return m_buttonsSlideMenu; }
    virtual void setButtonsSlideMenu(NQSlideMenu* menu);
    virtual PaintSceneViewController* getViewController() const { return m_controller; }
    // Retains the new controller, releases the old one.
    virtual void setViewController(PaintSceneViewController* controller);
    virtual NQSlideMenu* getMarkersSlideMenu() const { return m_markersSlideMenu; }
    virtual engine::Node* getParticlesMenuNode() const { return m_particlesMenuNode; }
    virtual void setParticlesMenuNode(engine::Node* node) { m_particlesMenuNode = node; }
    // The tinted bottom sprite of the "color_brush" marker; null when there
    // is none.
    virtual engine::Sprite* getCustomBrushColorLayer() const { return m_customBrushColorLayer; }
    virtual void setCustomBrushColorLayer(engine::Sprite* layer);

    // Whether point (the view's points) lies above the bar's top line: the
    // move button's y plus the menus node's y.
    bool isTouchAboveMenus(const engine::Point& point) const;
    // Rebuilds the colour markers: one item per colour descriptor, tagged
    // with its index, drawn with topOverlay over bottomOverlay tinted in the
    // colour, or with the colour's own sprites.
    void updateMarkerSlideMenuWithMarkerOverlay(engine::Array* colors, const std::string& topOverlay,
                                                const std::string& bottomOverlay);
    // The bucket and brush buttons' images for mode and the previous mode.
    void setCurrentBrushOnView(int mode, int previousMode);
    void setCustomBrushColor(const engine::Color3B& color);
    // Builds the buttons menu from the place holder's children.
    void createMenus();
    void createButtonsMenu();
    void showMoreAppsButton();

    // The engine's events ----------------------------------------------------------
    void onEnter() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) override;
    void onAcceleration(const engine::Acceleration& acceleration) override;
    // Any touch on the buttons menu raises the bar.
    void informTouch(NQSlideMenu* menu) override;

    // Whether the current touch began on the bar.
    bool isBlocked() const { return m_blocked; }

private:
    void markerPressed(engine::Object* sender);

    engine::Node* m_paintEnginePaintArea = nullptr;
    engine::Node* m_menusNode = nullptr;
    engine::Sprite* m_menuMoveButton = nullptr;
    engine::Node* m_markersMenuNode = nullptr;
    engine::Node* m_buttonsMenuNode = nullptr;
    engine::Node* m_buttonsMenuPlaceHolder = nullptr;
    engine::MenuItemImage* m_bucketMenuItem = nullptr;
    engine::MenuItemImage* m_brushMenuItem = nullptr;
    engine::MenuItemImage* m_saveMenuItem = nullptr;
    engine::MenuItemImage* m_moreAppsButton = nullptr; // retained once the menus are built
    engine::Node* m_pallatePlaceHolder = nullptr;
    engine::Node* m_modalPlaceHolder = nullptr;

    NQSlideMenu* m_markersSlideMenu = nullptr;         // retained
    NQSlideMenu* m_buttonsSlideMenu = nullptr;         // retained
    engine::Node* m_particlesMenuNode = nullptr;       // never set by the screen
    engine::Sprite* m_customBrushColorLayer = nullptr; // retained
    PaintSceneViewController* m_controller = nullptr;  // retained
    bool m_moreAppsRetained = false;
    bool m_blocked = false;
};
