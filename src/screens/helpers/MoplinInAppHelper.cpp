/*
 * Runs the coin store from dialog to credited coins. Opening the dialog fills its labels and
 * remembers which button opened it; a pressed button then closes the dialog, reopens it or starts
 * a purchase. A purchase records its pack and location in shared state before billing is asked,
 * and billing's answer arrives later as a notification that reads that state, announces the result
 * and clears it. Until it is cleared, a second purchase is refused. Results leave through the
 * screen, as notifications, analytics events and added coins.
 */
#include "screens/helpers/MoplinInAppHelper.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/utils/HelperUtils.h"
#include "framework/sprites/NQSprite.h"
#include "framework/sublayers/NQSubLayer.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/InAppPurchaseService.h"
#include "screens/base/MoplinViewControllerInterface.h"

#include <engine/Dictionary.h>
#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>
#include <engine/Layer.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>
#include <functional>

namespace {

engine::CCBDynamicProperties* propertiesOf(engine::Node* node) {
    // A null node also gives null here, so callers may pass an opener or button without checking
    // it first.
    return dynamic_cast<engine::CCBDynamicProperties*>(node);
}

// A missing node, property or value all come back as an empty string, so callers need only one
// test for "not set".
std::string textProperty(engine::Node* node, const std::string& name) {
    engine::CCBDynamicProperties* props = propertiesOf(node);
    if (props == nullptr || !props->hasProperty(name)) return {};
    engine::String* value = props->getCCStringProperty(name);
    return value != nullptr ? value->text() : std::string();
}

// Every descendant of root (root excluded), depth first in child order.
void forEachDescendant(engine::Node* root, const std::function<void(engine::Node*)>& visit) {
    // A null root visits nothing, which makes the label searches below return null for a null
    // layer.
    if (root == nullptr) return;
    // A copy: a visit may not change the tree, but the list is cheap to copy.
    const std::vector<engine::Node*> children = root->getChildren();
    for (engine::Node* child : children) {
        // The node is visited before its own children, so a search that keeps its first hit
        // prefers the outer node.
        visit(child);
        forEachDescendant(child, visit);
    }
}

// Finds the first descendant that has both the tag and the label type. A node with the right tag
// but another type leaves found null, so the search goes on past it. The walk itself does not stop
// at a hit; the null test keeps later matches from replacing the first.
template <class Label> Label* findLabel(engine::Node* root, int tag) {
    Label* found = nullptr;
    forEachDescendant(root, [&](engine::Node* node) {
        if (found == nullptr && node->getTag() == tag) found = dynamic_cast<Label*>(node);
    });
    return found;
}

} // namespace

MoplinInAppHelper::MoplinInAppHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model)
    : m_screen(screen), m_model(model) {
    NQS::NotificationCenter& center = NQS::NotificationCenter::m_sharedInstance;
    // The callbacks capture this, so their registrations are kept in a member and last as long as
    // the helper does.
    m_registrations.push_back(
        center.observe("2034", this, [this](const std::string&, const NQS::NotificationData& data) {
            engine::Dictionary* payload = data.dictionary;
            // Only the exact text "yes" marks a refresh. A notification without a dictionary, or
            // without this key, goes on as a purchase answer.
            if (payload != nullptr && payload->valueForKey("configurationUpdate") != nullptr &&
                payload->valueForKey("configurationUpdate")->text() == "yes") {
                return; // the configuration's refresh, no purchase
            }
            inAppPurchaseCompleted();
        }));
    m_registrations.push_back(center.observe(
        "2033", this, [this](const std::string&, const NQS::NotificationData&) { inAppPurchaseCancelled(); }));
    m_registrations.push_back(center.observe(
        "2032", this, [this](const std::string&, const NQS::NotificationData&) { inAppPurchaseFailed(); }));
}

MoplinInAppHelper::~MoplinInAppHelper() = default;

engine::Layer* MoplinInAppHelper::getStoreDialog() const {
    // The dialog is kept as an object id and looked up at each call, so the helper holds no
    // pointer that could outlive the layer. Id 0 skips the lookup.
    return m_storeDialog != 0 ? dynamic_cast<engine::Layer*>(engine::Object::find(m_storeDialog)) : nullptr;
}

