/*
 * Builds one catching level from its layouts and drives it by one-shot steps scheduled on the view
 * until it is won or lost. create sets up and checks everything through init, but no clock or shot
 * starts before onGameEnter picks the welcome, the tutorial or the level. From then on shots run
 * in a ring: scheduleNextShot, createShot, the cannon's pre-shot animation,
 * onPreShotAnimationEnded and preScheduleNextShot, which takes the next delay from the timetable.
 * Goal and clock both finish in onLevelEnded. Callbacks that arrive late are stopped by m_paused
 * and by a null m_view, so new steps of the ring need the same guards.
 */
#include "games/catching/CatchingGameViewController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/catching/CatchingGameItemView.h"
#include "games/catching/CatchingGameOpponentView.h"
#include "games/catching/CatchingGameView.h"
#include "games/serving/QvBaseSprite.h"
#include "nqs/services/QvAnalytics.h"
#include "screens/minigames/IExternalLayer.h"

#include <engine/layout/NodeLoaderLibrary.h>

#include <cstdlib>
#include <stdexcept>

namespace CatchingGameV2 {

namespace {

constexpr const char* kTag = "QV";
// The step names are keys on the view: cancelSteps unschedules by the same names that startLevel
// and the shot cycle schedule under.
constexpr const char* kLevelEndStep = "catchingLevelEnd";
constexpr const char* kNextShotStep = "catchingNextShot";
constexpr const char* kCreateShotStep = "catchingCreateShot";

// The model is shared, and init reloads it for its own level, so level values read here belong to
// the controller set up last.
CatchingGameModel* model() { return CatchingGameModel::sharedModel(); }

// A launch parameter's decimal value; a missing one reads as 0.
int decimal(const std::map<std::string, std::string>& parameters, const char* key) {
    // atoi gives 0 for text that does not start with a number, so a flag of "1" is on while "true"
    // reads as off.
    const auto found = parameters.find(key);
    return found != parameters.end() ? std::atoi(found->second.c_str()) : 0;
}

// Every CatchingGameOpponentSprite of node's subtree takes the type.
void giveOpponentType(engine::Node* node, int type) {
    if (node == nullptr) return;
    // A matching sprite does not end the walk: its own children are visited as well.
    if (auto* sprite = dynamic_cast<CatchingGameOpponentSprite*>(node)) sprite->setOpponentType(type);
    for (engine::Node* child : node->getChildren()) giveOpponentType(child, type);
}

} // namespace

// Creation ---------------------------------------------------------------------------

CatchingGameViewController* CatchingGameViewController::create(const ExternalLayerConfig& config,
                                                               IExternalLayerCallback* callback) {
    // Autoreleased before init runs, so a refusal or a caught exception needs no delete; the
    // controller then goes with the pool unless something has retained it.
    auto* controller = new CatchingGameViewController();
    controller->autorelease();
    try {
        if (controller->init(config, callback)) return controller;
    } catch (const std::logic_error& error) {
        // A broken invariant of a layout: the level is refused rather than
        // the program ended.
        qvLog(QvLogLevel::Error, kTag, "CatchingGame: refused: %s", error.what());
    }
    // init may have tied the view to this controller before it failed. The order matters:
    // cancelSteps and the detaching both go through m_view, so it is cleared after them.
    controller->cancelSteps();
    if (CatchingGameView* view = controller->m_view) view->setViewController(nullptr);
    controller->m_view = nullptr;
    controller->m_callback = nullptr;
    return nullptr;
}

// Gives back the reference addOpponentView took on each cannon, detaching its animation manager
// first. The view was not retained, so its pointer is just dropped.
CatchingGameViewController::~CatchingGameViewController() {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController::inside destructor");
    for (CatchingGameOpponentView* cannon : m_opponents) {
        cannon->setAnimationManager(nullptr);
        cannon->release();
    }
    m_opponents.clear();
    m_view = nullptr;
}

bool CatchingGameViewController::init(const ExternalLayerConfig& config, IExternalLayerCallback* callback) {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController::init");
    if (callback == nullptr) NQS::qv_assert(__FILE__, __LINE__, "callback");
    model()->init(config.configuration);
    // Welcome and tutorial belong to level 1: with "initLevel" 2 and "showTutorial" 1 the level
    // starts directly.
    const int level = decimal(config.parameters, "initLevel");
    m_tutorialRequested = decimal(config.parameters, "showTutorial") != 0 && level == 1;
    m_welcomeRequested =
        config.parameters.count("showWelcome") != 0 && decimal(config.parameters, "showWelcome") != 0 && level == 1;
    // Asked before loadLevelData, so a level the model rejects is neither loaded nor given a view.
    const std::string unplayable = model()->unplayable(level);
    if (!unplayable.empty()) {
        qvLog(QvLogLevel::Error, kTag, "CatchingGame: level %d cannot be played: %s; nothing started", level,
              unplayable.c_str());
        return false;
    }
    model()->loadLevelData(level);
    srand48(static_cast<long>(qvzorb::TimeSource::now()));

    const std::string file = model()->getResourcePath("mainCCBFile", true);
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    CatchingGameView::registerCcbNodeLoader(library);
    ServingGame::QvBaseSprite::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    // An empty file name skips the reader, and a root node of another class fails the cast; both
    // end in the null check below.
    auto* view = dynamic_cast<CatchingGameView*>(file.empty() ? nullptr : reader.readNodeWithOwner(file, this));
    if (view == nullptr) {
        qvLog(QvLogLevel::Error, kTag, "CatchingGame: \"mainCCBFile\" (%s) has no CatchingGameView; nothing shown",
              file.c_str());
        return false;
    }
    view->setAnimationManager(reader.getAnimationManager());
    if (reader.getAnimationManager() != nullptr) reader.getAnimationManager()->setDelegate(view);
    view->setViewController(this);
    // Stored before the outlets are checked, because create finds the view through m_view when a
    // later check throws or returns false.
    setView(view);
    view->requireOutlets();
    // The item layouts are read at every shot: a fault shows here, not in play.
    for (CatchingGameItemView* item : {view->createBallView(), view->createBombView()}) {
        if (item == nullptr) {
            qvLog(QvLogLevel::Error, kTag, "CatchingGame: an item layout cannot be read; nothing shown");
            return false;
        }
        item->setAnimationManager(nullptr);
    }
    // Set only after the layout checks above, yet a cannon can still fail below; create then
    // clears it again.
    m_callback = callback;

    // The ToShoot numbers stay as drawn while the Left numbers count down in createShot. Both are
    // set before initShootingTimes, whose timetable depends on the number of shots.
    m_ballsToShoot = getRandomIntInRange(model()->getMinBallsToShoot(), model()->getMaxBallsToShoot());
    m_bombsToShoot = getRandomIntInRange(model()->getMinBombsToShoot(), model()->getMaxBombsToShoot());
    m_ballsLeft = m_ballsToShoot;
    m_bombsLeft = m_bombsToShoot;
    m_ballsHit = 0;
    m_nextShootingTime = 0;
    initShootingTimes();
    // Shows the full time at once; the timer itself starts in startLevel.
    view->updateTime(model()->getLevelTime());
    const std::vector<OpponentLevelData> cannons = model()->getLevelOpponents();
    // The index passed is the place in the level's list, which equals the place in m_opponents
    // because the cannons are appended in order.
    for (std::size_t i = 0; i < cannons.size(); ++i) addOpponentView(cannons[i], static_cast<int>(i));
    return true;
}

// Reads the layout of the entry's cannon type and wires it to its animation manager and this
// controller. The result is not retained here; addOpponentView does that before anything else.
CatchingGameOpponentView* CatchingGameViewController::createOpponentView(const OpponentLevelData& entry) {
    const OpponentData type = model()->getOpponentDataByIndex(entry.opponentIndex);
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    CatchingGameOpponentView::registerCcbNodeLoader(library);
    ServingGame::QvBaseSprite::registerCcbNodeLoader(library);
    CatchingGameOpponentSprite::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    const std::string file = CatchingGameModel::resolve(type.ccbiFilePath);
    auto* cannon =
        dynamic_cast<CatchingGameOpponentView*>(file.empty() ? nullptr : reader.readNodeWithOwner(file, this));
    if (cannon == nullptr) {
        const std::string what = "cannon layout " + type.ccbiFilePath + " has no CatchingGameOpponentView";
        NQS::qv_assert(__FILE__, __LINE__, what.c_str());
    }
    cannon->requireOutlets();
    engine::NQCCBAnimationManager* manager = reader.getAnimationManager();
    if (manager != nullptr) {
        manager->setDelegate(cannon);
        // addOpponentView later moves the root node out of the cannon into the view, so the
        // manager is given that node and not the cannon.
        manager->setRootNode(cannon->getRootNode());
    }
    cannon->setAnimationManager(manager);
    cannon->setMainViewController(this);
    return cannon;
}

void CatchingGameViewController::addOpponentView(const OpponentLevelData& entry, int index) {
    CatchingGameOpponentView* cannon = createOpponentView(entry);
    // Only the cannon's root node goes into the scene, so this reference is what keeps the cannon
    // object itself alive until the destructor.
    cannon->retain();
    m_opponents.push_back(cannon);
    cannon->startAnimations();
    engine::Node* root = cannon->getRootNode();
    engine::Node* holder = m_view->getOpponentNode();
    giveOpponentType(root, entry.opponentIndex);
    // Held across the move, since the old parent's reference may be the last one. The move passes
    // false for cleanup because startAnimations has already run.
    root->retain();
    root->removeFromParent(false);
    holder->addChild(root);
    root->release();
    // The configured position is taken as world coordinates and converted to the holder's space,
    // so it holds even if the holder is moved or scaled.
    root->setPosition(holder->convertToNodeSpace(entry.position));
    root->setScaleX(entry.scaleX);
    root->setScaleY(entry.scaleY);
    // Not the opponentIndex of the entry: that one names the cannon type, while this is the slot
    // in the level's list by which onPreShotAnimationEnded finds the scale.
    cannon->setOpponentIndex(index);
}

// Starting -------------------------------------------------------------------------------

void CatchingGameViewController::onGameEnter() {
    // A view can enter the scene more than once; m_entered lets only the first time start
    // something.
    if (m_entered || m_view == nullptr) return;
    m_entered = true;
    if (!m_tutorialRequested && !m_welcomeRequested) {
        notifyGameStart();
        startLevel();
        return;
    }
    // Set before the welcome is scheduled, because startTutorial asks the view for this flag when
    // the pop-up has closed.
    m_view->setTutorial(m_tutorialRequested);
    if (m_welcomeRequested) {
        CatchingGameView* view = m_view;
        // With a welcome nothing is started here: the level or the tutorial waits for the pop-up.
        view->scheduleOnce(
            "catchingWelcome", [view](float) { view->showWelcomePopup(); }, kWelcomeDelay);
        return;
    }
    startTutorial();
    notifyGameStart();
}

void CatchingGameViewController::startTutorial() {
    // Closing a welcome pop-up that came without the tutorial starts the
    // level itself.
    if (!m_tutorialRequested || m_view == nullptr || !m_view->getTutorial()) {
        startLevel();
        return;
    }
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController:: start tutorial");
    // The tutorial shot is a ball from the first cannon. It bypasses createShot, so the level's
    // shot counts stay untouched.
    if (!m_opponents.empty()) m_opponents.front()->runPreShotAnimation(false);
}

// Starts the clock display, the step that ends the level and the first shot. The first delay
// already uses up entry 0 of the timetable. The steps capture the view they are scheduled on, not
// this controller, and come back through the view's own methods.
void CatchingGameViewController::startLevel() {
    if (m_paused || m_view == nullptr) return;
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController::Starting Level");
    playRandomStartSound();
    CatchingGameView* view = m_view;
    view->startLevelTimer();
    view->scheduleOnce(
        kLevelEndStep, [view](float) { view->onLevelEnded(); }, static_cast<float>(model()->getLevelTime()));
    view->scheduleOnce(
        kNextShotStep, [view](float) { view->scheduleNextShot(); }, getTimeForNextShot());
}

void CatchingGameViewController::notifyGameStart() {
    if (m_callback != nullptr) m_callback->notifyGameStart();
}

// The shot cycle ---------------------------------------------------------------------------

float CatchingGameViewController::getTimeForNextShot() {
    if (m_shootingTimes.empty()) return 0;
    const std::size_t index = std::min<std::size_t>(m_nextShootingTime, m_shootingTimes.size() - 1);
    ++m_nextShootingTime;
    return m_shootingTimes[index];
}

void CatchingGameViewController::scheduleNextShot() {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController:: scheduling next shot");
    if (m_paused || m_view == nullptr) return;
    CatchingGameView* view = m_view;
    // Even with a delay of 0 the shot is a step under its own name, so cancelSteps can still drop
    // it.
    view->scheduleOnce(
        kCreateShotStep, [view](float) { view->createShot(); }, 0);
}

// Picks the kind of shot and a random cannon, then starts its pre-shot animation; the item itself
// appears when that animation reports its end.
void CatchingGameViewController::createShot() {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController:: creating next shot");
    if (m_paused || m_view == nullptr || m_opponents.empty()) return;
    const bool tutorial = m_view->getTutorial();
    // A level fires its drawn shots and no more.
    if (!tutorial && m_ballsLeft + m_bombsLeft < 1) return;
    const bool bomb = isNextShotABomb();
    const int index = getRandomIntInRange(0, static_cast<int>(m_opponents.size()));
    m_opponents[static_cast<std::size_t>(index)]->runPreShotAnimation(bomb);
    // The conditional yields the member itself, so the decrement changes the chosen counter. It
    // happens at the start of the animation, so preScheduleNextShot already sees the shot as
    // fired.
    if (!tutorial) --(bomb ? m_bombsLeft : m_ballsLeft);
}

// Draws without putting back: the chance is the bombs' share of the shots left. With 3 balls and 1
// bomb it is 0.25, and after a ball it is 1 in 3, so the mix drifts towards the drawn totals. With
// nothing left p is 0, which also avoids dividing by zero.
bool CatchingGameViewController::isNextShotABomb() {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController:: choosing whether the next shot is a bomb or a ball");
    const int left = m_ballsLeft + m_bombsLeft;
    const float p = left > 0 ? static_cast<float>(m_bombsLeft) / static_cast<float>(left) : 0;
    // Below p, not at p: with no bomb left a draw of 0 fires none.
    return getRandomFloatInRange(0, 1) < p;
}

void CatchingGameViewController::onPreShotAnimationEnded(bool isBomb, CatchingGameOpponentView* cannon) {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController:: onPreShotAnimationEnded");
    if (m_view == nullptr || cannon == nullptr) return;
    const engine::Point muzzle = cannon->getCannonPosition();
    const std::vector<OpponentLevelData> cannons = model()->getLevelOpponents();
    // A negative index turns into a huge unsigned value and fails the range test like one past the
    // end, so the default entry is used instead of reading outside the list.
    const auto index = static_cast<std::size_t>(cannon->getOpponentIndex());
    const OpponentLevelData entry = index < cannons.size() ? cannons[index] : OpponentLevelData{};
    m_view->createFlyingItem(isBomb, muzzle, entry.scaleX, entry.scaleY);
    cannon->runPostShotAnimation(isBomb);
    // The ring closes here, so the delay to the next shot counts from the end of this animation.
    // The tutorial's single shot schedules no follower.
    if (!m_view->getTutorial() && !m_paused) preScheduleNextShot();
}

void CatchingGameViewController::preScheduleNextShot() {
    // After the last shot the ring simply stops; the level goes on until the goal is reached or
    // the time is up.
    if (m_ballsLeft + m_bombsLeft < 1 || m_view == nullptr) return;
    qvLog(QvLogLevel::Debug, kTag, "Scheduling next Shot");
    const float t = getTimeForNextShot();
    qvLog(QvLogLevel::Debug, kTag, "time for next shot is: %.1f", static_cast<double>(t));
    CatchingGameView* view = m_view;
    view->scheduleOnce(
        kNextShotStep, [view](float) { view->scheduleNextShot(); }, t);
}

// Hits ------------------------------------------------------------------------------------

void CatchingGameViewController::onBallHit() {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController::onBallHit");
    // Taps after the end are dropped, so the count that onLevelEnded judged cannot change any
    // more.
    if (m_paused) return;
    ++m_ballsHit;
    playRandomSuccessSound();
    if (m_ballsHit >= model()->getLevelGoal()) onLevelEnded();
}

void CatchingGameViewController::onBombHit() {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameViewController::onBombHit");
    if (m_paused) return;
    // The count stops at 0, so a bomb tapped before any catch costs nothing. With a goal of 5 and
    // 4 caught, a bomb leaves 3 and two more balls are needed.
    if (m_ballsHit > 0) --m_ballsHit;
}

// The end ------------------------------------------------------------------------------------

void CatchingGameViewController::onLevelEnded() {
    // The goal and the time step can both lead here; m_reported lets the first one through and
    // turns the other away.
    if (m_reported || m_view == nullptr) return;
    qvLog(QvLogLevel::Debug, kTag, "Level has ended!!!!");
    // Comes before the result is judged: it cancels the time step and makes further hits ignored,
    // so m_ballsHit is final.
    pauseGame();
    ExternalLayerResults report;
    const char* event = "CatchingGameLose";
    if (m_ballsHit < model()->getLevelGoal()) {
        report = {{"failure", ""}};
    } else {
        report = {{"success", model()->getNumOfLevels() == model()->getCurrentLevel() ? "lastLevel" : "notLastLevel"}};
        event = "CatchingGameWin";
    }
    m_view->pauseGame();
    // Set before notify, so a call back into this method from the launcher returns at once.
    m_reported = true;
    // The level played, logged before the report: inside notify the launcher
    // may already set up the next level.
    const std::string level = std::to_string(model()->getCurrentLevel());
    NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, event, "Level", level.c_str());
    // After forgetCallback this is null: the result has been logged as an event, but nobody is
    // told.
    IExternalLayerCallback* callback = m_callback;
    if (callback == nullptr) return;
    // The launcher may take the view off the scene inside notify, which
    // frees the view and this controller: both stay until the frame's end.
    m_view->retain();
    m_view->autorelease();
    retain();
    autorelease();
    callback->notify(report, nullptr);
}

