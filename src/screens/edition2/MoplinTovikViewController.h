// The second edition's pet screen (the pet Tovik): the pet-screen base filled
// in for seven rooms and four needs, with a footer that holds the need bars,
// a dress-up room, a kitchen market reached from the kitchen, a room blocker
// over rooms the pet's level has not opened yet, and the edition's choices of
// tool reactions, wants and look. The scene manager builds it as "Tovik".
//
// Sources by concern:
//   MoplinTovikViewController.cpp       creation, wiring, entry, destruction,
//                                       the handlers of the later concerns
//   MoplinTovikViewControllerRooms.cpp  room table, need maps, room changes
//   MoplinTovikViewControllerTools.cpp  tool touches, speakers, reactions
//   MoplinTovikViewControllerWants.cpp  baby wants, visual state, level-up
//   MoplinTovikViewControllerDressUp.cpp dress-up items: grid, presses, wear rule
//   MoplinTovikViewControllerMarket.cpp  kitchen market, slider signs, plant target
//   MoplinTovikViewControllerDecorations.cpp  the rooms' "new decoration" mark
//   MoplinTovikViewControllerDialogs.cpp profile, help, awards, coin store,
//                                       header buttons, back key, Fun correction
//   MoplinTovikViewControllerPlaygroundTutorial.cpp  the playground tutorial
//
// A room change: previous + ".willExit", "dressCharacter", maybe
// "undressCharacter", "roomLockLevel" or "roomUnlockLevel",
// "location.changeStarted"; once both of the new room's layers are ready
// (in either order) previous + ".exit" and room + ".enter"; when the old
// room's "…Leave" timeline ends, "location.changeEnded" and
// "locationChanged". GL thread.
#pragma once

