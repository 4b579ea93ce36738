// The first edition's pet screen: the pet-screen base filled in for six
// rooms ("kitchen", "bathroom", "bedroom", "dressup", "playground",
// "clinic", in arrow order, each caring for one need) and the
// diaper-changing view ("diaper", no room of the list), with the care rules
// this edition adds: a diaper that gets dirty after the model's "Diaper"
// period, pants that cover it, a mouth that gets dirty while the pet eats,
// Hygiene and Health refilled once the last washing or healing step is
// done, and the kitchen's bottle or wipe by the pet's age.
//
// A room is three layers, each a sub-layer named after the room:
//   "ccb/CCBs/Scenes/<room>Background.ccbi" in "_background",
//   "ccb/CCBs/Scenes/<room>Foreground.ccbi" in "_foreground",
//   "ccb/CCBs/UI/UI_<room>Tools.ccbi" in "_tools" (the base's loadTools).
// The first room of a screen loads at once; later rooms load in the
// background and the move finishes (".exit" of the old room, ".enter" of
// the new one) once both scene layers are in. The old room's leave
// timeline (a timeline whose name ends in "Leave", run on room + ".exit")
// ends the move: its five layers go, "location.changeEnded" and
// "locationChanged" are posted and touches come back.
//
// Sources: MoplinMibbiViewController.cpp (wiring, rooms, moves, timelines,
// dialogs) and MoplinMibbiViewControllerCare.cpp (the diaper, the pants,
// the mouth, the care rules, the special nodes),
// MoplinMibbiViewControllerPanel.cpp (the side panel, the locked tools and
// the market) and MoplinMibbiViewControllerHelp.cpp (the help animations,
// the bathroom and playground tutorials). The model is asked about an id
// only when it is one of the screen's tools (or a category one of them
// has): it ends the frame on an id it lacks. GL thread.
#pragma once

#include "screens/base/MoplinViewController.h"

#include <cstdint>
#include <string>
#include <vector>

class MoplinInfoPageHelper;
class NQSprite;

class MoplinMibbiViewController : public MoplinViewController {
public:
    static constexpr const char* kLayout = "ccb/main.ccbi";
    static constexpr const char* kTutorialScene = "MibbiTutorial";
    static constexpr const char* kDiaperLocation = "diaper";
    static constexpr const char* kEmptyTexture = "ccb/ccbResources/ui/dialogs/profile/empty.png";
    // The diaper counter: fresh after a change, -1 once the diaper is due.
    static constexpr int kFreshDiaper = 101;
    static constexpr int kDueDiaper = -1;
    static constexpr float kCleanCacheDelay = 0.01f;        // seconds after a room's layers went
    static constexpr float kToolsAfterPopupDelay = 1.0f;    // seconds after a game's pop-up closed
    static constexpr float kVisualStateRefreshDelay = 0.1f; // seconds after a dialog closed
    static constexpr const char* kUsingDiaperKey = "usingDiaperVisible";
    static constexpr const char* kUsingDiaper = "using diaper";
    static constexpr const char* kNotUsingDiaper = "not using diaper";

    // The rooms in arrow order with the need each cares for.
    static const std::vector<std::pair<std::string, std::string>>& rooms();
    // The award identifiers of the awards list, in its order.
    static const std::vector<std::string>& awards();

    // The screen, initialised and autoreleased; null (logged) when its
    // layout cannot be read. initialLocationIndex 1 (after the tutorial)
    // starts in the bathroom and undresses the pet once the entry is over.
    static MoplinMibbiViewController* create(GameCharacterInterface& character, int initialLocationIndex);

    MoplinMibbiViewController(GameCharacterInterface& character, int initialLocationIndex);
    ~MoplinMibbiViewController() override;

