// Mini-games on the pet screen: the start and the mood refusal, the delayed
// entry into the game's room, the mini-game header, the pause and game-over
// dialogs, the score turned into coins, Fun and a high score, retry, resume
// and the return to the playground; and the stored status of the playground
// tutorial with the tutorial's two presses.
#include "screens/base/MoplinViewController.h"

#include "core/log/qvLog.h"
#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/UserDataService.h"
#include "screens/helpers/BabyWantsHelper.h"
#include "screens/helpers/LevelUpHelper.h"
#include "screens/minigames/GamesManager.h"
#include "screens/nodes/GiftNode.h"
#include "shell/ads/IContentController.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Dictionary.h>
#include <engine/Integer.h>
#include <engine/LabelBMFont.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

namespace {

const char* const kStatusKey = "PlaygroundTutorialStatus";

// Every change is put and saved at once.
void storeStatus(const char* status) {
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    userData->put(kStatusKey, status);
    userData->save();
}

} // namespace

// ---- Playground tutorial status ---------------------------------------------------------------------

std::string MoplinViewController::playgroundTutorialStatus() {
    return NQS::UserDataService::instance()->get(kStatusKey);
}

// The status is a plain text, and the queries below compare it literally: a changed spelling here
// must be changed there too, and would no longer match what players have already saved.
void MoplinViewController::setPlaygroundTutorialNotStarted() { storeStatus("notstarted"); }
void MoplinViewController::setPlaygroundTutorialStarted() { storeStatus("started"); }
void MoplinViewController::setPlaygroundTutorialMiniGamePlayed() { storeStatus("minigameplayed"); }
void MoplinViewController::setPlaygroundTutorialActive() { storeStatus("active"); }
void MoplinViewController::setPlaygroundTutorialCompleted() { storeStatus("passed"); }

bool MoplinViewController::isPlaygroundTutorialRunning() const { return playgroundTutorialStatus() == "started"; }

bool MoplinViewController::isPlaygroundTutorialRunningAfterGame() const {
    return playgroundTutorialStatus() == "minigameplayed";
}

bool MoplinViewController::isPlaygroundTutorialCompleted() const {
    const std::string status = playgroundTutorialStatus();
    // An empty status counts as completed, like "passed"; "notstarted", "started",
    // "minigameplayed" and "active" do not. startMiniGamePressed relies on this to decide whether
    // the pet's mood matters.
    return status.empty() || status == "passed";
}

// ---- Mini-game flow ---------------------------------------------------------------------------------------

namespace {

const char* const kPlayground = "playground";
const char* const kFinishDialogName = "miniGamesFinishDialog";
const char* const kMiniGameHeaderName = "headerForMiniGame";
const char* const kPauseDialogFile = "ccb/CCBs/UI/dialogs/miniGamePause.ccbi";
const char* const kGameOverDialogFile = "ccb/CCBs/UI/dialogs/miniGameOver.ccbi";
const char* const kMiniGameHeaderFile = "ccb/CCBs/UI/UI_headerForMiniGame.ccbi";
const char* const kHeaderFile = "ccb/CCBs/UI/UI_header.ccbi";
const char* const kPlaygroundToolsFile = "ccb/CCBs/UI/UI_playgroundTools.ccbi";
const int kDialogZOrder = 100;
const float kStartDelay = 0.5f;
const float kMiniGameHeaderDelay = 0.3f;
const float kCleanCacheDelay = 0.01f;
const int kPaidCoinsFactor = 2;

// Builds the part shared by the mini-game events. Callers add their own keys to the returned
// dictionary before posting it.
engine::Dictionary* analyticsEvent(const char* eventName, const std::string& game) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(eventName), "eventName");
    payload->setObject(engine::String::create(game), "Mini_Game_ID");
    return payload;
}

// Walks up the parents from node. The node counts as inside itself, and a null node is inside
// nothing, so callers may pass a label that was never set.
bool isInside(const engine::Node* node, const engine::Node* ancestor) {
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (at == ancestor) return true;
    }
    return false;
}

} // namespace

void MoplinViewController::onBackFromMiniGamePressed() { m_gamesManager->backFromMiniGamePressed(); }
void MoplinViewController::levelUpLayerLoaded(engine::Object*) { m_levelUpLayerLoaded = true; }

