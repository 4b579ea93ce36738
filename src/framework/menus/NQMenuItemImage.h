// An image menu item for screens built in code. While pressed it darkens
// itself and its children, it passes its opacity on to its children, it pops
// up (shrinks to nothing, waits, grows back) when its name followed by
// ".popMenuItem" is posted on the system's notification centre, and it can
// take another node as an overlay that stays where it was on screen.
//
// Press colouring: a press darkens 0.1 s after the selection (a press let go
// sooner never darkens); an activation darkens at once and restores 0.1 s
// later. Darkening multiplies red, green and blue of each coloured child
// (and of the children of a child menu item) by 0.66, truncated; restoring
// puts back the exact colours saved when darkening, so repeated presses
// never drift. TrueType labels keep their colour. GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Color.h>
#include <engine/MenuItemImage.h>

#include <string>
#include <vector>

class NQMenuItemImage : public engine::MenuItemImage {
public:
    // The three images by file name (selected and disabled may be empty);
    // the callback gets the item when it is activated. Autoreleased, or null
    // (with the engine's log line) when an image cannot be loaded.
    static NQMenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                   const std::string& disabledImage, engine::Object* target, Callback selector,
                                   const std::string& name);
    ~NQMenuItemImage() override;

    const std::string& getName() const { return m_name; }
    // True while the children are darkened.
    bool isDarkened() const { return m_darkened; }

    // The engine's, then the same opacity for every child.
    void setOpacity(std::uint8_t opacity) override;
    // The engine's activation (the callback), then dark at once and restored
    // 0.1 s later.
    void activate() override;
    // Cancels a pending restore; when not yet selected: the selected image,
    // and dark 0.1 s later if still selected.
    void selected() override;
    // Cancels the pending darkening; when selected: the normal image and the
    // colours restored.
    void unselected() override;

    // Scale to 0 at once, wait 1.2 s, grow back to the scale it had before
    // the first pop over 0.7 s (eased back out). A pop during a pop starts
    // over and still grows back to that scale.
    void popUp();

    // Makes node a child of this item (z order 1) without moving it on
    // screen: its position and scale are converted from its parent's space
    // into the item's, its opacity becomes 255. Both must share a parent
    // space. Null is ignored; nothing changes (with a log line) while the
    // item's scale is 0 on an axis.
    void addOverlay(engine::Node* node);

    // Darkens (dark) or restores every child, and the children of a child
    // menu item; nothing when already in that state.
    void setObjectColorDeep(bool dark);
    // Darkens one object, saving its colour, or restores the saved colour;
    // TrueType labels and null are left alone, as is restoring an object
    // that was never darkened.
    void setObjectColor(engine::Node* object, bool dark);
    // The delayed steps: dark when still selected; restore.
    void setSelectedColor(float dt);
    void unsetActivatedColor(float dt);

    static constexpr float kColorFactor = 0.66f;
    static constexpr float kColorDelay = 0.1f; // seconds
    static constexpr int kPopUpActionTag = 0x5051;

protected:
    explicit NQMenuItemImage(std::string name);

private:
    struct SavedColor {
        engine::Object::Id objectId; // checked before use: the child may be gone
        engine::Color3B color;
    };

    bool m_darkened = false;
    float m_colorFactor = kColorFactor;
    std::string m_name;
    std::vector<SavedColor> m_savedColors; // the colours before darkening
    float m_restScaleX = 1.0f;             // the scale a pop grows back to
    float m_restScaleY = 1.0f;
    NQS::NotificationRegistration m_popRegistration;
};
