/*
 * Runs one level of a swipe-and-toss game, from reading its settings to a single final report.
 * create fills the configuration first, then loads the layout, binds its nodes and subscribes to
 * the toss notifications. Each new ball draws a fresh wind; a swipe hands both to the ball's
 * tossing engine, whose landing notice leads to scoring and then to another ball or a delayed
 * final report. The current ball is kept as an object id, and the two final-report flags close the
 * level to swipes, landings and the back button. Leaving the stage or the launcher's destroy ends
 * everything, whichever comes first.
 */
#include "games/toss/TossBallToTargetViewController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "core/utils/cUtilities.h"
#include "framework/helpers/NodeHelpers.h"
#include "framework/menus/HalcyraMacros.h"
#include "framework/view/NQLayer.h"
#include "games/toss/TargetSprite.h"
#include "games/toss/TossableSprite.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "screens/minigames/MiniGameTable.h"
#include "shell/ads/IContentController.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/EaseActions.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/MoveActions.h>
#include <engine/ParticleSystem.h>
#include <engine/ProgressFromTo.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>
#include <engine/TransformActions.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr const char* kTossId = "tossBall";
constexpr const char* kLaunchName = "tossBallStart";
constexpr const char* kLandingName = "tossBallEnd";
constexpr const char* kRefusedName = "tossBallNo";
// The two step names are the keys under which work is scheduled on the root view. destroy cancels
// by the same keys, so a new delayed step needs its own name and its own unschedule there.
constexpr const char* kFirstBallStep = "tossFirstBall";
constexpr const char* kReportStep = "tossReport";
constexpr int kFanTurnTag = 4601;
// A fan turn is never quicker than this, however strong the wind.
constexpr float kShortestFanTurn = 0.25f;

// The content manager's path for a name from the level data; empty for an
// empty, absolute or climbing name, which the publisher's data must not use.
std::string resolve(const std::string& name) {
    // The test looks for two dots anywhere, so "a/../b" is refused and so is "a..b". Callers take
    // the empty result as "no such effect" and carry on.
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return {};
    return NQS::CMService::lookForFile(name);
}

// A node's position is expressed in its parent's space, so the parent does the conversion. A node
// without a parent already stands in the outermost space.
engine::Point worldPosition(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

} // namespace

TossBallToTargetViewController::TossBallToTargetViewController() {
    // Seeds the generator that changeWind reads through lrand48. That generator is shared by the
    // whole process, so other users of it are reseeded too.
    srand48(static_cast<long>(qvzorb::TimeSource::now()));
}

TossBallToTargetViewController::~TossBallToTargetViewController() = default;

// Creation -------------------------------------------------------------------------

engine::Node* TossBallToTargetViewController::create(const ExternalLayerConfig& config,
                                                     IExternalLayerCallback* callback) {
    // This check stands outside the try block, so a missing callback is not turned into the null
    // return that other refusals get.
    if (callback == nullptr) NQS::qv_assert(__FILE__, __LINE__, "callBack");
    m_callback = callback;
    try {
        const auto level = config.parameters.find("initLevel");
        if (level == config.parameters.end()) {
            qvLog(QvLogLevel::Error, "QV", "TossBallToTarget: no initLevel; nothing started");
            giveBackUnenteredReference();
            return nullptr;
        }
        m_level = qvUtils::stoi(level->second);
        // build works on the level stored in the configuration, so it has to be set before the
        // call further down.
        m_config.level = m_level;
        // A flag is on for the exact text "1"; a missing key, "true" or "yes" all count as off.
        const auto flag = [&](const char* key) {
            const auto found = config.parameters.find(key);
            return found != config.parameters.end() && found->second == "1";
        };
        m_showWelcome = flag("showWelcome");
        m_showTutorial = flag("showTutorial");
        const auto key = config.parameters.find("miniGameKey");
        if (key == config.parameters.end()) {
            qvLog(QvLogLevel::Error, "QV", "TossBallToTarget: no miniGameKey; nothing started");
            giveBackUnenteredReference();
            return nullptr;
        }
        if (!build(config.configuration, key->second)) {
            qvLog(QvLogLevel::Error, "QV", "TossBallToTarget: the configuration of level %d cannot be read", m_level);
            giveBackUnenteredReference();
            return nullptr;
        }
        // The returned text is the reason for refusal and doubles as the verdict: empty means
        // playable. Asking before loadLayout means a refused level never reads its layout.
        const std::string unplayable = m_config.unplayable();
        if (!unplayable.empty()) {
            qvLog(QvLogLevel::Error, "QV", "TossBallToTarget: %s; nothing started", unplayable.c_str());
            giveBackUnenteredReference();
            return nullptr;
        }
        engine::Node* view = loadLayout(config.parameters);
        if (view == nullptr) giveBackUnenteredReference();
        return view;
    } catch (const std::logic_error& error) {
        // A broken invariant of the layout or the configuration: the level
        // is refused rather than the program ended.
        qvLog(QvLogLevel::Error, "QV", "TossBallToTarget: refused: %s", error.what());
        // The observers capture this controller, so they go first, before the reference is given
        // back.
        m_observers.clear();
        if (viewAlive()) getView()->unscheduleAllSelectors();
        giveBackUnenteredReference();
        // With the id at zero viewAlive answers false, so a later destroy leaves the view and its
        // outlets alone.
        m_viewId = 0;
        return nullptr;
    }
}

