// The kitchen market: entered from the kitchen's buttons or the slider's
// empty place once the playground tutorial is done, left always to the
// kitchen; its grid of food by category; the kitchen's go-to-market signs
// while slider places are empty; the plant target while the plant stands.
#include "framework/view/NQLayer.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/edition2/MoplinTovikViewController.h"

#include <engine/Node.h>

#include <utility>

using petscreen::textProperty;

void MoplinTovikViewController::onEnterMarket() {
    if (!isPlaygroundTutorialCompleted()) return;
    after("onEnterMarketDelayed", &MoplinTovikViewController::onEnterMarketDelayed, kEnterMarketDelay);
}

void MoplinTovikViewController::onEnterMarketDelayed() { moveToLocation(kMarketLocation, false, false, false); }

void MoplinTovikViewController::onLeaveMarket() {
    stopHelpAnimation();
    moveToLocation("kitchen", false, false, false);
}

void MoplinTovikViewController::initKitchenMarket() {
    engine::Node* veg = m_background != nullptr
                            ? NQLayer::getChildByProperty(m_background, "categoryId", kMarketDefaultCategory)
                            : nullptr;
    kitchenMarketCategoryPressed(veg);
    runAnimation("kitchenMarketAfterEnter");
}

void MoplinTovikViewController::kitchenMarketCategoryPressed(engine::Object* sender) {
    stopHelpAnimation();
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string category =
        node != nullptr ? textProperty(node, "categoryId", kMarketDefaultCategory) : kMarketDefaultCategory;
    openItemCategory(node, category, kMarketLocation);
}

void MoplinTovikViewController::marketItemPressed(engine::Object* sender) {
    stopHelpAnimation();
    // A market press only buys: nothing is put on.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) handleOverlays(node, "Market_Item_Clicked");
}

void MoplinTovikViewController::onKitchenSliderToolsNotification(const NQS::NotificationData& data) {
    const std::optional<std::string> id = payloadText(data, "notificationId", "onKitchenSliderToolsNotification");
    if (!id) return;
    const std::pair<int, engine::Node*> signs[] = {{2, m_gotoMarket1}, {3, m_gotoMarket2}, {4, m_gotoMarket3}};
    for (const auto& [page, sign] : signs) {
        if (sign == nullptr) continue;
        if (id->find("Empty" + std::to_string(page)) != std::string::npos) sign->setVisible(true);
        if (id->find("Full" + std::to_string(page)) != std::string::npos) sign->setVisible(false);
    }
}

void MoplinTovikViewController::setPlantTarget(const std::string& item) {
    if (getCurrentLocation() != "kitchen" || m_plantTarget == nullptr) return;
    std::string plant = item;
    if (plant.empty() && m_background != nullptr) {
        engine::Node* standing = NQLayer::getChildByProperty(m_background, "toolId", kPlantTargetTool);
        if (standing != nullptr && standing->isVisible()) plant = kPlantTargetTool;
    }
    m_plantTarget->setScale(plant == kPlantTargetTool ? 1.0f : 0.0f);
}
