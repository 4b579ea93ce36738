// The coin store of the pet screens and the cover: opens the store dialog,
// fills in each coin pack's price and coins, turns the dialog's buttons into
// purchases and dialog changes, and credits a pack when billing reports it
// completed ("2034"; "2033" cancelled, "2032" failed).
//
// One purchase at a time: a purchase stays pending until billing answers,
// whatever happens to the dialog meanwhile, and its completion credits the
// pending pack. A "2034" marked "configurationUpdate" = "yes" is the
// configuration's refresh, not a purchase, and credits nothing. GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Object.h>

#include <string>
#include <vector>

class GameCharacterInterface;
class MoplinViewControllerInterface;
class NQSubLayer;

namespace engine {
class Dictionary;
class Layer;
class Node;
} // namespace engine

class MoplinInAppHelper {
public:
    static constexpr const char* kStoreDialog = "ccb/CCBs/UI/dialogs/InApp/store.ccbi";
    // The store's product id of a pack is this prefix and the pack's "productId".
    static constexpr const char* kProductPrefix = "inAppProduct_";
    // Price labels share one scale that keeps the widest within this share of
    // its parent's width.
    static constexpr float kPriceWidthShare = 0.8f;

    // Listens to "2034", "2033" and "2032" while it lives.
    MoplinInAppHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model);
    ~MoplinInAppHelper();
    MoplinInAppHelper(const MoplinInAppHelper&) = delete;
    MoplinInAppHelper& operator=(const MoplinInAppHelper&) = delete;

    // Opens the store dialog; opener (may be null) names the button that
    // opened it by its "uniqueId", else "toolId".
    void launchInAppDialog(engine::Node* opener);
    // The store dialog's menu handler; location: the screen's current
    // location ("cover" on the cover).
    void InAppButtonPressed(engine::Node* button, const std::string& location);
    // Fills the price (tag 1, TrueType) and coin (tag 2, bitmap font) labels
    // of every coin-pack button under layer.
    void addPriceLabelsToInAppDialog(engine::Node* layer);
    // The player's coins into the tag-55 bitmap-font label under layer.
    void updatecurrencyLabel(engine::Node* layer);
    void closeInAppDialog(NQSubLayer* dialog, const std::string& dialogId);

    // Billing's answers.
    void inAppPurchaseCompleted();
    void inAppPurchaseCancelled();
    void inAppPurchaseFailed();

    // The pack (without the prefix) whose purchase awaits billing; empty when none.
    const std::string& getPendingProductId() const { return m_productId; }
    // The store dialog this helper opened and has not closed; null otherwise.
    engine::Layer* getStoreDialog() const;

private:
    // Posts name through the screen with "productId" and "location".
    void postOwn(const std::string& name);
    void clearPurchase();

    std::string m_productId;              // empty: no purchase pending
    std::string m_location;               // where the pending purchase was started
    std::string m_buttonId;               // the opener of the last store dialog
    engine::Object::Id m_storeDialog = 0; // 0: none
    MoplinViewControllerInterface& m_screen;
    GameCharacterInterface& m_model;
    std::vector<NQS::NotificationRegistration> m_registrations;
};