bool TossBallToTargetViewController::build(qvzorb::QVDictionary* dictionary, const std::string& key) {
    return m_config.build(dictionary, key);
}

void TossBallToTargetViewController::giveBackUnenteredReference() {
    // The flag makes the release happen at most once. It is also cleared when the view enters the
    // stage and when the layout read fails, because in both cases the framework has already
    // dropped this reference.
    if (!m_holdsUnenteredReference) return;
    m_holdsUnenteredReference = false;
    release(); // never the last one: the launcher holds its own
}

engine::Node* TossBallToTargetViewController::loadLayout(const std::map<std::string, std::string>& parameters) {
    const auto file = parameters.find("ccbiFile");
    if (file == parameters.end()) {
        qvLog(QvLogLevel::Error, "QV", "TossBallToTarget: no ccbiFile; nothing shown");
        return nullptr;
    }
    // Outlets are bound by name to the addresses of the members, and the layout read fills them.
    // All bindings and the target loader must therefore be in place before initWithCcbNamed; a
    // name the layout lacks leaves its member null.
    addOutlet("_ball", &m_ballTemplate);
    for (int i = 0; i < kMaxTargets; ++i) addOutlet("_target" + std::to_string(i), &m_targetOutlets[i]);
    for (int i = 0; i < kMaxInventory; ++i) addOutlet("_invBall" + std::to_string(i), &m_inventoryOutlets[i]);
    addOutlet("_fan", &m_fan);
    addOutlet("_fanAnimate", &m_fanAnimate);
    addOutlet("_wind", &m_windPlaceholder);
    addOutlet("_windSpeedArrow", &m_windSpeedArrow);
    addOutlet("_windSpeedLabel", &m_windSpeedLabel);
    addOutlet("_level", &m_levelLabel);
    addOutlet("_score", &m_score);
    addOutlet("_back", &m_back);
    addOutlet("_welcomeButton", &m_welcomeButton);
    addOutlet("_tutorialHand", &m_tutorialHand);
    TargetSprite::registerCcbNodeLoader(getLibrary());
    if (!initWithCcbNamed(file->second)) {
        m_holdsUnenteredReference = false; // a failed read gives it back itself
        return nullptr;
    }
    NQLayer* view = getView();
    m_viewId = view->objectId();

    if (m_ballTemplate == nullptr) NQS::qv_assert(__FILE__, __LINE__, "_ball");
    // Counts the unbroken run from index 0. With _target0, _target1 and _target3 bound the result
    // is 2, and the one after the gap takes no part.
    int targets = 0;
    while (targets < kMaxTargets && m_targetOutlets[targets] != nullptr) ++targets;
    if (!(targets > 0)) NQS::qv_assert(__FILE__, __LINE__, "m_targetsNum > 0");
    // onLanding uses the index of the target hit as the index into the points list, so the two
    // must have the same length.
    if (static_cast<std::size_t>(targets) != m_config.pointsPerHit.size())
        NQS::qv_assert(__FILE__, __LINE__, "m_targetsNum == m_pointsPerHit.size()");
    m_targets.assign(m_targetOutlets, m_targetOutlets + targets);

    int inventory = 0;
    while (inventory < kMaxInventory && m_inventoryOutlets[inventory] != nullptr) ++inventory;
    m_inventory.clear();
    // The ball in play is not part of the inventory: a level of 4 balls needs exactly 3 inventory
    // sprites. With a single ball the list stays empty, whatever the layout binds.
    if (m_config.ballsNum >= 2) {
        if (m_config.ballsNum != inventory + 1)
            NQS::qv_assert(__FILE__, __LINE__, "m_ballsNum == ballsInventorySize+1");
        m_inventory.assign(m_inventoryOutlets, m_inventoryOutlets + inventory);
    }

    if (m_fan != nullptr) {
        // This is the fan's home place from the layout. changeWind mirrors from it each time, so
        // it must be taken before the fan is first moved; m_fanOnLeft likewise describes the home
        // side, not the current one.
        m_fanPosition = m_fan->getPosition();
        m_fanOnLeft = m_fanPosition.x < engine::Director::instance().getWinSize().width / 2;
    }

    // The registrations are kept in m_observers because their handlers capture this controller;
    // destroy drops them together.
    auto& centre = NQS::NotificationCenter::m_sharedInstance;
    m_observers.push_back(
        centre.observe("tossingEngineMoveDone", this,
                       [this](const std::string&, const NQS::NotificationData& data) { onLanding(data); }));
    m_observers.push_back(
        centre.observe(kRefusedName, this, [this](const std::string&, const NQS::NotificationData&) { onRefused(); }));
    m_observers.push_back(
        centre.observe(kLaunchName, this, [this](const std::string&, const NQS::NotificationData&) { onLaunch(); }));

    // The bar is built just when "_score" has exactly one child and that child is a sprite.
    // Otherwise m_scoreBar stays null, and the level plays on without a bar.
    if (m_score != nullptr && m_score->getChildrenCount() == 1) {
        if (auto* image = dynamic_cast<engine::Sprite*>(m_score->getChildren().front())) {
            m_scoreBar = engine::ProgressTimer::create(image);
            if (m_scoreBar != nullptr) {
                m_scoreBar->setType(engine::ProgressTimerType::Bar);
                m_scoreBar->setMidpoint(engine::Point{0, 1});
                m_scoreBar->setBarChangeRate(engine::Point{1, 0});
                // Anchor and position are copied so that the bar covers the hidden picture
                // exactly.
                m_scoreBar->setAnchorPoint(image->getAnchorPoint());
                m_scoreBar->setPosition(image->getPosition());
                m_scoreBar->setPercentage(0);
                // The bar draws the picture itself, as much of it as is won.
                image->setVisible(false);
                m_score->addChild(m_scoreBar);
            }
        }
    }

    if (m_levelLabel != nullptr) m_levelLabel->setString(std::to_string(m_level));

    // The emitter takes the placeholder's position and parent, so it appears where the layout put
    // the placeholder. If the name is empty or the emitter cannot be made, the placeholder is left
    // as it was.
    if (m_windPlaceholder != nullptr && !m_config.windParticles.empty()) {
        const std::string path = resolve(m_config.windParticles);
        engine::ParticleSystem* wind = path.empty() ? nullptr : engine::ParticleSystem::create(path);
        if (wind != nullptr && m_windPlaceholder->getParent() != nullptr) {
            wind->setPosition(m_windPlaceholder->getPosition());
            wind->stopSystem(); // it blows only with a wind
            m_windPlaceholder->getParent()->addChild(wind);
            m_windPlaceholder->setVisible(false);
            m_windParticles = wind;
        }
    }
    return view;
}

