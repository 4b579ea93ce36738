// The abstract controller of the pet scene: the screen on which the player
// looks after the pet, moves between rooms, plays mini-games and opens the
// dialogs around the care loop. Each edition derives one concrete screen
// that supplies the rooms, the layout and its own widgets through the pure
// operations below; the scene manager builds it through the edition's
// create(character, initialLocationIndex), which runs init() and answers
// null when init() fails.
//
// The screen is an NQViewController first and the helpers' interface
// second; helpers hold it only as MoplinViewControllerInterface. It holds
// the pet model by reference, owns the mini-game launcher and the screen
// helpers, binds the layout's outlets and handlers, observes the model, the
// layout timelines and the platform, and runs the screen's timers.
//
// Sources by concern (each later concern edits its own file):
//   MoplinViewController.cpp           construction, init, lifecycle, timers,
//                                      the interface's bodies, the touch blocker
//   MoplinViewControllerBackKey.cpp    back key, foreground, sound, reminder taps
//   MoplinViewControllerHeader.cpp     need bars, XP, level and coins
//   MoplinViewControllerRooms.cpp      rooms, help, automatic help, overlays
//   MoplinViewControllerDialogs.cpp    daily bonus, gift, awards, profile, photo
//   MoplinViewControllerAdButtons.cpp  rewarded-ad and game-centre buttons
//   MoplinViewControllerMiniGames.cpp  mini-games and the playground tutorial status
//   MoplinViewControllerCharacter.cpp  visual state, animations, sleep, spots,
//                                      flying rewards, baby wants
//
// Lifetime: created → on stage (onEnter) → entered (the enter transition
// finished) → left (onExit: every observer, timer and animation callback
// gone) → destroyed with its scene. A missing outlet leaves its feature
// inert. A payload without its dictionary or key is logged and ignored.
// GL thread only.
#pragma once

#include "framework/analytics/AnalyticsObserver.h"
#include "framework/view/NQViewController.h"
#include "model/ConsumeMode.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/base/MoplinViewControllerInterface.h"
#include "screens/helpers/GameCenterHelper.h"
#include "screens/helpers/LocationsHelper.h"
#include "screens/helpers/MoplinInAppHelper.h"
#include "screens/helpers/MoplinToolOverlayHelper.h"
#include "screens/helpers/RewardedAdsHelper.h"
#include "screens/scenes/MoplinSceneManager.h"

#include <sys/time.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class BabyWantsHelper;
class GameCharacterInterface;
class GamesManager;
class GiftNode;
class LevelUpHelper;
class NQNode;
class NQPressableLayerColor;
class NQPressableNode;
class NQProgressBar;
class NQSprite;
class NQSubLayer;
class PrizeHelper;
class TakePhotoHelper;

namespace engine {
class LabelBMFont;
class Sprite;
} // namespace engine

class MoplinViewController : public NQViewController, public MoplinViewControllerInterface {
public:
    // Periods and delays of the screen's timers, in seconds.
    static constexpr float kSpotsPeriod = 5.0f;
    static constexpr float kAutoHelpPeriod = 5.0f;
    static constexpr float kViewRefreshPeriod = 1.0f;
    static constexpr float kRewardButtonDelay = 1.0f;
    static constexpr float kCharacterShowDelay = 0.1f;
    static constexpr float kEffectsOffDelay = 0.5f;
    static constexpr float kBackFromMiniGameDelay = 0.5f;
    static constexpr float kCleanTouchBlockerDelay = 1.0f;
    // Back-key pauses and resumes of a mini-game closer than this are one.
    static constexpr double kPauseResumeDebounce = 0.5;
    static constexpr const char* kSoundOffImage = "ccb/ccbResources/ui/dropMenu/soundOff.png";
    static constexpr const char* kSoundOnImage = "ccb/ccbResources/ui/dropMenu/soundOn.png";

    // Stamps the time stamps with the wall clock and wakes the pet: a new
    // pet screen always starts awake.
    MoplinViewController(GameCharacterInterface& character, int initialLocationIndex);
    ~MoplinViewController() override;
    MoplinViewController(const MoplinViewController&) = delete;
    MoplinViewController& operator=(const MoplinViewController&) = delete;

