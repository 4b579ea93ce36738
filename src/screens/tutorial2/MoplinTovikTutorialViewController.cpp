/*
 * Builds the tutorial screen, routes its buttons and notifications, and hands over to the pet
 * screen at the end. create runs init, which registers handlers, outlets and observers, then reads
 * the script, loads the layout and enters the first stage. Events then reach the current stage,
 * which may be null and is checked before use. The mode variable is 1 while the tutorial owns the
 * screen and returns to 0 on the way to the cover or the pet screen. That second way needs
 * preLoadViewController first and moveToViewController after it.
 */
#include "screens/tutorial2/MoplinTovikTutorialViewController.h"

#include "core/log/CVarsContainer.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/glow/NQGlow.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/sprites/NQSprite.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/view/ScreenSeams.h"
#include "framework/widgets/NQProgressBar.h"
#include "model/GameCharacterInterface.h"
#include "screens/edition2/MoplinTovikViewController.h"
#include "screens/helpers/MoplinInAppHelper.h"
#include "screens/helpers/MoplinToolOverlayHelper.h"
#include "screens/nodes/GiftNode.h"
#include "screens/nodes/InfluenceSprite.h"
#include "screens/scenes/BackButtonHelper.h"
#include "shell/notifications/LocalNotificationHandler.h"
#include "shell/popups/CampaignManagerService.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/CrossFadeTransition.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char* kTickKey = "tutorialTick";
constexpr const char* kShowCharacterKey = "showCharacter";

engine::Scheduler* scheduler() { return engine::Director::instance().getScheduler(); }

void setVariable(const char* name, float value) { NQS::CVarsContainer::instance()->setVar(name, value); }

engine::String* stringIn(const NQS::NotificationData& data, const char* key) {
    return data.dictionary != nullptr ? dynamic_cast<engine::String*>(data.dictionary->objectForKey(key)) : nullptr;
}

} // namespace

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// and its iterators can be compared across calls, as the constructor does.
const std::vector<std::string>& MoplinTovikTutorialViewController::rooms() {
    static const std::vector<std::string> list = {"kitchen", "bathroom",   "bedroom",
                                                  "dressup", "livingroom", "playground"};
    return list;
}

// Returns an autoreleased screen, or null when the script is faulty or the layout does not load. A
// caller that wants to keep the screen has to retain it. Only std::logic_error is turned into
// null; other exceptions pass through to the caller.
MoplinTovikTutorialViewController* MoplinTovikTutorialViewController::create(GameCharacterInterface& character) {
    auto* screen = new MoplinTovikTutorialViewController(character);
    bool built = false;
    try {
        built = screen->init();
    } catch (const std::logic_error& fault) {
        // A faulty script: the report is logged and the scene manager keeps
        // the cover, whose start button works again. The script is read
        // before the layout, so the reference kept for the view's entry,
        // which never comes, is given back here.
        qvLog(QvLogLevel::Error, "QV", "MoplinTovikTutorialViewController::create: %s", fault.what());
        screen->NQViewController::onEnter();
    }
    // Both kinds of failure meet here: init returning false, and the exception caught above, which
    // leaves built at false.
    if (!built) {
        qvLog(QvLogLevel::Error, "QV", "MoplinTovikTutorialViewController::create: the tutorial could not be built");
        // Observers and scheduled callbacks hold a bare pointer to the screen. They are cut before
        // the release and not left to the destructor, which would run later if something else
        // still held a reference.
        screen->m_observers.clear();
        NQS::NotificationCenter::m_sharedInstance.removeObserver(screen);
        scheduler()->unscheduleAllForTarget(screen);
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// m_overlayHelper is given the raw pointer held by m_inAppHelper, so m_inAppHelper must be
// declared first in the class: members are initialised in declaration order, not in the order of
// this list. Swapping the declarations would read the pointer before it exists.
MoplinTovikTutorialViewController::MoplinTovikTutorialViewController(GameCharacterInterface& character)
    : m_character(character), m_inAppHelper(std::make_unique<MoplinInAppHelper>(*this, character)),
      m_overlayHelper(std::make_unique<MoplinToolOverlayHelper>(character, m_inAppHelper.get())) {
    // Set in the constructor so that it already holds when init loads the layout and its nodes are
    // created.
    setVariable(kModeVariable, 1.0f);
    // A reminder names the room it was about; the tutorial opens there when
    // it is one of its own rooms.
    const std::string scene = LocalNotificationHandler::sharedHandler()->getAndClearNotificationSceneName();
    // For example "bedroom" is in the list and is used as it is, while an empty or unknown name
    // falls back to kStartRoom.
    m_currentLocation =
        std::find(rooms().begin(), rooms().end(), scene) != rooms().end() ? scene : std::string(kStartRoom);
}

// m_ignoreTouch is shared by the InfluenceSprite class, so it is reset here and not left set for
// the next screen. A preloaded scene is still held at this point only if moveToViewController
// never ran after the preload; otherwise the pointer is already null.
MoplinTovikTutorialViewController::~MoplinTovikTutorialViewController() {
    InfluenceSprite::m_ignoreTouch = false;
    m_observers.clear();
    clearStateFactory();
    setLastRewardSprite(nullptr);
    engine::safeRelease(m_preloadedScene);
}

// Registers a member function for a notification and keeps the observer in m_observers, whose
// clearing ends the subscription. The lambda captures the bare screen pointer, so the list must be
// emptied before the screen goes. It also drops the notification name, which is why handlers
// serving several names read "notificationId" from the payload.
void MoplinTovikTutorialViewController::subscribe(const char* name, Handler handler) {
    m_observers.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
        name, this,
        [this, handler](const std::string&, const NQS::NotificationData& data) { (this->*handler)(data); }));
}