// Screen hooks ----------------------------------------------------------------------

void TossBallToTargetViewController::playBackgroundMusic() {
    const std::string path = resolve(m_config.backgroundMusic);
    if (path.empty()) return;
    qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playBackgroundMusic(path, true, 0);
}

void TossBallToTargetViewController::applyAfterTransActions() {
    NQViewController::applyAfterTransActions();
    // The game runs as one long transition for the rest of the app (no ads).
    CQVActionsInterfaces::ms_pContentController->setInTransition(true);
}

void TossBallToTargetViewController::onEnter() {
    NQViewController::onEnter();
    m_holdsUnenteredReference = false; // the framework gave it back
}

void TossBallToTargetViewController::onEnterTransitionDidFinish() {
    NQViewController::onEnterTransitionDidFinish();
    // Guards against a second start: a level that is over, already running, waiting at its welcome
    // or holding a ball is left as it is. A welcome asked for without a "welcome" animation falls
    // through to the next cases.
    if (m_destroyed || m_gameStarted || m_welcomeShowing || m_ballId != 0) return;
    if (m_showWelcome && hasAnimation("welcome")) {
        m_welcomeShowing = true;
        runAnimation("welcome");
    } else if (m_showTutorial) {
        showTutorialHand();
        newBall();
        gameStart();
    } else {
        // Without welcome or tutorial, just level 1 announces a game start and starts the music
        // here. Level 2, for example, goes straight to its first ball after one second.
        if (m_level == 1) gameStart();
        getView()->scheduleOnce(
            kFirstBallStep, [this](float) { newBall(); }, kFirstBallDelay);
    }
}

