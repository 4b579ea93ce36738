/*
 * Runs a slicing level from its configuration to the win or lose report. After build has loaded
 * the model and the scene, frameStep drives updatePhysics in fixed steps: Box2D moves the bodies,
 * the nodes follow them, and the level's outcome is tested. Clock events launch waves of items,
 * while touch moves cut them and gather points that are banked when a stroke ends or turns.
 * m_itemsInPlay ties these paths together: it holds a reference to each recorded node, and a
 * body's node pointer is looked up there before the node is used. Delayed work runs as actions on
 * the view.
 */
#include "games/slicing/GameController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/common2d/ProgressView.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/slicing/ComboView.h"
#include "games/slicing/GameView.h"
#include "games/slicing/NQLabelBMFont.h"
#include "games/slicing/SlicingItem.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "screens/minigames/MiniGameTable.h"

#include <box2d/box2d.h>
#include <engine/BlendFunc.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/MotionStreak.h>
#include <engine/Scheduler.h>
#include <engine/TextureCache.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace slicing {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
// At most this many fixed steps catch up in one frame.
constexpr int kMostStepsPerFrame = 4;

GameModel& model() { return *GameModel::sharedModel(); }

engine::Size screen() { return engine::Director::instance().getWinSize(); }
float xPct(float percent) { return xPercentageToPoint(percent, true); }
float yPct(float percent) { return yPercentageToPoint(percent, true); }

engine::Scheduler& scheduler() { return *engine::Director::instance().getScheduler(); }

// The body does not keep its node alive. Callers treat the result as a key into m_itemsInPlay and
// use the node after it has been found there.
SlicingItem* itemOf(b2Body* body) { return reinterpret_cast<SlicingItem*>(body->GetUserData().pointer); }

std::string path(const std::string& file) { return NQS::CMService::lookForFile(file); }

// Zero stands for no sound to stop: an empty file name returns it, and the callers that keep ids
// test for it.
int playEffect(const std::string& file) {
    if (file.empty()) return 0;
    return qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path(file), 1, "-1");
}

// A uniform pick of one of count entries, the first and the last half as
// often as the others.
std::size_t drawIndex(std::size_t count) {
    if (count < 2) return 0;
    return static_cast<std::size_t>(std::lround(getRandomFloatInRange(0, static_cast<float>(count - 1))));
}

// Takes a node out of its parent and into parent, keeping it alive.
void moveTo(engine::Node* node, engine::Node* parent) {
    node->retain();
    node->removeFromParent(false);
    parent->addChild(node);
    node->release();
}

// The casts cut toward zero, so (12.9, -3.7) becomes (12, -3).
engine::Point truncated(const engine::Point& p) {
    return engine::Point{static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))};
}

} // namespace

// Seeds the lrand48 sequence that launchEmitter shuffles its waves with.
GameController::GameController() { srand48(static_cast<long>(qvzorb::TimeSource::now())); }

// Creation ---------------------------------------------------------------------------

engine::Node* GameController::create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) {
    // A std::logic_error thrown anywhere in build ends here as a null result with the reason kept
    // in m_refusal; other exceptions pass through to the caller. The view is detached from the
    // controller before the pointer is dropped, since build may already have joined the two.
    try {
        if (callback == nullptr) NQS::qv_assert(__FILE__, __LINE__, "callBack");
        m_callback = callback;
        return build(config);
    } catch (const std::logic_error& error) {
        // A configuration or layout that cannot be played: nothing starts.
        m_refusal = error.what();
        qvLog(QvLogLevel::Error, "QV", "SlicingGame: refused: %s", m_refusal.c_str());
        reset();
        stopClock();
        if (m_view != nullptr) m_view->setGameController(nullptr);
        m_view = nullptr;
        return nullptr;
    }
}

// The order matters: the model supplies the layout name, so it loads before the view, and the
// view, the item layer and the world must all exist before the last state change, which may throw
// a tutorial item at once.
engine::Node* GameController::build(const ExternalLayerConfig& config) {
    const auto tutorial = config.parameters.find("showTutorial");
    bool showTutorial = false;
    if (tutorial != config.parameters.end()) {
        std::string text = tutorial->second;
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        // Only the text "1" turns the tutorial on; a missing parameter or "true" leaves it off.
        showTutorial = text == "1";
    }
    const auto level = config.parameters.find("level");
    m_level = level == config.parameters.end() ? 0 : std::atoi(level->second.c_str());
    const int levels = GameModel::getMaxLevels(config.configuration);
    // Levels count from 1 and the index from 0, with requests past the end held at the last level:
    // with 3 levels, level 2 gives index 1 and level 5 gives index 2. A missing level reads as 0
    // and keeps index 1 unless there is a single level.
    int index = 1;
    if (m_level >= 1) index = std::min(m_level, levels) - 1;
    // A configuration of one level plays it for any level asked.
    if (m_level < 1 && levels == 1) index = 0;
    model().loadLevelData(config.configuration, index, showTutorial);
    // The bars are built when the view enters; a model they cannot show is
    // refused now rather than failing in the middle of the scene.
    for (Qv2dCommon::ProgressViewModel* bar : {model().getDiscreteProgressModel(), model().getPointsProgressModel()}) {
        if (Qv2dCommon::ProgressView::create(bar) == nullptr)
            NQS::qv_assert(__FILE__, __LINE__,
                           ("progress bar: " + Qv2dCommon::ProgressView::getLastErrorMsg()).c_str());
    }

    loadView();
    m_world = std::make_unique<b2World>(b2Vec2(0, -7));
    // Bodies stay awake for the whole level. With automatic clearing off, a force applied to a
    // body remains on it from step to step until ClearForces is called.
    m_world->SetAllowSleeping(false);
    m_world->SetContinuousPhysics(false);
    m_world->SetAutoClearForces(false);
    // The model gives a percentage; 80 becomes a factor of 0.8 in getTimeScale.
    m_levelTimeScale = static_cast<float>(model().getRealTimePercentage()) / 100;
    scheduler().scheduleUpdate(this, 0, [this](float dt) { frameStep(dt); });

    if (NQLabelBMFont* label = m_view->getLevelLabel()) label->setString(label->getString() + std::to_string(m_level));
    m_view->setGameController(this);
    setView(m_view);
    // Items, tails and progress labels live in this layer, and touch points are converted into its
    // space. A layout without a holder gets a plain node instead, so later code can rely on the
    // layer being there.
    m_itemLayer = m_view->getHolder();
    if (m_itemLayer == nullptr) {
        m_itemLayer = engine::Node::create();
        m_view->addChild(m_itemLayer);
    }
    m_itemLayer->setPosition(engine::Point{0, 0});
    if (!model().getComboSound().empty())
        qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->preloadEffect(path(model().getComboSound()));
    // The tutorial needs both the parameter and level 1. Otherwise kPlaying starts the clock
    // through startLevel.
    changeGameState(showTutorial && m_level == 1 ? kTutorial : kPlaying);
    return m_view;
}

void GameController::loadView() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // The loaders for the game's own classes have to be registered before the layout is read, or
    // the reader could not build those nodes.
    NQLabelBMFont::registerCcbNodeLoader(library);
    GameView::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    engine::Node* root = reader.readNodeWithOwner(model().getMainCcbi(), this);
    m_view = dynamic_cast<GameView*>(root);
    // The cast also gives null when nothing was read, so a failed read and a root of the wrong
    // class are refused alike.
    if (m_view == nullptr)
        NQS::qv_assert(__FILE__, __LINE__, ("main layout " + model().getMainCcbi() + " is not a GameView").c_str());
    m_view->setAnimationManager(reader.getAnimationManager());
    if (reader.getAnimationManager() != nullptr) reader.getAnimationManager()->setDelegate(m_view);
}