// The strings are the names the layout uses for its buttons, so renaming one means changing the
// layout as well. They have to be registered before initWithCcbNamed looks them up.
void MoplinTovikTutorialViewController::bindMenuHandlers() {
    using Self = MoplinTovikTutorialViewController;
    addMenuHandler("nextToolsPressed", &Self::nextToolsPressed);
    addMenuHandler("profilePressed", &Self::profilePressed);
    addMenuHandler("headerLayerUnloaded", &Self::headerLayerUnloaded);
    addMenuHandler("profileLayerUnloaded", &Self::profileLayerUnloaded);
    addMenuHandler("coverPressed", &Self::coverPressed);
    addMenuHandler("categoryPressed", &Self::categoryPressed);
    addMenuHandler("dressupCategoryPressed", &Self::dressupCategoryPressed);
    addMenuHandler("dressupItemPressed", &Self::dressupItemPressed);
    addMenuHandler("homePressed", &Self::homePressed);
    addMenuHandler("mainHousePressed", &Self::mainHousePressed);
    addMenuHandler("needBarPressed", &Self::needBarPressed);
    addMenuHandler("moveToLocationPressed", &Self::moveToLocationPressed);
    addMenuHandler("tutorialNextPressed", &Self::tutorialNextPressed);
    addMenuHandler("tutorialSkipPressed", &Self::tutorialSkipPressed);
    addMenuHandler("speakerOn", &Self::speakerOn);
    addMenuHandler("speakerOff", &Self::speakerOff);
}