void TossBallToTargetViewController::onExit() {
    NQViewController::onExit();
    // Leaving the stage ends the level even if the launcher has not yet done so; its own destroy
    // call then returns at once.
    destroy();
}

// The plug-in's end, pause and resume ----------------------------------------------------

bool TossBallToTargetViewController::viewAlive() const { return m_viewId != 0 && engine::Object::isAlive(m_viewId); }

TossableSprite* TossBallToTargetViewController::getCurrentBall() const {
    // The sprite is looked up afresh on each call, so no ball pointer is kept between frames.
    // Callers must handle null, which also stands for "no ball to swipe".
    if (m_ballId == 0) return nullptr;
    return dynamic_cast<TossableSprite*>(engine::Object::find(m_ballId));
}

void TossBallToTargetViewController::destroy() {
    if (m_destroyed) return;
    // Set before any teardown, so a nested or repeated call returns at the check above.
    m_destroyed = true;
    m_observers.clear();
    // The outlets belong to the layout tree and may be touched just while the view lives. The fan
    // sound does not depend on the view, so the other branch still has to stop it.
    if (viewAlive()) {
        if (TossableSprite* ball = getCurrentBall()) ball->stopAllActions();
        if (m_scoreBar != nullptr) m_scoreBar->stopAllActions();
        if (m_ballsTossed < static_cast<int>(m_inventory.size()) && m_inventory[m_ballsTossed] != nullptr)
            m_inventory[m_ballsTossed]->stopAllActions();
        stopWind();
        engine::Node* root = static_cast<engine::Node*>(engine::Object::find(m_viewId));
        // Both steps capture this controller. Left scheduled, they could create a ball or send a
        // report after the level has ended.
        root->unschedule(kFirstBallStep);
        root->unschedule(kReportStep);
    } else if (m_fanSoundId >= 0) {
        qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->stopEffect(m_fanSoundId);
        m_fanSoundId = -1;
    }
}

void TossBallToTargetViewController::pause() {
    if (m_paused || m_destroyed || !viewAlive()) return;
    m_paused = true;
    pauseActions(static_cast<engine::Node*>(engine::Object::find(m_viewId)));
}

void TossBallToTargetViewController::resume() {
    if (!m_paused) return;
    // Cleared even when the view is gone, so the flag does not stay set with nothing left to
    // resume.
    m_paused = false;
    if (viewAlive()) resumeActions(static_cast<engine::Node*>(engine::Object::find(m_viewId)));
}

// Flow ---------------------------------------------------------------------------------

void TossBallToTargetViewController::gameStart() {
    // Several start paths lead here; the flag keeps the music and the launcher's start notice to
    // one each.
    if (m_gameStarted) return;
    m_gameStarted = true;
    playBackgroundMusic();
    m_callback->notifyGameStart();
}