bool MoplinViewController::isLevelUpDialogPostponed() const { return m_levelUpHelper->isLevelUpDialogPostponed(); }

void MoplinViewController::setIsLevelUpDialogPostponed(bool postponed) {
    m_levelUpHelper->setIsLevelUpDialogPostponed(postponed);
}

// A press goes through three gates: the button must name a game, notifyToolTouched must accept the
// touch, and the pet must be in the mood. After that the name is kept in m_miniGameWaitingToStart,
// and startMiniGameDelayed enters the room half a second later.
void MoplinViewController::startMiniGamePressed(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    auto* props = dynamic_cast<engine::CCBDynamicProperties*>(sender);
    engine::String* gameId = props != nullptr ? props->getCCStringProperty("miniGameId") : nullptr;
    if (node == nullptr || gameId == nullptr || gameId->text().empty()) {
        qvLog(QvLogLevel::Error, "QV",
              "MoplinViewController::startMiniGamePressed: the button names no \"miniGameId\"");
        return;
    }
    const std::string game = gameId->text();
    if (!notifyToolTouched(node, game, false)) {
        // The touch was refused, so the button is released again when it is a touchable tool.
        if (auto* tool = dynamic_cast<NQTouchableToolInterface*>(node)) tool->untouch();
        return;
    }
    // Mood is ignored in cheat mode and while the playground tutorial is not completed; otherwise
    // an unwilling pet could block a tutorial that needs a game to be played.
    if (!m_character.isInTheMoodToPlay() && !isCheatMode() && isPlaygroundTutorialCompleted()) {
        // What the pet needs first is shown instead.
        m_babyWantsHelper->launchBabyWants(true, true);
        notify("miniGames.reject");
        notify("logAnalyticsEvent", analyticsEvent("Mini_Game_Refused", game));
        return;
    }
    // The scheduled method takes no argument, so the name travels in this member. Clearing it
    // calls the start off, as returnToPlayground does.
    m_miniGameWaitingToStart = game;
    scheduleOnce("startMiniGameDelayed", &MoplinViewController::startMiniGameDelayed, kStartDelay);
    qvServices::PopupsMgr::instance()->showPopup(qvServices::PopupsMgr::ACTION_SCENE, 1);
}

void MoplinViewController::startMiniGameDelayed() {
    // A copy, because the member is cleared below and may already be cleared during the move if
    // the way leads back to the playground.
    const std::string game = m_miniGameWaitingToStart;
    if (game.empty()) return;
    moveToLocation(game, true, true, false);
    setEnteringMiniGame();
    m_miniGameWaitingToStart.clear();
}

// Sets up the game once the room has changed: getCurrentLocation already names the game, and
// previousLocation is the room being left. The character stays hidden until reloadPlaygoundLayers
// shows it again.
void MoplinViewController::moveToMiniGame(const std::string& previousLocation) {
    stopBackgroundMusic();
    // Read later by onClosingGameOverPopup for the way back and by retryLastMiniGamePressed as the
    // room to step out to.
    m_locationToReturnTo = kPlayground;
    notify("miniGame.enter");
    setEffectsVolume(true);
    if (m_characterNode != nullptr) m_characterNode->setVisible(false);

    const std::string game = getCurrentLocation();
    m_gamesManager->createMiniGame(m_miniGame, game, 1);
    if (m_miniGame != nullptr) m_miniGame->setVisible(true);
    notify(previousLocation + ".exit");

    engine::Dictionary* event = analyticsEvent("Start_Mini_Game", game);
    event->setObject(engine::String::create(std::to_string(m_character.getCurrentLevel())), "Level_Number " + game);
    notify("logAnalyticsEvent", event);

    // Whether the game was really created is asked of the manager, since createMiniGame is called
    // here without looking at a result.
    if (!m_gamesManager->isMiniGameRunning()) {
        // Nothing to play in the game's room: back to the playground, after
        // the edition has finished the move it is in.
        qvLog(QvLogLevel::Error, "QV", "MoplinViewController::moveToMiniGame: \"%s\" shows nothing; back to the %s",
              game.c_str(), kPlayground);
        scheduleOnce("returnToPlayground", &MoplinViewController::returnToPlayground, 0);
    }
}