    // ---- The base's operations filled in ----------------------------------------------------------
    void animationDidComplete(const std::string& name) override;
    bool canAutoPlayLayer(engine::Layer* layer) override;
    void onEnterTransitionDidFinish() override;
    std::string getLocationName() const override { return getCurrentLocation(); }
    bool initAdditions() override;
    void initLocations(int initialIndex) override;
    std::string getLocationFromNeed(const std::string& needId) override;
    std::string getNeedFromLocation(const std::string& location) override;
    std::string getNeedFromCurrentLocation() override;
    // excited: the pet claps on arrival; noPopup: no marketing pop-up.
    // False, with nothing changed, when the base's gate refuses the move.
    bool moveToLocation(const std::string& location, bool intoMiniGame, bool excited, bool noPopup) override;
    // From level 3 the playground's tools wait for the playground tutorial.
    void loadTools() override;
    void giftPressedAddition(engine::Object* sender) override;
    engine::Dictionary* buildAwardItems() override;
    void headerLayerUnloaded(engine::Object* sender) override;
    void profilePressed(engine::Object* sender) override;
    void characterBodyPressed(engine::Object* sender) override;
    void onEnterForeground() override;
    void onLocationChangeEnded() override;
    void activateInGameTutorials() override;
    void resetDressupSprites() override;
    void updateSpecialNodes() override;
    std::string getVisualStateFileName(int state) override;
    // location: the target; empty takes the node's "location" property.
    void moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal, const std::string& location) override;
    bool handleBackPressedOnPlaygroundTutorial() override;
    void fixMiniGameInfluence(int) override {}
    void setEnteringMiniGame() override {}
    bool isDeclaredLocation(const std::string& location) override { return location == kDiaperLocation; }
    // A dialog closes through the timeline after which it unloads
    // ("unloadAfter").
    void setClosingDialog(NQSubLayer* dialog) override;
    // The gift dialog's payment, then a visual-state refresh held back for it.
    void giftDialogLayerUnloaded(engine::Object* sender) override;

    bool notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory) override;
    bool isToolLocked(engine::Node* node) override;
    void notifyNodeEnterTransitionDidFinish(engine::Node* node) override;
    // Nothing while the playground tutorial runs.
    void launchAutoHelp() override;

    // ---- The edition's own slots -------------------------------------------------------------------
    virtual void delayedNotifyTouchEndedForTooYoung();
    // Remembers name as the running help, loads the room's help layer, runs it.
    virtual void runHelpAnimation(const std::string& name, engine::Node* node, bool flag);

    // ---- The side panel ------------------------------------------------------------------------------
    // Opens the panel on category, closes it (the open one pressed again) or
    // switches to it once "leftPanelExit" has run.
    void categoryPressed(const std::string& category);
    void loadSidePanel();
    void closeSidePanel();
    void showCategory(const std::string& category);
    const std::string& getOpenCategory() const { return m_openCategory; }
    const std::string& getPendingCategory() const { return m_pendingCategory; }

    // ---- Locked tools and the market -------------------------------------------------------------------
    void launchMarketDialog(engine::Node* node, const std::string& toolId, const std::string& location);
    void populateMarketDialog();
    void delayedBuildMarketItems(engine::Object* sender);
    void furtherDelayedBuildMarketItems();
    void buildMarketItems(const std::string& location, const std::string& updatedTool);
    // Null when the tool's button is not on the stage.
    engine::Dictionary* buildMarketItem(const std::string& toolId);
    void notifyMarketItem(const std::string& toolId, const std::string& notification);
    bool isMarketBusy() const { return m_marketBusy; }
    bool isUsingSpritesheets() const { return m_useSpritesheets; }
    // One of the screen's tools (of its rooms and the diaper view).
    bool isScreenTool(const std::string& toolId);
    // A category one of the screen's tools has.
    bool isScreenCategory(const std::string& category);

    // ---- Help and tutorials ------------------------------------------------------------------------------
    void loadHelp();
    void runHelpAnimationOnTool(const std::string& name, engine::Node* toolButton, engine::Node* target,
                                void (MoplinMibbiViewController::*retryStep)());
    void runHelpAnimationByToolPriority(const std::string& name, const std::vector<std::string>& toolIds,
                                        const std::string& defaultToolId,
                                        void (MoplinMibbiViewController::*retryStep)(), bool useDefault);
    void runClinicHelpAnimation();
    void runBathRoomHelpAnimation();
    static void setBathroomTutorialActive();
    static void setBathroomTutorialCompleted();
    void backPressedOnPlaygroundTutorial();
    int getPlaygroundTutorialCoins() const { return m_playgroundTutorialCoins; }
    void goToPlayGround() override;
    void launchLevelUpDialog(engine::Array* unlockedTools) override;
    bool isCurrencyAvailable() const override { return isPlaygroundTutorialCompleted(); }
    // A room name, "diaper" or empty (see the care rules).
    std::string selectNeedForWants(bool force) override;
    float getBabyWantsPeriod(const std::string& wantId) const override;

    // ---- Rooms ---------------------------------------------------------------------------------------
    void loadFirstLocation();
    void finishLocationChange();
    // "undressCharacter" in the bathroom, the diaper view and the clinic,
    // "dressCharacter" elsewhere.
    void handleDressUp(const std::string& location);
    void toolsLoaded();
    bool areToolButtonsAtHome() const { return m_toolButtonsAtHome; }
    const std::string& getRoomBeforeDiaper() const { return m_roomBeforeDiaper; }
    // "BathroomTutorialStatus" is anything but "active".
    static bool isBathroomTutorialCompleted();

    // ---- Menu handlers, in their registration order --------------------------------------------------
    void nextToolsPressed(engine::Object* sender);
    void prevScenePressed(engine::Object* sender);
    void nextScenePressed(engine::Object* sender);
    // A category button of a menu: its "categoryId".
    void categoryPressed(engine::Object* sender);
    void CloseDialogPressed(engine::Object* sender);
    void diaperPressed(engine::Object* sender);
    void debugPlayerPressed(engine::Object* sender);
    void InAppButtonPressed(engine::Object* sender);
    void currencyHeaderPressed(engine::Object* sender);
    void kitchenHelpPressed(engine::Object* sender);
    void bathroomHelpPressed(engine::Object* sender);
    void bedroomHelpPressed(engine::Object* sender);
    void dressupHelpPressed(engine::Object* sender);
    void playgroundHelpPressed(engine::Object* sender);
    void clinicHelpPressed(engine::Object* sender);
    void diaperHelpPressed(engine::Object* sender);
    void moveToPlaygroundPressed(engine::Object* sender);
    void infoPressed(engine::Object* sender);
    void inAppPressed(engine::Object* sender);
    void buyMarketItemPressed(engine::Object* sender);
    void showMilestonesPressed(engine::Object* sender);
    void useSpritesheetsPressed(engine::Object* sender);
    void touchAreaPressed(engine::Object* sender);
    void freeCoinsPressed(engine::Object* sender);
    void characterLayerLoaded(engine::Object*) {}
    void characterLayerUnloaded(engine::Object*) {}
    void levelUpLayerUnloaded(engine::Object* sender);

    // ---- Observers ----------------------------------------------------------------------------------------
    void toolPressed(const NQS::NotificationData& data);
    void handleToolTouch(const NQS::NotificationData& data);
    void onToolBackInPlace(const NQS::NotificationData& data);
    void onToolConsumed(const NQS::NotificationData& data);
    void onCloseSidePanel(const NQS::NotificationData& data);
    void onChangeDiaper(const NQS::NotificationData& data);
    void onCloseProfileDialogPressed(const NQS::NotificationData& data);
    void onBathroomEnter(const NQS::NotificationData& data);
    void onTowelAllVisited(const NQS::NotificationData& data);
    void onBathroomToolBackInPlace(const NQS::NotificationData& data);
    void onFeed(const NQS::NotificationData& data);
    void pantsAreVisible(const NQS::NotificationData& data);
    void pantsAreNotVisible(const NQS::NotificationData& data);

    // ---- The diaper and the care rules ------------------------------------------------------------------
    bool isDiaperMode() const;
    bool isDiaperDirty() const;
    bool shouldChangeDiaper() const;
    static bool isBareDiaper();
    bool isBareDiaperVisible() const;
    bool isYoungMode() const;
    bool allClinicInjuriesHealed() const;
    // The node the tool would act on now, or null.
    engine::Node* getToolActiveTarget(const std::string& toolId);
    void dirtDiaper();
    void updateDiaperNode();
    static void setIsBareDiaper(const std::string& value);
    int getDiaperCounter() const { return m_diaperCounter; }
    bool isDirtyDiaperAnnounced() const { return m_dirtyDiaperAnnounced; }
    bool isProfileOpen() const { return m_profileOpen; }
    bool isVisualStateRefreshPending() const { return m_visualStateRefreshPending; }
    const std::string& getRunningHelpAnimation() const { return m_runningHelpAnimation; }

