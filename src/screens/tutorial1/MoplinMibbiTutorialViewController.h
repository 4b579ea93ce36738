// The first edition's guided tutorial (scene "MibbiTutorial"): a scripted
// first visit to the kitchen, the dress-up room and the bedroom with a fixed
// tutorial pet, so that nothing done here changes the real pet model but
// its name. The stages come from "tutorial.plist" (TutorialStages.h); each
// names a state object (ITutorialState.h) that decides when the stage is
// over. At the end, or on a skip, the screen hands over to the first
// edition's pet screen in its bathroom; the cover button returns to the
// cover.
//
// Window shares (the tool bar lowered by 0.4 of the height, the bottle's
// slide, the reward's landing area) are taken of the window in points, the
// space node positions live in.
//
// Layout "ccb/tutorial.ccbi"; the stages' guide is the node named
// "allStork". Sources: MoplinMibbiTutorialViewController.cpp (set-up,
// stages, navigation, hand-over) and MoplinMibbiTutorialViewControllerTools.cpp
// (overlays, tools, profile, rewards). GL thread.
#pragma once

#include "screens/minigames/GamesManager.h"
#include "screens/scenes/MoplinSceneManager.h"
#include "screens/tutorial1/ITutorialState.h"
#include "screens/tutorial1/TutorialCommon.h"
#include "screens/tutorial1/TutorialScreen.h"

#include <sys/time.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class GameCharacterInterface;
class MoplinInAppHelper;
class NQProgressBar;
class NQSprite;

namespace engine {
class Label;
class LabelBMFont;
class LabelTTF;
class Scene;
} // namespace engine

// Callbacks and notifications arrive here and largely end as marks in m_flags, which the current
// state object reads to decide whether its stage is over. Questions about tools and level are
// answered from MyGameCharacter and m_tutorialPet, while m_currentState is told of consumed tools.
// Node pointers are raw and not owned, so the enter, exit and unload hooks must keep them in step
// with the live node tree.
class MoplinMibbiTutorialViewController : public TutorialScreen {
public:
    static constexpr const char* kLayout = "ccb/tutorial.ccbi";
    static constexpr const char* kMarketLayout = "ccb/CCBs/tutorial/market.ccbi";
    static constexpr const char* kLocationName = "tut";
    static constexpr const char* kGuideName = "allStork";
    static constexpr float kTickSeconds = 0.1f;
    // With a window 600 points high, 0.4 lowers the tool bar by 240 points.
    static constexpr float kToolsLowered = 0.4f; // of the window height
    static constexpr int kMarketZ = 50;
    // This order counts among the children of m_header, where createInfluence adds the flying
    // sprite. kMarketZ is used under m_tutorialInstructions, so the two values do not compete as
    // siblings.
    static constexpr int kRewardZ = 3000;
    static constexpr int kDressupStage = 4;
    static constexpr int kBedroomStage = 7;
    static constexpr int kHandOverRoom = 1; // the bathroom

    // The tutorial's rooms, in order.
    static const std::vector<std::string>& rooms();

    // The screen, initialised and autoreleased; null (logged) when its
    // layout cannot be read.
    static MoplinMibbiTutorialViewController* create(GameCharacterInterface& character);

    // The character is kept as a reference in m_model, so it has to outlive the screen.
    explicit MoplinMibbiTutorialViewController(GameCharacterInterface& character);
    // Must be defined where MoplinInAppHelper is a complete type: m_inAppHelper is a unique_ptr to
    // a class that this header only forward declares, and an inline or defaulted destructor here
    // would not be able to delete it.
    ~MoplinMibbiTutorialViewController() override;

    virtual bool init();
    void initStateFactory();

    // ---- Stages ------------------------------------------------------------------------------------
    StageConfig getStageConfig(int index) const;
    ITutorialState* getNextState();
    void moveToNextStage();
    void tutorialTick();
    // Null until a stage has been entered, so callers check it first, as consumeTool does.
    ITutorialState* getCurrentState() const { return m_currentState; }
    int getStageIndex() const { return m_stageIndex; }
    ITutorialState* stateNamed(const std::string& name) const;