// Freezes the controller, the view and the cannons. The steps are removed, not suspended, so
// clearing the flag with setPaused does not bring them back.
void CatchingGameViewController::pauseGame() {
    m_paused = true;
    cancelSteps();
    if (m_view != nullptr) m_view->pauseGame();
    for (CatchingGameOpponentView* cannon : m_opponents) cannon->pauseGame();
}

void CatchingGameViewController::prepareForCleanup() { cancelSteps(); }

// Needs m_view, so it must run before that pointer is cleared.
void CatchingGameViewController::cancelSteps() {
    if (m_view == nullptr) return;
    // Each step scheduled in this code has its name here; a new one must be added, or it would
    // still fire after a pause. The welcome's name is spelled out both here and in onGameEnter,
    // and the two must match.
    for (const char* step :
         {kLevelEndStep, kNextShotStep, kCreateShotStep, CatchingGameView::kStartLevelStep, "catchingWelcome"})
        m_view->unschedule(step);
}

// Narration ------------------------------------------------------------------------------------

namespace {

// Joins prefix, number and suffix into a file name: "start_", 2 and ".mp3" would give
// "start_2.mp3". The parts are fetched with false, and the joined name is resolved as a whole at
// the end.
void playNarration(const char* prefixKey, const char* trace) {
    const int index = getRandomIntInRange(0, 3);
    const std::string file = model()->getResourcePath(prefixKey, false) + std::to_string(index) +
                             model()->getResourcePath("narrationSuffix", false);
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameView:: %s, soundIndex:%d, soundFile::%s", trace, index, file.c_str());
    CatchingGameView::playSound(CatchingGameModel::resolve(file));
}

} // namespace

void CatchingGameViewController::playRandomStartSound() {
    playNarration("startNarrationPrefix", "playRandomStartSound");
}

void CatchingGameViewController::playRandomSuccessSound() {
    // Draws from 0 to 9 speak, so roughly one catch in ten gets a narration, while each level
    // start gets one.
    if (getRandomIntInRange(0, 100) <= 9) playNarration("successNarrationPrefix", "playRandomSuccessSound");
}

} // namespace CatchingGameV2