void GameController::frameStep(float dt) {
    // A fixed 60 Hz step whatever the frame rate.
    m_stepSurplus += dt;
    int steps = 0;
    // The small tolerance lets a frame that is a hair shorter than a step still run one, instead
    // of alternating between none and two. A frame of 1/30 s runs two steps.
    while (m_stepSurplus >= kStep * 0.999f && steps < kMostStepsPerFrame) {
        m_stepSurplus -= kStep;
        ++steps;
        updatePhysics(kStep);
        // A step can end the level for good or tear the game down; no further step may run on what
        // is left.
        if (m_stopped) return;
    }
    // After a long stall the rest of the debt is dropped. A frame of 0.1 s is worth six steps:
    // four run and the other two are forgotten, so the game slows briefly rather than rushing to
    // catch up.
    if (steps == kMostStepsPerFrame) m_stepSurplus = 0;
}

// The end ------------------------------------------------------------------------------

void GameController::destroy() {
    reset();
    stopClock();
}

// Stops the stepping and the view's scheduled selectors and marks the level as over. m_stopped
// also ends a frameStep loop that is under way. The clock is left to stopClock, which both callers
// run next.
void GameController::reset() {
    m_stopped = true;
    scheduler().unscheduleAllForTarget(this);
    if (m_view != nullptr) m_view->unscheduleAllSelectors();
    m_state = kOver;
}

void GameController::stopClock() {
    if (m_clock != nullptr) m_clock->stop();
}

// The scheduler and the clock are cut off first so that neither calls into a half-destroyed
// object. The nodes go while the world still exists, because releaseNodes destroys the bodies
// through it.
GameController::~GameController() {
    scheduler().forgetTarget(this);
    if (m_clock != nullptr) {
        m_clock->stop();
        m_clock->unregisterObserver(this);
    }
    for (const auto& [node, id] : m_appearanceSoundIds) {
        if (id != 0) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->stopEffect(id);
    }
    m_appearanceSoundIds.clear();
    releaseNodes();
    engine::safeRelease(m_clock);
    m_world.reset();
    if (!model().getComboSound().empty())
        qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->unloadEffect(path(model().getComboSound()));
}

// Drops the scene but keeps the controller usable: with m_view and m_itemLayer null, the methods
// that test them turn into no-ops.
void GameController::detachView() {
    releaseNodes();
    m_view = nullptr;
    m_itemLayer = nullptr;
}

// Bodies go first because they point at the nodes released below. Recorded items then lose their
// controller, their parent and the reference storeRecord took, including items of a wave still
// waiting for their start, which have no parent yet.
void GameController::releaseNodes() {
    if (m_world != nullptr) {
        for (b2Body* body = m_world->GetBodyList(); body != nullptr;) {
            // DestroyBody frees the body, so its successor has to be read beforehand.
            b2Body* next = body->GetNext();
            m_world->DestroyBody(body);
            body = next;
        }
    }
    for (auto& [node, record] : m_itemsInPlay) {
        if (record.tailNode != nullptr) record.tailNode->removeFromParent(true);
        node->setController(nullptr);
        node->removeFromParent(true);
        node->release();
    }
    m_itemsInPlay.clear();
    for (ComboView* cube : m_freezeCubes) cube->release();
    m_freezeCubes.clear();
    if (m_itemLayer != nullptr) {
        // Works on a copy because removing a child changes the layer's own list. An item that
        // still has a controller here was in the layer without a record.
        const std::vector<engine::Node*> children = m_itemLayer->getChildren();
        for (engine::Node* child : children) {
            auto* item = dynamic_cast<SlicingItem*>(child);
            if (item == nullptr || item->getController() == nullptr) continue;
            qvLog(QvLogLevel::Debug, "QV", "destuction off leftovers is happening...");
            item->setController(nullptr);
            item->removeFromParent(true);
        }
    }
}

// Pause and resume ----------------------------------------------------------------------

void GameController::pause() {
    if (m_paused || m_view == nullptr) return;
    m_paused = true;
    m_savedState = m_state;
    if (m_state != kTutorial && m_state != kOver && m_state != kNotStarted) changeGameState(kPaused);
    pauseActions(m_view);
}

void GameController::resume() {
    if (!m_paused) return;
    m_paused = false;
    // Steps go on with a time of 0 while paused, and with them checkGameStatus, which can replace
    // kPaused by kFinalStage. Restoring m_savedState would then undo that move, so this branch
    // stays in the final stage and asks changeGameState to restart the clock.
    if (m_state == kFinalStage) {
        // The status test moved the paused level on to its final wave.
        m_resumeIntoFinal = true;
        changeGameState(kFinalStage);
    } else if (m_state == kPaused) {
        changeGameState(m_savedState);
    }
    if (m_view != nullptr) resumeActions(m_view);
}

// Multiplies the level's factor, the factor of each active wave and the slow-motion factor. With a
// level at 80 percent, one emitter at 50 and no slow steps the result is 0.4. Being paused or
// frozen overrides them all with 0, so bodies hold their place while the steps continue.
float GameController::getTimeScale() const {
    if (m_paused || m_frozen) return 0;
    float scale = m_levelTimeScale;
    for (const auto& [emitter, count] : m_activeEmitters) scale *= static_cast<float>(emitter->timeStep) / 100;
    return scale * std::pow(kSlowFactor, -static_cast<float>(m_slowSteps));
}

// States ------------------------------------------------------------------------------------

void GameController::changeGameState(GameState state) {
    const GameState previous = m_state;
    m_state = state;
    switch (state) {
    case kPlaying:
        // Coming back from a pause continues the same clock; from any other state a fresh one is
        // made, which restarts the time.
        if (previous == kPaused) {
            if (m_clock != nullptr) m_clock->resume();
        } else {
            startLevel();
        }
        break;
    case kPaused:
        if (m_clock != nullptr) m_clock->pause();
        break;
    case kTutorial:
        startTutorial();
        break;
    case kFinalStage:
        if (m_resumeIntoFinal && (previous == kPaused || previous == kFinalStage)) {
            if (m_clock != nullptr) m_clock->resume();
            m_resumeIntoFinal = false;
        }
        break;
    case kOver:
        stopClock();
        break;
    case kNotStarted:
        break;
    }
}

void GameController::startGame() { changeGameState(kPlaying); }

// The clock is created from the model on each start. setGameClock keeps a reference to it and
// retires the one before, so the observer is registered on the new clock alone.
void GameController::startLevel() {
    Qv2dCommon::GameClock* clock = Qv2dCommon::GameClock::create(model().getGameClockModel());
    setGameClock(clock);
    if (m_clock == nullptr) return;
    m_clock->registerObserver(this);
    m_clock->start();
    // Integer division: a duration of 61 counts down from 30.
    m_halfPeriodCountdown = static_cast<float>(model().getLevelDuration() / 2);
}

void GameController::setGameClock(Qv2dCommon::GameClock* clock) {
    // Setting the same clock again must not stop it or unregister the controller.
    if (clock == m_clock) return;
    if (m_clock != nullptr) {
        m_clock->stop();
        m_clock->unregisterObserver(this);
    }
    engine::assignRetained(m_clock, clock);
}

// Item lesson first, then the bomb lesson, and without either the game starts directly. The
// lessons' outcomes are handled in handleMoved for a hit and in updatePhysics for a miss.
void GameController::startTutorial() {
    if (!model().getTutorialItem().empty()) {
        startTutorialItem(model().getTutorialItem());
        m_view->runSliceItemAnimation();
    } else if (!model().getTutorialBomb().empty()) {
        startTutorialItem(model().getTutorialBomb());
        m_view->runSliceBombAnimation();
    } else {
        startGame();
    }
}