    // Rooms, first-play reset, handlers, outlets, observers, the spots and
    // automatic-help timers, the edition's initAdditions (its layout) and the
    // non-interruptable timelines. False when initAdditions fails; the
    // screen then observes nothing and runs no timer.
    virtual bool init();

    // ---- NQViewController's operations that the base overrides ---------------------------
    void animationWillStart(const std::string& name) override;
    void animationDidComplete(const std::string& name) override;
    void applyAfterTransActions() override;
    bool runAnimation(const std::string& name, engine::Node* node = nullptr, bool flag = false) override;
    bool runIdleAnimation() override;
    GameCharacterInterface* getGameCharacter() override { return &m_character; }
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    void notifyNodeEnterTransitionDidFinish(engine::Node* node) override;
    void notifyNodeExit(engine::Node* node) override;
    // The model consumes with mode 2, the mode of what the screen consumes
    // on its own (sleep, mobile, mini-games).
    bool consumeTool(const std::string& toolId, int count) override;
    // Muted, or the pet sleeps.
    bool isBackgroundMusicOff() const override;

    // ---- The operations the base adds, in their virtual-table order -------------------------
    virtual bool initAdditions() { return true; }
    engine::Layer* loadDialogLayer(const std::string& file) override;
    void setClosingDialog(NQSubLayer* dialog) override { m_closingDialog = dialog; }
    void activateTouchBlocker() override;
    void deactivateTouchBlocker() override;
    virtual void homePressed(engine::Object* sender);
    virtual void gameCenterPressed(engine::Object* sender);
    int getScoreValue(const std::string& scoreId) override;
    void setScoreValue(const std::string& scoreId, int value) override;
    void pauseCocos() override { NQViewController::pauseCocos(); }
    void resumeCocos() override { NQViewController::resumeCocos(); }
    void updateRewardedAdsLabel() override;
    void updateRewardedAdsButton(bool adReady) override;
    void takePhoto() override;
    void takePhotoDidFinish() override;
    void showBabyWants(const std::string& wantId, bool inDialog) override;
    void updateCurrency() override;
    void increaseCurrency(int amount) override;
    virtual void initLocations(int initialIndex) = 0;
    std::string getCurrentLocation() const override;
    virtual std::string getLocationFromNeed(const std::string& needId) = 0;
    virtual std::string getNeedFromLocation(const std::string& location) = 0;
    virtual std::string getNeedFromCurrentLocation() = 0;
    // Calls initNewLocation first and stops when it refuses; intoMiniGame
    // enters the room as a mini-game (moveToMiniGame with the previous room).
    virtual bool moveToLocation(const std::string& location, bool intoMiniGame, bool flag2, bool flag3) = 0;
    virtual bool initNewLocation(const std::string& location);
    virtual void loadTools();
    virtual void giftPressedAddition(engine::Object* sender) = 0;
    // A dictionary whose "items" array lists the awards.
    virtual engine::Dictionary* buildAwardItems() = 0;
    virtual void headerLayerLoaded(engine::Object* sender);
    virtual void headerLayerUnloaded(engine::Object* sender);
    virtual void profilePressed(engine::Object* sender);
    virtual bool shouldPreventBabyWants();
    virtual void changeVisualState();
    virtual void attachCharacterVisualState(bool reloadSpots);
    float getIdleTime() const override;
    void postNotification(const std::string& name, engine::Dictionary* payload) override;
    // name with {"notificationId": name} to node alone.
    virtual void notifySpecificNode(engine::Node* node, const std::string& name);
    virtual void characterBodyPressed(engine::Object* sender);
    virtual void onCharacterBodyRubbed();
    virtual void launchAutoHelp();
    virtual void helpPressed(engine::Object* sender);
    virtual void allNonInterruptableAnimationsDidComplete() {}
    virtual void updateOverlays();
    virtual void onEnterForeground();
    virtual void runIdleAnimationAfterDelay();
    virtual void unloadBabyWants();
    virtual void handleBackPressed(const std::string& operation);
    virtual void onLocationChangeEnded() = 0;
    virtual void activateInGameTutorials() = 0;
    virtual void resetDressupSprites() = 0;
    virtual void updateSpecialNodes() = 0;
    virtual std::string getVisualStateFileName(int state) = 0;
    virtual void moveToLocationOnPress(engine::Node* node, bool flag, const std::string& extra) = 0;
    // True when the playground tutorial took the back key.
    virtual bool handleBackPressedOnPlaygroundTutorial() = 0;
    virtual void adjustBabyWantsPosition() {}
    // Minus the Fun a mini-game actually gained.
    virtual void fixMiniGameInfluence(int amount) = 0;
    virtual void setEnteringMiniGame() = 0;
    // Sets the flag; the argument is not read.
    virtual void setRunPlaygroundTutorial(bool run);