void MoplinInAppHelper::launchInAppDialog(engine::Node* opener) {
    engine::Layer* dialog = m_screen.loadDialogLayer(kStoreDialog);
    // A failed load stores 0, so an earlier dialog's id does not linger. The opener, the analytics
    // event and the popup context below are still handled in that case.
    m_storeDialog = dialog != nullptr ? dialog->objectId() : 0;
    if (dialog != nullptr) {
        addPriceLabelsToInAppDialog(dialog);
        updatecurrencyLabel(dialog);
    } else {
        qvLog(QvLogLevel::Error, "QV", "MoplinInAppHelper: the store dialog %s could not be loaded", kStoreDialog);
    }
    // Kept beyond this call: the completion event reports it as "Button_ID", long after the opener
    // may be gone.
    m_buttonId = textProperty(opener, "uniqueId");
    if (m_buttonId.empty()) m_buttonId = textProperty(opener, "toolId");

    engine::Dictionary* opened = engine::Dictionary::create();
    opened->setObject(engine::String::create("InApp_Dialog_Opened"), "eventName");
    opened->setObject(engine::String::create(m_buttonId), "Tool_ID");
    m_screen.postNotification("logAnalyticsEvent", opened);
    engine::Dictionary* context = engine::Dictionary::create();
    context->setObject(engine::String::create("InApp Store"), "context");
    m_screen.postNotification("setAppPopupContext", context);
}

// Works in two passes. The first sets the texts and measures the widest price at its current
// scale; the second shrinks all prices by one common factor, so they stay the same size relative
// to each other. Scaling inside the first pass would use a width that a later pack might exceed.
void MoplinInAppHelper::addPriceLabelsToInAppDialog(engine::Node* layer) {
    std::vector<engine::LabelTTF*> prices;
    float widest = 0;
    float parentWidth = 0;
    forEachDescendant(layer, [&](engine::Node* node) {
        if (dynamic_cast<NQPressableSprite*>(node) == nullptr) return;
        const std::string productId = textProperty(node, "productId");
        if (productId.empty()) return;
        if (auto* price = findLabel<engine::LabelTTF>(node, 1)) {
            // Billing knows the pack by its prefixed id, while the model's coin value below is
            // looked up by the bare one.
            price->setString(
                NQS::InAppPurchaseService::instance()->getProductPriceAndCurrencyString(kProductPrefix + productId));
            // The parent of the first price label found sets the width limit for all of them.
            if (prices.empty() && price->getParent() != nullptr)
                parentWidth = price->getParent()->getContentSize().width;
            widest = std::max(widest, price->getContentSize().width * price->getScaleX());
            prices.push_back(price);
        }
        if (auto* coins = findLabel<engine::LabelBMFont>(node, 2))
            coins->setString(HelperUtils::intToStr(m_model.getInAppCurrencyValue(productId), "0"));
    });
    if (widest > kPriceWidthShare * parentWidth && widest > 0) {
        // With a parent 100 wide the limit is 80. If the widest price measures 160, the factor is
        // 0.5, and a label at scale 0.8 goes to 0.4. Prices that already fit are left at their
        // scale.
        const float factor = kPriceWidthShare * parentWidth / widest;
        for (engine::LabelTTF* price : prices) {
            price->setScaleX(price->getScaleX() * factor);
            price->setScaleY(price->getScaleY() * factor);
        }
    }
}

void MoplinInAppHelper::updatecurrencyLabel(engine::Node* layer) {
    if (auto* coins = findLabel<engine::LabelBMFont>(layer, 55))
        coins->setString(std::to_string(m_model.getCurrencyAmount()));
}

