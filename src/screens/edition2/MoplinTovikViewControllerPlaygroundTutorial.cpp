// The second edition's playground tutorial: a want that points to the
// playground, the coins, the tools, a first mini-game and a final pop-up.
// The layouts report each stage back; the back key closes the stage's pop-up
// as its own button would.
#include "screens/edition2/MoplinTovikViewController.h"

#include "core/log/qvLog.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "screens/helpers/BabyWantsHelper.h"
#include "screens/minigames/GamesManager.h"

#include <engine/Dictionary.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

#include <utility>

namespace {

// This one string is matched against both the current room's name and the "location" property of
// the want, so the two have to stay spelled alike.
constexpr const char* kPlayground = "playground";
constexpr const char* kWantsLayer = "BabyWants";
constexpr int kTutorialZOrder = 1;
// The hand's file goes into the same touch blocker as the tutorial's own, and 4 against 1 keeps it
// drawn on top.
constexpr int kTutorialHandZOrder = 4;

} // namespace

// Works out the next stage from the game's state instead of from the last stage recorded. A
// running mini-game is checked first, then the playground, and only elsewhere does the want
// appear. The order matters because a game that is running decides the stage whatever the current
// room is.
void MoplinTovikViewController::playPlaygroundTutorial() {
    if (m_gamesManager->isMiniGameRunning() && !isMiniGamePopupClosing()) {
        playPlaygroundTutorialStage(kStageMiniGame);
        return;
    }
    if (getCurrentLocation() == kPlayground) {
        // The coin count is stored when the mini-game stage plays, so a count of zero or more
        // means that stage is behind us. The test is >= 0 and not > 0 because a pet may have had
        // no coins at that moment.
        playPlaygroundTutorialStage(m_playgroundTutorialCoins >= 0 ? kStageFinal : kStageCurrency);
        return;
    }
    if (m_touchBlocker != nullptr) {
        // The tutorial's want already points the way.
        engine::Node* wants = NQLayer::getChildByProperty(m_touchBlocker, "name", kWantsLayer);
        if (wants != nullptr && NQLayer::getChildByProperty(wants, "location", kPlayground) != nullptr) return;
    }
    // With a game about to open, the want would point to a place the player has already reached.
    if (m_enteringMiniGame) return;
    playPlaygroundTutorialStage(kStageWants);
}

void MoplinTovikViewController::placeTutorialWant() {
    // The want shown as a dialog lives in the blocker: it stands by the
    // pet's head, where the pet's wants always do.
    if (m_touchBlocker == nullptr || m_headPosition == nullptr) return;
    engine::Node* wants = NQLayer::getChildByProperty(m_touchBlocker, "name", kWantsLayer);
    engine::Node* headParent = m_headPosition->getParent();
    if (wants == nullptr || headParent == nullptr) return;
    // The head's position is in its parent's space, so it goes through world space to land on the
    // same screen point inside the blocker.
    wants->setPosition(
        m_touchBlocker->convertToNodeSpace(headParent->convertToWorldSpace(m_headPosition->getPosition())));
}

void MoplinTovikViewController::playPlaygroundTutorialStage(int stage) {
    qvLog(QvLogLevel::Debug, "QV", "MoplinTovikViewController::playPlaygroundTutorialStage %d", stage);
    switch (stage) {
    case kStageWants:
        // A close still waiting in the scheduler would shut the new want soon after it appeared,
        // so it is cancelled and the close is done at once.
        m_scheduler->unschedule(m_babyWantsHelper, "closeBabyWants");
        m_babyWantsHelper->closeBabyWants();
        if (m_babyWants != nullptr) tryUnloadLayer(m_babyWants, kWantsLayer);
        if (m_touchBlocker != nullptr) tryLoadLayer(m_touchBlocker, kPlaygroundTutorialFile, kTutorialZOrder);
        showBabyWants(kPlayground, true);
        // Has to follow showBabyWants: it looks the want's layer up in the blocker and returns
        // without moving anything if there is none.
        placeTutorialWant();
        if (m_touchBlocker != nullptr) {
            tryLoadLayer(m_touchBlocker, kPlaygroundTutorialHandFile, kTutorialHandZOrder);
        }
        notify("playgroundTutorial.start");
        setPlaygroundTutorialStarted();
        notify("closeAllDialogs");
        notify("playgroundTutorial.wants");
        break;
    case kStageCurrency: {
        activateTouchBlocker();
        m_babyWantsHelper->closeBabyWants();
        engine::Dictionary* payload = engine::Dictionary::create();
        // The amount travels as text, so 120 coins arrive as "120".
        payload->setObject(engine::String::create(std::to_string(m_character.getCurrencyAmount())), "currency");
        notify("playgroundTutorial.currency", payload);
        break;
    }
    case kStageMiniGame:
        // Besides keeping the amount, this makes the next playPlaygroundTutorial in the playground
        // choose the final stage over the currency one.
        m_playgroundTutorialCoins = m_character.getCurrencyAmount();
        notify("playgroundTutorial.miniGame");
        break;
    case kStageFinal:
        if (m_touchBlocker != nullptr) tryLoadLayer(m_touchBlocker, kPlaygroundTutorialFile, kTutorialZOrder);
        activateTouchBlocker();
        if (m_currencyParent != nullptr) m_currencyParent->setVisible(true);
        notify("playgroundTutorial.final");
        setPlaygroundTutorialMiniGamePlayed();
        loadTools();
        break;
    // kStageTools and kStageFinalPressed end up here: they are only recorded when reported, never
    // played from this switch.
    default:
        break;
    }
}