    // ---- Menu handlers (bound in init, in this order) --------------------------------------
    void dropDownPressed(engine::Object* sender);
    void mutePressed(engine::Object* sender);
    void levelUpPressed(engine::Object* sender);
    void levelDownPressed(engine::Object* sender);
    // homePressed (virtual, above)
    void giftPressed(engine::Object* sender);
    void startMiniGamePressed(engine::Object* sender);
    void awardItemPressed(engine::Object* sender);
    void awardRewardPressed(engine::Object* sender);
    void showRewardedAdPressed(engine::Object* sender);
    // gameCenterPressed (virtual, above)
    void needBarPressed(engine::Object* sender);
    void moveToLocationPressed(engine::Object* sender);
    void babyWantsPressed(engine::Object* sender);
    void tutorialPressed(engine::Object* sender);
    // characterBodyPressed, helpPressed, profilePressed, headerLayerLoaded,
    // headerLayerUnloaded (virtual, above)
    void dailyBonusLayerUnloaded(engine::Object* sender);
    void miniGamesFinishDialogLayerUnloaded(engine::Object* sender);
    void retryLastMiniGamePressed(engine::Object* sender);
    void headerForMiniGameLayerUnloaded(engine::Object* sender);
    void awardsLayerUnloaded(engine::Object* sender);
    void profileLayerUnloaded(engine::Object* sender);
    void homeLayerUnloaded(engine::Object* sender);
    void levelUpLayerLoaded(engine::Object* sender);

    // ---- Observers (subscribed in init, in this order) -------------------------------------
    void onCurrencyChanged(const NQS::NotificationData& data);
    void handleSleepingMode(const std::string& name, const NQS::NotificationData& data);
    void handleGiftPrize(const NQS::NotificationData& data);
    void loadMiniGameDialog(const NQS::NotificationData& data);
    void onMiniGameStart(const NQS::NotificationData& data);
    void onClosingGameOverPopup();
    void onResumeLastMiniGame();
    void onApplyInfluence(const NQS::NotificationData& data);
    // "location.changeEnded" reaches the edition's onLocationChangeEnded.
    void onMilestoneAchieved(const NQS::NotificationData& data);
    void onLocalNotification(const NQS::NotificationData& data);
    void onCreateInfluence(const NQS::NotificationData& data);
    void onUpdateOverlayRequest(const NQS::NotificationData& data);
    // "characterBody.rubbed" reaches onCharacterBodyRubbed.
    void onCharacterNameEditingDidEnd(const NQS::NotificationData& data);
    // "pauseBackgroundMusic" and "resumeBackgroundMusic" reach the
    // controller's own music operations.
    void onActivateTouchBlocker();
    void onDeactivateTouchBlocker();
    // "applicationWillEnterForeground" reaches onEnterForeground.
    void onBackPressed(const NQS::NotificationData& data);
    void onGenerateCoins(const NQS::NotificationData& data);
    void playgroundTutorialShowToolsPressed(const NQS::NotificationData& data);
    void playgroundTutorialFinalPressed(const NQS::NotificationData& data);
    void onActivateSpot(const NQS::NotificationData& data);
    // An on-screen back button: exactly as the Android back key.
    void fakeAndroidBackButton();

    // ---- Timer steps (each on the scheduler with the screen as target) -----------------------
    void activateSpotsPeriodic();
    void updateViewPeriodic();
    void updateRewardButton();
    void enterSleepingMode();
    void updateLevel();
    void loadMiniGameHeader();
    void startMiniGameDelayed();
    void cleanUnusedCache();
    void onBackFromMiniGamePressed();
    void launchBabyWantsOnNeedFullDelayed();
    void delayedMoveToLocationOnBabywantPress();
    void delayedShowRewardedAd();
    void handlePhotoEnded();
    void setEffectsVolumeTo0();
    // The blocker off and emptied (a want shown as a dialog lives there).
    void cleanTouchBlocker();

