/*
 * Runs the first tutorial: it builds the screen from its layout, steps through numbered stages and
 * finally hands over to the pet screen. init() fills a factory with one state object per stage
 * name, and a scheduled tick drives the current one. Menu presses, notifications and finished
 * timelines arrive as callbacks that can advance the stage or change the room, and m_stageIndex
 * decides which state comes next and which room may be entered. A room change spans several
 * callbacks: moveToLocation loads the new layers, then animationDidComplete unloads the old ones
 * and lifts m_locationChanging. The hand-over happens at most once, guarded by m_handedOver.
 */
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"
#include "screens/tutorial1/TutorialStates.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/sprites/NQSprite.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/widgets/NQProgressBar.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "nqs/services/UserDataService.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/edition1/MoplinMibbiViewController.h"
#include "screens/helpers/MoplinInAppHelper.h"
#include "screens/nodes/InfluenceSprite.h"
#include "shell/notifications/LocalNotificationHandler.h"
#include "shell/popups/CampaignManagerService.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/CompositeActions.h>
#include <engine/CrossFadeTransition.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>
#include <engine/Layer.h>
#include <engine/MoveActions.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

#include <algorithm>
#include <cstdio>

namespace {

// The scheduler keys name separate jobs of this screen, so cancelling the idle job leaves the tick
// running.
constexpr const char* kTickKey = "tutorialTick";
constexpr const char* kIdleKey = "runIdleAnimationAfterDelay";
constexpr const char* kShowCharacterKey = "showCharacter";
constexpr float kShowCharacterDelay = 0.1f;
constexpr float kIdleSoonDelay = 0.1f;
constexpr float kIdleDelay = 1.0f;
// Fractions of the window height: the bottle is first put 0.125 lower and then rises 0.525, so it
// ends 0.4 above where it was. In a window 1000 high that is 125 down, then 525 up.
constexpr float kBottleDrop = 0.125f;
constexpr float kBottleRise = 0.525f;
constexpr float kBottleRiseSeconds = 0.1f;
constexpr float kSkipMoveSeconds = 1.0f;

engine::Scheduler* scheduler() { return engine::Director::instance().getScheduler(); }

bool endsWith(const std::string& text, const std::string& tail) {
    // The length is compared first, because the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

// The order matters: m_currentLocationIndex is a position in this list, from 0 for the kitchen to
// 5 for the bedroom. The list is built on the first call and shared afterwards.
const std::vector<std::string>& MoplinMibbiTutorialViewController::rooms() {
    static const std::vector<std::string> list = {"kitchen", "bathroom", "dressup", "clinic", "playground", "bedroom"};
    return list;
}

// Returns an autoreleased screen, so a caller that wants to keep it must hold a reference. If
// init() fails, the reference from new is released here and the caller gets null.
MoplinMibbiTutorialViewController* MoplinMibbiTutorialViewController::create(GameCharacterInterface& character) {
    auto* screen = new MoplinMibbiTutorialViewController(character);
    if (!screen->init()) {
        qvLog(QvLogLevel::Error, "QV", "MoplinMibbiTutorialViewController::create: the tutorial could not be built");
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

MoplinMibbiTutorialViewController::MoplinMibbiTutorialViewController(GameCharacterInterface& character)
    : m_model(character), m_gamesManager(new GamesManager()),
      m_inAppHelper(std::make_unique<MoplinInAppHelper>(*this, character)) {
    // Reading the notification's scene name also clears it, so it picks the starting room once.
    // "bathroom" gives index 1; a name that is not in rooms() leaves the index at its initial
    // value.
    const std::string scene = LocalNotificationHandler::sharedHandler()->getAndClearNotificationSceneName();
    const auto found = std::find(rooms().begin(), rooms().end(), scene);
    if (found != rooms().end()) m_currentLocationIndex = static_cast<int>(found - rooms().begin());
    m_currentLocation = rooms()[static_cast<std::size_t>(m_currentLocationIndex)];
    m_lastToolTouchBegan = m_lastToolTouchEnded = m_lastBabyWantsClosed = petscreen::nowTimeval();
}

// The observers go first, so that no notification calls into a screen that is being taken apart.
// m_currentState only points into m_stateFactory and is nulled before the factory destroys the
// states.
MoplinMibbiTutorialViewController::~MoplinMibbiTutorialViewController() {
    // The flag is static and outlives this screen, so it is reset here and cannot stay set for the
    // next one.
    InfluenceSprite::m_ignoreTouch = false;
    m_observers.clear();
    m_currentState = nullptr;
    m_stateFactory.clear();
    engine::safeRelease(m_preloadedScene);
    engine::safeRelease(m_gamesManager);
}

// Ties a notification name to a member function. The lambda captures this, so the registration is
// kept in m_observers, whose clearing in the destructor ends the subscription.
void MoplinMibbiTutorialViewController::subscribe(
    const char* name, void (MoplinMibbiTutorialViewController::*reaction)(const NQS::NotificationData&)) {
    m_observers.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
        name, this,
        [this, reaction](const std::string&, const NQS::NotificationData& data) { (this->*reaction)(data); }));
}

// Pairs outlet names with the addresses of the members that receive the nodes. The strings are
// lookup keys, so odd spellings such as "_hygineInfluence" must stay as they are. A member can
// remain null, which is why the code tests these pointers before use.
void MoplinMibbiTutorialViewController::bindOutlets() {
    addOutlet("_background", &m_background);
    addOutlet("_foreground", &m_foreground);
    addOutlet("_tools", &m_tools);
    addOutlet("_sidePanel", &m_sidePanel);
    addOutlet("_help", &m_help);
    addOutlet("_miniGame", &m_miniGame);
    addOutlet("_header", &m_header);
    addOutlet("_headerForMiniGame", &m_headerForMiniGame);
    addOutlet("_babyWants", &m_babyWants);
    addOutlet("_dialogs", &m_dialogs);
    addOutlet("_levelLabel", &m_levelLabel);
    addOutlet("_currencyLabel", &m_currencyLabel);
    addOutlet("_bottle", &m_bottle);
    addOutlet("_wipe", &m_wipe);
    addOutlet("_wipebg", &m_wipebg);
    addOutlet("_diaperPhase1", &m_diaperPhase1);
    addOutlet("_diaper", &m_diaper);
    addOutlet("_dirtyDiaper", &m_dirtyDiaper);
    addOutlet("_character", &m_character);
    addOutlet("_categories", &m_categories);
    addOutlet("_mouthNode", &m_mouthNode);
    addOutlet("_levelProgress", &m_levelProgress);
    addOutlet("_highScoreLabel", &m_highScoreLabel);
    addOutlet("_coinsLabel", &m_coinsLabel);
    addOutlet("_giftNode", &m_giftNode);
    addOutlet("_camera", &m_camera);
    addOutlet("_healthInfluence", &m_healthInfluence);
    addOutlet("_hungerInfluence", &m_hungerInfluence);
    addOutlet("_hygineInfluence", &m_hygineInfluence);
    addOutlet("_loveInfluence", &m_loveInfluence);
    addOutlet("_funInfluence", &m_funInfluence);
    addOutlet("_energyInfluence", &m_energyInfluence);
    addOutlet("_xpInfluence", &m_xpInfluence);
    addOutlet("_currencyInfluence", &m_currencyInfluence);
    addOutlet("_influenceDepartureNode", &m_influenceDepartureNode);
    addOutlet("_influenceLendingNode", &m_influenceLendingNode);
}

void MoplinMibbiTutorialViewController::bindLaterOutlets() {
    addOutlet("_levelProgressParent", &m_levelProgressParent);
    addOutlet("_hungerNeedParent", &m_hungerNeedParent);
    addOutlet("_bathNeedParent", &m_bathNeedParent);
    addOutlet("_tutorialInstructions", &m_tutorialInstructions);
    addOutlet("_stageLabel", &m_stageLabel);
    addOutlet("_bath1Tool", &m_bath1Tool);
    addOutlet("_bath2Tool", &m_bath2Tool);
    addOutlet("_bath3Tool", &m_bath3Tool);
    addOutlet("_bath4Tool", &m_bath4Tool);
    addOutlet("_bathNext", &m_bathNext);
    addOutlet("_waterTap", &m_waterTap);
    addOutlet("_energyProgressParent", &m_energyProgressParent);
    addOutlet("_pacifierNode", &m_pacifierNode);
    addOutlet("_sheetsBtn", &m_sheetsBtn);
    addOutlet("_teddyBtn", &m_teddyBtn);
    addOutlet("_currencyParent", &m_currencyParent);
    addOutlet("_lampNode", &m_lampNode);
    addOutlet("_loveParent", &m_loveParent);
    addOutlet("_funParent", &m_funParent);
    addOutlet("_healthParent", &m_healthParent);
    addOutlet("_midButtonsParent", &m_midButtonsParent);
    addOutlet("_helpParent", &m_helpParent);
    addOutlet("_tutorialSkip", &m_tutorialSkip);
    addOutlet("_dressupTool2", &m_dressupTool2);
    addOutlet("_dressupTool3", &m_dressupTool3);
    addOutlet("_dressupTool4", &m_dressupTool4);
    addOutlet("_dressupToolNext", &m_dressupToolNext);
    addOutlet("_homeButton", &m_homeButton);
}

// Builds the screen in a fixed order: handlers, outlets and subscriptions first, then the layout,
// then the starting positions of the nodes, and last the states and the tick. Outlet members are
// only touched once the layout has loaded. A layout that fails to load returns false before any
// state exists or any tick is scheduled.
bool MoplinMibbiTutorialViewController::init() {
    addMenuHandler("nextToolsPressed", &MoplinMibbiTutorialViewController::nextToolsPressed);
    addMenuHandler("needBarPressed", &MoplinMibbiTutorialViewController::needBarPressed);
    addMenuHandler("profilePressed", &MoplinMibbiTutorialViewController::profilePressed);
    addMenuHandler("headerLayerUnloaded", &MoplinMibbiTutorialViewController::headerLayerUnloaded);
    addMenuHandler("profileLayerUnloaded", &MoplinMibbiTutorialViewController::profileLayerUnloaded);
    addMenuHandler("coverPressed", &MoplinMibbiTutorialViewController::coverPressed);
    addMenuHandler("categoryPressed", &MoplinMibbiTutorialViewController::categoryPressed);
    addMenuHandler("homePressed", &MoplinMibbiTutorialViewController::homePressed);
    bindOutlets();
    subscribe("tool.pressed", &MoplinMibbiTutorialViewController::toolPressed);
    subscribe("tool.touchBegan", &MoplinMibbiTutorialViewController::handleToolTouch);
    subscribe("tool.touchEnded", &MoplinMibbiTutorialViewController::handleToolTouch);
    subscribe("tool.allvisited", &MoplinMibbiTutorialViewController::onToolAllVisited);
    for (const char* name : {"NotifLampOn", "NotifLampOff", "NotifMobileOn", "NotifMobileOff"}) {
        subscribe(name, &MoplinMibbiTutorialViewController::handleSleepingMode);
    }
    subscribe("moveToNextStage", &MoplinMibbiTutorialViewController::onMoveToNextStage);
    subscribe("characterName.editingDidEnd", &MoplinMibbiTutorialViewController::onCharacterNameEditingDidEnd);
    subscribe("characterName.editingDidBegin", &MoplinMibbiTutorialViewController::onCharacterNameEditingDidBegan);
    subscribe("backButtonReaction", &MoplinMibbiTutorialViewController::onBackPressed);

    NQS::UserDataService* userData = NQS::UserDataService::instance();
    const std::string diaper = userData->get(MoplinMibbiViewController::kUsingDiaperKey);
    // Any stored value other than the two known ones is replaced by kUsingDiaper and saved, so
    // that later readers find one of the two.
    if (diaper != MoplinMibbiViewController::kNotUsingDiaper && diaper != MoplinMibbiViewController::kUsingDiaper) {
        userData->put(MoplinMibbiViewController::kUsingDiaperKey, MoplinMibbiViewController::kUsingDiaper);
        userData->save();
    }
    setLevelString();
    bindLaterOutlets();
    addMenuHandler("tutorialNextPressed", &MoplinMibbiTutorialViewController::tutorialNextPressed);
    addMenuHandler("tutorialSkipPressed", &MoplinMibbiTutorialViewController::tutorialSkipPressed);
    addMenuHandler("pacifierInMarkerPressed", &MoplinMibbiTutorialViewController::pacifierInMarkerPressed);
    NQSpriteBaseLoader::setEmptyTextureFilename(MoplinMibbiViewController::kEmptyTexture);
    if (!initWithCcbNamed(kLayout)) return false;
    setLevelString();
    if (m_diaper != nullptr) m_diaper->setVisible(true);

    if (m_tools != nullptr) {
        // Lowers the tools by a share of the window height, relative to where the layout put them.
        m_tools->setPosition(m_tools->getPosition() - engine::Point(0, kToolsLowered * windowHeight()));
    }
    if (m_giftNode != nullptr) m_giftNode->setScale(0);
    if (m_wipe != nullptr) m_wipe->setScale(0);
    if (m_bottle != nullptr) m_bottle->setVisible(false);

    initStateFactory();
    // getNextState increments before it loads, so starting at -1 makes stage 0 the first. The
    // state is entered before the tick is scheduled, so its onEnter runs ahead of its first tick.
    m_stageIndex = -1;
    if (ITutorialState* first = getNextState()) first->onEnter();
    scheduler()->schedule(
        this, kTickKey, [this](float) { tutorialTick(); }, kTickSeconds);
    changeVisualState(1);
    // The mark is set as soon as the first play starts, so a tutorial left halfway counts as
    // played. The zero x scale also matters to onBackPressed, which takes it to mean that there is
    // no skip button.
    if (!isTutorialPlayed()) {
        setIsTutorialPlayed();
        // Flattened rather than hidden: the skip button shows from the second play on.
        if (m_tutorialSkip != nullptr) m_tutorialSkip->setScaleX(0);
    }
    return true;
}

// The names must equal the stage names in the stage configuration, since getNextState looks states
// up by them. Each object is made once and kept until the screen goes, so two stages sharing a
// name would share one object, with its tick count and leave flag carried over.
void MoplinMibbiTutorialViewController::initStateFactory() {
    const auto add = [this](const char* name, std::unique_ptr<ITutorialState> state) {
        m_stateFactory[name] = std::move(state);
    };
    add("wellcom", std::make_unique<TutorialStateWellcom>());
    add("food", std::make_unique<TutorialStateFood>());
    add("foodDone", std::make_unique<TutorialStateFoodDone>());
    add("collectHeartsKitchen", std::make_unique<TutorialStateCollectHeartsKitchen>());
    add("babyWantsDressUp", std::make_unique<TutorialStateBabyWantsDressUp>());
    add("dressUp", std::make_unique<TutorialStateDressUp>());
    add("collectHeartsDressUp", std::make_unique<TutorialStateCollectHeartsDressUp>());
    add("babyWantsSleep", std::make_unique<TutorialStateBabyWantsSleep>());
    add("energyWellcom", std::make_unique<TutorialStateEnergyWellcom>());
    add("bedLampOpen", std::make_unique<TutorialStateBedLampOpen>());
    add("bedLampClose", std::make_unique<TutorialStateBedLampClose>());
    add("levelUp", std::make_unique<TutorialStateLevelUp>());
    add("chooseName", std::make_unique<TutorialStateChooseName>());
    add("touchHeart", std::make_unique<TutorialStateTouchHeart>());
    add("nameDialog", std::make_unique<TutorialStateNameDialog>());
    add("showHome", std::make_unique<TutorialStateShowHome>());
    add("openHomeDialog", std::make_unique<TutorialStateOpenHomeDialog>());
    add("homeDialog", std::make_unique<TutorialStateHomeDialog>());
    add("currency", std::make_unique<TutorialStateCurrency>());
    add("buyPacifier", std::make_unique<TutorialStateBuyPacifier>());
    add("usePacifier", std::make_unique<TutorialStateUsePacifier>());
    add("fullHeader", std::make_unique<TutorialStateFullHeader>());
    add("help", std::make_unique<TutorialStateHelp>());
    add("wantsPlayGround", std::make_unique<TutorialWantsPlayGround>());
    add("playGround", std::make_unique<TutorialStatePlayGround>());
    add("end", std::make_unique<TutorialStateEnd>());
    add("moveToGames", std::make_unique<TutorialStateMoveToGame>());
}

// Returns null for an unknown name. The factory keeps ownership, so the pointer is valid as long
// as the screen.
ITutorialState* MoplinMibbiTutorialViewController::stateNamed(const std::string& name) const {
    const auto found = m_stateFactory.find(name);
    return found != m_stateFactory.end() ? found->second.get() : nullptr;
}

float MoplinMibbiTutorialViewController::windowHeight() { return engine::Director::instance().getWinSize().height; }
float MoplinMibbiTutorialViewController::windowWidth() { return engine::Director::instance().getWinSize().width; }

// ---- Stages -----------------------------------------------------------------------------------------------

StageConfig MoplinMibbiTutorialViewController::getStageConfig(int index) const {
    return TutorialStages::loadStage(index);
}

// Advances the index and makes the matching state current, but calls neither onExit nor onEnter;
// that is left to the caller. The index grows even when no state is found, and the result is then
// null after the hand-over has been tried.
ITutorialState* MoplinMibbiTutorialViewController::getNextState() {
    ++m_stageIndex;
    const StageConfig config = getStageConfig(m_stageIndex);
    ITutorialState* state = config.stageName.empty() ? nullptr : stateNamed(config.stageName);
    if (state != nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "getStage - %s", config.stageName.c_str());
        // The label counts from 1 and the analytics name from 0: index 4 with the name "food"
        // shows as "5:food" and is logged as "04.food".
        if (m_stageLabel != nullptr) m_stageLabel->setString(std::to_string(m_stageIndex + 1) + ":" + config.stageName);
        state->setScreen(this);
        state->setConfig(config);
    } else {
        qvLog(QvLogLevel::Debug, "QV", "getStage - failed %d\n", m_stageIndex);
    }
    // Large enough for any 32-bit int, its sign, the dot and the terminator.
    char number[16];
    std::snprintf(number, sizeof number, "%02d.", m_stageIndex);
    engine::Dictionary* event = engine::Dictionary::create();
    event->setObject(engine::String::create("Tutorial_State_Reached"), "eventName");
    event->setObject(engine::String::create(number + config.stageName), "Tutorial_State Name");
    NQS::NotificationCenter::m_sharedInstance.postNotification("logAnalyticsEvent", NQS::NotificationData(event));
    // Set before the null check below, so that without a state the tick finds null and does
    // nothing.
    m_currentState = state;
    if (state == nullptr) {
        // Without a state the tutorial could never go on: the player is
        // taken to the pet screen as a skip would.
        qvLog(QvLogLevel::Error, "QV", "MoplinMibbiTutorialViewController: no state for stage %d; handing over",
              m_stageIndex);
        tutorialSkipPressed(nullptr);
    }
    return state;
}

// The old state is remembered first because getNextState overwrites m_currentState. Its onExit
// therefore runs when the new state is already current and configured, and the new state's onEnter
// comes last, after the old leave timelines have been started.
void MoplinMibbiTutorialViewController::moveToNextStage() {
    ITutorialState* old = m_currentState;
    ITutorialState* next = getNextState();
    if (old != nullptr) old->onExit();
    if (next != nullptr) next->onEnter();
}

void MoplinMibbiTutorialViewController::tutorialTick() {
    if (m_currentState != nullptr) m_currentState->tick();
}

// ---- Navigation -------------------------------------------------------------------------------------------

bool MoplinMibbiTutorialViewController::isGuideInView() const {
    // The cast is needed because getView() is not const; the view is only read here.
    NQLayer* view = const_cast<MoplinMibbiTutorialViewController*>(this)->getView();
    if (view == nullptr) return false;
    engine::Node* guide = NQLayer::getChildByProperty(view, "name", kGuideName);
    if (guide == nullptr || guide->getParent() == nullptr) return false;
    // A node's position is relative to its parent, so the parent does the conversion. Only this
    // one point is tested: a guide whose position lies outside the view counts as out of view even
    // if part of its picture still shows.
    const engine::Point origin = guide->getParent()->convertToWorldSpace(guide->getPosition());
    return view->boundingBox().containsPoint(origin);
}

// Handles the two back operations, "closePopUps" and "moveToCoverPage". While the guide is in view
// the current stage is told as well, by a notification that carries its name, such as
// "backPressed.food". Other operation names do nothing beyond that, and a missing one is logged
// and ignored.
void MoplinMibbiTutorialViewController::onBackPressed(const NQS::NotificationData& data) {
    engine::String* operation =
        data.dictionary != nullptr ? dynamic_cast<engine::String*>(data.dictionary->objectForKey("backButtonOperation"))
                                   : nullptr;
    if (operation == nullptr) {
        qvLog(QvLogLevel::Error, "QV",
              "MoplinMibbiTutorialViewController::onBackPressed: no \"backButtonOperation\"; ignored");
        return;
    }
    const std::string name = operation->text();
    // Read once, before any notification goes out, so the decisions below rest on the view as it
    // was when the button was pressed.
    const bool guide = isGuideInView();
    qvLog(QvLogLevel::Debug, "QV", "MoplinMibbiTutorialViewController::onBackPressed operation=%s storkInView=%s",
          name.c_str(), guide ? "true" : "false");
    if (guide) {
        notify("backPressed." + (m_currentState != nullptr ? m_currentState->getConfig().stageName : std::string()));
    }
    if (name == "closePopUps") {
        notify("closeAllDialogs");
        // The stage advances only if the name dialog's state is current; in other stages closing
        // the pop-ups leaves the tutorial where it is.
        if (m_currentState != nullptr && m_currentState == stateNamed("nameDialog")) moveToNextStage();
        closeCampaignIfRunning();
    } else if (name == "moveToCoverPage") {
        // The cases are ranked: an open skip dialog is closed first, a visible skip button opens
        // the dialog, and only without such a button does back lead to the cover. The last two are
        // held back while the guide is in view. On the first play the button is flattened, so back
        // goes to the cover.
        if (m_skipDialogOpen) {
            qvLog(QvLogLevel::Debug, "QV", "onBackPressed: the skip dialog closes");
            notify("skipTutorialClose");
        } else if (m_tutorialSkip != nullptr && m_tutorialSkip->getScaleX() > 0) {
            if (!guide) {
                qvLog(QvLogLevel::Debug, "QV", "onBackPressed: the skip dialog opens");
                notify("skipTutorialOpen");
            }
        } else if (!guide) {
            qvLog(QvLogLevel::Debug, "QV", "onBackPressed: to the cover");
            coverPressed(nullptr);
        }
    }
}

void MoplinMibbiTutorialViewController::tutorialNextPressed(engine::Object*) { moveToNextStage(); }

// If the pet screen cannot be built, no scene is stored, moveToViewController returns at once and
// the tutorial stays on screen.
void MoplinMibbiTutorialViewController::tutorialSkipPressed(engine::Object*) {
    preLoadViewController(kHandOverRoom);
    moveToViewController();
}

// Jumps ahead within the tutorial instead of leaving it. The index has to be kDressupStage before
// moveToLocation is called, or the move to "dressup" would be refused; once accepted, that move
// advances to the stage after it.
void MoplinMibbiTutorialViewController::tutorialSkip() {
    m_stageIndex = kDressupStage;
    if (m_levelProgressParent != nullptr) {
        m_levelProgressParent->runAction(
            engine::MoveBy::create(kSkipMoveSeconds, engine::Point(0, -kToolsLowered * windowHeight())));
    }
    runAnimation("hideDarker");
    runAnimation("hideBlocker");
    moveToLocation("dressup");
}

void MoplinMibbiTutorialViewController::coverPressed(engine::Object*) { m_sceneManager.replaceScene("Cover", m_model); }

// Builds the file names from the room: "kitchen" loads "ccb/CCBs/Scenes/kitchenBackground.ccbi"
// and "ccb/CCBs/UI/UI_kitchenTools.ccbi". The dressup room differs in its side panel, which is
// "SidePanel1.ccbi".
void MoplinMibbiTutorialViewController::loadRoomLayers(const std::string& room) {
    tryLoadLayer(m_background, "ccb/CCBs/Scenes/" + room + "Background.ccbi", -1);
    tryLoadLayer(m_foreground, "ccb/CCBs/Scenes/" + room + "Foreground.ccbi", -1);
    tryLoadLayer(m_tools, "ccb/CCBs/UI/UI_" + room + "Tools.ccbi", -1);
    tryLoadLayer(m_sidePanel, "ccb/CCBs/UI/UI_" + room + (room == "dressup" ? "SidePanel1.ccbi" : "SidePanel.ccbi"),
                 -1);
    tryLoadLayer(m_help, "ccb/CCBs/Scenes/" + room + "Help.ccbi", -1);
}

// Moves to a room and to the next stage together, and returns false if refused. Only "dressup" at
// kDressupStage and "bedroom" at kBedroomStage are accepted, and neither while a change is running
// nor when the room is already current. The old room's layers stay until its leave timeline
// completes.
bool MoplinMibbiTutorialViewController::moveToLocation(const std::string& room) {
    // Cleared so that a camera found at the end of the method can only have been set while the new
    // room was loading.
    m_camera = nullptr;
    if (m_locationChanging || room == m_currentLocation) return false;
    const bool accepted =
        (room == "dressup" && m_stageIndex == kDressupStage) || (room == "bedroom" && m_stageIndex == kBedroomStage);
    if (!accepted) {
        qvLog(QvLogLevel::Debug, "QV", "moveToLocation: %s refused at stage %d", room.c_str(), m_stageIndex);
        return false;
    }
    moveToNextStage();
    // Blocks further moves until animationDidComplete has unloaded the old room's background.
    m_locationChanging = true;
    // The old name is still needed for the exit notifications after m_currentLocation has changed.
    const std::string old = m_currentLocation;
    m_currentLocation = room;
    const auto found = std::find(rooms().begin(), rooms().end(), room);
    if (found != rooms().end()) m_currentLocationIndex = static_cast<int>(found - rooms().begin());
    notify(old + ".exit");
    // Which exit is sent depends on the tool page being shown, so this must come before
    // m_toolButtonsAtHome is reset for the new room.
    notify(old + (m_toolButtonsAtHome ? ".tools1exit" : ".tools2exit"));
    closeBabyWants();
    loadRoomLayers(room);
    m_toolButtonsAtHome = true;
    // Sent after the layers are loaded, so that the new room's timelines are there to answer it.
    notify(room + ".enter");
    notify("location.changeStarted");
    NQS::NotificationCenter::m_sharedInstance.postNotification("locationChanged");
    if (m_camera != nullptr) m_camera->setVisible(false);
    return true;
}

// Takes the target room from the node's "location" property. "diaper" passes the name check
// without being a room, but moveToLocation then refuses it, so the node can be untouched like
// after any other refusal.
void MoplinMibbiTutorialViewController::moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal) {
    const std::string room = petscreen::textProperty(node, "location");
    if (room != "diaper" && std::find(rooms().begin(), rooms().end(), room) == rooms().end()) {
        ::qv_alert_user("Location Not Found", room);
        return;
    }
    if (!moveToLocation(room) && untouchOnRefusal && node != nullptr) untouchNode(node);
}

