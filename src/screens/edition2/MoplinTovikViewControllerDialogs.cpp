// The second edition's dialogs and header buttons: the profile's data, the
// help button, the awards list, the coin store, the tutorial and developer
// buttons, dialog closing, the gift's ready timeline and the back key.
#include "screens/edition2/MoplinTovikViewController.h"

#include "core/log/qvLog.h"
#include "framework/spritegroup/NQSpriteGroup.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "screens/helpers/PrizeHelper.h"
#include "screens/minigames/GamesManager.h"
#include "screens/nodes/GiftNode.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/String.h>

namespace {

// Shared by the two developer handlers below, so that both lead to the same scene.
constexpr const char* kDeveloperSceneName = "DebugPlayer";

// Gives null when the sender is null or is not a node, so callers must cope with a null result.
engine::Node* asNode(engine::Object* sender) { return dynamic_cast<engine::Node*>(sender); }

} // namespace

// ---- Profile --------------------------------------------------------------------------------------------

engine::Dictionary* MoplinTovikViewController::buildProfileData() {
    const int days = m_character.getDaysTillHoliday();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(m_character.getCharacterName()), "name");
    data->setObject(engine::String::create("Level " + std::to_string(m_character.getCurrentLevel())), "level");
    // Zero and negative counts both give the Christmas text; 5 gives "5 Days until Christmas!!".
    data->setObject(engine::String::create(days < 1 ? std::string("It's Christmas!")
                                                    : std::to_string(days) + " Days until Christmas!!"),
                    "daysCount");
    return data;
}

// The base class handles the press first, and only then do the notifications go out: the profile
// data, the optional Christmas one, the character's visual state and the current room.
void MoplinTovikViewController::profilePressed(engine::Object* sender) {
    stopHelpAnimation();
    MoplinViewController::profilePressed(sender);
    engine::Dictionary* data = buildProfileData();
    notify("Profile.data", data);
    // Uses the same limit as buildProfileData, so this notification goes with the Christmas text
    // and not with a day count.
    if (m_character.getDaysTillHoliday() < 1) notify("itsChristmas", data);
    notify("characterState" + std::to_string(m_character.getVisualState()));
    notify("Profile." + getCurrentLocation());
}

// Brings the spots back after the profile closes: the two notifications go out first, then the
// character reloads its spots.
void MoplinTovikViewController::onCloseProfileDialogPressed(const NQS::NotificationData&) {
    notify("showAllSpots");
    notify(getCurrentLocation() + ".reloaded");
    m_character.reloadSpots();
}

// ---- Help and awards ------------------------------------------------------------------------------------

void MoplinTovikViewController::helpPressed(engine::Object*) {
    const std::string room = getCurrentLocation();
    // Reaching the required level exactly is enough: with a requirement of 5, level 4 gets no help
    // and level 5 does.
    if (m_character.getCurrentLevel() < m_character.getLocationRequiredLevel(room)) return;
    // A game's room has no help (the automatic help would ask over its
    // game-over dialog): it comes in the playground once the game is left.
    if (m_gamesManager->isMiniGameRunning()) return;
    // Any later press or tool touch stops it.
    setHelpAnimation("helpNotifications");
    // The room name selects the help, for example "showHelp.kitchen".
    notify("showHelp." + room);
}

// The list is built on the first call and then shared by reference. Its order is the order in
// which buildAwardItems adds the records.
const std::vector<std::string>& MoplinTovikViewController::awards() {
    static const std::vector<std::string> list{"GrowingUp",      "YummyMommy",   "BabyStylist",
                                               "BestAtSleeping", "FunTimeMommy", "RoomDesigner",
                                               "Shopaholy",      "TidyBaby",     "GoodListener"};
    return list;
}

engine::Dictionary* MoplinTovikViewController::buildAwardItems() {
    engine::Array* list = engine::Array::create();
    for (const std::string& award : awards()) {
        // An award for which the helper returns null is left out, so the result can be shorter
        // than awards().
        if (engine::Dictionary* item = m_prizeHelper->buildAwardItem(award)) list->addObject(item);
    }
    engine::Dictionary* items = engine::Dictionary::create();
    items->setObject(list, "items");
    return items;
}

void MoplinTovikViewController::showMilestonesPressed(engine::Object*) {
    stopHelpAnimation();
    showAwardsDialog();
}

void MoplinTovikViewController::freeCoinsPressed(engine::Object*) {
    stopHelpAnimation();
    launchGoEarnCoinsDialog();
}

// ---- The coin store -------------------------------------------------------------------------------------

void MoplinTovikViewController::currencyHeaderPressed(engine::Object* sender) {
    stopHelpAnimation();
    // The store is launched before the label and button updates, because the button update
    // addresses the dialog by its name.
    m_inAppHelper.launchInAppDialog(asNode(sender));
    updateRewardedAdsLabel();
    updateDialogRewardedAdsButton(kCoinStoreDialog, m_rewardedAdsHelper.isRewardedAdsReady(), false, true);
    // The handler is called with no sender, and only while the menu is open, so a closed menu is
    // left alone.
    if (isDropDownMenuOpen()) dropDownPressed(nullptr);
}