    // ---- Rooms and the start sequence ----------------------------------------------------------
    void resetModel();
    void setLocationChanging(bool changing);
    bool isLocationChanging() const { return m_locationChanging; }
    void moveToMiniGame(const std::string& previousLocation);
    void reloadPlaygoundLayers();
    void updateCurrencyLabel(int value);
    void launchDailyBonus();
    void updateDebugButtons();
    void activateSpots();
    bool exitSleepingMode();
    // A one-shot callback when the timeline name ends; target and argument
    // (may be null) are retained while registered.
    void addAnimationCallback(const std::string& name, engine::Object* target,
                              void (engine::Object::*callback)(engine::Object*), engine::Object* argument);
    std::size_t animationCallbackCount() const { return m_animationCallbacks.size(); }

    // ---- Header: need bars, XP, level and coins ---------------------------------------------------
    static constexpr float kLevelUpdateDelay = 0.5f;
    // The next refresh reports the critical side of every need again.
    void initNeedsUpdate();
    void updateView();
    // post: send the collected need notifications (each once, in ascending order).
    void updateNeeds(bool post);
    // force: animate to the model's XP even when it went down.
    void updateXP(bool force);
    // Applies whole levels of XP up or down to reach level (debug set-up).
    void setLevel(int level);
    // The next step of the coins counter: 1 under 10 coins to go, else a tenth.
    int getCurrencyIncreaseValue() const;
    void updateMarketCurrencyLabel(int value);

    // ---- Rooms, help and automatic help ------------------------------------------------------------
    bool isLocationLocked(const std::string& location);
    // A location the edition handles that is not a room of the list (a
    // mini-game is one already); initNewLocation refuses any other name.
    virtual bool isDeclaredLocation(const std::string& location) { return false; }
    void delayedMoveToLocationOnPress(engine::Node* node);
    int getDelayUntilAutoHelp();
    void onIdleAfterMovingToLcoation();
    void logLocationChangedAnalytics(const std::string& previous, const std::string& location,
                                     const std::string& beforePrevious);
    void logLocationClickedAnalytics(const std::string& location);
    void logItemClickedAnalytics(const std::string& eventName, const std::string& toolId);
    bool isDropDownMenuOpen() const { return m_dropDownOpen; }
    bool isHomeDialogOpen() const { return m_homeDialogOpen; }

    // ---- Tool button overlays ----------------------------------------------------------------------
    // The overlay name of the button above node (see MoplinToolOverlayHelper).
    static engine::Node* getOverlay(engine::Node* node, const std::string& name);
    int getRequiredLevel(const std::string& key, int kind);
    int getOverlayMask(engine::Node* node, const std::string& key, int kind);
    // One button: its key and kind from id (need bars, categories), nothing
    // but need bars while the current room is locked. True when it has overlays.
    bool updateOverlays(engine::Node* node, const std::string& id, int kind);
    const std::map<std::string, engine::Node*>& getOverlayNodes() const { return m_overlayNodes; }
    const std::vector<NQProgressBar*>& getNeedBars() const { return m_needBars; }

    // ---- Rewarded-ad and game-centre buttons ---------------------------------------------------------
    void updateRewardedAdsButton(bool adReady, bool logAppeared);
    // Only for an open dialog (a node named dialog under "_dialogs").
    void updateDialogRewardedAdsButton(const std::string& dialog, bool adReady, bool updateLabel, bool logAppeared);
    // The game-centre button shows only with the Google store ("store" =
    // "google"); set once the layout is bound, so it never shows otherwise.
    void updateGameCenterButton();

