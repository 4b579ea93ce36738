// The second edition's guided tutorial (scene "TovikTutorial"): a screen that
// looks like the edition's pet screen, built from "ccb/tutorial.ccbi", that
// answers the framework with a scripted tutorial pet (TutorialGameCharacter)
// and runs the script of "tutorial.plist" (TovikTutorialStage.h) every 0.1 s.
// When the last stage ends, or on a skip, it hands over once to the pet
// screen (MoplinTovikViewController) on the real pet, in its first room.
//
// While it runs, the process-wide variable "tutorialModeTovik" is 1.0 (the
// dress-up nodes keep their state in variables); "closingTutorialTovik" is
// 1.0 only while the pet screen that replaces it is being built.
//
// Sources:
//   MoplinTovikTutorialViewController.cpp        creation, wiring, entry and
//                                                exit, back key, profile, hand-over
//   MoplinTovikTutorialViewControllerScript.cpp  the script: loading, tick,
//                                                steps forward and back, actions
//   MoplinTovikTutorialViewControllerRooms.cpp   room changes, the map, timelines' ends
//   MoplinTovikTutorialActions.cpp               the script's twenty action types, node names
//   MoplinTovikTutorialTools.cpp                 tools, the mobile, dress-up items, rewards
// GL thread.
#pragma once

#include "screens/scenes/MoplinSceneManager.h"
#include "screens/tutorial1/TutorialScreen.h"
#include "screens/tutorial2/TovikTutorialStage.h"
#include "screens/tutorial2/TutorialGameCharacter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameCharacterInterface;
class GiftNode;
class InfluenceSprite;
class MoplinInAppHelper;
class MoplinToolOverlayHelper;
class NQNode;
class NQPressableNode;
class NQPressableSprite;
class NQProgressBar;
class NQSprite;
class NQSubLayer;

namespace engine {
class Dictionary;
class LabelBMFont;
class LabelTTF;
class Scene;
} // namespace engine

class MoplinTovikTutorialViewController : public TutorialScreen {
public:
    static constexpr const char* kSceneName = "TovikTutorial";
    static constexpr const char* kLayout = "ccb/tutorial.ccbi";
    static constexpr const char* kScript = "tutorial.plist";
    static constexpr const char* kCharacterLayoutPrefix = "ccb/CCBs/Toviks/tovik";
    static constexpr const char* kEmptyTexture = "ccb/ccbResources/ui/dialogs/profile/empty.png";
    // No room's name: the framework's location while the tutorial runs.
    static constexpr const char* kTutorialPlaceholderLocation = "tutorialTovik";
    static constexpr const char* kStartRoom = "livingroom";
    static constexpr const char* kModeVariable = "tutorialModeTovik";
    static constexpr const char* kClosingVariable = "closingTutorialTovik";
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kShowCharacterDelay = 0.1f;
    static constexpr float kBlockerDropDelay = 1.0f;

    // The six rooms the screen knows.
    static const std::vector<std::string>& rooms();

    // The screen, initialised and autoreleased; null, with the report logged
    // and nothing left behind, when its layout or its script cannot be read.
    static MoplinTovikTutorialViewController* create(GameCharacterInterface& character);

    explicit MoplinTovikTutorialViewController(GameCharacterInterface& character);
    ~MoplinTovikTutorialViewController() override;

    virtual bool init();

    // ---- The script (MoplinTovikTutorialViewControllerScript.cpp) ----------------------------------
    // Builds the stages; a faulty script fails NQS::qv_assert with its message.
    void loadGuide(const std::string& fileName);
    void tutorialTick();
    void moveToNextStage();
    // Only from the back key on the open map.
    void moveToPrevStage();
    TovikTutorialStage* getStage(const std::string& name) const;
    TovikTutorialStage* getCurrentStage() const { return m_currentTutorialStage; }
    void clearStateFactory();
    // Carries out one due action; false when it has to wait (not counted as
    // run): a hint ("animation" with allowSuspend) while hints are suspended.
    bool carryOutTutorialAction(TutorialAction& action, TovikTutorialStage& stage);
    // An action's sound, for the current stage.
    void playSound(const std::string& sound);