void MoplinMibbiTutorialViewController::needBarPressed(engine::Object* sender) {
    moveToLocationOnPress(dynamic_cast<engine::Node*>(sender), true);
}

// Switches between the two tool pages. A press during either shift is ignored, which keeps
// m_toolButtonsAtHome in step with what is shown; toolBarShiftedBack is set only on the way back.
void MoplinMibbiTutorialViewController::nextToolsPressed(engine::Object*) {
    if (isAnimationRunning("toolButtonsShift") || isAnimationRunning("toolButtonsShiftBack")) return;
    const bool back = !m_toolButtonsAtHome;
    runAnimation(back ? "toolButtonsShiftBack" : "toolButtonsShift");
    m_toolButtonsAtHome = !m_toolButtonsAtHome;
    if (back) m_flags.toolBarShiftedBack = true;
}

// Continues the flows that wait for a timeline to end: closing a dialog, unloading a room that was
// left, following the bubble to the next room and bringing in the kitchen's bottle. The dialog and
// room-leave branches return early, so the later name checks do not see them.
void MoplinMibbiTutorialViewController::animationDidComplete(const std::string& name) {
    qvLog(QvLogLevel::Debug, "QV", "%s %s", "animationDidComplete", name.c_str());
    const std::string notification = notificationForAnimation(name);
    if (name == "dialogClose") {
        if (m_dialogLayer != nullptr) {
            // Unregistered while the layer still exists; the pointer is nulled after removal so
            // that a second "dialogClose" does nothing.
            unregisterAnimationManager(m_dialogLayer);
            m_dialogLayer->removeFromParent(true);
            m_dialogLayer = nullptr;
        }
        return;
    }
    if (notification == "babyWants.exit") tryUnloadLayer(m_babyWants, "BabyWants");
    if (endsWith(notification, ".exit") && endsWith(name, "Leave")) {
        // Cuts off the five characters of ".exit": "kitchen.exit" has 12, which leaves the first
        // 7, "kitchen".
        const std::string room = notification.substr(0, notification.size() - 5);
        // The background decides: only if this room's background was unloaded do the other layers
        // follow and the lock on room changes end. A leave timeline that finds no such background
        // changes nothing.
        if (tryUnloadLayer(m_background, room)) {
            for (engine::Node* parent : {m_foreground, m_tools, m_sidePanel, m_help}) tryUnloadLayer(parent, room);
            notify("location.changeEnded");
            m_locationChanging = false;
        }
        return;
    }
    if (name == "bubbleTouched" || name == "bubbleFadesOut") {
        tryUnloadLayer(m_babyWants, "BabyWants");
        // The bubble leads from the kitchen to dressup and from there to the bedroom.
        // moveToLocation still checks the stage, so a bubble that ends at another stage moves
        // nowhere.
        if (m_currentLocation == "kitchen") {
            moveToLocation("dressup");
        } else if (m_currentLocation == "dressup") {
            moveToLocation("bedroom");
        }
    } else if (name == "kitchenEnter") {
        if (m_wipe != nullptr) m_wipe->setScale(0);
    } else if (name == "skipDialogOpen1") {
        m_skipDialogOpen = true;
    } else if (name == "skipDialogClose") {
        m_skipDialogOpen = false;
    } else if (name == "kitchenButtonsEnter") {
        runAnimation("hideDarker");
        runAnimation("hideBlocker");
        if (m_bottle != nullptr) {
            m_bottle->setVisible(true);
            // Lowered at once and then raised by an action, so the bottle appears to come up from
            // below. Both offsets are relative, so running this twice would raise it twice.
            m_bottle->setPosition(m_bottle->getPosition() - engine::Point(0, kBottleDrop * windowHeight()));
            m_bottle->runAction(
                engine::MoveBy::create(kBottleRiseSeconds, engine::Point(0, kBottleRise * windowHeight())));
        }
    }
}