    // ---- Navigation --------------------------------------------------------------------------------
    void onBackPressed(const NQS::NotificationData& data);
    void tutorialNextPressed(engine::Object* sender);
    void tutorialSkipPressed(engine::Object* sender);
    void tutorialSkip();
    void coverPressed(engine::Object* sender);
    bool moveToLocation(const std::string& room);
    void moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal);
    void needBarPressed(engine::Object* sender);
    void nextToolsPressed(engine::Object* sender);
    void animationDidComplete(const std::string& name) override;
    bool isGuideInView() const;
    bool isSkipDialogOpen() const { return m_skipDialogOpen; }
    bool isLocationChanging() const { return m_locationChanging; }

    // ---- Hand-over -----------------------------------------------------------------------------------
    void preLoadViewController(int initialLocationIndex);
    void moveToViewController();
    bool isHandedOver() const { return m_handedOver; }

    // ---- Timelines and idle --------------------------------------------------------------------------
    bool runAnimation(const std::string& name, engine::Node* node = nullptr, bool flag = false) override;
    bool runIdleAnimation() override;
    void runIdleAnimationAfterDelay();

    // ---- Overlays and tools (MoplinMibbiTutorialViewControllerTools.cpp) -------------------------
    static engine::Node* getOverlay(engine::Node* node, const std::string& kind);
    // Returns true when the node carries at least one overlay that can be refreshed; the enter
    // hook uses that answer to decide whether the node belongs in m_overlayNodes.
    bool updateOverlays(engine::Node* node, const std::string& toolId, bool isCategory);
    void notifyNodeEnterTransitionDidFinish(engine::Node* node) override;
    // Counterpart of the enter hook: it drops the node from both m_overlayNodes and m_needBars, so
    // neither keeps a pointer to a node that has left the tree.
    void notifyNodeExit(engine::Node* node) override;
    static void turnOffOverlays(engine::Node* node);
    void updatePacifierOverlay(bool bought);
    void updatePacifierCurrency();
    // The answer is true for every tool; touching "Pacifier" also brings up the tutorial market,
    // once.
    bool notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory) override;
    bool consumeTool(const std::string& toolId, int count) override;
    // Null when the tool bar, the button or a visible target is lacking. onToolAllVisited relies
    // on this to tell that nothing is left to clean.
    engine::Node* getToolActiveTarget(const std::string& toolId);
    void categoryPressed(engine::Object* sender);
    void homePressed(engine::Object* sender);
    void pacifierInMarkerPressed(engine::Object* sender);
    void profilePressed(engine::Object* sender);
    void profileLayerUnloaded(engine::Object* sender);
    // To be called when the header layer goes away, since the labels, bars and reward sprites
    // bound from it would otherwise be left dangling.
    void headerLayerUnloaded(engine::Object* sender);
    void setLevelString();
    void changeVisualState(int state);
    void createInfluence();
    // Pass false to keep the node list for another round, true to forget the nodes once they are
    // undimmed.
    void undimmedInfluence(bool clear);
    void closeBabyWants();

    // ---- Screen hooks ----------------------------------------------------------------------------------
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // Names the tutorial screen as a whole; getCurrentLocation() gives the room currently shown
    // inside it.
    std::string getLocationName() const override { return kLocationName; }
    bool isBackgroundMusicOff() const override { return false; }
    // Null on purpose: code that asks the screen for its character must not reach the real model,
    // so callers have to cope with null.
    GameCharacterInterface* getGameCharacter() override { return nullptr; }

    // ---- The interface -------------------------------------------------------------------------------
    std::string getCurrentLocation() const override { return m_currentLocation; }

    // ---- Event flags the states read -------------------------------------------------------------------
    struct Flags {
        bool mobileOn = false;
        bool profileLayerUnloaded = false;
        bool profilePressed = false;
        // Set once the towel has finished and neither "Sponge" nor "Shampoo" has a visible target
        // left.
        bool towelDone = false;
        bool pacifierInMarkerPressed = false;
        // Stays true after removeTutorialMarket(), so a later touch of the pacifier does not load
        // the market again.
        bool tutorialMarketLoaded = false;
        // Once true, handleSleepingMode ignores further lamp and mobile notifications, and
        // mobileOn keeps its last value.
        bool sleepStepOver = false;
        bool nameEditingBegan = false;
        bool nameEntered = false;
        bool playgroundEntered = false;
        bool categoryPressed = false;
        bool homePressed = false;
        bool toolTouchInProgress = false;
        bool toolBarShiftedBack = false;
    };
    // A mutable reference, so a state can set or reset a flag as well as read it.
    Flags& flags() { return m_flags; }
    const MyGameCharacter& tutorialPet() const { return m_tutorialPet; }
    int getVisualState() const { return m_visualState; }
    engine::Layer* getTutorialMarket() const { return m_tutorialMarket; }
    void removeTutorialMarket();
    const std::vector<NQProgressBar*>& getNeedBars() const { return m_needBars; }
    const std::set<engine::Node*>& getOverlayNodes() const { return m_overlayNodes; }
    // Mutable so that others can fill the list; undimmedInfluence works through it and can empty
    // it. The nodes are not owned, and notifyNodeExit does not remove them from here.
    std::vector<engine::Node*>& influenceNodes() { return m_influenceNodes; }

    // ---- Outlets (null until bound; not owned) ----------------------------------------------------------
    engine::Node* m_background = nullptr;
    engine::Node* m_foreground = nullptr;
    engine::Node* m_tools = nullptr;
    engine::Node* m_sidePanel = nullptr;
    engine::Node* m_help = nullptr;
    engine::Node* m_miniGame = nullptr;
    engine::Node* m_header = nullptr;
    engine::Node* m_headerForMiniGame = nullptr;
    engine::Node* m_babyWants = nullptr;
    engine::Node* m_dialogs = nullptr;
    engine::LabelBMFont* m_levelLabel = nullptr;
    engine::LabelBMFont* m_currencyLabel = nullptr;
    engine::Node* m_bottle = nullptr;
    engine::Node* m_wipe = nullptr;
    engine::Node* m_wipebg = nullptr;
    engine::Node* m_diaperPhase1 = nullptr;
    engine::Node* m_diaper = nullptr;
    engine::Node* m_dirtyDiaper = nullptr;
    engine::Node* m_character = nullptr;
    engine::Node* m_categories = nullptr;
    engine::Node* m_mouthNode = nullptr;
    NQProgressBar* m_levelProgress = nullptr;
    engine::LabelBMFont* m_highScoreLabel = nullptr;
    engine::LabelBMFont* m_coinsLabel = nullptr;
    engine::Node* m_giftNode = nullptr;
    engine::Node* m_camera = nullptr;
    NQSprite* m_healthInfluence = nullptr;
    NQSprite* m_hungerInfluence = nullptr;
    NQSprite* m_hygineInfluence = nullptr;
    NQSprite* m_loveInfluence = nullptr;
    NQSprite* m_funInfluence = nullptr;
    NQSprite* m_energyInfluence = nullptr;
    // The template for the flying reward. headerLayerUnloaded sets it to null, after which
    // createInfluence makes no sprite.
    NQSprite* m_xpInfluence = nullptr;
    NQSprite* m_currencyInfluence = nullptr;
    engine::Node* m_influenceDepartureNode = nullptr;
    // createInfluence gives this node its size and position, so whatever the layout sets for them
    // is overwritten.
    engine::Node* m_influenceLendingNode = nullptr;
    engine::Node* m_levelProgressParent = nullptr;
    engine::Node* m_hungerNeedParent = nullptr;
    engine::Node* m_bathNeedParent = nullptr;
    // Parent of the tutorial market. While it is null, a touch of the pacifier leaves
    // tutorialMarketLoaded false, and a later touch tries again.
    engine::Node* m_tutorialInstructions = nullptr;
    engine::LabelTTF* m_stageLabel = nullptr;
    engine::Node* m_bath1Tool = nullptr;
    engine::Node* m_bath2Tool = nullptr;
    engine::Node* m_bath3Tool = nullptr;
    engine::Node* m_bath4Tool = nullptr;
    engine::Node* m_bathNext = nullptr;
    engine::Node* m_waterTap = nullptr;
    engine::Node* m_energyProgressParent = nullptr;
    engine::Node* m_pacifierNode = nullptr;
    engine::Node* m_sheetsBtn = nullptr;
    engine::Node* m_teddyBtn = nullptr;
    engine::Node* m_currencyParent = nullptr;
    engine::Node* m_lampNode = nullptr;
    engine::Node* m_loveParent = nullptr;
    engine::Node* m_funParent = nullptr;
    engine::Node* m_healthParent = nullptr;
    engine::Node* m_midButtonsParent = nullptr;
    engine::Node* m_helpParent = nullptr;
    engine::Node* m_tutorialSkip = nullptr;
    engine::Node* m_dressupTool2 = nullptr;
    engine::Node* m_dressupTool3 = nullptr;
    engine::Node* m_dressupTool4 = nullptr;
    engine::Node* m_dressupToolNext = nullptr;
    engine::Node* m_homeButton = nullptr;