protected:
    // The running help animation stopped and forgotten.
    void stopHelpAnimation();
    // Whether a category of the side panel is open.
    bool isCategoryOpen() const { return !m_openCategory.empty(); }
    void closeSidePanelIfOpen();
    void closeDropDownIfOpen();
    // The room's layer named after the current location under parent.
    engine::Node* roomLayer(engine::Node* parent) const;

    // ---- Outlets (null until the layout binds them; not owned) -----------------------------------
    bool m_toolButtonsAtHome = true;
    engine::Node* m_help = nullptr;
    engine::Node* m_categories = nullptr;
    engine::Node* m_bottle = nullptr;
    engine::Node* m_wipe = nullptr;
    engine::Node* m_wipeBackground = nullptr;
    engine::Node* m_mouthNode = nullptr;
    engine::Node* m_diaper = nullptr;
    engine::Node* m_diaperPhase1 = nullptr;
    engine::Node* m_dirtyDiaper = nullptr;
    engine::Node* m_dirtyDiaperParticles = nullptr;
    engine::Sprite* m_inAppButton = nullptr;
    NQSprite* m_healthInfluence = nullptr;
    NQSprite* m_hungerInfluence = nullptr;
    NQSprite* m_hygineInfluence = nullptr;
    NQSprite* m_loveInfluence = nullptr;
    NQSprite* m_funInfluence = nullptr;
    NQSprite* m_energyInfluence = nullptr;

    // ---- State ------------------------------------------------------------------------------------------
    int m_diaperCounter = kFreshDiaper;
    bool m_dirtyDiaperAnnounced = false;
    std::string m_pendingCategory;
    std::string m_openCategory; // empty: the side panel is closed
    std::string m_selectedMarketTool;
    MoplinInfoPageHelper* m_infoPageHelper; // one reference
    std::string m_marketLocation;
    std::string m_roomBeforeDiaper;
    bool m_profileOpen = false;
    bool m_useSpritesheets = true;
    bool m_marketBusy = false;
    bool m_visualStateRefreshPending = false;
    bool m_undressOnEntrance = false;
    std::string m_runningHelpAnimation;
    int m_playgroundTutorialCoins = -1; // the coins at the playground tutorial's game; -1 until set
    bool m_readingBackground = false;   // a room's background is being read
    bool m_backgroundWaiting = false;   // it arrived before its foreground was read