// Runs after a lesson item or lesson bomb has been hit. Either way the bomb is thrown next, if
// there is one, so the bomb lesson ends when the bomb is left alone and falls out of the screen.
void GameController::continueTutorial() {
    if (!model().getTutorialBomb().empty()) {
        startTutorialItem(model().getTutorialBomb());
        m_view->runSliceBombAnimation();
    } else {
        startGame();
    }
}

// The clock ---------------------------------------------------------------------------------

void GameController::notifyTimeIsChanged(int) {
    // Keeps the clock topped up with half the level's duration. For a duration of 60 the countdown
    // starts at 30; the thirtieth call brings it to 0, and the next one adds 30 to the clock,
    // resets the countdown and takes it to 29.
    if (m_halfPeriodCountdown <= 0) {
        const int half = model().getLevelDuration() / 2;
        m_halfPeriodCountdown = static_cast<float>(half);
        if (m_clock != nullptr) m_clock->addTime(half);
    }
    m_halfPeriodCountdown -= 1;
    // The final wave waits until the earlier waves are gone. m_finalLaunched becomes true when its
    // first item starts; until then its entry in m_activeEmitters prevents a second launch.
    if (m_state == kFinalStage && m_activeEmitters.empty() && !m_finalLaunched)
        launchEmitter(model().getFinalEmitter(), true);
}

// Running out of time has no effect of its own; a level ends by score, lives or the final wave.
void GameController::notiftyTimeIsOver() {}

// The event name is taken as an emitter name. An unknown name, a state other than kPlaying, a full
// screen or too many active waves drops the event, and it is not kept for later.
void GameController::notifyEvent(const std::string& name) {
    if (m_state != kPlaying || model().getEmitterDesc(name) == nullptr) return;
    if (m_onScreenCount >= model().getMaxScreenItems()) return;
    if (static_cast<int>(m_activeEmitters.size()) >= model().getMaxScreenEmitters()) return;
    launchEmitter(name, false);
}

// Level status and the end -------------------------------------------------------------------

void GameController::checkGameStatus() {
    // The tutorial scores nothing and ends only by its own lessons.
    if (m_state == kTutorial || m_state == kNotStarted) return;
    const double goal = model().getLevelGoal();
    // With a final wave configured, nine tenths of the goal is enough to call for it: at a goal of
    // 1000 that is 900 points. From there on this method decides nothing more, and updatePhysics
    // judges the final wave.
    if (static_cast<double>(m_score) >= 0.9 * goal && !model().getFinalEmitter().empty()) {
        if (!m_finalLaunched && m_state != kFinalStage && m_state != kOver) changeGameState(kFinalStage);
        return;
    }
    // Without a final wave, running out of lives below the goal loses. At the goal the clock
    // stops, so that no new wave is called, and the win waits until the counted items have gone.
    if (m_score < model().getLevelGoal()) {
        if (model().getCurrentLives() < 1) finishLevel(false);
        return;
    }
    stopClock();
    if (m_onScreenCount < 1) finishLevel(true);
}

// The first result stands: once the state is kOver, a later call in the same step cannot turn a
// loss into a win. The report is delayed by an action on the view, and steps keep running until
// cleanLevel stops them.
void GameController::finishLevel(bool won) {
    if (m_state == kOver) return;
    m_state = kOver;
    stopClock();
    m_lost = !won;
    m_won = won;
    runOnView({engine::Delay::create(kReportDelay), engine::Call::create([this] { cleanLevel(); })});
}

void GameController::cleanLevel() {
    // The callback is told at most once, however often this is reached.
    if (m_reported || m_view == nullptr) return;
    m_reported = true;
    m_stopped = true;
    scheduler().unscheduleAllForTarget(this);
    m_view->stopAllActions();
    m_state = kOver;
    stopClock();
    // The launcher may let go of the view and of this controller while it
    // reads the report: both outlive the call.
    GameView* view = m_view;
    view->retain();
    retain();
    // Scheduling, actions and clock are already stopped here, so nothing of the level runs while
    // the launcher reacts. The references are given back by autorelease because this call itself
    // runs inside an action of the view.
    m_callback->notify({{"result", m_won ? "win" : "lose"}}, nullptr);
    autorelease();
    view->autorelease();
}

// The actions run one after another as a single sequence. Without a view they are dropped, and so
// are the calls they would have made.
void GameController::runOnView(std::vector<engine::FiniteTimeAction*> actions) {
    if (m_view != nullptr) m_view->runAction(engine::Sequence::create(actions));
}

// Records ------------------------------------------------------------------------------------

const EmitterSpecificItem* GameController::recordOf(engine::Node* node) const {
    const auto found = m_itemsInPlay.find(static_cast<SlicingItem*>(node));
    return found == m_itemsInPlay.end() ? nullptr : &found->second;
}

// The map owns one reference per node. Replacing a record leaves that reference alone; a second
// retain would keep the node alive after eraseRecord.
void GameController::storeRecord(const EmitterSpecificItem& record) {
    auto found = m_itemsInPlay.find(record.node);
    if (found != m_itemsInPlay.end()) {
        found->second = record;
        return;
    }
    record.node->retain();
    m_itemsInPlay.emplace(record.node, record);
}

// The record goes before the node, so no entry is left pointing at a node that the release may
// destroy. Callers must not use the node or its record afterwards. A node without a record is left
// untouched.
void GameController::eraseRecord(SlicingItem* node) {
    const auto found = m_itemsInPlay.find(node);
    if (found == m_itemsInPlay.end()) return;
    m_itemsInPlay.erase(found);
    node->removeFromParent(true);
    node->release();
}

void GameController::stopAppearanceSound(SlicingItem* node) {
    const auto found = m_appearanceSoundIds.find(node);
    if (found == m_appearanceSoundIds.end()) return;
    if (found->second != 0) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->stopEffect(found->second);
    m_appearanceSoundIds.erase(found);
}

// Undoes what launchEmitter counted. When a wave's last item goes, its emitter leaves
// m_activeEmitters; this frees a place for another wave and takes its time factor out of
// getTimeScale. Cut parts and tutorial items are not marked as counted, so they leave both counts
// alone.
void GameController::countItemGone(const EmitterSpecificItem& record) {
    if (!record.counted) return;
    --m_onScreenCount;
    const auto active = m_activeEmitters.find(record.emitter);
    if (active == m_activeEmitters.end()) return;
    if (--active->second <= 0) m_activeEmitters.erase(active);
}

// Items ----------------------------------------------------------------------------------------

SlicingItem* GameController::createSingleItem(const std::string& name) {
    const ItemDesc* kind = model().getItemDesc(name);
    if (kind == nullptr) return nullptr;
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    SlicingItem::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    auto* item = dynamic_cast<SlicingItem*>(reader.readNodeWithOwner(kind->itemCcbi, this));
    if (item == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "SlicingGame: item %s has no SlicingItem layout %s", name.c_str(),
              kind->itemCcbi.c_str());
        return nullptr;
    }
    engine::NQCCBAnimationManager* manager = reader.getAnimationManager();
    item->setAnimationManager(manager);
    item->setController(this);
    if (manager != nullptr) manager->setDelegate(item);
    return item;
}

// The caller chooses whether the layout is bound to an owner. The view is not yet in a scene, so
// it has to be added or retained by whoever wants to keep it.
ComboView* GameController::readComboView(CcbObject* owner) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    ComboView::registerCcbNodeLoader(library);
    NQLabelBMFont::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    engine::Node* root = owner != nullptr ? reader.readNodeWithOwner(model().getComboCcbi(), owner)
                                          : reader.readNode(model().getComboCcbi());
    auto* view = dynamic_cast<ComboView*>(root);
    if (view == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "SlicingGame: combo layout %s is not a ComboView",
              model().getComboCcbi().c_str());
        return nullptr;
    }
    view->setAnimationManager(reader.getAnimationManager());
    if (reader.getAnimationManager() != nullptr) reader.getAnimationManager()->setDelegate(view);
    return view;
}