// ---- Hand-over ----------------------------------------------------------------------------------------------

void MoplinMibbiTutorialViewController::preLoadViewController(int initialLocationIndex) {
    // Builds the pet screen and keeps its scene ready without showing it. On failure
    // m_preloadedScene stays null, so a later call can try again.
    if (m_handedOver || m_preloadedScene != nullptr) return; // one pet screen per tutorial
    MoplinMibbiViewController* pet = MoplinMibbiViewController::create(m_model, initialLocationIndex);
    if (pet == nullptr || pet->getView() == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "MoplinMibbiTutorialViewController: the pet screen could not be built");
        return;
    }
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setTag(1);
    scene->addChild(layer);
    qvServices::PopupsMgr::instance()->getCampaign()->setContainingLayer(layer);
    layer->addChild(pet->getView());
    // Holds the scene until it is shown; moveToViewController gives this reference back after the
    // switch, or the destructor does if the switch never comes.
    scene->retain();
    m_preloadedScene = scene;
}

void MoplinMibbiTutorialViewController::moveToViewController() {
    if (m_handedOver || m_preloadedScene == nullptr) return;
    // Set before the scene is replaced, so a second skip or a further missing stage can neither
    // build nor show another pet screen.
    m_handedOver = true;
    engine::Director::instance().replaceScene(engine::CrossFadeTransition::create(0, m_preloadedScene));
    engine::safeRelease(m_preloadedScene); // the transition holds it now
    // Nulled so that the destructor does not release the scene a second time.
    m_preloadedScene = nullptr;
}