    // ---- The actions (MoplinTovikTutorialActions.cpp) ----------------------------------------------------
    // Each takes the stage's name for its messages; a faulty argument fails
    // NQS::qv_assert with "Tutorial action failed: Stage= <stage>...".
    // The outlet of that name, or the last reward sprite for "_tempXpNode";
    // null for an empty, unknown or unbound name.
    engine::Node* getNode(const std::string& name);
    void tutorialActionSetVisibleOn(const std::string& stageName, const std::string& node);
    void tutorialActionSetVisibleOff(const std::string& stageName, const std::string& node);
    void tutorialActionScale1(const std::string& stageName, const std::string& node);
    void tutorialActionScale0(const std::string& stageName, const std::string& node);
    void tutorialActionFadeInOut(const std::string& stageName, const std::string& node, int value);
    void tutorialActionBlock(const std::string& stageName, const std::string& node);
    void tutorialActionUnblock(const std::string& stageName, const std::string& node);
    void tutorialActionDimm(const std::string& stageName, const std::string& node);
    void tutorialActionUndimm(const std::string& stageName, const std::string& node);
    void tutorialActionSendNotification(const std::string& stageName, const std::string& name, const std::string& node);
    void tutorialActionRunAnimation(const std::string& stageName, const std::string& name, const std::string& node,
                                    bool allowSuspend);
    void tutorialActionHelpIn(const std::string& stageName);
    // Pops the guide out for the stage (also on its exit and the back key).
    void tutorialActionHelpOut(const std::string& stageName);
    void tutorialActionSetNeed(const std::string& stageName, const std::string& name, int value, float duration);
    void tutorialActionSetLevel(const std::string& stageName, int value);
    void tutorialActionSetXp(const std::string& stageName, int value, float duration);
    void turotialActionXpInfluence(const std::string& stageName, int value, int size);
    void tutorialActionLoadTools(const std::string& stageName);
    void tutorialActionOpenDressupCategory(const std::string& stageName, const std::string& category);
    void tutorialActionSetEnterHouseRoom(const std::string& stageName, const std::string& name);
    void tutorialActionPlaySound(const std::string& stageName, const std::string& sound);

    // ---- Tools, dress-up and rewards (MoplinTovikTutorialTools.cpp) --------------------------------------
    void handleToolTouch(const NQS::NotificationData& data);
    void toolPressed(const NQS::NotificationData& data);
    void onToolAllVisited(const NQS::NotificationData&) {}
    void onToolVisit(const NQS::NotificationData& data);
    void runToolReaction(const std::string& toolId);
    void handleSleepingMode(const NQS::NotificationData& data);
    engine::Node* getOverlay(engine::Node* node, const std::string& overlayId);
    void turnOffOverlays(engine::Node* node);
    void categoryPressed();
    void dressupCategoryPressed(engine::Node* node);
    void buildDressupItems(const std::string& room, const std::string& category);
    engine::Dictionary* buildDressupItem(const std::string& item);
    void dressupItemPressed(engine::Node* node);
    // Whether the press is taken; itemNode becomes the pressed item's node.
    bool handleOverlays(engine::Node* node, engine::Node*& itemNode);
    engine::Node* getToolFromUnderlay(engine::Node* node);
    void onDressUpItemBecomeVisible(const NQS::NotificationData& data);
    void onCreateInfluence(const NQS::NotificationData& data);
    NQSprite* getInfluenceSprite(const std::string& influencee) const;
    void xpCollected(const NQS::NotificationData& data);
    InfluenceSprite* getLastRewardSprite() const { return m_lastRewardSprite; }
    const std::string& getPendingItem() const { return m_pendingItem; }
    bool isHintSuspended() const { return m_hintSuspended; }
    const std::string& getHintAnimation() const { return m_hintAnimation; }