void MoplinTovikViewController::InAppButtonPressed(engine::Object* sender) {
    stopHelpAnimation();
    // The current room goes along with the pressed button, so the helper knows where the purchase
    // was started.
    m_inAppHelper.InAppButtonPressed(asNode(sender), getCurrentLocation());
}

// Overrides the base version to do nothing while the coin store is found by name under m_dialogs.
// The skipped call is not remembered; InAppStoreLayerUnloaded starts the idle animation again.
void MoplinTovikViewController::runIdleAnimationAfterDelay() {
    // The pet holds still behind the open store.
    if (m_dialogs != nullptr && NQLayer::getChildByProperty(m_dialogs, "name", kCoinStoreDialog) != nullptr) return;
    MoplinViewController::runIdleAnimationAfterDelay();
}

void MoplinTovikViewController::InAppStoreLayerUnloaded(engine::Object*) {
    // Calls the base version directly, past the check in the override above, so a store node still
    // present under m_dialogs during unloading cannot block the restart.
    MoplinViewController::runIdleAnimationAfterDelay();
}

// ---- The gift, dialogs and the back key -----------------------------------------------------------------

void MoplinTovikViewController::updateSpecialNodes() {
    // The null check has to stay ahead of isReady. A gift that is ready is still held back until
    // the playground tutorial is completed.
    if (m_giftNode != nullptr && isPlaygroundTutorialCompleted() && m_giftNode->isReady()) {
        runAnimation(GiftNode::getReadyAnimation());
    }
}

void MoplinTovikViewController::CloseDialogPressed(engine::Object* sender) {
    NQSubLayer* dialog = NQLayer::getParentOfType<NQSubLayer>(asNode(sender));
    // The result of the search goes to setClosingDialog even when no enclosing sublayer was found,
    // so null is a possible value there.
    setClosingDialog(dialog);
    // Only a sublayer that counts as a screen posts a new popup context; closing any other dialog
    // leaves the context as it was.
    if (dialog != nullptr && dialog->isScreen()) {
        engine::Dictionary* context = engine::Dictionary::create();
        context->setObject(engine::String::create(""), "context");
        m_notificationCenter.postNotification("setAppPopupContext", NQS::NotificationData(context));
    }
}

// Decides between closing an open item grid and the base class's handling. Only "moveToCoverPage"
// looks for grids; any other operation leaves the count at 0 and goes straight to the base class.
void MoplinTovikViewController::handleBackPressed(const std::string& operation) {
    qvLog(QvLogLevel::Debug, "QV", "MoplinTovikViewController::handleBackPressed operation=%s -->", operation.c_str());
    int grids = 0;
    if (operation == "moveToCoverPage" && m_tools != nullptr) {
        for (engine::Node* child : m_tools->getChildren()) {
            // Looks at direct children of m_tools only. The decision needs just zero or more than
            // zero; the exact number goes to the log.
            if (dynamic_cast<NQSpriteGroup*>(child) != nullptr) ++grids;
        }
    }
    // A tutorial pop-up takes the key before an open grid does.
    if (grids > 0 && !handleBackPressedOnPlaygroundTutorial()) {
        qvLog(QvLogLevel::Debug, "QV", "MoplinTovikViewController::handleBackPressed closeDUP slidersCount=%d", grids);
        // The key is spent on the grid and the base class is not called. If the tutorial took the
        // key instead, neither branch runs, since the count is still above 0.
        notify("closeDUP");
    } else if (grids == 0) {
        qvLog(QvLogLevel::Debug, "QV", "MoplinTovikViewController::handleBackPressed base");
        MoplinViewController::handleBackPressed(operation);
    }
    qvLog(QvLogLevel::Debug, "QV", "MoplinTovikViewController::handleBackPressed <--");
}

// ---- Header buttons -------------------------------------------------------------------------------------

void MoplinTovikViewController::headerTutorialButtonPressed(const NQS::NotificationData&) {
    // Without a tutorial scene name the press does nothing, and an open menu stays open.
    if (m_tutorialSceneName.empty()) return;
    m_sceneManager.replaceScene(m_tutorialSceneName, m_character);
    if (isDropDownMenuOpen()) dropDownPressed(nullptr);
}

// Reached through a notification, while debugPlayerPressed is the form that takes a sender object;
// keep the two in step.
void MoplinTovikViewController::debugButtonPressed(const NQS::NotificationData&) {
    m_sceneManager.replaceScene(kDeveloperSceneName, m_character);
}

void MoplinTovikViewController::debugPlayerPressed(engine::Object*) {
    m_sceneManager.replaceScene(kDeveloperSceneName, m_character);
}
