// The colouring-page picker, opened by the gallery button: the page
// categories, then the pages of one category (thumbnails from its
// "_reduced" sheet); a page goes on the paint engine (which clears the
// painting), "clear" leaves free painting on an empty canvas, "bg_colors"
// sets the engine's background colour. Window points. GL thread.
#pragma once

#include "paint/pickers/ModalMenuBase.h"

namespace engine {
class Menu;
}
class NQSlideMenu;

class DrawingSelectionModalViewController : public ModalMenuBase {
public:
    static constexpr float kSwitchSeconds = 0.5f;

    // Built with new and init; the opener releases it after displaying it.
    DrawingSelectionModalViewController() = default;
    ~DrawingSelectionModalViewController() override;
    bool init() override;

    void categorySelected(engine::Object* sender);
    void paintingSelected(engine::Object* sender);
    void backButtonPressed(engine::Object* sender);

    NQSlideMenu* getCategoriesMenu() const { return m_categoriesMenu; }
    // Null while the categories show.
    NQSlideMenu* getPagesMenu() const { return m_pagesMenu; }
    bool isBusy() const { return m_busy; }
    int getSelectedCategory() const { return m_category; }

private:
    NQSlideMenu* makeMenu() const;
    void buildCategoriesMenu();
    void buildPagesMenu(int category);
    void buildCloseButton();

    NQSlideMenu* m_pagesMenu = nullptr;      // child of the root
    NQSlideMenu* m_categoriesMenu = nullptr; // child of the root
    bool m_busy = false;
    int m_category = -1;
    engine::Menu* m_closeMenu = nullptr; // retained
};