// The way home that works from a half-finished entry as well: it drops the waiting game, leaves
// the room, removes a running game and puts the normal header and character back.
void MoplinViewController::returnToPlayground() {
    m_locationToReturnTo.clear();
    m_miniGameWaitingToStart.clear();
    // Cleared before the move because a room that is still "changing" would have the move refused,
    // and again after it so that the playground is not left in that state.
    setLocationChanging(false);
    if (getCurrentLocation() != kPlayground && !moveToLocation(kPlayground, false, false, false)) {
        // When the move is refused, the location is changed directly, so that the layers reloaded
        // below belong to the playground and not to the game.
        m_locationsHelper.changeLocation(kPlayground);
    }
    setLocationChanging(false);
    setEffectsVolume(true);
    if (m_miniGame != nullptr) m_miniGame->setVisible(false);
    if (m_gamesManager->isMiniGameRunning()) m_gamesManager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    CQVActionsInterfaces::ms_pContentController->setInTransition(false);
    reloadPlaygoundLayers();
}

void MoplinViewController::onMiniGameStart(const NQS::NotificationData&) {
    // Stays set for the whole game; onClosingGameOverPopup and returnToPlayground clear it. A new
    // way out of a game has to clear it too.
    CQVActionsInterfaces::ms_pContentController->setInTransition(true);
    scheduleOnce("loadMiniGameHeader", &MoplinViewController::loadMiniGameHeader, kMiniGameHeaderDelay);
}

void MoplinViewController::loadMiniGameHeader() {
    if (m_headerForMiniGame == nullptr) return;
    // Does nothing when the header is already there, so a second start, such as a retry, does not
    // stack another one on top.
    if (NQLayer::getChildByProperty(m_headerForMiniGame, "name", kMiniGameHeaderName) != nullptr) return;
    tryLoadLayer(m_headerForMiniGame, kMiniGameHeaderFile, -1, false, false);
}

// The room counts as "changing" for as long as the game's header is loaded; its unloading ends
// that state.
void MoplinViewController::headerForMiniGameLayerUnloaded(engine::Object*) { setLocationChanging(false); }

// Serves both the pause and the end of a game: the manager's paused state picks the layout and the
// sound. Both layouts are looked up under the same name afterwards, so each must carry it.
void MoplinViewController::loadMiniGameDialog(const NQS::NotificationData& data) {
    engine::Dictionary* payload = data.dictionary;
    auto* scoreValue = payload != nullptr ? dynamic_cast<engine::Integer*>(payload->objectForKey("score")) : nullptr;
    const std::optional<std::string> game = payloadText(data, "miniGameId", "loadMiniGameDialog");
    if (scoreValue == nullptr || !game) {
        qvLog(QvLogLevel::Error, "QV",
              "MoplinViewController::loadMiniGameDialog: no \"score\" or \"miniGameId\"; ignored");
        return;
    }
    const int score = scoreValue->getValue();
    const bool paused = m_gamesManager->isPaused();
    if (paused) {
        setEffectsVolume(false);
    } else {
        playBackgroundMusic();
    }
    tryLoadLayer(m_dialogs, paused ? kPauseDialogFile : kGameOverDialogFile, kDialogZOrder, false, false);
    // The ad button is offered only for a score above 0, as there would be no coins to pay
    // otherwise.
    updateDialogRewardedAdsButton(kFinishDialogName, score > 0 && m_rewardedAdsHelper.isRewardedAdsReady(), false,
                                  true);
    // Without a dialog on the stage nothing is recorded, and m_lastMiniGame keeps its former
    // value.
    if (m_dialogs == nullptr || NQLayer::getChildByProperty(m_dialogs, "name", kFinishDialogName) == nullptr) return;

    // Set for a paused game too, which is what lets the player retry from the pause dialog.
    m_lastMiniGame = *game;
    const int coins = calculateCurrencyFromMiniGame(static_cast<float>(score), m_lastMiniGame, 1);
    // The result is kept whatever the dialog shows.
    m_character.setMiniGameHighScore(m_lastMiniGame, coins);
    if (m_coinsLabel != nullptr) m_coinsLabel->setString("+" + std::to_string(coins));
    if (m_highScoreLabel != nullptr) {
        m_highScoreLabel->setString(std::to_string(m_character.getMiniGameHighScore(m_lastMiniGame)));
    }
}