    // ---- Rooms and the map (MoplinTovikTutorialViewControllerRooms.cpp) ----------------------------
    bool moveToLocation(const std::string& room);
    void moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal);
    void moveToLocationPressed(engine::Object* sender);
    void needBarPressed(engine::Object* sender);
    void homePressed(engine::Object* sender);
    void mainHousePressed(engine::Object* sender);
    void animationDidComplete(const std::string& name) override;
    bool isLocationChanging() const { return m_locationChanging; }
    bool isMapOpen() const { return m_mapOpen; }
    bool isMapOpening() const { return m_mapOpening; }
    const std::string& getEnterHouseRoom() const { return m_enterHouseRoom; }

    // ---- Navigation, profile and the character -------------------------------------------------------
    void onBackPressed(const NQS::NotificationData& data);
    void tutorialNextPressed(engine::Object* sender);
    void tutorialSkipPressed(engine::Object* sender);
    void coverPressed(engine::Object* sender);
    void nextToolsPressed(engine::Object* sender);
    void profilePressed(engine::Object* sender);
    void profileLayerUnloaded(engine::Object*) {}
    void headerLayerUnloaded(engine::Object* sender);
    void categoryPressed(engine::Object*) { categoryPressed(); }
    void dressupCategoryPressed(engine::Object* sender);
    void dressupItemPressed(engine::Object* sender);
    void speakerOn(engine::Object*) {}
    void speakerOff(engine::Object*) {}
    void setLevelString();
    void changeVisualState(int state);
    bool isSkipDialogOpen() const { return m_skipDialogOpen; }
    int getVisualState() const { return m_visualState; }
    bool getToolsState() const { return m_toolsState; }

    // ---- Hand-over -------------------------------------------------------------------------------------
    void preLoadViewController(int roomIndex);
    void moveToViewController();
    bool isHandedOver() const { return m_handedOver; }

    // ---- NQViewController ------------------------------------------------------------------------------
    GameCharacterInterface* getGameCharacter() override { return &m_tutorialPet; }
    std::string getLocationName() const override { return kTutorialPlaceholderLocation; }
    bool isBackgroundMusicOff() const override { return false; }
    bool notifyToolTouched(engine::Node*, const std::string&, bool) override { return true; }
    bool consumeTool(const std::string& toolId, int count) override;
    bool runAnimation(const std::string& name, engine::Node* node = nullptr, bool flag = false) override;
    bool runIdleAnimation() override { return true; }
    void notifySpecificNode(engine::Node* node, const std::string& name);
    void notifyNodeEnterTransitionDidFinish(engine::Node*) override {}
    void notifyNodeExit(engine::Node*) override {}
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // ---- MoplinViewControllerInterface -----------------------------------------------------------------
    std::string getCurrentLocation() const override { return m_currentLocation; }

    // Answers the framework's isDebugMode (the bundled developer menu).
    bool isCheatMode() const { return isDebugMode(); }
    TutorialGameCharacter& tutorialPet() { return m_tutorialPet; }
    GameCharacterInterface& character() { return m_character; }
    int influenceSize = 2;

    // ---- Outlets (null until bound; not owned) -----------------------------------------------------------
    engine::Node* m_background = nullptr;
    engine::Node* m_foreground = nullptr;
    engine::Node* m_tools = nullptr;
    engine::Node* m_help = nullptr;
    engine::Node* m_header = nullptr;
    engine::Node* m_footer = nullptr;
    engine::Node* m_headerForMiniGame = nullptr;
    engine::Node* m_babyWants = nullptr;
    engine::Node* m_dialogs = nullptr;
    engine::Node* m_characterNode = nullptr;
    engine::Node* m_categories = nullptr;
    engine::Node* m_mouthNode = nullptr;
    engine::Node* m_camera = nullptr;
    engine::Node* m_dressupPanel = nullptr;
    engine::Node* m_gotoMarketBag = nullptr;
    engine::Node* m_nodeMapBank = nullptr;
    engine::Node* m_nodeMapCinema = nullptr;
    engine::Node* m_nodeMapHome = nullptr;
    engine::Node* m_nodeMapMarket = nullptr;
    engine::Node* m_nodeMapPlayground = nullptr;
    engine::Node* m_nodeMapSalon = nullptr;
    engine::Node* m_touchBlocker = nullptr;
    engine::Node* m_debugManager = nullptr;
    engine::Node* m_homeCloseButton = nullptr;
    engine::Node* m_tutorialInstructions = nullptr;
    engine::Node* m_lampNode = nullptr;
    engine::Node* m_midButtonsParent = nullptr;
    engine::Node* m_helpParent = nullptr;
    NQPressableNode* m_miniGame = nullptr;
    NQPressableNode* m_needParentFun = nullptr;
    NQPressableNode* m_needParentHunger = nullptr;
    NQPressableNode* m_needParentHygiene = nullptr;
    NQPressableNode* m_needParentEnergy = nullptr;
    NQPressableNode* m_nodeDecorations = nullptr;
    NQPressableSprite* m_currencyParent = nullptr;
    NQPressableSprite* m_tutorialSkip = nullptr;
    NQPressableSprite* m_homeButton = nullptr;
    NQSprite* m_nodeFeathers = nullptr;
    NQSprite* m_nodeGuitars = nullptr;
    NQSprite* m_nodeSpeakers = nullptr;
    NQSprite* m_nodeBurnt = nullptr;
    NQSprite* m_hungerInfluence = nullptr;
    NQSprite* m_hygineInfluence = nullptr;
    NQSprite* m_funInfluence = nullptr;
    NQSprite* m_energyInfluence = nullptr;
    NQSprite* m_xpInfluence = nullptr;
    NQSprite* m_currencyInfluence = nullptr;
    NQSprite* m_levelProgressParent = nullptr;
    NQSprite* m_waterTap = nullptr;
    NQNode* m_influenceDepartureNode = nullptr;
    NQNode* m_influenceLendingNode = nullptr;
    NQNode* m_influenceLendingTutorialNode = nullptr;
    NQNode* m_sheetsBtn = nullptr;
    engine::LabelBMFont* m_levelLabel = nullptr;
    engine::LabelBMFont* m_currencyLabel = nullptr;
    engine::LabelBMFont* m_highScoreLabel = nullptr;
    engine::LabelBMFont* m_coinsLabel = nullptr;
    engine::LabelTTF* m_stageLabel = nullptr;
    NQProgressBar* m_levelProgress = nullptr;
    GiftNode* m_giftNode = nullptr;