void TossBallToTargetViewController::showTutorialHand() {
    if (m_tutorialHand == nullptr) return;
    // The hand travels a quarter of the screen height: 240 on a screen 960 high.
    const float rise = engine::Director::instance().getWinSize().height / 4;
    engine::Sprite* hand = m_tutorialHand;
    hand->setVisible(true);
    // The endless loop is started from a call at the end of the scaling, since an action that
    // never finishes cannot be a step of a sequence. Each pass takes 0.4 s up and 0.6 s of rest.
    // Place then returns the hand to the position read before the first move; without it the
    // relative moves would carry it higher on each pass.
    hand->runAction(engine::Sequence::create(
        {engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1.0f)), engine::Call::create([hand, rise] {
             hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
                 {engine::EaseIn::create(engine::MoveBy::create(0.4f, engine::Point{0, rise}), 4),
                  engine::Delay::create(0.6f), engine::Place::create(hand->getPosition())})));
         })}));
}

void TossBallToTargetViewController::newBall() {
    // The wind is drawn before the ball appears, so its signs already show the value that the
    // swipe will use.
    changeWind();
    TossableSprite* ball = TossableSprite::createWithTexture(m_ballTemplate->getTexture());
    if (ball == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "TossBallToTarget: the ball template has no picture; no ball");
        return;
    }
    // The template is a mould: its look and placement are copied to each ball. The copy joins the
    // template's parent because the copied position is valid in that space.
    ball->setTextureRect(m_ballTemplate->getTextureRect());
    ball->setPosition(m_ballTemplate->getPosition());
    ball->setScaleX(m_ballTemplate->getScaleX());
    ball->setScaleY(m_ballTemplate->getScaleY());
    ball->setRotation(m_ballTemplate->getRotation());
    ball->setAnchorPoint(m_ballTemplate->getAnchorPoint());
    ball->setOpacity(m_ballTemplate->getOpacity());
    m_ballTemplate->getParent()->addChild(ball, m_ballTemplate->getZOrder());
    m_ballTemplate->setVisible(false);
    // From here on getCurrentBall finds this sprite, so touches and landings refer to it.
    m_ballId = ball->objectId();
    if (hasAnimation("newTossaBall")) runAnimation("newTossaBall", ball);
}

void TossBallToTargetViewController::changeWind() {
    const int maximum = m_config.levelMaxWind;
    const int minimum = m_config.levelMinWind;
    if (maximum == 0) {
        m_wind = 0;
    } else {
        // One draw gives both size and sign. For a range of 1 to 5 the divisor is 2147483647 / 4 =
        // 536870911, so r = 1073741824 adds 2 and gives a magnitude of 3. That r is even, so the
        // wind is +3; an odd r makes it negative. Equal limits skip the division, which would
        // otherwise be by zero, but the sign still varies.
        const long r = lrand48();
        const float magnitude = minimum == maximum
                                    ? static_cast<float>(minimum)
                                    : static_cast<float>(minimum) +
                                          static_cast<float>(r) / static_cast<float>(2147483647L / (maximum - minimum));
        m_wind = (r % 2 != 0) ? -magnitude : magnitude;
    }
    const float w = m_wind;
    const float strength = std::fabs(w);

    if (m_fan != nullptr) {
        if (w == 0) {
            m_fan->setVisible(false);
        } else {
            m_fan->setVisible(true);
            // A positive wind puts the fan on the right and a negative one on the left. With its
            // home at x = 100 on a screen 480 wide, wind +3 moves it to x = 380 and mirrors it,
            // while -3 leaves it at home.
            if ((w < 0 && !m_fanOnLeft) || (w > 0 && m_fanOnLeft)) {
                m_fan->setPosition(
                    engine::Point{engine::Director::instance().getWinSize().width - m_fanPosition.x, m_fanPosition.y});
                m_fan->setScaleX(-1);
            } else {
                m_fan->setPosition(m_fanPosition);
                m_fan->setScaleX(1);
            }
        }
    }

    // The fan's sound and its turning also depend on the emitter: without one the fan stays still
    // and silent, though it is still shown.
    if (m_windParticles != nullptr && w != 0) {
        // The particle speed is the wind's share of maxWind with the fraction cut off: wind -2.5
        // of 5 at a top speed of 300 gives 150. It is set before resetSystem so the restarted
        // emitter begins with it.
        const float speed = std::fabs(std::trunc(w / m_config.maxWind * m_config.maxWindParticleSpeed));
        m_windParticles->settings().speed = speed;
        m_windParticles->resetSystem();
        // At half of the maximum wind the pitch is 2.75 and the gain 0.75. The returned id is kept
        // because stopWind needs it to end the loop.
        m_fanSoundId = playSound(m_config.fanSound, 1 + 3.5f * strength / m_config.maxWind, m_fanOnLeft ? -1 : 1,
                                 0.5f + 0.5f * strength / m_config.maxWind, 1000);
        if (m_fanAnimate != nullptr) {
            // Strength 2 gives one turn per second. From strength 5 on the lower limit holds; at 6
            // the formula alone would give a period of zero.
            const float period = std::max(kShortestFanTurn, 1.5f - 0.25f * strength);
            engine::Action* turn = engine::RepeatForever::create(engine::RotateBy::create(period, 360));
            turn->setTag(kFanTurnTag);
            // An earlier turn is removed first, because two endless rotations running together
            // would add up.
            m_fanAnimate->stopActionByTag(kFanTurnTag);
            m_fanAnimate->runAction(turn);
        }
    }

    if (m_windSpeedArrow != nullptr && m_windSpeedLabel != nullptr) {
        if (w == 0) {
            m_windSpeedArrow->setVisible(false);
            m_windSpeedLabel->setVisible(false);
        } else {
            m_windSpeedArrow->setFlipX(w < 0);
            m_windSpeedArrow->setVisible(true);
            m_windSpeedLabel->setVisible(true);
            m_windSpeedLabel->setString(windLabelText(w));
        }
    }
}