// ---- Timelines and idle -------------------------------------------------------------------------------------

bool MoplinMibbiTutorialViewController::runAnimation(const std::string& name, engine::Node* node, bool flag) {
    // Without a node, a timeline that is already running is left to play on and reported as
    // success rather than restarted. With a node, both this check and the reset of colliding
    // timelines are skipped.
    if (node == nullptr && isAnimationRunning(name)) return true;
    engine::Node* layer = getLayerForAnimation(name);
    // Taken before the reset so that the log shows what was running on the layer and, after the
    // arrow, what was left.
    std::string running = getAnimationsRunningOnLayerAsString(layer);
    if (node == nullptr && resetCollidingAnimations(name, layer, false)) {
        running += " -> " + getAnimationsRunningOnLayerAsString(layer);
    }
    qvLog(QvLogLevel::Debug, "QV", "ANIMATION %s%s\n", name.c_str(),
          running.empty() ? "" : (" [" + running + "]").c_str());
    return NQViewController::runAnimation(name, node, flag);
}

// Only schedules the idle timeline. The earlier job is cancelled first, so repeated calls restart
// the delay instead of piling up. A pending idle name waits 0.1 s, the ordinary idle 1 s.
bool MoplinMibbiTutorialViewController::runIdleAnimation() {
    qvLog(QvLogLevel::Debug, "QV", "runIdleAnimation");
    scheduler()->unschedule(this, kIdleKey);
    scheduler()->scheduleOnce(
        this, kIdleKey, [this](float) { runIdleAnimationAfterDelay(); },
        getPendingIdleAnimation().empty() ? kIdleDelay : kIdleSoonDelay);
    return true;
}