private:
    using Handler = void (MoplinTovikTutorialViewController::*)(const NQS::NotificationData&);
    void subscribe(const char* name, Handler handler);
    void bindOutlets();
    void bindMenuHandlers();
    void bindObservers();
    void endTutorial();

    // Observers (the tool, sleep, reward and dress-up ones act once their
    // handlers land; until then they are bound and do nothing).
    void onToolBackInPlace(const NQS::NotificationData& data);
    void setLastRewardSprite(InfluenceSprite* sprite);
    void onToolRejected(const NQS::NotificationData&) { m_hintSuspended = false; }
    void onMoveToNextStage(const NQS::NotificationData&) { moveToNextStage(); }
    void onCharacterNameEditingDidEnd(const NQS::NotificationData& data);
    void onCharacterNameEditingDidBegan(const NQS::NotificationData&) {}
    void onGlow(const NQS::NotificationData& data);
    void fakeAndroidBackButton(const NQS::NotificationData&);
    void onBackButtonReaction(const NQS::NotificationData& data) { onBackPressed(data); }

    std::string m_currentLocation;
    GameCharacterInterface& m_character; // the real pet
    TutorialGameCharacter m_tutorialPet;
    int m_previousVisualState = 0;
    bool m_toolsState = false;
    bool m_locationChanging = false;
    std::unique_ptr<MoplinInAppHelper> m_inAppHelper;
    std::unique_ptr<MoplinToolOverlayHelper> m_overlayHelper;
    bool m_mapOpen = false;
    bool m_hintSuspended = false;
    bool m_guitarPausedMusic = false; // a visiting guitar paused the music
    std::string m_hintAnimation;
    std::string m_enterHouseRoom;
    bool m_mapOpening = false;
    bool m_skipDialogOpen = false;
    std::string m_pendingItem;
    std::map<std::string, std::unique_ptr<TovikTutorialStage>> m_stages;
    TovikTutorialStage* m_currentTutorialStage = nullptr;
    int m_visualState = 0;
    InfluenceSprite* m_lastRewardSprite = nullptr; // retained
    NQSubLayer* m_mapLayer = nullptr;
    engine::Scene* m_preloadedScene = nullptr; // retained while held
    bool m_handedOver = false;
    MoplinSceneManager m_sceneManager;
};