// The label still belongs to the combo view read for it, which nothing here keeps. Callers move it
// into the item layer at once, which gives it a lasting parent.
engine::LabelBMFont* GameController::createProgressLabel() {
    ComboView* view = readComboView(nullptr);
    return view != nullptr ? view->getProgressLabel() : nullptr;
}

// Reads position and rotation from the node, so both must be set before the call. The angle
// changes sign as well as unit: a node rotation of 90 degrees becomes about -1.57 radians, and
// updatePhysics turns it back the same way.
b2Body* GameController::createBodyForItem(engine::Node* node) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(node->getPosition().x / kPointsPerMetre, node->getPosition().y / kPointsPerMetre);
    def.angle = -node->getRotation() * kRadiansPerDegree;
    def.userData.pointer = reinterpret_cast<uintptr_t>(node);
    b2Body* body = m_world->CreateBody(&def);
    // Without fixtures this Box2D leaves a dynamic body massless (it would
    // never move): it gets the unit mass.
    b2MassData mass;
    mass.mass = 1;
    mass.center.SetZero();
    // Zero inertia means that torque does not turn the body.
    mass.I = 0;
    body->SetMassData(&mass);
    return body;
}

// Works in two passes: the first builds hidden items and fixes where and how hard each is thrown,
// the second gives each a delayed start. The nodes are recorded at once, though they enter the
// scene later in startItem, so the map keeps them alive during the wait.
void GameController::launchEmitter(const std::string& name, bool final) {
    EmitterDesc* emitter = model().getEmitterDesc(name);
    if (emitter == nullptr || m_view == nullptr) return;
    const int n = emitter->itemsAmount;
    // A wave is cut to the places left on the screen: 5 items wanted with 3 places free builds 3.
    // With no place left the loop does not run.
    const int count = std::min(n, model().getMaxScreenItems() - m_onScreenCount);
    const engine::Size size = screen();
    std::vector<SlicingItem*> wave;
    if (!emitter->items.empty()) {
        std::vector<const EmitterItemTypeDesc*> kinds;
        for (const auto& [kindName, kind] : emitter->items) kinds.push_back(kind);
        for (int i = 0; i < count; ++i) {
            const EmitterItemTypeDesc* drawn = kinds[drawIndex(kinds.size())];
            SlicingItem* node = createSingleItem(drawn->name);
            if (node == nullptr) continue;
            node->setVisible(false);
            EmitterSpecificItem record;
            record.node = node;
            record.emitter = emitter;
            // Cannot be null here, since createSingleItem returned a node for the same name.
            record.kind = model().getItemDesc(drawn->name);
            record.slicesNeeded = record.slicesRemaining = record.kind->slicesNeeded;
            record.labelOffset = record.kind->labelPosition;
            record.final = final;
            record.counted = true;

            // Centres the wave on the emitter. For 3 items m runs -1, 0, 1; for 4 it runs -2, -1,
            // 0, 1.
            const int m = i - n / 2;
            const float ex = xPct(static_cast<float>(emitter->x));
            const float ey = yPct(static_cast<float>(emitter->y));
            // An emitter beyond the left or right edge spreads its items vertically; any other
            // spreads them horizontally. From the side, items that start in the lowest third of
            // the screen get an angle and a force, while higher ones get neither.
            const bool side = ex > size.width || ex < 0;
            const float padX = xPct(static_cast<float>(emitter->itemsPadding));
            const float padY = yPct(static_cast<float>(emitter->itemsPadding));
            const float A = static_cast<float>(emitter->angleScatter);
            const int R = emitter->rotationScatter;
            const float F = emitter->forceScatter;
            // A single item is placed and thrown at random within the padding and the scatter
            // values instead of being spaced evenly.
            if (n == 1) {
                record.spin = R;
                if (side) {
                    record.startPosition = engine::Point{ex, getRandomFloatInRange(ey - padY, ey + padY)};
                    const bool low = record.startPosition.y < size.height / 3;
                    record.throwAngle = low ? static_cast<int>(getRandomFloatInRange(0, A)) : 0;
                    record.throwForce = low ? getRandomFloatInRange(0, F) : 0;
                } else {
                    record.startPosition = engine::Point{getRandomFloatInRange(ex - padX, ex + padX), ey};
                    record.throwAngle = static_cast<int>(getRandomFloatInRange(0, A));
                    record.throwForce = getRandomFloatInRange(0, F);
                }
            } else {
                record.spin = m * R;
                if (side) {
                    record.startPosition = engine::Point{ex, static_cast<float>(m) * padY + ey};
                    const bool low = record.startPosition.y < size.height / 3;
                    record.throwAngle = low ? static_cast<int>(static_cast<float>(m) * A) : 0;
                    record.throwForce = low ? static_cast<float>(i) * F : 0;
                } else {
                    // With 3 items, padding of 100 points and an angle scatter of 10, the items
                    // start at ex - 100, ex and ex + 100 with angles -10, 0 and 10. The force
                    // follows i rather than m, so it grows as 0, F, 2F.
                    record.startPosition = engine::Point{static_cast<float>(m) * padX + ex, ey};
                    record.throwAngle = static_cast<int>(static_cast<float>(m) * A);
                    record.throwForce = static_cast<float>(i) * F;
                }
            }
            storeRecord(record);
            wave.push_back(node);
            // Shuffles the order in which items start; the positions and throws stay with their
            // records.
            if (emitter->scatterRandom) {
                for (std::size_t k = wave.size() - 1; k > 0; --k)
                    std::swap(wave[k], wave[static_cast<std::size_t>(lrand48()) % (k + 1)]);
            }
        }
    }
    int started = 0;
    while (!wave.empty()) {
        if (m_onScreenCount >= model().getMaxScreenItems() && m_state != kFinalStage) break;
        SlicingItem* node = wave.back();
        // Items are taken from the back with the longest delay first. For 3 items and a delay of
        // 0.5 s they start after 1.5, 1.0 and 0.5 s, so the front of the list starts first, and
        // even that one waits one delay.
        const float delay = static_cast<float>(wave.size()) * emitter->itemDelay;
        runOnView({engine::Delay::create(delay), engine::Call::create([this, node] { startItem(node, node); })});
        wave.pop_back();
        // The place is taken now and not when the item appears, so waves called during the delay
        // see it as occupied.
        ++m_onScreenCount;
        if (++started >= n) break;
    }
    // Items of the wave that found no place are dropped.
    for (SlicingItem* node : wave) eraseRecord(node);
    // This count is lowered by countItemGone. A wave that started nothing must not be entered,
    // because no item would ever remove it.
    if (started > 0) m_activeEmitters[emitter] = started;
}

void GameController::startItem(engine::Node* node, void*) {
    auto found = m_itemsInPlay.find(static_cast<SlicingItem*>(node));
    // The item may have been dropped during its delay; then there is no record and the pointer
    // must not be used.
    if (found == m_itemsInPlay.end() || m_itemLayer == nullptr) return;
    EmitterSpecificItem& record = found->second;
    SlicingItem* item = record.node;
    item->setVisible(true);
    item->setPosition(record.startPosition);
    item->setRotation(static_cast<float>(record.spin));
    record.launched = true;
    m_itemLayer->addChild(item);
    // The tail node is a sibling of the item and not its child, so it does not turn with the item.
    // updatePhysics moves it along to the placeholder.
    if (engine::Node* holder = item->getTailParticlePlaceholder()) {
        record.tailNode = engine::Node::create();
        record.tailNode->setPosition(m_itemLayer->convertToNodeSpace(item->convertToWorldSpace(holder->getPosition())));
        m_itemLayer->addChild(record.tailNode);
    }
    // The hits needed in all: an item of 3 nested layers that take 2 hits each shows 6. An item
    // that falls to one hit gets no label.
    const int slices = numSingleSlicingChildren(item) * record.slicesNeeded;
    if (slices > 1) {
        if (engine::LabelBMFont* label = createProgressLabel()) {
            label->setString(std::to_string(slices));
            label->setVisible(true);
            moveTo(label, m_itemLayer);
            record.label = label;
        }
    }
    const int id = playEffect(record.kind->appearanceSound);
    if (id != 0) m_appearanceSoundIds[item] = id;
    if (record.tailNode != nullptr) {
        for (const std::string& file : record.kind->tailParticles) addParticles(file, record.tailNode, engine::Point{});
    }
    b2Body* body = createBodyForItem(item);
    m_view->throwItem(body, static_cast<float>(record.throwAngle), record.throwForce, static_cast<float>(record.spin));
    // From here on updatePhysics may judge the final wave; before its first item is out, an empty
    // screen must not count as a win.
    if (record.final) m_finalLaunched = true;
}