std::string TossBallToTargetViewController::windLabelText(float wind) {
    char text[32];
    // snprintf follows the C locale for the decimal sign. The replacement below turns a point into
    // a comma and changes nothing where a comma was already written.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(std::fabs(wind)));
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

void TossBallToTargetViewController::stopWind() {
    if (m_fanSoundId >= 0) {
        qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->stopEffect(m_fanSoundId);
        // The value -1 means no sound is playing, so a second call does not stop the same id
        // again. The fan and the wind label stay visible until the next changeWind.
        m_fanSoundId = -1;
    }
    if (m_fanAnimate != nullptr) m_fanAnimate->stopActionByTag(kFanTurnTag);
    if (m_windParticles != nullptr) m_windParticles->stopSystem();
}

// Touches ------------------------------------------------------------------------------

bool TossBallToTargetViewController::ccTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (m_paused || m_destroyed) return false;
    TossableSprite* ball = getCurrentBall();
    // During the delay before the final report and after it, the ball cannot be swiped. The back
    // button is still tested, but reportBack turns it away itself.
    const bool levelOpen = !m_finalReportDue && !m_finalReported;
    if (ball != nullptr && levelOpen && HalcyraMacros::_isNodeTouched(touch, ball)) {
        engine::Node* parent = ball->getParent();
        // Start and end of the swipe are both converted to the ball's parent space, and both times
        // come from the ball's own clock, so the differences between them make sense to the
        // engine.
        m_swipeStart = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        m_swipeStartTime = ball->getEngine()->now();
        m_swipeClaimed = true;
        return true;
    }
    if (m_back != nullptr && HalcyraMacros::_isNodeTouched(touch, m_back)) {
        reportBack();
        return false;
    }
    if (m_welcomeButton != nullptr && HalcyraMacros::_isNodeTouched(touch, m_welcomeButton)) welcomeButton();
    return false;
}

void TossBallToTargetViewController::ccTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (!m_swipeClaimed) return;
    // The claim is given up before the other checks, so a swipe that ends during a pause is
    // dropped instead of being carried over.
    m_swipeClaimed = false;
    TossableSprite* ball = getCurrentBall();
    if (ball == nullptr || m_paused || m_destroyed) return;
    engine::Node* parent = ball->getParent();
    const engine::Point end = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    TossingEngine* engine = ball->getEngine();
    // The wind goes in with its sign reversed: a positive m_wind, which has the fan on the right,
    // reaches the engine as a negative value. The launch and refusal names passed last are the
    // ones observed in loadLayout.
    engine->init(ball, C3DPoint(m_swipeStart.x, m_swipeStart.y, 0), C3DPoint(end.x, end.y, 0), m_swipeStartTime,
                 engine->now(), -m_wind, kGravityY, kGravityZ, m_config.tossDuration, kMaxSwipeTime, m_config.ballMass,
                 m_config.hitHeightTop, m_config.hitHeightBottom, kTossId, kLaunchName, kLandingName, kRefusedName);
}

