// The brush texture picker, opened by the more-brushes button: the
// configured textures in a vertical scrolling list, the current one marked;
// a choice becomes the current texture (the engine takes it and the screen
// rebuilds its colour markers) and the picker slides away 0.4 s later.
// Window points. GL thread.
#pragma once

#include "paint/pickers/ModalMenuBase.h"

namespace engine {
class Menu;
}
class NQSlideMenu;

class MoreBrushesModalMenuController : public ModalMenuBase {
public:
    static constexpr const char* kSheet = "Pintaluma/more_brushes_modal/brushes_select.plist";
    static constexpr float kCloseDelay = 0.4f;

    // Autoreleased; null when init fails.
    static MoreBrushesModalMenuController* create();
    ~MoreBrushesModalMenuController() override;
    bool init() override;

    // Builds the list again, keeping its scroll offset.
    void updateSlideMenu();
    void selectedBrush(engine::Object* sender);
    void backButtonPressed(engine::Object* sender);

    NQSlideMenu* getTexturesMenu() const { return m_texturesMenu; }
    bool isBusy() const { return m_busy; }

private:
    NQSlideMenu* m_texturesMenu = nullptr; // child of the root
    engine::Menu* m_closeMenu = nullptr;   // child of the root
    bool m_busy = false;
};