void MoplinTovikViewController::headerLayerLoaded(engine::Object* sender) {
    MoplinViewController::headerLayerLoaded(sender);
    // A header loaded again (back from the market or a game) keeps the coins
    // hidden, as the screen's first did, until the final pop-up shows them.
    if (m_currencyParent != nullptr && !isPlaygroundTutorialCompleted() && !isPlaygroundTutorialRunningAfterGame()) {
        m_currencyParent->setVisible(false);
    }
}

// Records the stage a layout reports and whether it has a pop-up for the back key to close. A name
// not in the table leaves both fields as they were.
void MoplinTovikViewController::onPlayGroundTutorialNotification(const NQS::NotificationData& data) {
    const std::optional<std::string> name = payloadText(data, "notificationId", "onPlayGroundTutorialNotification");
    if (!name) return;
    // The flag in each row says whether a pop-up is in view. It is false for the mini-game and for
    // the pressed final button, where the back key has nothing of the tutorial's to close.
    static const std::pair<const char*, std::pair<int, bool>> table[] = {
        {"playgroundTutorial.wants", {kStageWants, true}},
        {"playgroundTutorial.currency", {kStageCurrency, true}},
        {"playgroundTutorial.tools", {kStageTools, true}},
        {"playgroundTutorial.miniGame", {kStageMiniGame, false}},
        {"playgroundTutorial.final", {kStageFinal, true}},
        {"playgroundTutorialFinal.pressed", {kStageFinalPressed, false}},
    };
    for (const auto& [posted, stage] : table) {
        // The whole name must match, so "playgroundTutorial.wants.out" is not taken for
        // "playgroundTutorial.wants".
        if (*name != posted) continue;
        m_playgroundTutorialStage = stage.first;
        m_tutorialPopupInView = stage.second;
        return;
    }
}

// Returns true when the tutorial has used up the key press, false when no tutorial pop-up was in
// view.
bool MoplinTovikViewController::handleBackPressedOnPlaygroundTutorial() {
    qvLog(QvLogLevel::Debug, "QV", "tutorialPopupInView=%s", m_tutorialPopupInView ? "true" : "false");
    if (!m_tutorialPopupInView) return false;
    // Lowered before the notice goes out, so a second quick press is not handled again until
    // another stage with a pop-up is reported.
    m_tutorialPopupInView = false;
    backPressedOnPlaygroundTutorial();
    return true;
}

void MoplinTovikViewController::backPressedOnPlaygroundTutorial() {
    const char* name = nullptr;
    switch (m_playgroundTutorialStage) {
    case kStageWants:
        name = "playgroundTutorial.wants.out";
        break;
    case kStageCurrency:
        // This stage is closed by its button's own name, not by an ".out" name as the wants and
        // tools stages are.
        name = "playgroundTutorialShowTools.pressed";
        break;
    case kStageTools:
        name = "playgroundTutorial.tools.out";
        break;
    case kStageFinal:
        name = "playgroundTutorialFinal.pressed";
        break;
    default:
        return;
    }
    notify(name);
    qvLog(QvLogLevel::Debug, "QV", "backPressedOnPlaygroundTutorial %s", name);
}