// Hands over the addresses of the members for the layout loader to fill, so none of them can be
// used before initWithCcbNamed has returned. Code elsewhere checks an outlet for null before using
// it, and new code should do the same.
void MoplinTovikTutorialViewController::bindOutlets() {
    addOutlet("_background", &m_background);
    addOutlet("_foreground", &m_foreground);
    addOutlet("_tools", &m_tools);
    addOutlet("_help", &m_help);
    addOutlet("_header", &m_header);
    addOutlet("_footer", &m_footer);
    addOutlet("_headerForMiniGame", &m_headerForMiniGame);
    addOutlet("_babyWants", &m_babyWants);
    addOutlet("_dialogs", &m_dialogs);
    addOutlet("_character", &m_characterNode);
    addOutlet("_categories", &m_categories);
    addOutlet("_mouthNode", &m_mouthNode);
    addOutlet("_camera", &m_camera);
    addOutlet("_dressupPanel", &m_dressupPanel);
    addOutlet("_gotoMarketBag", &m_gotoMarketBag);
    addOutlet("_nodeMapBank", &m_nodeMapBank);
    addOutlet("_nodeMapCinema", &m_nodeMapCinema);
    addOutlet("_nodeMapHome", &m_nodeMapHome);
    addOutlet("_nodeMapMarket", &m_nodeMapMarket);
    addOutlet("_nodeMapPlayground", &m_nodeMapPlayground);
    addOutlet("_nodeMapSalon", &m_nodeMapSalon);
    addOutlet("_touchBlocker", &m_touchBlocker);
    addOutlet("_debugManager", &m_debugManager);
    addOutlet("_homeCloseButton", &m_homeCloseButton);
    addOutlet("_tutorialInstructions", &m_tutorialInstructions);
    addOutlet("_lampNode", &m_lampNode);
    addOutlet("_midButtonsParent", &m_midButtonsParent);
    addOutlet("_helpParent", &m_helpParent);
    addOutlet("_miniGame", &m_miniGame);
    addOutlet("_needParentFun", &m_needParentFun);
    addOutlet("_needParentHunger", &m_needParentHunger);
    addOutlet("_needParentHygiene", &m_needParentHygiene);
    addOutlet("_needParentEnergy", &m_needParentEnergy);
    addOutlet("_nodeDecorations", &m_nodeDecorations);
    addOutlet("_currencyParent", &m_currencyParent);
    addOutlet("_tutorialSkip", &m_tutorialSkip);
    addOutlet("_homeButton", &m_homeButton);
    addOutlet("_nodeFeathers", &m_nodeFeathers);
    addOutlet("_nodeGuitars", &m_nodeGuitars);
    addOutlet("_nodeSpeakers", &m_nodeSpeakers);
    addOutlet("_nodeBurnt", &m_nodeBurnt);
    addOutlet("_hungerInfluence", &m_hungerInfluence);
    addOutlet("_hygineInfluence", &m_hygineInfluence);
    addOutlet("_funInfluence", &m_funInfluence);
    addOutlet("_energyInfluence", &m_energyInfluence);
    addOutlet("_xpInfluence", &m_xpInfluence);
    addOutlet("_currencyInfluence", &m_currencyInfluence);
    addOutlet("_levelProgressParent", &m_levelProgressParent);
    addOutlet("_waterTap", &m_waterTap);
    addOutlet("_influenceDepartureNode", &m_influenceDepartureNode);
    addOutlet("_influenceLendingNode", &m_influenceLendingNode);
    addOutlet("_influenceLendingTutorialNode", &m_influenceLendingTutorialNode);
    addOutlet("_sheetsBtn", &m_sheetsBtn);
    addOutlet("_levelLabel", &m_levelLabel);
    addOutlet("_currencyLabel", &m_currencyLabel);
    addOutlet("_highScoreLabel", &m_highScoreLabel);
    addOutlet("_coinsLabel", &m_coinsLabel);
    addOutlet("_stageLabel", &m_stageLabel);
    addOutlet("_levelProgress", &m_levelProgress);
    addOutlet("_giftNode", &m_giftNode);
}

// Names are matched as text, so a spelling such as "xpInfluenceArived" has to stay the same here
// and where it is posted. Subscribing happens ahead of the script and the layout, so what those
// post while loading can already be heard.
void MoplinTovikTutorialViewController::bindObservers() {
    using Self = MoplinTovikTutorialViewController;
    subscribe("tool.pressed", &Self::toolPressed);
    subscribe("tool.touchBegan", &Self::handleToolTouch);
    subscribe("tool.touchEnded", &Self::handleToolTouch);
    subscribe("tool.allvisited", &Self::onToolAllVisited);
    subscribe("tool.backInPlace", &Self::onToolBackInPlace);
    subscribe("tool.reject", &Self::onToolRejected);
    subscribe("tool.visit", &Self::onToolVisit);
    // One handler for four names; it tells them apart by the "notificationId" in the payload.
    for (const char* name : {"NotifLampOn", "NotifLampOff", "NotifMobileOn", "NotifMobileOff"}) {
        subscribe(name, &Self::handleSleepingMode);
    }
    subscribe("moveToNextStage", &Self::onMoveToNextStage);
    subscribe("characterName.editingDidEnd", &Self::onCharacterNameEditingDidEnd);
    subscribe("characterName.editingDidBegin", &Self::onCharacterNameEditingDidBegan);
    subscribe("xpInfluenceArived", &Self::xpCollected);
    subscribe("backButtonReaction", &Self::onBackButtonReaction);
    subscribe("CreateInfluence", &Self::onCreateInfluence);
    subscribe("glowIn", &Self::onGlow);
    subscribe("glowOut", &Self::onGlow);
    subscribe("HandBackButton.pressed", &Self::fakeAndroidBackButton);
    subscribe("becomeVisible", &Self::onDressUpItemBecomeVisible);
}