    // ---- Character: timelines, visual state, spots, rewards, wants ------------------------------
    // How many of the non-interruptable timelines exist and are running.
    int nonInterruptableAnimationsRunningCount();
    // Reads the shown state's layout as the pending layer (retained); a
    // pending layer already held for it is kept.
    void loadCharacterVisualState();
    // "show" + spot, then "show" + spot + its level.
    void notifySpot(const std::string& spotId);
    // A node with an integer "coins" pays them as a reward that starts at
    // the node; nothing before the playground tutorial is done.
    void generateCoinsForTouchedNode(engine::Node* node);
    // "_xpInfluence" for an id containing "xp", else "_currencyInfluence"
    // for one containing "currency", else null.
    NQSprite* getInfluenceSprite(const std::string& influenceeId) const;
    // Asks for a want 2.0 s later when the room's need is full by then.
    void launchBabyWantsOnNeedFull();
    // The node's "location" becomes the room to move to after delay seconds.
    void moveToLocationOnPressWithDelay(engine::Node* node, float delay);
    int getVisualStateShown() const { return m_visualState; }
    bool isVisualStateChanging() const { return m_visualStateChanging; }

    // ---- Dialogs: daily bonus, gift, prompts, awards, profile, photo -------------------------------
    // The configuration setting that names the cheat name, and its default.
    static constexpr const char* kCheatNameSetting = "cheatName";
    static constexpr const char* kDefaultCheatName = "moonflower";
    static constexpr float kPhotoEndDelay = 1.0f;   // seconds from the flash's end to the screen's return
    static constexpr float kPhotoStartDelay = 0.6f; // seconds from the press to the photo
    static constexpr float kCameraHideDelay = 0.4f; // seconds the flash stays after the press
    static constexpr const char* kDailyBonusDialog = "ccb/CCBs/UI/dialogs/dailyBonus.ccbi";
    static constexpr const char* kGiftDialog = "ccb/CCBs/UI/dialogs/gift.ccbi";
    static constexpr const char* kGoToPlayDialog = "ccb/CCBs/UI/dialogs/goToPlay.ccbi";
    // The prompts the editions open.
    void launchGoToPlayDialog();
    // With an ad ready the dialog offers it; else the player goes to the
    // playground to earn coins with mini-games.
    void launchGoEarnCoinsDialog();
    void showAwardsDialog();
    // Debug mode on and the pet named the cheat name (as configured, or with
    // a capital first letter).
    bool isCheatMode() const;
    // Handlers the editions register.
    void takePhotoPressed(engine::Object* sender);
    void savedPhotoDialogLayerUnloaded(engine::Object* sender);
    // The gift dialog went: an opened gift not paid yet is paid now, so the
    // box never stays hidden and unarmed.
    virtual void giftDialogLayerUnloaded(engine::Object* sender);
    // After a rewarded ad that showed: an open gift dialog's prize claimed
    // through the ad, the gift and bonus dialogs closed.
    void collectDialogRewardThroughAd();

    // ---- Back key, foreground, sound ------------------------------------------------------------
    // True, and the debounce restarts, only when more than 0.5 s passed
    // since the last accepted pause or resume.
    bool shouldPauseResume();
    void moveToCoverPage();
    void initMuteButton();
    // On: cancels a pending switch-off and sets the effects volume to 1;
    // off: the volume goes to 0 after 0.5 s (a dialog's sounds play out).
    void setEffectsVolume(bool on);

    // ---- Playground tutorial status (user data "PlaygroundTutorialStatus") ------------------------
    void setPlaygroundTutorialNotStarted();
    void setPlaygroundTutorialStarted();
    void setPlaygroundTutorialMiniGamePlayed();
    void setPlaygroundTutorialActive();
    void setPlaygroundTutorialCompleted();
    bool isPlaygroundTutorialRunning() const;
    bool isPlaygroundTutorialRunningAfterGame() const;
    // Empty counts as completed.
    bool isPlaygroundTutorialCompleted() const;
    static std::string playgroundTutorialStatus();

    // ---- Mini-games --------------------------------------------------------------------------------
    // score x the model's currency multiplier of game x factor, truncated
    // toward zero. The dialog shows factor 1; the coins paid use 2.
    int calculateCurrencyFromMiniGame(float score, const std::string& game, int factor) const;
    // The game's Fun (score x its need multiplier) through the model, the
    // game consumed, and the edition told minus the Fun actually gained.
    void consumeMiniGame(const std::string& game, float score);
    // The end of the header's "headerEnter": a pending score becomes Fun
    // and coins (a flying reward), once.
    void onHeaderEnterTransitionDidFinish();
    // The rewarded ad pressed on the game-over dialog: closes the dialog and
    // the game, offers the game's coins through the ad; only an ad that
    // shows takes the score (else the header's return pays it). False, with
    // nothing done, when no game-over dialog is up.
    bool offerMiniGameCoinsThroughAd();
    bool isMiniGamePopupClosing() const { return m_miniGamePopupClosing; }
    bool isLevelUpDialogPostponed() const;
    void setIsLevelUpDialogPostponed(bool postponed);
    float getPendingMiniGameScore() const { return m_pendingMiniGameScore; }
    const std::string& getLastMiniGame() const { return m_lastMiniGame; }