private:
    std::vector<NQS::NotificationRegistration> m_ownObservers;

    void subscribeOwn(const char* name, void (MoplinMibbiViewController::*reaction)(const NQS::NotificationData&));
    void scheduleOwn(const char* step, void (MoplinMibbiViewController::*body)(), float delay);
    // Steps the room index by step round the list, then moves there; from
    // the diaper view, back to the room the change began in.
    void moveByArrow(int step);
    void refreshVisualState() { changeVisualState(); }
    void cleanCacheStep() { cleanUnusedCache(); }
    void loadToolsStep() { loadTools(); }
    void onIdleAfterMoveStep() { onIdleAfterMovingToLcoation(); }
    void playgroundTutorialStep();
    void kitchenHelpStep() { kitchenHelpPressed(nullptr); }
    void dressupHelpStep() { dressupHelpPressed(nullptr); }
    void bathroomHelpStep() { bathroomHelpPressed(nullptr); }
    // The shifts of one pointing help: each way at most once.
    bool m_helpShiftedOut = false;
    bool m_helpShiftedBack = false;
    void (MoplinMibbiViewController::*m_helpRetryStep)() = nullptr;
    bool m_helpRetrying = false;
    std::uint64_t m_bathroomHelpFrame = 0; // the frame of the last return's help
    bool m_bathroomHelpRan = false;
    // The tool bar back home, then again after 1.0 s.
    void shiftToolsBackForHelp(void (MoplinMibbiViewController::*again)());
    void scheduleHelpRetry(void (MoplinMibbiViewController::*step)());
    void helpRetryStep();
    // The leave timeline's end: the room's five layers go and the move ends.
    void endRoomLeave(const std::string& room);
    void scheduleDiaperPeriod();
};