// Returns false if the layout cannot be loaded, and lets a fault in the script escape as an
// exception. create deals with both, so init does no cleanup of its own.
bool MoplinTovikTutorialViewController::init() {
    bindMenuHandlers();
    bindOutlets();
    bindObservers();
    setLevelString();
    NQSpriteBaseLoader::setEmptyTextureFilename(kEmptyTexture);
    // The script before the layout: a faulty script then leaves no loaded
    // view behind (create answers null and the cover stays).
    loadGuide(kScript);
    if (!initWithCcbNamed(kLayout)) return false;
    // The level label is an outlet, so its text has to be written after the layout has loaded.
    setLevelString();
    // The stage is entered after the outlets have been filled, so whatever it does on entry finds
    // the loaded nodes.
    if (m_currentTutorialStage != nullptr) m_currentTutorialStage->onEnter();
    scheduler()->schedule(
        this, kTickKey, [this](float) { tutorialTick(); }, kTickSeconds);
    changeVisualState(1);
    // The horizontal scale is more than looks: onBackPressed reads a scale above 0 as a sign that
    // skipping is on offer. Showing or hiding the button in some other way would leave the back
    // key out of step.
    if (isTutorialPlayed()) {
        if (m_tutorialSkip != nullptr) m_tutorialSkip->setScaleX(1);
    } else {
        // Recorded at the start and not at the end, so a tutorial left halfway already counts as
        // played and offers the skip button next time.
        setIsTutorialPlayed();
        // Flattened rather than hidden: the skip button shows from the second play on.
        if (m_tutorialSkip != nullptr) m_tutorialSkip->setScaleX(0);
    }
    if (m_debugManager != nullptr) m_debugManager->setVisible(isCheatMode());
    return true;
}

// ---- Events for the stage ---------------------------------------------------------------------------------

void MoplinTovikTutorialViewController::onGlow(const NQS::NotificationData& data) { NQGlow::onGlow(data); }

void MoplinTovikTutorialViewController::fakeAndroidBackButton(const NQS::NotificationData&) {
    // The on-screen button goes through the same helper as a back press, so there is one place
    // that decides what going back means.
    BackButtonHelper::getInstance()->onBackPressed();
}

void MoplinTovikTutorialViewController::tutorialNextPressed(engine::Object*) {
    if (m_currentTutorialStage != nullptr) m_currentTutorialStage->onClickNext();
}

void MoplinTovikTutorialViewController::dressupCategoryPressed(engine::Object* sender) {
    // The cast also selects the overload taking a Node. Passing sender on unchanged would call
    // this method again without end.
    dressupCategoryPressed(dynamic_cast<engine::Node*>(sender));
}

void MoplinTovikTutorialViewController::dressupItemPressed(engine::Object* sender) {
    // As with the category, the cast to Node leads to the other overload, which does the work.
    dressupItemPressed(dynamic_cast<engine::Node*>(sender));
}

// ---- Back key ----------------------------------------------------------------------------------------------

void MoplinTovikTutorialViewController::onBackPressed(const NQS::NotificationData& data) {
    if (data.dictionary == nullptr) NQS::qv_assert(__FILE__, __LINE__, "payload.dictionary");
    if (m_currentTutorialStage == nullptr) NQS::qv_assert(__FILE__, __LINE__, "m_currentTutorialStage");
    // A back press suspends the hints just as touching a tool does, and does so whichever branch
    // is taken below.
    m_hintSuspended = true;
    engine::String* operation = stringIn(data, "backButtonOperation");
    const std::string name = operation != nullptr ? operation->text() : std::string();
    // Only the first matching case acts, so one press closes one thing: the skip dialog, then the
    // guide's help, then popups, then the screen itself. Example: "moveToCoverPage" on a first
    // play finds the skip button at scale 0 and goes to the cover; on a later play the scale is 1
    // and the same press opens the skip dialog.
    if (m_skipDialogOpen) {
        notify("skipTutorialClose");
    } else if (m_currentTutorialStage->guideShown) {
        tutorialActionHelpOut(m_currentTutorialStage->config.stageName);
    } else if (name == "closePopUps") {
        // An open map is closed by a general notification, and the tutorial steps back one stage
        // with it. The campaign is closed whether or not the map was open.
        if (m_mapOpen) {
            notify("closeAllDialogs");
            moveToPrevStage();
        }
        closeCampaignIfRunning();
    } else if (m_tutorialSkip != nullptr && m_tutorialSkip->getScaleX() > 0) {
        notify("skipTutorialOpen");
    } else if (name == "moveToCoverPage") {
        coverPressed(nullptr);
    }
}