void GameController::startTutorialItem(const std::string& name) {
    SlicingItem* node = createSingleItem(name);
    EmitterDesc* emitter = model().getEmitterDesc(model().getTutorialEmitter());
    if (node == nullptr || emitter == nullptr) return;
    // The start varies by up to 20 percent of the screen width to either side of the emitter.
    node->setPosition(engine::Point{xPct(static_cast<float>(emitter->x)) + xPct(getRandomFloatInRange(-20, 20)),
                                    yPct(static_cast<float>(emitter->y))});
    EmitterSpecificItem record;
    record.node = node;
    record.kind = model().getItemDesc(name);
    record.emitter = emitter;
    record.slicesNeeded = record.kind->slicesNeeded;
    record.slicesRemaining = 0; // the first hit finishes a tutorial item
    record.launched = true;
    m_itemLayer->addChild(node);
    b2Body* body = createBodyForItem(node);
    storeRecord(record);
    m_view->throwItem(body, 0, 0, 0);
}

// Takes an item out of play with its body, tail and sound. With partsToo set, its label and its
// uncut parts go as well; parts that have a record of their own are in flight separately and stay.
// The body is destroyed even when the node has no record, and the body pointer may be null.
void GameController::removeItem(b2Body* body, SlicingItem* node, bool partsToo) {
    const auto found = m_itemsInPlay.find(node);
    if (body != nullptr) m_world->DestroyBody(body);
    if (found == m_itemsInPlay.end()) return;
    EmitterSpecificItem& record = found->second;
    if (record.tailNode != nullptr) record.tailNode->removeFromParent(true);
    record.tailNode = nullptr;
    if (partsToo) {
        if (record.label != nullptr) record.label->removeFromParent(true);
        record.label = nullptr;
        for (SlicingItem* part : node->getParts()) {
            if (m_itemsInPlay.count(part) != 0 || part->getParent() == nullptr) continue;
            qvLog(QvLogLevel::Debug, "QV", "destuction off leftovers is happening...");
            part->setController(nullptr);
            part->removeFromParent(true);
        }
    }
    if (record.launched) stopAppearanceSound(node);
    if (record.launched && m_state != kTutorial) countItemGone(record);
    // Must come last: it ends the record that the lines above read, and the node may be destroyed
    // with it.
    eraseRecord(node);
}

// Advances the world by one step, copies the bodies to their nodes, removes what has left the
// screen and then tests the level's outcome. The argument is ignored in favour of kStep. The pass
// over the items also runs when the time scale is 0.
void GameController::updatePhysics(float) {
    if (m_world == nullptr) return;
    m_world->Step(getTimeScale() * kStep, 1, 1);

    int finalInFlight = 0;
    const engine::Size size = screen();
    // An item is out beyond a tenth of the screen to the sides and below.
    const float right = size.width + xPct(10), left = xPct(-10), bottom = yPct(-10);
    for (b2Body* body = m_world->GetBodyList(); body != nullptr;) {
        // Read first because removeItem may destroy the current body.
        b2Body* next = body->GetNext();
        SlicingItem* node = itemOf(body);
        if (node == nullptr) {
            m_world->DestroyBody(body);
            body = next;
            continue;
        }
        auto found = m_itemsInPlay.find(node);
        if (found == m_itemsInPlay.end()) {
            body = next;
            continue;
        }
        EmitterSpecificItem& record = found->second;
        const b2Vec2 at = body->GetPosition();
        const engine::Point position{at.x * kPointsPerMetre, at.y * kPointsPerMetre};
        node->setPosition(position);
        if (record.tailNode != nullptr && node->getTailParticlePlaceholder() != nullptr) {
            record.tailNode->setPosition(m_itemLayer->convertToNodeSpace(
                node->convertToWorldSpace(node->getTailParticlePlaceholder()->getPosition())));
        }
        if (record.label != nullptr) {
            record.label->setPosition(position + record.labelOffset);
            // Hits still to come, with the current layer partly used up: 3 layers of 2 hits each
            // with 1 hit left on this layer give 2 * 3 + 1 - 2 = 5.
            record.label->setString(std::to_string(record.slicesNeeded * numSingleSlicingChildren(node) +
                                                   record.slicesRemaining - record.slicesNeeded));
        }
        node->setRotation(-body->GetAngle() * kDegreesPerRadian);
        if (m_state == kFinalStage && record.final) ++finalInFlight;
        // There is no upper limit, because an item thrown high comes back down.
        const bool out = position.x > right || position.x < left || position.y < bottom;
        if (!out) {
            // Marks the first time the item is really on the screen, which also starts its attack
            // animation, once. Until then being outside is its normal starting position and not an
            // escape.
            if (position.x > 0 && position.x < size.width && position.y > 0 && !record.enteredScreen) {
                if (node->getAnimationManager() != nullptr) node->runAttackAnimation(record.kind->attackAmount);
                record.enteredScreen = true;
            }
            body = next;
            continue;
        }
        if (!record.enteredScreen) {
            // Thrown from outside the screen: it stays until it has come in,
            // unless it is moving away for good (its wave would never end).
            const b2Vec2 v = body->GetLinearVelocity();
            const bool away =
                (position.x > size.width && v.x >= 0) || (position.x < 0 && v.x <= 0) || (position.y < 0 && v.y < 0);
            if (away) removeItem(body, node, true);
            body = next;
            continue;
        }
        // A final item that gets away uncut loses the level, whatever the score.
        if (m_finalLaunched && m_state == kFinalStage && record.final && record.launched) finishLevel(false);
        if (m_state == kTutorial && record.launched) {
            // A missed lesson item is thrown again, while a lesson bomb that was left alone has
            // been handled correctly and the game begins.
            if (record.kind->name == model().getTutorialItem()) {
                startTutorialItem(model().getTutorialItem());
                m_view->runSliceItemAnimation();
            } else if (record.kind->name == model().getTutorialBomb()) {
                startGame();
            }
        }
        // Only items worth points cost a life when they escape; bombs and bonus items of other
        // effects may fall. Final items are excluded because their escape has already lost the
        // level.
        if (model().getLoseLivesOnUnslicedItem() && (m_state == kPlaying || m_state == kFinalStage) &&
            record.launched && record.kind->effectType == kEffectPoints && !record.final) {
            model().setCurrentLives(model().getCurrentLives() - 1);
            m_view->updateLives(model().getCurrentLives());
            if (model().getCurrentLives() < 1) finishLevel(false);
        }
        removeItem(body, node, true);
        body = next;
    }
    // Final items still in play were counted during the pass. None left means that they were cut
    // down to pieces that no longer count as final. An escape in the same pass has already set
    // kOver, so this branch is then skipped.
    if (m_finalLaunched && finalInFlight < 1 && m_state == kFinalStage) {
        finishLevel(true);
    } else {
        checkGameStatus();
    }
}