#include "screens/base/MoplinViewController.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class MoplinTovikViewController : public MoplinViewController {
public:
    static constexpr const char* kSceneName = "Tovik";
    static constexpr const char* kTutorialSceneName = "TovikTutorial";
    static constexpr const char* kLayout = "ccb/main.ccbi";
    static constexpr const char* kHeaderFile = "ccb/CCBs/UI/UI_header.ccbi";
    static constexpr const char* kFooterFile = "ccb/CCBs/UI/UI_footer.ccbi";
    static constexpr const char* kLevelUpInventoryFile = "ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi";
    static constexpr const char* kEmptyTexture = "ccb/ccbResources/ui/dialogs/profile/empty.png";
    static constexpr float kTooYoungTouchEndDelay = 0.3f;
    static constexpr float kForceIdleDelay = 0.3f;
    static constexpr float kPreloadPeriod = 0.05f;
    static constexpr int kPreloadPerStep = 2;
    static constexpr float kVisualStatePollPeriod = 1.0f;
    static constexpr float kDecorationDelay = 2.0f;
    static constexpr float kForcedWantsDelay = 0.1f;
    static constexpr float kForcedWantsDelayOnNewLook = 5.0f;
    static constexpr float kFunCorrectionDelay = 1.0f;
    // Of 100 draws, those below this give the playground over the dress-up room.
    static constexpr int kPlaygroundShare = 85;

    // The room table: name, need, and whether it shows the header, the
    // footer, the pet, the gift and the pet's clothes.
    static const std::vector<LocationsHelper::LocationInfo>& rooms();

    // The screen, initialised and autoreleased; null (logged) when its layout
    // cannot be read, with no observer or timer left behind.
    static MoplinTovikViewController* create(GameCharacterInterface& character, int initialLocationIndex);

    MoplinTovikViewController(GameCharacterInterface& character, int initialLocationIndex);
    ~MoplinTovikViewController() override;

    // ---- The base's slots, in its order ---------------------------------------------------------
    void animationDidComplete(const std::string& name) override;
    bool canAutoPlayLayer(engine::Layer* layer) override;
    void onEnterTransitionDidFinish() override;
    bool notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory) override;
    std::string getLocationName() const override { return getCurrentLocation(); }
    bool initAdditions() override;
    void setClosingDialog(NQSubLayer* dialog) override;
    void homePressed(engine::Object* sender) override;
    void initLocations(int initialIndex) override;
    std::string getLocationFromNeed(const std::string& needId) override;
    std::string getNeedFromLocation(const std::string& location) override;
    std::string getNeedFromCurrentLocation() override;
    bool moveToLocation(const std::string& location, bool toMiniGame, bool celebrate, bool noPopup) override;
    void giftPressedAddition(engine::Object* sender) override;
    engine::Dictionary* buildAwardItems() override;
    void changeVisualState() override;
    void attachCharacterVisualState(bool reloadSpots) override;
    void allNonInterruptableAnimationsDidComplete() override;
    void unloadBabyWants() override;
    void onLocationChangeEnded() override;
    void activateInGameTutorials() override;
    void resetDressupSprites() override;
    void updateSpecialNodes() override;
    std::string getVisualStateFileName(int state) override;
    void moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal, const std::string& location) override;
    bool handleBackPressedOnPlaygroundTutorial() override;
    void adjustBabyWantsPosition() override;
    void fixMiniGameInfluence(int amount) override;
    void setEnteringMiniGame() override;
    void profilePressed(engine::Object* sender) override;
    void helpPressed(engine::Object* sender) override;
    void runIdleAnimationAfterDelay() override;
    void handleBackPressed(const std::string& operation) override;

    // ---- The edition's new slots --------------------------------------------------------------
    virtual void onEnterMarket();
    virtual void onEnterMarketDelayed();
    virtual void onLeaveMarket();
    virtual void onKitchenSliderToolsNotification(const NQS::NotificationData& data);
    void goToPlayGround() override {}
    void launchLevelUpDialog(engine::Array* unlockedItems) override;
    bool isCurrencyAvailable() const override { return isPlaygroundTutorialCompleted(); }
    std::string selectNeedForWants(bool force) override;
    float getBabyWantsPeriod(const std::string& kind) const override;
    virtual void launchBabyWantsOnLevelUp();
    virtual void footerLayerLoaded(engine::Object* sender);
    // The base's, then the coins hidden while the playground tutorial has
    // not come to them.
    void headerLayerLoaded(engine::Object* sender) override;
    virtual void delayedNotifyTouchEndedForTooYoung();

    // ---- Rooms ----------------------------------------------------------------------------------
    void loadFirstLocation();
    // previous + ".exit", then room + ".enter" (nothing without a previous room).
    void finishLocationChange();
    // "roomLockLevel" {"level"} with the blocker shown, or "roomUnlockLevel".
    void initRoomBlocker(const std::string& location);
    bool locationOpensNow(const std::string& location);
    void moveToPlaygroundPressed(engine::Object* sender);
    void mainHousePressed(engine::Object* sender);
    const std::string& getMainHouseLocation() const { return m_mainHouseLocation; }
    bool isEnteringMiniGame() const { return m_enteringMiniGame; }
    bool isLevelUpDialogOpen() const { return m_levelUpLayerLoaded; }

    // ---- Tools and reactions -------------------------------------------------------------------
    void toolPressed(const NQS::NotificationData& data);
    void handleToolTouch(const NQS::NotificationData& data);
    void onToolBackInPlace(const NQS::NotificationData& data);
    void onToolConsumed(const NQS::NotificationData& data);
    void onToolRejected(const NQS::NotificationData& data);
    // The first of the node's "toolTargetIds" that counts: an active spot,
    // or a target the screen shows when the model has no such spot.
    engine::Node* getToolActiveTarget(engine::Node* node);
    void runToolReaction(const std::string& toolId);
    void forceIdleAnimation();
    void speakerOn(engine::Object* sender);
    void speakerOff(engine::Object* sender);
    void onStopNodeSounds(const NQS::NotificationData& data);
    void setMouthIdle(bool idle);

    // ---- Wants, look and the level-up dialog -----------------------------------------------------
    std::string selectDefaultNeedForWants();
    void launchBabyWantsForcedDelayed();
    void onBabyWantsExit(const NQS::NotificationData& data);
    void loadOnDemandSprites();
    // Starts the asynchronous load of at most max on-demand sprites at or
    // under node (none of dress-up); how many it started.
    int preloadOnDemandSprites(engine::Node* node, int max);
    void setInventoryCcbi(engine::Dictionary* payload);
    void levelUpLayerUnloaded(engine::Object* sender);
    const std::string& getForcedWantsLocation() const { return m_forcedWantsLocation; }
    engine::Node* getLevelUpInventory() const { return m_levelUpInventory; }

    // ---- The running help animation and the playground tutorial's coins ------------------------
    void setHelpAnimation(const std::string& name) { m_helpAnimation = name; }
    const std::string& getHelpAnimation() const { return m_helpAnimation; }
    // The running help animation stopped and forgotten.
    void stopHelpAnimation();
    int getPlaygroundTutorialCoins() const { return m_playgroundTutorialCoins; }

    // ---- The playground tutorial -----------------------------------------------------------------
    // The tutorial's stages as its layouts report them.
    enum PlaygroundTutorialStage {
        kStageWants = 1,
        kStageCurrency = 2,
        kStageTools = 3,
        kStageMiniGame = 4,
        kStageFinal = 5,
        kStageFinalPressed = 6,
    };
    static constexpr const char* kPlaygroundTutorialFile = "ccb/CCBs/tutorial/playgroundTutorial.ccbi";
    static constexpr const char* kPlaygroundTutorialHandFile = "ccb/CCBs/tutorial/playgroundTutorialHand.ccbi";
    static constexpr const char* kCoinStoreDialog = "InAppStore";
    // Stage 1 (the want), 2 (the coins), 4 (the game) or 5 (the final pop-up).
    void playPlaygroundTutorialStage(int stage);
    // The tutorial's want (in the blocker) moved by the pet's head.
    void placeTutorialWant();
    // The recorded stage's pop-up closed, as its own button would.
    void backPressedOnPlaygroundTutorial();
    int getPlaygroundTutorialStage() const { return m_playgroundTutorialStage; }
    bool isTutorialPopupInView() const { return m_tutorialPopupInView; }
    // The profile dialog's "Profile.data": name, level and days until the holiday.
    engine::Dictionary* buildProfileData();
    // This edition's awards, in the list's order.
    static const std::vector<std::string>& awards();

    // ---- Handlers: the dialogs and header buttons are in
    // MoplinTovikViewControllerDialogs.cpp, the dress-up items, the market,
    // the decorations and the playground tutorial in their own sources.
    void CloseDialogPressed(engine::Object* sender);
    void showMilestonesPressed(engine::Object* sender);
    void debugPlayerPressed(engine::Object* sender);
    void dressupCategoryPressed(engine::Object* sender);
    void roomDecorationsPressed(engine::Object* sender);
    void freeCoinsPressed(engine::Object* sender);
    void kitchenMarketCategoryPressed(engine::Object* sender);
    void dressupItemPressed(engine::Object* sender);
    void marketItemPressed(engine::Object* sender);
    void InAppButtonPressed(engine::Object* sender);
    void currencyHeaderPressed(engine::Object* sender);
    void InAppStoreLayerUnloaded(engine::Object* sender);
    void onCloseProfileDialogPressed(const NQS::NotificationData& data);
    void onDressUpItemBecomeVisible(const NQS::NotificationData& data);
    void debugButtonPressed(const NQS::NotificationData& data);
    void headerTutorialButtonPressed(const NQS::NotificationData& data);
    void onLevelUp(const NQS::NotificationData& data);
    void onDressupInit(const NQS::NotificationData& data);
    void onPlayGroundTutorialNotification(const NQS::NotificationData& data);
    void setBlorit(const std::string& item);
    void setPlantTarget(const std::string& item);
    void updateNewRoomDecoration();
    void initKitchenMarket();
    void playPlaygroundTutorial();

    // ---- Dress-up items, the kitchen market and room decorations ---------------------------------
    static constexpr float kEnterMarketDelay = 0.3f;
    static constexpr const char* kMarketLocation = "kitchenMarket";
    static constexpr const char* kMarketDefaultCategory = "veg";
    static constexpr const char* kPlantTargetTool = "kitchenPlant6";
    static constexpr const char* kRoomDecorationsTool = "roomDecorations";
    static constexpr const char* kRoomDecorationsKeyPrefix = "RoomDecorations_";
    // location + ".items" with the inventory payload, then the market's coins.
    void buildDressupItems(const std::string& location, const std::string& category);
    // A category button's steps after its category is known: the level
    // check, "playWhenOpen", and the grid of location.
    void openItemCategory(engine::Node* node, const std::string& category, const std::string& location);
    // The item records of the room's tools of category, in the model's order.
    engine::Array* buildDressupItemsInternal(const std::string& location, const std::string& category);
    engine::Dictionary* buildDressupItem(const std::string& item);
    // True when the pressed item may be put on now.
    bool handleOverlays(engine::Node* node, const std::string& analyticsLabel);
    engine::Node* getToolFromUnderlay(engine::Node* node);
    // Whether wearing item counts (it is not among the last two of its category).
    bool notifyDressupItemBecomeVisible(const std::string& item);
    const std::map<std::string, std::vector<std::string>>& getWornItemsByCategory() const {
        return m_wornItemsByCategory;
    }
    std::string getNewRoomDecorationStatusForLocation(const std::string& room);
    bool findNewRoomDecorationStatusForLocation(const std::string& room);
    void clearNewRoomDecorationStatusForLocation();