void MoplinTovikTutorialViewController::coverPressed(engine::Object*) {
    // The tutorial is left: the dress-up nodes go back to the player's data.
    setVariable(kModeVariable, 0);
    m_sceneManager.replaceScene("Cover", m_character);
}

void MoplinTovikTutorialViewController::tutorialSkipPressed(engine::Object*) {
    // The order matters: moveToViewController does nothing as long as no scene has been preloaded.
    preLoadViewController(0);
    moveToViewController();
}

// ---- Tools bar, profile, level and look --------------------------------------------------------------------

void MoplinTovikTutorialViewController::nextToolsPressed(engine::Object*) {
    // Presses during either slide are ignored. Otherwise m_toolsState would flip while the bar is
    // still moving, and the flag and the bar's position would part.
    if (isAnimationRunning("toolButtonsShift") || isAnimationRunning("toolButtonsShiftBack")) return;
    runAnimation(m_toolsState ? "toolButtonsShift" : "toolButtonsShiftBack");
    m_toolsState = !m_toolsState;
}

// Fills the profile layer through notifications, with fixed texts except for the level, which is
// the tutorial pet's. With m_currentLocation "kitchen" the messages are Profile.data,
// characterState1 and Profile.kitchen, in that order.
void MoplinTovikTutorialViewController::profilePressed(engine::Object*) {
    engine::Dictionary* profile = engine::Dictionary::create();
    profile->setObject(engine::String::create("Tovik"), "name");
    profile->setObject(engine::String::create("Level " + std::to_string(m_tutorialPet.getCurrentLevel())), "level");
    profile->setObject(engine::String::create("It's Christmas!"), "daysCount");
    notify("Profile.data", profile);
    notify("characterState" + std::to_string(1));
    notify("Profile." + m_currentLocation);
}

void MoplinTovikTutorialViewController::onCharacterNameEditingDidEnd(const NQS::NotificationData& data) {
    // The name goes to the real character and not to the tutorial pet, so it is still there when
    // the pet screen is built from m_character. A payload without text leaves the name as it was.
    if (engine::String* name = stringIn(data, "text")) m_character.setCharacterName(name->text());
}

// These outlets belong to the header layer and would dangle once it is unloaded. With null in
// them, setLevelString skips its work and getInfluenceSprite yields no icon.
void MoplinTovikTutorialViewController::headerLayerUnloaded(engine::Object*) {
    m_levelLabel = nullptr;
    m_levelProgress = nullptr;
    m_currencyLabel = nullptr;
    m_hungerInfluence = m_hygineInfluence = m_funInfluence = m_energyInfluence = nullptr;
    m_xpInfluence = m_currencyInfluence = nullptr;
}

void MoplinTovikTutorialViewController::setLevelString() {
    if (m_levelLabel != nullptr) m_levelLabel->setString(std::to_string(m_tutorialPet.getCurrentLevel()));
}

// Asking for the current state does nothing. Leaving state 0 loads the character layer and sends
// no exit or enter message. Later changes keep the layer and send three messages in a fixed order:
// from 1 to 2 these are character.anystate.enter, character.state1.exit and
// character.state2.enter.
void MoplinTovikTutorialViewController::changeVisualState(int state) {
    if (state == m_visualState) return;
    // Both fields are updated before anything is posted, so a handler that reads them sees the new
    // state.
    m_previousVisualState = m_visualState;
    m_visualState = state;
    if (m_previousVisualState == 0) {
        tryLoadLayer(m_characterNode, kCharacterLayoutPrefix + std::to_string(state) + ".ccbi", 0);
        // Sent after the layer has been loaded, since there is no character to undress before
        // that.
        if (m_currentLocation == "bathroom") notify("undressCharacter");
        return;
    }
    notify("character.anystate.enter");
    notify("character.state" + std::to_string(m_previousVisualState) + ".exit");
    notify("character.state" + std::to_string(state) + ".enter");
}

// ---- Timelines and nodes -------------------------------------------------------------------------------------