void TossBallToTargetViewController::welcomeButton() {
    // Hit tests ignore visibility: the hidden button would start a second
    // game and ball.
    if (!m_welcomeShowing) return;
    m_welcomeShowing = false;
    if (hasAnimation("welcomeOut")) runAnimation("welcomeOut", getCurrentBall());
    gameStart();
    showTutorialHand();
    newBall();
}

void TossBallToTargetViewController::reportBack() {
    // Once the goal is reached or the balls are used up, the pending report stands, so a touch on
    // the back button cannot replace it with a "no".
    if (m_finalReportDue || m_finalReported) return;
    // Set before the callback, which may act on this controller while it runs.
    m_finalReported = true;
    m_callback->notify({{"success", "no"}, {"score", "0"}}, this);
}

// Engine notifications -------------------------------------------------------------------

void TossBallToTargetViewController::onLaunch() {
    // Stopping the actions ends the hand's endless loop from showTutorialHand. On later throws the
    // hand is already hidden and nothing changes.
    if (m_tutorialHand != nullptr) {
        m_tutorialHand->stopAllActions();
        m_tutorialHand->setVisible(false);
    }
    playSound(m_config.throwSound);
    if (TossableSprite* ball = getCurrentBall()) runAnimation("ballTossing", ball);
}

// A refused swipe costs nothing: the ball, the count and the wind stay as they are, and the player
// can swipe again.
void TossBallToTargetViewController::onRefused() { playSound(m_config.noThrowSound); }

void TossBallToTargetViewController::onLanding(const NQS::NotificationData& data) {
    if (data.dictionary == nullptr) NQS::qv_assert(__FILE__, __LINE__, "payload.dictionary");
    TossableSprite* ball = getCurrentBall();
    // After the level's last report a landing changes and reports nothing.
    if (ball == nullptr || m_finalReportDue || m_finalReported || m_destroyed) return;
    ball->stopAllActions();
    stopWind();

    // The box sent with the landing is preferred; if it is missing or of another type, the
    // sprite's present bounds are used.
    auto* box = dynamic_cast<CompatabilityRect*>(data.dictionary->objectForKey("boundingBox"));
    const engine::Rect rect = box ? box->rect() : ball->boundingBox();
    // The hit test uses the centre of the box: origin (100, 200) and size 40 by 40 give (120,
    // 220). It is then moved to world space, the form in which isHit receives it.
    engine::Point landing{rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
    if (ball->getParent() != nullptr) landing = ball->getParent()->convertToWorldSpace(landing);
    int hit = -1;
    // The first match wins, so where targets overlap the lower index scores. Index 0 has a special
    // role below: it has its own sound and costs no ball.
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (m_targets[i]->isHit(landing)) {
            hit = static_cast<int>(i);
            break;
        }
    }

    int points = 0;
    if (hit < 0) {
        ball->runAction(engine::FadeOut::create(0.5f));
        playSound(m_config.missSound);
    } else {
        points = m_config.pointsPerHit[static_cast<std::size_t>(hit)];
        m_levelScore = qvUtils::addSaturated(m_levelScore, points);
        animateScore();
        // Must run while m_ballId still names the landed ball, that is, before it is cleared or
        // newBall replaces it.
        flySuccessParticles();
        playSound(hit == 0 ? m_config.directHitSound : m_config.hitSound);
    }
    const ExternalLayerResults report{{"hit", hit >= 0 ? "yes" : "no"}, {"score", std::to_string(points)}};

    // Every change of this toss comes before the report: the launcher's
    // reader acts inside it.
    if (m_levelScore >= m_config.levelUpPoints) {
        // On the last level reaching the goal also ends the game, so the final report says success
        // instead of levelUp.
        if (m_level == m_config.lastLevel) m_gameOver = true;
        m_ballId = 0;
        scheduleFinalReport();
    } else {
        // Hitting target 0 gives the ball back. Otherwise, with 3 balls and 2 inventory sprites,
        // the first two tosses spend sprites 0 and 1, and the third finds none left, raises the
        // count to 3 and ends the level.
        if (hit != 0) {
            if (m_ballsTossed < static_cast<int>(m_inventory.size())) {
                engine::Sprite* spent = m_inventory[static_cast<std::size_t>(m_ballsTossed)];
                if (hasAnimation("inventoryDecrease")) runAnimation("inventoryDecrease", spent);
                // The slot is emptied but not erased, so m_ballsTossed remains a valid index for
                // the next sprite.
                m_inventory[static_cast<std::size_t>(m_ballsTossed)] = nullptr;
            }
            ++m_ballsTossed;
        }
        if (m_ballsTossed < m_config.ballsNum) {
            newBall();
        } else {
            m_ballId = 0;
            // Running out of balls is also reported as success "yes", with the score reached so
            // far.
            m_gameOver = true;
            scheduleFinalReport();
        }
    }
    m_callback->notify(report, this);
}