protected:
    using Step = void (MoplinTovikViewController::*)();
    void after(const char* step, Step body, float delay);
    void every(const char* step, Step body, float interval);
    void observe(const char* name, void (MoplinTovikViewController::*reaction)(const NQS::NotificationData&));

    // ---- The edition's members, in their order -------------------------------------------------
    int m_playgroundTutorialStage = 0;
    engine::Node* m_footer = nullptr;
    engine::Node* m_mouthNode = nullptr;
    engine::Node* m_blorit = nullptr;
    engine::Node* m_plantTarget = nullptr;
    engine::Node* m_gotoMarket1 = nullptr;
    engine::Node* m_gotoMarket2 = nullptr;
    engine::Node* m_gotoMarket3 = nullptr;
    engine::Node* m_gotoMarketBag = nullptr;
    engine::Node* m_headPosition = nullptr;
    engine::Node* m_wantsBubble = nullptr;
    int m_pendingFunCorrection = 0;
    bool m_enteringMiniGame = false;
    bool m_returningFromMiniGame = false;
    bool m_tutorialPopupInView = false;
    std::string m_forcedWantsLocation;
    std::string m_lastDressupItem;
    std::map<std::string, std::vector<std::string>> m_wornItemsByCategory;
    std::string m_mainHouseLocation;
    engine::Node* m_levelUpInventory = nullptr; // retained

    // Kept here, since the base keeps neither.
    std::string m_helpAnimation;
    int m_playgroundTutorialCoins = -1; // -1 until the tutorial's stage 4

private:
    void applyFunCorrection();
    // The new room's background and foreground that have reported ready (not
    // retained; only compared), and whether ".exit"/".enter" are still due.
    std::set<engine::Layer*> m_readyRoomLayers;
    bool m_finishPending = false;
    bool m_holdRoomLayers = false; // inside an asynchronous move
    // The sub-layers named as the current room under _background and _foreground.
    std::pair<engine::Layer*, engine::Layer*> currentRoomLayers();
    // The end of a move: layers that came in during it start, ".exit"/".enter" follow.
    void releaseRoomLayers();
    std::vector<NQS::NotificationRegistration> m_editionObservers;
};