bool MoplinTovikTutorialViewController::runAnimation(const std::string& name, engine::Node* node, bool flag) {
    // An animation already running on the whole screen is not restarted, and the answer is still
    // true. When a node is given, this shortcut and the collision reset below are both skipped.
    if (node == nullptr && isAnimationRunning(name)) return true;
    engine::Node* layer = getLayerForAnimation(name);
    // Collected before the reset for the log alone. If colliding animations were reset, what runs
    // afterwards is added behind an arrow, as in "ANIMATION a [b -> c]".
    std::string running = getAnimationsRunningOnLayerAsString(layer);
    if (node == nullptr && resetCollidingAnimations(name, layer, false)) {
        running += " -> " + getAnimationsRunningOnLayerAsString(layer);
    }
    qvLog(QvLogLevel::Debug, "QV", "ANIMATION %s%s\n", name.c_str(),
          running.empty() ? "" : (" [" + running + "]").c_str());
    // The base class is named explicitly because a plain call would come back to this override.
    return NQViewController::runAnimation(name, node, flag);
}

// Posts with the node as an extra argument, unlike the plain notify calls in this class. The node
// must not be null and the name must not be empty. The name is placed in the payload too, for
// handlers that look there.
void MoplinTovikTutorialViewController::notifySpecificNode(engine::Node* node, const std::string& name) {
    if (node == nullptr || name.empty()) NQS::qv_assert(__FILE__, __LINE__, "node && notificationId.size() > 0");
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "notificationId");
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload), node);
}

// ---- Hand-over ------------------------------------------------------------------------------------------------

void MoplinTovikTutorialViewController::preLoadViewController(int roomIndex) {
    if (m_handedOver || m_preloadedScene != nullptr) return; // one pet screen per tutorial
    // The mode goes back to 0 before the pet screen is created, so its nodes are not built in
    // tutorial mode. The closing variable stays at 1 from here until moveToViewController sets it
    // to 0.
    setVariable(kModeVariable, 0);
    setVariable(kClosingVariable, 1.0f);
    engine::Scene* scene = engine::Scene::create();
    // Building and showing the scene are separate calls, so the screen needs its own reference to
    // keep the scene alive in between. moveToViewController or the destructor gives it back.
    scene->retain();
    m_preloadedScene = scene;
    engine::Layer* layer = engine::Layer::create();
    layer->setTag(1);
    scene->addChild(layer);
    // The campaign gets its layer before the pet screen is created, so that anything it shows
    // during that creation has a place to go.
    qvServices::PopupsMgr::instance()->getCampaign()->setContainingLayer(layer);
    MoplinTovikViewController* pet = MoplinTovikViewController::create(m_character, roomIndex);
    if (pet != nullptr && pet->getView() != nullptr) {
        layer->addChild(pet->getView());
    } else {
        qvLog(QvLogLevel::Error, "QV", "MoplinTovikTutorialViewController: the pet screen could not be built");
    }
}

// Works once. Without a preloaded scene it does nothing, and after success m_handedOver stays
// true, which also stops preLoadViewController from building a second pet screen.
void MoplinTovikTutorialViewController::moveToViewController() {
    if (m_handedOver || m_preloadedScene == nullptr) return;
    m_handedOver = true;
    // The transition has a duration of 0, so there is no visible fade. It receives the scene
    // before the reference below is dropped; the other way round the scene could be destroyed
    // first.
    engine::Director::instance().replaceScene(engine::CrossFadeTransition::create(0, m_preloadedScene));
    // Given back once: the destructor releases only a scene still held.
    engine::safeRelease(m_preloadedScene);
    m_preloadedScene = nullptr;
    setVariable(kClosingVariable, 0);
}

// ---- Stage ------------------------------------------------------------------------------------------------------

void MoplinTovikTutorialViewController::onEnter() {
    NQViewController::onEnter();
    // The character stays hidden during the transition and is shown by the callback that
    // onEnterTransitionDidFinish schedules.
    if (m_characterNode != nullptr) m_characterNode->setVisible(false);
}

void MoplinTovikTutorialViewController::onEnterTransitionDidFinish() {
    enterScene();
    // The callback runs kShowCharacterDelay later, so finishEntry below is done before the
    // character appears. The outlet is tested inside the callback, at the time it is used, not
    // when it is scheduled.
    scheduler()->scheduleOnce(
        this, kShowCharacterKey,
        [this](float) {
            if (m_characterNode != nullptr) m_characterNode->setVisible(true);
        },
        kShowCharacterDelay);
    finishEntry();
}