// Picks the pending idle name if there is one, else the character's own. The pending name is
// cleared only just before its timeline starts, so each early return keeps it for the next
// attempt.
void MoplinMibbiTutorialViewController::runIdleAnimationAfterDelay() {
    if (m_flags.playgroundEntered) return;
    const std::string name =
        getPendingIdleAnimation().empty() ? MyGameCharacter::getIdleAnimation() : getPendingIdleAnimation();
    // The child count is checked because front() is called on the children below, which needs at
    // least one.
    if (m_character == nullptr || m_character->getChildrenCount() == 0) return;
    if (!hasAnimation(name)) {
        // A pet layout without the tutorial's idle timelines: the pet stays still.
        qvLog(QvLogLevel::Debug, "QV", "runIdleAnimationAfterDelay: no timeline %s", name.c_str());
        return;
    }
    if (resetCollidingAnimations(name, m_character->getChildren().front(), true)) return;
    setPendingIdleAnimation("");
    runAnimation(name, nullptr, false);
}

// ---- Screen hooks ---------------------------------------------------------------------------------------------

void MoplinMibbiTutorialViewController::onEnter() {
    NQViewController::onEnter();
    // Hidden while the scene changes; onEnterTransitionDidFinish shows the pet again 0.1 s after
    // the transition ends.
    if (m_character != nullptr) m_character->setVisible(false);
}

void MoplinMibbiTutorialViewController::onEnterTransitionDidFinish() {
    enterScene();
    notify(m_currentLocation + ".showTitle");
    scheduler()->scheduleOnce(
        this, kShowCharacterKey,
        [this](float) {
            if (m_character != nullptr) m_character->setVisible(true);
        },
        kShowCharacterDelay);
    // Runs at once, without waiting for the delayed job, so the character is still hidden at this
    // point.
    finishEntry();
}