// The product is cut to whole coins once, at the end: 25 points at a multiplier of 0.5 are 12
// coins with factor 1 but 25 with factor 2, not twice 12.
int MoplinViewController::calculateCurrencyFromMiniGame(float score, const std::string& game, int factor) const {
    const double coins =
        static_cast<double>(score) * static_cast<double>(m_character.getMiniGameCurrencyMultiplier(game)) * factor;
    return static_cast<int>(coins);
}

// Credits the game's Fun by treating the game as a tool: the gain is set as its influence on Fun,
// one is consumed, and fixMiniGameInfluence gets the negative of what was gained. Fun 80 of 100
// with a gain of 30 passes -20; Fun 50 passes -30.
void MoplinViewController::consumeMiniGame(const std::string& game, float score) {
    const int gain =
        static_cast<int>(static_cast<double>(score) * static_cast<double>(m_character.getMiniGameNeedMultiplier(game)));
    // Read before consumeTool, which may change the value; the correction below needs the Fun from
    // before the game was credited.
    const int fun = m_character.getNeedValue("Fun");
    const int capacity = m_character.getNeedCapacity("Fun");
    m_character.setToolInfluenceOnNeed(game, "Fun", gain);
    consumeTool(game, 1);
    // Minus the Fun actually gained: what went past the capacity is lost.
    fixMiniGameInfluence(fun + gain <= capacity ? -gain : fun - capacity);
}

// Leads from the closed dialog back to the room. The score is not paid here but parked in
// m_pendingMiniGameScore: onHeaderEnterTransitionDidFinish pays it once the header is back, or
// payMiniGameScoreOnLeaving if the screen goes first.
void MoplinViewController::onClosingGameOverPopup() {
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::onClosingGameOverPopup -->");
    if (m_miniGamePopupClosing) {
        qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::onClosingGameOverPopup <--");
        return;
    }
    m_miniGamePopupClosing = true; // cleared when the finish dialog unloads

    // Copied and cleared first, so that a later close finds no stale room and falls back to the
    // playground.
    const std::string room = m_locationToReturnTo;
    m_locationToReturnTo.clear();
    if (room.empty()) {
        qvLog(QvLogLevel::Error, "QV",
              "MoplinViewController::onClosingGameOverPopup: no room to return to; back to the %s", kPlayground);
        returnToPlayground();
    } else {
        // The game's room is still "changing" while its header stays: the
        // room gate would refuse the way back and leave the player there.
        setLocationChanging(false);
        moveToLocation(room, false, false, false);
        setLocationChanging(false);
        setEffectsVolume(true);
        reloadPlaygoundLayers();
    }

    // The total must be taken before the next line sets it to 0.
    m_pendingMiniGameScore = static_cast<float>(m_gamesManager->getTotalScore());
    m_gamesManager->setTotalScore(0);
    m_gamesManager->setPlayAgain(false);
    if (m_miniGame != nullptr) m_miniGame->setVisible(false);
    m_gamesManager->removeGameNode(GamesManager::kRemoveGameNodeFinal);

    // A level-up held back during the game is announced now. The flag is cleared only afterwards,
    // because this test reads it.
    if (isLevelUpDialogPostponed()) {
        m_levelUpLayerLoaded = true;
        notify("LevelUp");
    }
    setIsLevelUpDialogPostponed(false);

    scheduleOnce("cleanUnusedCache", &MoplinViewController::cleanUnusedCache, kCleanCacheDelay);
    playBackgroundMusic(); // not while muted or asleep
    CQVActionsInterfaces::ms_pContentController->setInTransition(false);
    qvServices::PopupsMgr::instance()->showPopup(qvServices::PopupsMgr::ACTION_SCENE, 2);
    notify("miniGame.exit");
    updateLevel();
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::onClosingGameOverPopup <--");
}