void TossBallToTargetViewController::scheduleFinalReport() {
    // Raised at once, not when the step fires, so that swipes, landings and the back button are
    // shut out during the delay.
    m_finalReportDue = true;
    // The step runs on the root view, so pausing the view holds it back and destroy can cancel it
    // by name.
    getView()->scheduleOnce(
        kReportStep,
        [this](float) {
            m_finalReportDue = false;
            m_finalReported = true;
            const std::string score = std::to_string(m_levelScore);
            if (m_gameOver) {
                m_callback->notify({{"success", "yes"}, {"score", score}}, this);
            } else {
                m_callback->notify({{"levelUp", "yes"}, {"score", score}}, this);
            }
        },
        kReportDelay);
}

void TossBallToTargetViewController::animateScore() {
    if (m_scoreBar == nullptr) return;
    // Points beyond the goal are held at 100 percent; 150 points of 400 give 37.5.
    const float target =
        m_levelScore >= m_config.levelUpPoints ? 100.0f : m_levelScore * 100.0f / m_config.levelUpPoints;
    // Starts from the percentage shown now, so a hit during a running animation does not make the
    // bar jump back.
    m_scoreBar->runAction(
        engine::EaseInOut::create(engine::ProgressFromTo::create(0.5f, m_scoreBar->getPercentage(), target), 2));
}

void TossBallToTargetViewController::flySuccessParticles() {
    TossableSprite* ball = getCurrentBall();
    if (m_score == nullptr || ball == nullptr || m_config.successParticles.empty()) return;
    const std::string path = resolve(m_config.successParticles);
    if (path.empty()) return;
    const engine::Rect box = ball->boundingBox();
    engine::ParticleSystem* particles =
        addParticles(path, ball, engine::Point{4 * box.size.width, 4 * box.size.height});
    if (particles == nullptr) return;
    // The inverse scale cancels the ball's own: a ball at 0.5 gives the particles 2, so they keep
    // their size.
    if (ball->getScale() != 0) particles->setScale(1 / ball->getScale());
    // The score's place is taken to world space and then into the ball's space, since the
    // particles move in the ball's coordinates.
    const engine::Point destination = ball->convertToNodeSpace(worldPosition(m_score));
    particles->runAction(engine::MoveTo::create(0.3f, destination));
}

int TossBallToTargetViewController::playSound(const std::string& name, float pitch, float pan, float gain, int loop) {
    const std::string path = resolve(name);
    // Callers may pass an empty name from the configuration; the result is then -1, which stopWind
    // treats as nothing to stop.
    if (path.empty()) return -1;
    return qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path, pitch, pan, gain, loop, "-1");
}

namespace {

// The launcher holds one reference to each level's controller and releases
// it when it ends the level.
[[maybe_unused]] const bool kPlugged = MiniGameTable::instance().registerGame(MiniGameNames::kTossBall, [] {
    return ExternalLayerOwner(new TossBallToTargetViewController(), [](IExternalLayer* game) {
        static_cast<TossBallToTargetViewController*>(game)->release();
    });
});

} // namespace