// The blade ------------------------------------------------------------------------------------

engine::Point GameController::toItemLayer(const engine::Point& world) const {
    return m_itemLayer != nullptr ? m_itemLayer->convertToNodeSpace(world) : world;
}

int GameController::numSlicedParts(SlicingItem* item) { return static_cast<int>(item->getParts().size()); }

bool GameController::hasSlicingChildren(SlicingItem* item) { return !item->getParts().empty(); }

// Counts the layers that come off one at a time. If A holds the single part B and B the single
// part C, which has no parts, A gives 2: one hit frees B and another frees C. An item that splits
// into several parts, or has none, gives 1.
int GameController::numSingleSlicingChildren(SlicingItem* item) {
    if (item->getParts().size() != 1) return 1;
    int count = 1;
    for (engine::Node* child : item->getChildren()) {
        auto* part = dynamic_cast<SlicingItem*>(child);
        if (part != nullptr && hasSlicingChildren(part)) count += numSingleSlicingChildren(part);
    }
    return count;
}

// Each touch gets a new streak, so that the trail does not stretch from the end of the last stroke
// to the new touch. Without an image there is no streak, and addMotionStreakPoint then finds
// nothing to move.
void GameController::resetMotionStreak() {
    if (m_view == nullptr) return;
    m_view->removeChildByTag(kStreakTag, true);
    const std::string image = path(model().getSwordImage());
    engine::MotionStreak* streak =
        image.empty() ? nullptr
                      : engine::MotionStreak::create(0.3f, 1, static_cast<float>(model().getSwordSize()),
                                                     model().getSwordColor(), image);
    if (streak == nullptr) return;
    streak->setBlendFunc(engine::BlendFunc{engine::blend::kSrcAlpha, engine::blend::kDstAlpha});
    m_view->addChild(streak, 5, kStreakTag);
}

void GameController::addMotionStreakPoint(const engine::Point& point) {
    if (m_view == nullptr) return;
    if (engine::Node* streak = m_view->getChildByTag(kStreakTag)) streak->setPosition(point);
}

void GameController::playRandomSwordSound() {
    const std::vector<std::string> sounds = model().getSwordSounds();
    if (sounds.empty()) return;
    playEffect(sounds[drawIndex(sounds.size())]);
}

// Spaces out the blade particles: handleMoved adds none until a random 0.1 to 0.25 s have passed.
// The flag is cleared by an action on the view.
void GameController::swordParticlesBlocker() {
    m_bladeParticlesBlocked = true;
    runOnView({engine::Delay::create(getRandomFloatInRange(0.1f, 0.25f)),
               engine::Call::create([this] { m_bladeParticlesBlocked = false; })});
}

void GameController::swordSoundsBlocker() {
    m_swordSoundBlocked = true;
    runOnView({engine::Delay::create(getRandomFloatInRange(0.01f, 0.05f)),
               engine::Call::create([this] { m_swordSoundBlocked = false; })});
}

// Several items cut within the same 0.01 s share one sound.
void GameController::sliceSoundsBlocker() {
    m_sliceSoundBlocked = true;
    runOnView({engine::Delay::create(0.01f), engine::Call::create([this] { m_sliceSoundBlocked = false; })});
}

void GameController::handleTouches(const engine::Point& world) {
    const engine::Point point = toItemLayer(world);
    resetMotionStreak();
    addMotionStreakPoint(point);
    // With both points equal isCombo accepts the next move in whatever direction it goes, since
    // the stroke has none yet.
    m_comboStartPoint = m_previousPoint = point;
}

// Draws the trail, decides whether the stroke still runs in one direction, hits the items under
// the finger and closes the run when it has ended. The previous point must be updated last,
// because the distance, the direction test and the cuts all measure from it.
void GameController::handleMoved(const engine::Point& world) {
    const engine::Point point = toItemLayer(world);
    addMotionStreakPoint(point);
    const std::string particles = model().getSwordParticles();
    if (!m_bladeParticlesBlocked && !particles.empty()) {
        addParticles(particles, m_itemLayer, point);
        swordParticlesBlocker();
    }
    if (m_state == kOver || m_state == kPaused || m_paused || m_world == nullptr) {
        // The point is still followed while nothing can be cut, so the first move after a pause is
        // not measured from an old position.
        m_previousPoint = point;
        return;
    }
    // A turn does not matter while the run has hit nothing.
    bool sameRun = isCombo(point) || m_itemsHit.empty();
    const float d = m_previousPoint.distance(point);
    // Turns a percentage into a length from both screen dimensions: where 1 percent is 10 points
    // across and 6 points up, the threshold is about 11.7 points.
    const auto threshold = [](float percent) { return std::hypot(xPct(percent), yPct(percent)); };
    const bool fast = d > threshold(model().getSoundIgnorePercentage());
    // The sword sounds when the finger becomes fast, not during the whole fast stretch;
    // m_movingFast has to fall back to false first.
    if (fast && !m_swordSoundBlocked && !m_movingFast) {
        playRandomSwordSound();
        swordSoundsBlocker();
    }
    m_movingFast = fast;
    // Slow or tiny moves cut nothing, so resting a finger on an item does not slice it.
    if (d > threshold(model().getIgnorePercentage())) {
        for (b2Body* body = m_world->GetBodyList(); body != nullptr;) {
            b2Body* next = body->GetNext();
            SlicingItem* node = itemOf(body);
            auto found = node != nullptr ? m_itemsInPlay.find(node) : m_itemsInPlay.end();
            if (found == m_itemsInPlay.end() || !node->isSlicable() || !node->isTouched(point) ||
                std::find(m_itemsHit.begin(), m_itemsHit.end(), node) != m_itemsHit.end()) {
                body = next;
                continue;
            }
            EmitterSpecificItem& record = found->second;
            const ItemDesc* kind = record.kind;
            // Remembering the node keeps later moves of the same run from hitting it again, so an
            // item that needs several hits needs several runs.
            m_itemsHit.push_back(node);
            // Hitting a bomb or another item without points ends the run.
            sameRun = sameRun && kind->effectType == kEffectPoints;
            if (record.launched) {
                node->runHitAnimation();
                if (record.final) m_view->runHitAnimation();
            }
            if (--record.slicesRemaining < 1) {
                // With fewer than two parts the body passes on to the remaining part, so it must
                // not be destroyed here. With two or more, sliceItem has given each part a body of
                // its own and the old one is no longer needed.
                if (numSlicedParts(node) < 2) {
                    beatItem(body, record, point);
                } else {
                    sliceItem(body, record, point);
                    m_world->DestroyBody(body);
                    if (record.label != nullptr) record.label->removeFromParent(true);
                    record.label = nullptr;
                }
                // The records may have grown: take this one again.
                EmitterSpecificItem& ended = m_itemsInPlay.at(node);
                const bool tutorialLesson = m_state == kTutorial && (kind->name == model().getTutorialItem() ||
                                                                     kind->name == model().getTutorialBomb());
                if (tutorialLesson) {
                    continueTutorial();
                } else if (m_state != kTutorial && ended.launched) {
                    // The parent is counted as gone now; its parts are not counted, so they do not
                    // hold places against the screen limit.
                    countItemGone(ended);
                }
                if (ended.tailNode != nullptr) ended.tailNode->removeFromParent(true);
                ended.tailNode = nullptr;
                stopAppearanceSound(node);
                // By now any parts have records that retain them, so they survive the release of
                // the item they came from.
                eraseRecord(node);
            } else if (!kind->beatSounds.empty()) {
                playEffect(kind->beatSounds[drawIndex(kind->beatSounds.size())]);
            }
            if (sameRun) {
                ++m_comboCount;
            } else {
                m_comboCount = 1;
                m_itemsHit.clear();
            }
            body = next;
        }
    }
    // A turn or an item without points closes the run: the pending points are banked and the next
    // direction is measured from the last point before this move.
    if (!sameRun) {
        checkForCombo();
        m_comboCount = 0;
        m_itemsHit.clear();
        m_comboStartPoint = m_previousPoint;
    }
    m_previousPoint = point;
}