// Brings the room back to its normal look. The old headers are unloaded before the new one is
// loaded, and the notifications follow the load, so that handlers find the new header in place.
void MoplinViewController::reloadPlaygoundLayers() {
    if (m_header != nullptr) {
        // Every header goes: an edition's room change on the way back may
        // have loaded one already, and a header left behind would cover the
        // new one.
        while (tryUnloadLayer(m_header, "header")) {
        }
        while (tryUnloadLayer(m_header, kMiniGameHeaderName)) {
        }
    }
    // The game's own header is loaded into its parent, wherever the layout
    // puts that.
    while (m_headerForMiniGame != nullptr && tryUnloadLayer(m_headerForMiniGame, kMiniGameHeaderName)) {
    }
    if (m_header != nullptr) tryLoadLayer(m_header, kHeaderFile, -1, false, false);
    notify("location.changeEnded");
    notify(getCurrentLocation() + ".showTitle");
    m_character.reloadSpots();
    notify(getCurrentLocation() + ".reloaded");
    changeVisualState();
    if (m_characterNode != nullptr) m_characterNode->setVisible(true);
}

// The moment the coins have a header to arrive at. A score of 0 pays nothing, and the game's name
// is forgotten either way, which also ends the chance to retry it.
void MoplinViewController::onHeaderEnterTransitionDidFinish() {
    if (m_pendingMiniGameScore > 0) payPendingMiniGameScore(kConsumeAllDeferred);
    m_pendingMiniGameScore = 0;
    m_lastMiniGame.clear();
}

void MoplinViewController::payPendingMiniGameScore(ConsumeMode mode) {
    // Game and score are copied first, since the pending score is reset before they are used.
    const std::string game = m_lastMiniGame;
    const float score = m_pendingMiniGameScore;
    m_pendingMiniGameScore = 0; // paid once, whatever comes next
    consumeMiniGame(game, score);
    // Fun has been credited by now; only the coins and their event are left out.
    if (m_rewardedAdFlag1) return; // the ad pays instead
    // Factor 2 applies to the payout: 40 points at a multiplier of 1.5 pay 120 coins.
    // offerMiniGameCoinsThroughAd uses the same factor, so both ways of paying give the same sum.
    const int coins = calculateCurrencyFromMiniGame(score, game, kPaidCoinsFactor);
    m_character.generateCurrency(game, coins, mode);
    engine::Dictionary* event = analyticsEvent("Back_From_Mini_Game", game);
    event->setObject(engine::String::create(std::to_string(coins)), "Currency_Amount");
    notify("logAnalyticsEvent", event);
}

// Does nothing without a pending score, so it may be called on any departure. The name is cleared
// after the payment, which still needs it.
void MoplinViewController::payMiniGameScoreOnLeaving() {
    if (m_pendingMiniGameScore <= 0) return;
    // No reward can fly on a screen that leaves: the coins are paid at once.
    payPendingMiniGameScore(kConsumeAllImmediate);
    m_lastMiniGame.clear();
}

// False means that there was no game-over dialog or running game to act on, and nothing has been
// changed. True means that the dialog was closed here, whether or not an ad was shown.
bool MoplinViewController::offerMiniGameCoinsThroughAd() {
    if (!hasAnimation("closeMiniGameOverDialog") || !m_gamesManager->isMiniGameRunning()) return false;
    runAnimation("closeMiniGameOverDialog", nullptr, false);
    // Must run before the two reads below: it is what moves the manager's total into
    // m_pendingMiniGameScore. It also removes the game, which is why isMiniGameRunning is asked
    // first.
    onClosingGameOverPopup();
    const std::string game = m_lastMiniGame;
    const float score = m_pendingMiniGameScore;
    m_rewardedAdReward = calculateCurrencyFromMiniGame(score, game, kPaidCoinsFactor);
    m_rewardedAdFlag1 = true;
    m_rewardedAdFlag2 = true;
    const bool shown = m_rewardedAdsHelper.showRewardedAd(m_rewardedAdReward, m_rewardedAdFlag1, m_rewardedAdFlag2);
    // The reward and both flags hold their values just for the call above. m_rewardedAdFlag1 left
    // set would keep payPendingMiniGameScore from paying coins for later games.
    m_rewardedAdReward = 0;
    m_rewardedAdFlag1 = false;
    m_rewardedAdFlag2 = false;
    if (shown && score > 0) {
        // The ad pays the coins; the game is played out here.
        consumeMiniGame(game, score);
        m_pendingMiniGameScore = 0;
    }
    // Otherwise the score stays pending and the header's return pays it.
    return true;
}