    // ---- State the editions and tests read ---------------------------------------------------------
    GamesManager& getGamesManager() { return *m_gamesManager; }
    LocationsHelper& getLocationsHelper() { return m_locationsHelper; }
    const std::vector<std::string>& getNonInterruptableAnimations() const { return m_nonInterruptableAnimations; }
    bool isEntered() const { return m_entered; }
    bool isRunPlaygroundTutorial() const { return m_runPlaygroundTutorial; }
    const std::string& getLocationToReturnTo() const { return m_locationToReturnTo; }
    NQSubLayer* getClosingDialog() const { return m_closingDialog; }
    int getInitialLocationIndex() const { return m_initialLocationIndex; }

protected:
    // The step's key is its name; a step already pending is replaced.
    void scheduleOnce(const char* step, void (MoplinViewController::*body)(), float delay);
    void scheduleEvery(const char* step, void (MoplinViewController::*body)(), float interval);
    void unscheduleStep(const char* step);
    // The text under key in the payload; nullopt (logged with where) when
    // the payload has no dictionary or no such text.
    static std::optional<std::string> payloadText(const NQS::NotificationData& data, const char* key,
                                                  const char* where);

    // ---- Model and services ------------------------------------------------------------------------
    GameCharacterInterface& m_character;
    NQS::NotificationCenter& m_notificationCenter;
    engine::Scheduler* m_scheduler;

    // ---- Owned helpers, in their construction order ----------------------------------------------------
    GamesManager* m_gamesManager; // one reference
    LocationsHelper m_locationsHelper;
    BabyWantsHelper* m_babyWantsHelper; // one reference
    RewardedAdsHelper m_rewardedAdsHelper;
    GameCenterHelper m_gameCenterHelper;
    MoplinToolOverlayHelper m_toolOverlayHelper;
    MoplinInAppHelper m_inAppHelper;
    PrizeHelper* m_prizeHelper; // one reference
    MoplinSceneManager m_sceneManager;
    TakePhotoHelper* m_takePhotoHelper; // one reference
    AnalyticsObserver m_analyticsObserver;
    LevelUpHelper* m_levelUpHelper; // one reference

    // ---- Layout outlets (null until the layout binds them; not owned) -------------------------------------
    engine::Node* m_background = nullptr;
    engine::Node* m_foreground = nullptr;
    engine::Node* m_header = nullptr;
    engine::Node* m_dialogs = nullptr;
    engine::Node* m_characterNode = nullptr;
    engine::Node* m_sidePanel = nullptr;
    NQPressableNode* m_miniGame = nullptr;
    engine::Node* m_headerForMiniGame = nullptr;
    NQPressableLayerColor* m_touchBlocker = nullptr;
    engine::LabelBMFont* m_highScoreLabel = nullptr;
    engine::LabelBMFont* m_coinsLabel = nullptr;
    engine::Node* m_tools = nullptr;
    engine::Sprite* m_muteButton = nullptr;
    engine::LabelBMFont* m_currencyLabel = nullptr;
    NQSprite* m_currencyInfluence = nullptr;
    engine::Node* m_currencyParent = nullptr;
    engine::LabelBMFont* m_levelLabel = nullptr;
    NQProgressBar* m_levelProgress = nullptr;
    NQSprite* m_xpInfluence = nullptr;
    GiftNode* m_giftNode = nullptr;
    engine::Node* m_giftHand = nullptr;
    engine::Node* m_babyWants = nullptr;
    engine::Node* m_rewardedAdsButton = nullptr;
    engine::Node* m_gameCenter = nullptr;
    engine::Node* m_camera = nullptr;
    engine::Node* m_roomBlocker = nullptr;
    NQNode* m_influenceDepartureNode = nullptr;
    NQNode* m_influenceLendingNode = nullptr;
    engine::Node* m_debugManager = nullptr;