// Lifting the finger banks the pending points too, so a stroke without a turn still scores.
void GameController::handleEnded(const engine::Point&) {
    checkForCombo();
    m_comboCount = 0;
    m_itemsHit.clear();
    m_movingFast = false;
}

// Peels one layer off an item. The part takes over the body, and with it the speed and course,
// along with the label and a fresh set of hits. Its record is stored as a new one; handleMoved
// removes the parent's.
void GameController::beatItem(b2Body* body, EmitterSpecificItem& parentRecord, const engine::Point& point) {
    SlicingItem* node = parentRecord.node;
    if (node->getParts().empty()) return;
    SlicingItem* part = node->getParts().front();
    const ItemDesc* kind = parentRecord.kind;
    if (kind->rotateAfterSlice) {
        // The arguments are x before y, so the angle is measured from the vertical: a touch
        // directly to the right of the centre gives a = 90 degrees and a node rotation of -90.
        const float a = std::atan2(point.x - node->getPosition().x, point.y - node->getPosition().y);
        body->SetTransform(body->GetPosition(), a);
        node->setRotation(-a * kDegreesPerRadian);
    }
    EmitterSpecificItem record;
    record.node = part;
    record.kind = parentRecord.kind;
    record.spin = parentRecord.spin;
    record.throwForce = parentRecord.throwForce;
    record.startPosition = parentRecord.startPosition;
    record.label = parentRecord.label;
    record.labelOffset = parentRecord.labelOffset;
    record.enteredScreen = parentRecord.enteredScreen;
    record.slicesNeeded = record.slicesRemaining = parentRecord.slicesNeeded;
    // The innermost piece can no longer be cut, so it must not count as a final item whose escape
    // would lose the level.
    record.final = parentRecord.final && m_finalLaunched && hasSlicingChildren(part);
    part->setPosition(m_itemLayer->convertToNodeSpace(node->convertToWorldSpace(part->getHomePosition())));
    part->setRotation(node->getRotation());
    part->deactivateItem();
    // Cleared so that removing the parent cannot take the label away from the part.
    parentRecord.label = nullptr; // the part carries it on
    if (record.label != nullptr) moveTo(record.label, m_itemLayer);
    // From the next step on updatePhysics moves the part in place of the parent.
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(part);
    if (!m_sliceSoundBlocked) {
        sliceSoundsBlocker();
        playEffect(kind->interactSound);
    }
    for (const std::string& file : kind->interactParticles) addParticles(file, m_itemLayer, part->getPosition());
    storeRecord(record);
    handleEffectType(kind->effectType, kind->effectAmount);
}

// Splits an item into its parts, each with its own body, record and, if it takes more than one
// hit, its own label. The parts fly apart from the centre and along the stroke. The parent's body
// and record are left for handleMoved to remove.
void GameController::sliceItem(b2Body* body, EmitterSpecificItem& parentRecord, const engine::Point& point) {
    SlicingItem* node = parentRecord.node;
    const ItemDesc* kind = parentRecord.kind;
    const EmitterSpecificItem parent = parentRecord; // the map may grow below
    const engine::Point start = truncated(m_comboStartPoint);
    // The direction of the whole stroke, from where the run began to the present point.
    const float s = std::atan2(point.y - start.y, point.x - start.x);
    if (kind->rotateAfterSlice) {
        body->SetTransform(body->GetPosition(), s);
        float degrees = s * kDegreesPerRadian;
        if (degrees < 0) degrees += 270;
        if (degrees < 0) degrees += 360;
        node->setRotation(degrees);
    }
    const std::vector<SlicingItem*> parts = node->getParts();
    for (SlicingItem* part : parts) {
        const engine::Point q = m_itemLayer->convertToNodeSpace(node->convertToWorldSpace(part->getHomePosition()));
        const float partAngle = std::atan2(q.y - node->getPosition().y, q.x - node->getPosition().x);
        const float d1 = m_previousPoint.distance(point);
        const float d2 = node->getPosition().distance(q);
        EmitterSpecificItem record;
        record.node = part;
        record.kind = parent.kind;
        record.throwForce = parent.throwForce;
        record.startPosition = parent.startPosition;
        // A part cut on the screen has already entered it, so it is removed as soon as it falls
        // out.
        record.enteredScreen = parent.enteredScreen;
        record.slicesNeeded = record.slicesRemaining = 1;
        // Pieces that cannot be cut further are free to fall in the final wave; those with parts
        // of their own must still be sliced.
        record.final = parent.final && m_finalLaunched && hasSlicingChildren(part);
        part->setPosition(q);
        part->deactivateItem();
        const int pieces = numSingleSlicingChildren(part);
        if (pieces > 1) {
            if (engine::LabelBMFont* label = createProgressLabel()) {
                label->setString(std::to_string(pieces));
                label->setVisible(true);
                moveTo(label, m_itemLayer);
                record.label = label;
            }
        }
        // A faster stroke and a part further from the centre push harder. A move of 20 points and
        // a part 30 points out give (200 + 150) / kPointsPerMetre, held to 1.5 at most.
        const float scale = std::min((std::fabs(d1) * 10 + std::fabs(d2) * 5) / kPointsPerMetre, 1.5f);
        part->setRotation(node->getRotation());
        record.spin = static_cast<int>((getSliceDirection(part, node, point) + static_cast<float>(parent.spin)) * 2);
        // Comes after the part's position and rotation are set, because the body copies them.
        b2Body* partBody = createBodyForItem(part);
        storeRecord(record);
        // The first push drives the part away from the centre at half strength, the second along
        // the stroke at full strength. Once the final wave is out the second is left off, so the
        // pieces separate more gently.
        m_view->recoilItem(partBody, partAngle, static_cast<float>(record.spin), scale * 0.5f);
        if (!m_finalLaunched) m_view->recoilItem(partBody, s, static_cast<float>(record.spin), scale);
    }
    if (!m_sliceSoundBlocked) {
        sliceSoundsBlocker();
        playEffect(kind->interactSound);
    }
    for (const std::string& file : kind->interactParticles) addParticles(file, m_itemLayer, node->getPosition());
    handleEffectType(kind->effectType, kind->effectAmount);
}

// Gives the spin's size and sign. The size M is the move's length plus the part's distance from
// the centre; the sign depends on the side of the stroke the part lies on. A move of 30 points to
// the right with a part 10 above the centre gives -40, and one 10 below gives 40. A move that is
// equally wide and high is treated as vertical, and no movement gives M.
float GameController::getSliceDirection(SlicingItem* part, SlicingItem* parent, const engine::Point& point) const {
    const float M = m_previousPoint.distance(point) + part->getPosition().distance(parent->getPosition());
    const float dx = point.x - m_previousPoint.x;
    const float dy = point.y - m_previousPoint.y;
    const engine::Point& p = part->getPosition();
    const engine::Point& c = parent->getPosition();
    if (std::fabs(dx) > std::fabs(dy)) {
        if (dx > 0) return p.y > c.y ? -M : M;
        if (dx < 0) return p.y < c.y ? -M : M;
        return M;
    }
    if (dy > 0) return p.x < c.x ? -M : M;
    if (dy < 0) return p.x > c.x ? -M : M;
    return M;
}

// Score, combos and effects ------------------------------------------------------------------

