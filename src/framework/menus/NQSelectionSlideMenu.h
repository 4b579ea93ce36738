// A horizontal sliding menu that comes to rest with an item exactly at its
// centre (clicking its scroll sound as it lands) and shows the items near
// the centre larger: 1.1 times their own scale at the centre, down to 0.9
// from half the width away.
//
// Snap targets: every item (snap step 0) or every n-th child. Space and units
// as NQSlideMenu. GL thread.
#pragma once

#include "framework/menus/NQSlideMenu.h"

class NQSelectionSlideMenu : public NQSlideMenu {
public:
    // An empty row whose cell is (itemWidth, content height / rows): rows
    // of items stacked across. Null, with a log line, for fewer than 1 row.
    static NQSelectionSlideMenu* menuWithItemsIndent(float itemWidth, int rows, const engine::Size& contentSize,
                                                     bool cyclic);
    // One row, cyclic.
    static NQSelectionSlideMenu* menuWithItemsIndent(float itemWidth, const engine::Size& contentSize);

    // Remembers the child's scale as the one every item is sized from.
    void addChild(engine::Node* child, int zOrder, int tag) override;
    using NQSlideMenu::addChild;

    void arrangeItemsInternally() override;
    void handleSpeedTick() override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;

    // t: the item's distance from the centre in half widths (0 = centre);
    // its scale becomes (1.1 - 0.2 * min(t, 1)) times the base scale.
    void setScaleForItem(engine::Node* item, float t);

    // 0: every item is a snap target; n: only every n-th child (0, n, 2n...).
    int getSnapStep() const { return m_snapStep; }
    void setSnapStep(int step) { m_snapStep = step < 0 ? 0 : step; }
    const engine::Size& getBaseItemScale() const { return m_baseItemScale; }

    static constexpr float kScaleVariation = 0.1f;
    static constexpr float kSnapSpeed = 5.0f; // points per frame

protected:
    NQSelectionSlideMenu() = default;

private:
    // Half the content width, fixed on first use.
    float centre();

    engine::Size m_baseItemScale{1.0f, 1.0f}; // scale x and y of the last child added
    float m_scaleVariation = kScaleVariation;
    float m_centre = -1.0f; // -1: not yet computed
    int m_snapStep = 0;
    float m_snapSpeed = kSnapSpeed;
};