    // ---- Registries --------------------------------------------------------------------------------------
    std::vector<NQProgressBar*> m_needBars;              // in stage order; not retained
    std::map<std::string, engine::Node*> m_overlayNodes; // by overlay key; not retained
    std::vector<std::string> m_nonInterruptableAnimations;
    struct AnimationCallback {
        engine::Object* target = nullptr; // retained
        void (engine::Object::*callback)(engine::Object*) = nullptr;
        engine::Object* argument = nullptr; // retained; may be null
    };
    std::multimap<std::string, AnimationCallback> m_animationCallbacks;

    // ---- Time stamps (wall clock) -------------------------------------------------------------------------
    timeval m_lastTouchBegan{};
    timeval m_lastTouchEnded{};
    timeval m_lastAutoHelp{};
    timeval m_lastPauseResume{};

    // ---- Location and mini-game state ---------------------------------------------------------------------
    bool m_runPlaygroundTutorial = false;
    bool m_locationChanging = false; // while true the screen ignores touches
    std::string m_babyWantsPendingLocation;
    std::string m_miniGameWaitingToStart;
    std::string m_lastMiniGame;
    // After a game; also a reminder's room tapped while a game runs.
    std::string m_locationToReturnTo;
    float m_pendingMiniGameScore = 0;
    bool m_miniGamePopupClosing = false;
    bool m_resumeRequested = false;

    // ---- Header state ---------------------------------------------------------------------------------------
    int m_coinsShown = -1; // -1: nothing shown yet
    int m_lastRoomNeedValue = 100;
    bool m_currencyCounting = false;
    bool m_criticalStatesReported = false;

    // ---- Character state ------------------------------------------------------------------------------------
    int m_visualState = 0;
    int m_previousVisualState = 0;
    bool m_visualStateChanging = false;
    bool m_stateChangeNotificationPending = false;
    engine::Node* m_pendingVisualStateLayer = nullptr; // retained while held
    std::string m_lastIdleAnimation;
    std::string m_lastMood;
    int m_energyAtSleepStart = 0;
    engine::Node* m_oneShotDepartureNode = nullptr; // not retained
    bool m_influenceSizeOverride = false;

    // ---- Dialog state -----------------------------------------------------------------------------------------
    NQSubLayer* m_closingDialog = nullptr; // not owned
    bool m_dropDownOpen = false;
    bool m_homeDialogOpen = false;
    bool m_levelUpLayerLoaded = false;
    bool m_bonusClosedThroughAd = false;
    int m_rewardedAdReward = 0;
    bool m_rewardedAdFlag1 = false;
    bool m_rewardedAdFlag2 = false;

    // ---- Set-up data --------------------------------------------------------------------------------------------
    int m_initialLocationIndex;
    std::string m_tutorialSceneName; // the edition's, set in initAdditions
    bool m_entered = false;

    // ---- Dialog state of the dialogs' concern ----------------------------------------------------------
    // An opened gift whose prize is neither paid nor collected through an ad.
    bool m_giftPrizePending = false;

private:
    // ---- Header, rooms and overlays (private) --------------------------------------------------------
    void currencyCountingStep();
    // A touchable tool that has entered: its overlays set and its key registered.
    void registerOverlayNode(engine::Node* node);
    // The key and kind an id stands for (need bars by room, categories by id).
    void overlayKeyAndKind(engine::Node* node, const std::string& id, std::string& key, int& kind) const;
    int m_lastXpPercent = 0;

    void subscribe(const char* name, void (MoplinViewController::*reaction)(const NQS::NotificationData&));
    void subscribe(const char* name, void (MoplinViewController::*reaction)());
    void releaseAnimationCallbacks();
    void stopObservingAndTimers();
    // Mini-games: the way back when a game cannot go on (header, pet and
    // touches back); the pending score paid in mode (once).
    void returnToPlayground();
    void payPendingMiniGameScore(ConsumeMode mode);
    void payMiniGameScoreOnLeaving();

    std::vector<NQS::NotificationRegistration> m_observers;
    bool m_analyticsRegistered = false;
};