void MoplinInAppHelper::InAppButtonPressed(engine::Node* button, const std::string& location) {
    engine::CCBDynamicProperties* props = propertiesOf(button);
    if (!(props && props->hasProperty("action")))
        ::qv_assert(__FILE__, __LINE__, "props && props->hasProperty(\"action\")");
    NQSubLayer* parentSubLayer = nullptr;
    // The search starts at the button itself and stops at the nearest enclosing sublayer, whose
    // "dialogId" names the dialog in the events.
    for (engine::Node* node = button; node != nullptr && parentSubLayer == nullptr; node = node->getParent())
        parentSubLayer = dynamic_cast<NQSubLayer*>(node);
    if (!(parentSubLayer && parentSubLayer->hasProperty("dialogId")))
        ::qv_assert(__FILE__, __LINE__, "parentSubLayer && parentSubLayer->hasProperty(\"dialogId\")");

    const std::string action = textProperty(button, "action");
    const std::string dialogId = textProperty(parentSubLayer, "dialogId");
    std::string clicked = action;
    if (action == "purchase") {
        if (!props->hasProperty("productId"))
            ::qv_assert(__FILE__, __LINE__, "props && props->hasProperty(\"productId\")");
        const std::string productId = textProperty(button, "productId");
        // A refused press returns here, so the dialog stays open and no click event is logged.
        if (!m_productId.empty()) {
            // Replacing it would credit the wrong pack when billing answers.
            qvLog(QvLogLevel::Error, "QV", "MoplinInAppHelper: %s refused, the purchase of %s is pending",
                  productId.c_str(), m_productId.c_str());
            return;
        }
        // Pack and location are stored before billing is asked, so an answer arriving during the
        // call already finds them.
        m_productId = productId;
        m_location = location;
        clicked += " " + productId;
        const bool asked = NQS::InAppPurchaseService::instance()->purchase(location, kProductPrefix + productId);
        m_screen.setClosingDialog(parentSubLayer);
        if (!asked) {
            // No answer will ever come: end the purchase here.
            qvLog(QvLogLevel::Error, "QV", "MoplinInAppHelper: billing could not be asked for %s", productId.c_str());
            // Takes the same path as billing's own failure, which frees the helper for the next
            // purchase. The click is still logged below, because clicked has its own copy of the
            // product id.
            inAppPurchaseFailed();
        }
    } else if (action == "store") {
        // Closing comes first because it resets m_storeDialog; after the launch it would wipe the
        // new dialog's id.
        closeInAppDialog(parentSubLayer, dialogId);
        launchInAppDialog(button);
    } else if (action == "goPlay") {
        closeInAppDialog(parentSubLayer, dialogId);
        m_screen.goToPlayGround();
        return;
    } else if (action == "block") {
        return;
    } else {
        qvLog(QvLogLevel::Error, "QV", "Unknown InApp button action: %s", action.c_str());
        return;
    }
    engine::Dictionary* event = engine::Dictionary::create();
    event->setObject(engine::String::create("InApp_Button_Clicked"), "eventName");
    // The dialog is part of the key. For dialog "store" and pack "small", the key is "store
    // Button_Clicked" and the value "purchase small".
    event->setObject(engine::String::create(clicked), dialogId + " Button_Clicked");
    m_screen.postNotification("logAnalyticsEvent", event);
}

void MoplinInAppHelper::closeInAppDialog(NQSubLayer* dialog, const std::string& dialogId) {
    // The payload carries the pending pack and location, or empty strings when no purchase is
    // pending.
    postOwn(dialogId + ".close");
    m_screen.setClosingDialog(dialog);
    m_storeDialog = 0;
}

void MoplinInAppHelper::inAppPurchaseCompleted() {
    // With nothing pending there is no pack to credit. This also makes a repeated completion
    // harmless, since the first one cleared the id.
    if (m_productId.empty()) return;
    postOwn("inAppPurchaseCompleted");
    // A pack the model does not know adds no coins, but its purchase is still logged and ended.
    if (m_model.isInAppCurrencyProductExist(m_productId))
        m_screen.increaseCurrency(m_model.getInAppCurrencyValue(m_productId));
    engine::Dictionary* event = engine::Dictionary::create();
    event->setObject(engine::String::create("In_App_Purchase_Completed"), "eventName");
    event->setObject(engine::String::create(m_location), "Location_Name");
    event->setObject(engine::String::create(m_buttonId), "Button_ID");
    event->setObject(engine::String::create(std::to_string(m_model.getCurrentLevel())), "Level_Number");
    event->setObject(engine::String::create(m_productId), "Product_ID");
    m_screen.postNotification("logAnalyticsEvent", event);
    // Must come last: the announcement, the credit and the event above all read the pending pack
    // or location.
    clearPurchase();
}

void MoplinInAppHelper::inAppPurchaseCancelled() {
    postOwn("inAppPurchaseCancelled");
    clearPurchase();
}

void MoplinInAppHelper::inAppPurchaseFailed() {
    postOwn("inAppPurchaseFailed");
    clearPurchase();
}

void MoplinInAppHelper::postOwn(const std::string& name) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(m_productId), "productId");
    payload->setObject(engine::String::create(m_location), "location");
    m_screen.postNotification(name, payload);
}

void MoplinInAppHelper::clearPurchase() {
    // An empty product id is what lets the next purchase through. The opener's id stays, as it
    // belongs to the dialog and not to the purchase.
    m_productId.clear();
    m_location.clear();
}