void GameController::handleEffectType(EffectType effect, const std::string& amount) {
    switch (effect) {
    case kEffectPoints:
        if (m_state != kTutorial) m_pendingPoints += std::atoi(amount.c_str());
        break;
    case kEffectLives:
        if (m_state != kTutorial) onLivesItemTaken(amount);
        break;
    case kEffectTime:
        onTimeItemTaken(amount);
        break;
    case kEffectFreeze:
        onFreezeItemTaken(amount);
        break;
    }
}

bool GameController::isCombo(const engine::Point& point) const {
    const engine::Point& a = m_comboStartPoint;
    const engine::Point& b = m_previousPoint;
    if (a == b) return true;
    const double d1 = std::atan2(static_cast<double>(a.y - b.y), static_cast<double>(a.x - b.x)) * 180 / kPi;
    const double d2 = std::atan2(static_cast<double>(b.y - point.y), static_cast<double>(b.x - point.x)) * 180 / kPi;
    double diff = std::fabs(d2 - d1);
    // Angles wrap at 180 degrees, so the shorter way round is taken. From (0, 0) through (10, 0)
    // to (20, 5) the directions are 180 and about -153, a raw difference of 333 that becomes 27:
    // still the same run. Turning to (10, 10) instead gives 90 and ends it.
    if (diff > 360 - diff) diff = 360 - diff;
    return diff < 45;
}

void GameController::checkForCombo() {
    const int c = m_comboCount;
    int worth = m_pendingPoints;
    // From 3 hits on the whole run is multiplied by its length: 3 items of 10 points are worth 3 *
    // 30 = 90, while 2 items stay at 20.
    if (c >= 3) {
        createComboLabel(c);
        worth = c * m_pendingPoints;
    }
    onPointsItemTaken(worth);
    // Cleared after banking, so that the next turn or lift does not pay the same points twice.
    m_pendingPoints = 0;
}

void GameController::onPointsItemTaken(int points) {
    m_score += points;
    if (m_score > 0 && m_view != nullptr) m_view->updateGameScore(m_score);
}

void GameController::createComboLabel(int count) {
    ComboView* view = readComboView(nullptr);
    if (view == nullptr || m_view == nullptr) return;
    NQLabelBMFont* label = view->getComboLabel(count);
    if (label == nullptr && (count < ComboView::kFirstCount || count > ComboView::kLastCount)) {
        // Counts above 10 use the default label with the number appended. A label missing for a
        // count from 3 to 10 has no such substitute, and the view then plays with all its children
        // hidden.
        label = view->getComboLabelDefault();
        if (label != nullptr) label->setString(label->getString() + std::to_string(count));
    }
    for (engine::Node* child : view->getChildren()) child->setVisible(child == label);
    if (label != nullptr) {
        const engine::Point a = truncated(m_comboStartPoint);
        const engine::Point b = truncated(m_previousPoint);
        // Centres the label on the stroke: from (100, 200) to (300, 260) it stands at (200, 230).
        label->setPosition(engine::Point{(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    m_view->addChild(view);
    view->runComboAnimation();
    playEffect(model().getComboSound());
}

void GameController::onLivesItemTaken(const std::string& amount) {
    // The amount may be negative. With 3 lives of at most 5, "4" gives 5 and "-5" gives 0.
    // Reaching 0 does not end the level here; checkGameStatus looks at the lives during a later
    // step.
    const int lives = std::clamp(model().getCurrentLives() + std::atoi(amount.c_str()), 0, model().getMaxLives());
    model().setCurrentLives(lives);
    if (m_view != nullptr) m_view->updateLives(lives);
}

void GameController::onAttackCompleted(SlicingItem*, const std::string& amount) {
    if (m_state != kTutorial) onLivesItemTaken(amount);
}

void GameController::onTimeItemTaken(const std::string& amount) {
    alterRealTime(static_cast<float>(std::atoi(amount.c_str())));
}

// Starts two sequences side by side. One adds a slow step at once and then every 0.1 s until
// kSlowSteps have been added; the other takes them back in the same rhythm after the given
// seconds. Both must hold the same number of calls, or slow motion would remain or end early.
// Effects that overlap add their steps.
void GameController::alterRealTime(float seconds) {
    std::vector<engine::FiniteTimeAction*> slow{engine::Call::create([this] { slowRealTime(); })};
    std::vector<engine::FiniteTimeAction*> fast{engine::Delay::create(seconds),
                                                engine::Call::create([this] { fastenRealTime(); })};
    for (int i = 1; i < kSlowSteps; ++i) {
        slow.push_back(engine::Delay::create(0.1f));
        slow.push_back(engine::Call::create([this] { slowRealTime(); }));
        fast.push_back(engine::Delay::create(0.1f));
        fast.push_back(engine::Call::create([this] { fastenRealTime(); }));
    }
    runOnView(slow);
    runOnView(fast);
}

void GameController::slowRealTime() { ++m_slowSteps; }

// Held at 0, since a negative count would turn slow motion into speed-up in getTimeScale.
void GameController::fastenRealTime() { m_slowSteps = std::max(0, m_slowSteps - 1); }

void GameController::onFreezeItemTaken(const std::string& amount) {
    const float seconds = static_cast<float>(std::atoi(amount.c_str()));
    // Freezing goes through an action, so the cubes are not created in the middle of handleMoved's
    // pass over the bodies.
    runOnView({engine::Call::create([this] { freezeRealTime(); })});
    runOnView({engine::Delay::create(seconds), engine::Call::create([this] { unfreezeRealTime(); })});
}

void GameController::freezeRealTime() {
    // Only a running clock is paused; one that is already paused or stopped keeps its state.
    if (m_clock != nullptr && m_clock->getState() == Qv2dCommon::GameClock::running) m_clock->pause();
    m_frozen = true;
    createFreezeCube();
}

void GameController::unfreezeRealTime() {
    // When freezes overlap, the first timer to end lifts them all and the later one finds nothing
    // to do.
    if (!m_frozen) return;
    m_frozen = false;
    removeFreezeCube();
    // A level that ended while frozen must not have its clock started again.
    if (m_clock != nullptr && m_clock->getState() == Qv2dCommon::GameClock::paused && m_state != kOver)
        m_clock->resume();
}

void GameController::createFreezeCube() {
    if (m_world == nullptr || m_view == nullptr) return;
    for (b2Body* body = m_world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        const EmitterSpecificItem* record = recordOf(itemOf(body));
        // Cubes cover the items thrown whole. Freeze items are left out, and so are cut parts,
        // whose records are not marked as launched.
        if (record == nullptr || !record->launched || record->kind->effectType == kEffectFreeze) continue;
        ComboView* view = readComboView(this);
        if (view == nullptr) return;
        view->keepOnlyFreezeCube();
        engine::Sprite* cube = view->getFreezeCube();
        if (cube == nullptr) continue;
        cube->setVisible(true);
        cube->setPosition(record->node->getPosition());
        cube->setRotation(record->node->getRotation());
        m_view->addChild(view);
        // The view removes itself when its animation completes, so the list needs its own
        // reference for removeFreezeCube to find a live object.
        view->retain();
        m_freezeCubes.push_back(view);
        view->runComboAnimation();
    }
}

void GameController::removeFreezeCube() {
    for (ComboView* view : m_freezeCubes) {
        // A cube whose animation has finished has already left its parent; the list's reference is
        // still given back.
        if (view->getParent() != nullptr) view->removeFromParent(true);
        view->release();
    }
    m_freezeCubes.clear();
}

namespace {

// Registers the game while static objects are initialised, before anything calls this code
// directly. The owner's deleter releases the controller instead of deleting it, because the
// controller is reference counted and others, such as cleanLevel, may still hold it.
[[maybe_unused]] const bool kPlugged = MiniGameTable::instance().registerGame(MiniGameNames::kSlicing, [] {
    return ExternalLayerOwner(new GameController(),
                              [](IExternalLayer* game) { static_cast<GameController*>(game)->release(); });
});

} // namespace

} // namespace slicing
