// The badges (overlays) of the pet screens' tool, category and room buttons:
// the level needed to unlock the item, a coin price tag, the number left in
// stock and a badge for what is new. The helper computes which badges apply
// from the pet model and shows or hides them with a short animation; it is
// the one place that computes them (the pet screen's refresh, the tool
// slider's "RequestUpdateOverlay" and the tutorials all come here).
//
// In a layout, the button is the first of a node and its ancestors with the
// custom property "toolButtonId"; its overlays are nodes beneath it whose
// string property "overlayId" names them:
//
// | overlayId  | content                                                     |
// |------------|-------------------------------------------------------------|
// | "level"    | a bitmap-font label with tag 1 somewhere beneath it         |
// | "currency" | the price tag                                               |
// | "quantity" | a bitmap-font label with tag 1 as its direct child          |
// | "isNew"    | the new badge                                               |
// | "lock"     | a lock drawn by the layout; always hidden by an update      |
//
// The show and hide animation takes 1.5 s and runs as the overlay's action
// with tag 777; a new request stops a running one, puts back the scale the
// overlay had when that run began and then applies the new request, so the
// newest request always wins. GL thread.
#pragma once

#include <string>

namespace engine {
class Node;
}
class GameCharacterInterface;
class MoplinInAppHelper;

class MoplinToolOverlayHelper {
public:
    // What the id passed with it names. The underlying type is fixed so that
    // any number a screen passes is a value of the type; one outside the
    // list names nothing (required level 0).
    enum OverlayMaskType : int {
        kOverlayTypeTool = 0,     // a tool id
        kOverlayTypeCategory = 1, // a tool category
        kOverlayTypeLocation = 2, // a room
    };
    // The bits of an overlay mask.
    enum OverlayMaskBit {
        kOverlayBase = 0x01,        // the button has an overlay (node masks only)
        kOverlayLevelLocked = 0x04, // the pet's level is below the required level
        kOverlayCurrency = 0x08,    // no stock left: bought with coins
        kOverlayQuantity = 0x10,    // stock left
        kOverlayNew = 0x20,         // unlocked at exactly the current level and worth pointing out
    };
    // The tag of the running show or hide.
    static constexpr int kVisibilityActionTag = 777;

    // The store helper is kept for the screens that pass it; nothing here
    // uses it (it may be null, or not built yet).
    MoplinToolOverlayHelper(GameCharacterInterface& model, MoplinInAppHelper* inAppHelper);

    // ---- Masks ----------------------------------------------------------------------------
    // From the model alone: quantity or currency, level locked, new.
    int getOverlayMask(const std::string& id, OverlayMaskType type) const;
    // Restricted to the overlays the button has; each present overlay adds
    // the base bit.
    int getOverlayMask(engine::Node* button, const std::string& id, OverlayMaskType type) const;
    // The level from which the item is unlocked; 0 for an unknown type.
    int getRequiredLevel(const std::string& id, OverlayMaskType type) const;
    // Whether the item is unlocked at exactly the current level and worth
    // pointing out (rooms never are).
    bool isNew(const std::string& id, OverlayMaskType type) const;

    // ---- Showing --------------------------------------------------------------------------
    // Shows or hides every overlay of the button and writes the level and
    // stock labels; a level-locked room posts "<id>.levelLocked". True when
    // the button has any overlay.
    bool updateOverlays(engine::Node* button, const std::string& id, OverlayMaskType type);
    // The overlay overlayId of the button node belongs to (see the file
    // comment); null for none, a null node or a screen's root layer.
    static engine::Node* getOverlay(engine::Node* node, const std::string& overlayId);
    // Show: scale 0 and visible at once, then after 1 s back to its scale in
    // 0.5 s. Hide: after 1 s to scale 0 in 0.5 s, then invisible at its
    // scale. Nothing for a null overlay or one that already shows as asked.
    static void overlaySetVisible(engine::Node* overlay, bool visible);

    GameCharacterInterface& getModel() const { return m_model; }
    MoplinInAppHelper* getInAppHelper() const { return m_inAppHelper; }

private:
    // The button's five overlays, each as getOverlay finds it.
    struct Overlays {
        engine::Node* level = nullptr;
        engine::Node* currency = nullptr;
        engine::Node* quantity = nullptr;
        engine::Node* isNew = nullptr;
        engine::Node* lock = nullptr;
    };
    // Walks of subtrees in preorder that keep the first node of each overlay.
    struct OverlaySearch {
        Overlays found;
        int missing = 5;
        bool done() const { return missing == 0; }
        void walk(engine::Node* node);
    };
    static Overlays findOverlays(engine::Node* button);
    int maskOf(const Overlays& overlays, const std::string& id, OverlayMaskType type) const;

    GameCharacterInterface& m_model;
    MoplinInAppHelper* m_inAppHelper; // not owned, not used
};