// Continues a paused game. The game resumes at once, but "miniGame.resumed" waits for the dialog
// to unload, which m_resumeRequested remembers.
void MoplinViewController::onResumeLastMiniGame() {
    qvLog(QvLogLevel::Debug, "QV", "onResumeLastMiniGame -->");
    if (!m_miniGamePopupClosing) {
        m_miniGamePopupClosing = true;
        m_resumeRequested = true;
        setEffectsVolume(true);
        m_gamesManager->resumeMiniGame();
    }
    qvLog(QvLogLevel::Debug, "QV", "onResumeLastMiniGame <--");
}

void MoplinViewController::retryLastMiniGamePressed(engine::Object*) {
    // Shares its guard with closing and resuming, so the first of the three presses wins until the
    // dialog has unloaded.
    if (m_miniGamePopupClosing) return;
    if (m_lastMiniGame.empty()) {
        // Nothing to play again: a player left in a game's room goes back.
        qvLog(QvLogLevel::Error, "QV", "MoplinViewController::retryLastMiniGamePressed: no game to play again");
        // A game's room is not among the known locations, so an unknown current one means that the
        // player is still in a game.
        if (!m_locationsHelper.locationExists(getCurrentLocation())) returnToPlayground();
        return;
    }
    m_miniGamePopupClosing = true;
    // Posted directly, without m_resumeRequested; setting that as well would post it a second time
    // when the dialog unloads.
    notify("miniGame.resumed");
    setEffectsVolume(true);
    m_gamesManager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    // Set after the old game is removed and before the room is entered again, so the new game
    // starts with it in place. onClosingGameOverPopup sets it back to false.
    m_gamesManager->setPlayAgain(true);
    // Out of the game's room, so that it can be entered again.
    m_locationsHelper.changeLocation(m_locationToReturnTo.empty() ? std::string(kPlayground) : m_locationToReturnTo);
    // The step out goes straight through the locations helper, so the "changing" state is cleared
    // by hand here; otherwise the move into the game could be refused.
    setLocationChanging(false);
    moveToLocation(m_lastMiniGame, true, false, false);
    setLocationChanging(false);
    notify("logAnalyticsEvent", analyticsEvent("Restart_Mini_Game", m_lastMiniGame));
}

void MoplinViewController::miniGamesFinishDialogLayerUnloaded(engine::Object* sender) {
    // The dialog's labels go with it.
    if (auto* layer = dynamic_cast<engine::Node*>(sender)) {
        // By the time the old dialog unloads, a new one may already have set these pointers. Only
        // labels inside the leaving layer are dropped, so the new dialog's stay usable.
        if (isInside(m_coinsLabel, layer)) m_coinsLabel = nullptr;
        if (isInside(m_highScoreLabel, layer)) m_highScoreLabel = nullptr;
    }
    // Reopens the guard for the next dialog. If the dialog did not unload, closing, resuming and
    // retrying would stay blocked.
    m_miniGamePopupClosing = false;
    if (m_resumeRequested) notify("miniGame.resumed");
    m_resumeRequested = false;
    // A game that goes on (the pause dialog closed) keeps its room.
    if (m_lastMiniGame.empty() && !m_gamesManager->isMiniGameRunning()) reloadPlaygoundLayers();
}

// ---- Playground tutorial presses ---------------------------------------------------------------------------

void MoplinViewController::playgroundTutorialShowToolsPressed(const NQS::NotificationData&) {
    // Without a touch blocker the tools are not loaded, but the animation and the notification
    // still follow, so the tutorial can move on.
    if (m_touchBlocker != nullptr) {
        tryLoadLayer(m_touchBlocker, kPlaygroundToolsFile, 5, false, false);
    }
    runAnimation("playgroundButtonsEnter", nullptr, true);
    notify("playgroundTutorial.tools");
}

void MoplinViewController::playgroundTutorialFinalPressed(const NQS::NotificationData&) {
    // Stored before loadTools, so whatever asks for the status while the tools load already gets
    // "completed".
    setPlaygroundTutorialCompleted();
    // The tools and the gift belong to the playground; in another room just the status changes and
    // the blocker is cleaned up.
    if (getCurrentLocation() == kPlayground) {
        loadTools();
        if (m_giftNode != nullptr) m_giftNode->setVisible(true);
        if (m_giftHand != nullptr) m_giftHand->setVisible(true);
    }
    scheduleOnce("cleanTouchBlocker", &MoplinViewController::cleanTouchBlocker, kCleanTouchBlockerDelay);
}