private:
    // Reactions share one signature, which is why handlers that need no payload, such as
    // onMoveToNextStage, still take the notification data.
    void subscribe(const char* name, void (MoplinMibbiTutorialViewController::*reaction)(const NQS::NotificationData&));
    void toolPressed(const NQS::NotificationData& data);
    void handleToolTouch(const NQS::NotificationData& data);
    void onToolAllVisited(const NQS::NotificationData& data);
    void handleSleepingMode(const NQS::NotificationData& data);
    void onMoveToNextStage(const NQS::NotificationData&) { moveToNextStage(); }
    void onCharacterNameEditingDidEnd(const NQS::NotificationData& data);
    void onCharacterNameEditingDidBegan(const NQS::NotificationData&) { m_flags.nameEditingBegan = true; }
    void loadCharacterVisualState();
    void loadRoomLayers(const std::string& room);
    void bindOutlets();
    void bindLaterOutlets();
    // The share of the window (in points) along one side.
    static float windowHeight();
    static float windowWidth();

    std::string m_currentLocation;
    int m_currentLocationIndex = 0;
    bool m_toolButtonsAtHome = true;
    bool m_locationChanging = false;
    bool m_skipDialogOpen = false;
    bool m_handedOver = false;
    MyGameCharacter m_tutorialPet;
    GameCharacterInterface& m_model; // the real pet: its name only
    // 0 means that no state has been loaded yet. The first change to a positive value loads the
    // timelines layer; later changes between positive states send notifications instead.
    int m_visualState = 0;
    int m_previousVisualState = 0;
    // Filled as bars with a "needId" enter; emptied bar by bar on exit, or all at once when the
    // header unloads.
    std::vector<NQProgressBar*> m_needBars;
    std::set<engine::Node*> m_overlayNodes;
    std::vector<engine::Node*> m_influenceNodes;
    GamesManager* m_gamesManager; // one reference
    std::unique_ptr<MoplinInAppHelper> m_inAppHelper;
    MoplinSceneManager m_sceneManager;
    // The braces zero the stamps, so before the first touch they read as time zero and not as
    // garbage.
    timeval m_lastToolTouchBegan{};
    timeval m_lastToolTouchEnded{};
    timeval m_lastBabyWantsClosed{};
    // Not owning; the unique_ptrs in m_stateFactory hold the state objects, so an entry must not
    // be erased while it is current.
    ITutorialState* m_currentState = nullptr;
    // Starts below the first valid index, as no stage has been entered yet.
    int m_stageIndex = -1;
    std::map<std::string, std::unique_ptr<ITutorialState>> m_stateFactory;
    engine::Scene* m_preloadedScene = nullptr; // retained while held
    // Cleared by removeTutorialMarket() together with the removal from the parent, which makes a
    // second call harmless.
    engine::Layer* m_tutorialMarket = nullptr;
    engine::Node* m_dialogLayer = nullptr;
    Flags m_flags;
};
