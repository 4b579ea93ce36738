/*
 * Holds the rules of one level and leaves drawing and motion to the view. The view drives it:
 * touches enter through touchBegan, time through gameTick and secondTick, and finished animations
 * come back as tapMissed, tapFinishAnimationDone and bombAnimationDone. A record in m_objects and
 * a child of the view share one tag, which is how the two sides speak of the same object. The
 * outcomes meet in endLevel, which freezes play and arms a countdown that gameTick runs down
 * before it reports to the launcher. create must come first, since it reads the configuration and
 * links the view.
 */
#include "games/conveyor/ConvertBeltsTapGameController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "core/time/TimeSource.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/conveyor/ConvertBeltsTapGameView.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "screens/minigames/MiniGameTable.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* kSoundMissing = "Sound File Not Found";
constexpr const char* kWeightsTitle = "the sum of 'tap1', 'tap2', 'tap3', 'tap4', 'tap5' and 'bomb' must be 100";
constexpr const char* kWeightsText = "Count to 100 !!!";
// Added to g_elapsed on a waiting game tick, so it has to match the period at which the view calls
// gameTick.
constexpr float kTick = 0.1f;

// Sounds preloaded at create; all but the last are unloaded at destroy.
const char* const kPreloaded[] = {"bombThreadSound", "popupSound",  "beltSound",   "progressSound", "tap1Sound",
                                  "tap2Sound",       "tap3Sound",   "tap4Sound",   "tap5Sound",     "bombSound",
                                  "tapMissedSound",  "noTimeSound", "successSound"};

// The spawn timer, shared by every level of the process.
float g_elapsed = 0;
// Starts at zero, so the first playing tick spawns at once; after that it holds the wait drawn by
// the latest spawn, even across levels.
float g_interval = 0;

// The content manager's path for a name from the configuration; empty for
// an empty, absolute or climbing name, which the game's data must not use.
std::string resolve(const std::string& name) {
    // The test is on text alone: "a/../b.png" is refused, and so is "a..b.png", because two dots
    // in a row anywhere are enough.
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return {};
    return NQS::CMService::lookForFile(name);
}

qvSimpleAudioEngine::QVSimpleAudioEngine* audio() { return qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine(); }

// A non-zero decimal is true; an absent key leaves the default.
bool flag(const std::map<std::string, std::string>& parameters, const char* key, bool otherwise) {
    // atoi reads text without leading digits as 0, so "1" and "-1" are true while "0", "true" and
    // an empty value are false.
    const auto found = parameters.find(key);
    return found == parameters.end() ? otherwise : std::atoi(found->second.c_str()) != 0;
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::games, "ConvertBeltsTapGameController",
                                        [] { ConvertBeltsTapGameController::resetForTests(); });

} // namespace

// A level-1 create overwrites this value; higher levels go on with what the level before left.
int ConvertBeltsTapGameController::mNumberOfLives = 5;

void ConvertBeltsTapGameController::resetForTests() {
    mNumberOfLives = 5;
    g_elapsed = 0;
    g_interval = 0;
}

ConvertBeltsTapGameController::ConvertBeltsTapGameController() {
    // Seeds the process-wide lrand48 generator, from which the view also draws its positions,
    // speeds and swings.
    srand48(static_cast<long>(qvzorb::TimeSource::now()));
}

// The launcher may have called destroy() already; the m_destroyed flag turns this second call into
// a no-op.
ConvertBeltsTapGameController::~ConvertBeltsTapGameController() { destroy(); }

// The plug-in contract -----------------------------------------------------------------

engine::Node* ConvertBeltsTapGameController::create(const ExternalLayerConfig& config,
                                                    IExternalLayerCallback* callback) {
    // A std::logic_error thrown anywhere in this block refuses the level while there is still no
    // view to take back.
    try {
        if (callback == nullptr) NQS::qv_assert(__FILE__, __LINE__, "callBack");
        m_callback = callback;
        const auto level = config.parameters.find("level");
        // Text that is no number gives level 0; without the key the level stays 1.
        if (level != config.parameters.end()) m_level = std::atoi(level->second.c_str());
        m_showTutorial = flag(config.parameters, "showTutorial", true);
        m_showWelcome = flag(config.parameters, "showWelcome", true);
        if (!m_configuration.init(config.configuration, m_level)) {
            qvLog(QvLogLevel::Error, "QV",
                  "ConvertBeltsTapGame: no level %d in \"tapGameConfigTable\" or no \"tapObjects\"; nothing started",
                  m_level);
            return nullptr;
        }
        // Asked after init, as it judges the settings init has read. An empty text means the level
        // can be played.
        const std::string unplayable = m_configuration.unplayable();
        if (!unplayable.empty()) {
            qvLog(QvLogLevel::Error, "QV", "ConvertBeltsTapGame: %s; nothing started", unplayable.c_str());
            return nullptr;
        }
    } catch (const std::logic_error& error) {
        qvLog(QvLogLevel::Error, "QV", "ConvertBeltsTapGame: refused: %s", error.what());
        return nullptr;
    }
    // Made after the checks, so a refused level leaves m_viewId at 0, which destroy() reads as
    // nothing to unload.
    ConvertBeltsTapGameView* view = ConvertBeltsTapGameView::create();
    if (view == nullptr) return nullptr;
    m_view = view;
    // The id is kept beside the pointer because the scene may delete the view first; the id can be
    // tested without touching the dead object.
    m_viewId = view->objectId();
    // Must happen before the view enters the scene, since onEnter builds nothing without a
    // controller. The view borrows the address of m_configuration, so the link may not outlive
    // this object.
    view->setController(this, &m_configuration);
    // A lives game runs on the same countdown with a start value too large to be reached in
    // ordinary play, so secondTick needs no special case.
    m_clock = m_configuration.isLivesGame() ? kLivesGameClock : m_configuration.timer;
    m_progress = 0;
    for (const char* key : kPreloaded) {
        ResourcesConfig sound;
        m_configuration.getResourceConfig(key, sound);
        const std::string path = resolve(sound.resource);
        // A missing sound raises an alert and the loop goes on; it does not stop the level from
        // starting.
        if (path.empty()) {
            qv_alert_user(key, kSoundMissing);
        } else {
            audio()->preloadEffect(path);
        }
    }
    // Done before the view is handed back, because the view draws one icon per life when it enters
    // the scene. A run that reaches level 2 with 3 lives starts it with 3.
    if (m_level == 1) mNumberOfLives = m_configuration.numberOfLives;
    return view;
}

bool ConvertBeltsTapGameController::viewAlive() const { return m_viewId != 0 && engine::Object::isAlive(m_viewId); }

// Callers ask here each time instead of using m_view, as the view can go between two calls.
ConvertBeltsTapGameView* ConvertBeltsTapGameController::getView() const { return viewAlive() ? m_view : nullptr; }

void ConvertBeltsTapGameController::destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (m_viewId == 0) return; // refused at create: nothing was loaded
    for (const char* key : kPreloaded) {
        if (std::string(key) == "successSound") continue; // it may still be playing the win
        ResourcesConfig sound;
        m_configuration.getResourceConfig(key, sound);
        // The paths are worked out again from the configuration, so nothing has to be remembered
        // from create.
        const std::string path = resolve(sound.resource);
        if (!path.empty()) audio()->unloadEffect(path);
    }
    // The ticks stop before the links are cut. Clearing both pointers matters because the view may
    // live on after this controller and its configuration are freed.
    if (ConvertBeltsTapGameView* view = getView()) {
        view->stop(true);
        view->setController(nullptr, nullptr);
    }
    m_view = nullptr;
}

void ConvertBeltsTapGameController::pause() {
    if (m_paused || m_destroyed) return;
    // Also read by touchBegan, so input stops together with the motion.
    m_paused = true;
    pauseActions(getView());
}

void ConvertBeltsTapGameController::resume() {
    if (!m_paused) return;
    m_paused = false;
    if (!m_destroyed) resumeActions(getView());
}

// The intro ---------------------------------------------------------------------------

void ConvertBeltsTapGameController::updateState() {
    ConvertBeltsTapGameView* view = getView();
    if (view == nullptr) return;
    // The ifs follow one another without else, so one call can pass several states. On level 2 the
    // first call runs from created to playing; on level 1 with both popups it stops at the
    // welcome, then at the tutorial, and a third call starts play.
    if (m_state == created) {
        m_state = welcomeShown;
        if (m_level == 1 && m_showWelcome) {
            view->showWelcome(1.0f);
            return;
        }
    }
    if (m_state == welcomeShown) {
        // The state moves on before the launcher is told, so the game start is announced once,
        // whether or not a welcome was shown.
        m_state = tutorialShown;
        m_callback->notifyGameStart();
        // Without a one-tap object there is nothing to show.
        if (m_level == 1 && m_showTutorial && !getTutorialImages().images.empty()) {
            view->showTutorial();
            return;
        }
    }
    if (m_state == tutorialShown) m_state = introOver;
    if (m_state == introOver) {
        // Clears whatever popup is left before the state turns to playing, which is what lets
        // gameTick spawn and secondTick count down.
        view->removePopup();
        m_state = playing;
    }
}

TapImagesStruct ConvertBeltsTapGameController::getTutorialImages() const {
    std::vector<const TapImagesStruct*> oneTap;
    for (const TapImagesStruct& object : m_configuration.tapObjects) {
        // An object has one more image than it needs taps: the untouched picture and one for each
        // tap. Two images therefore mean one tap.
        if (object.images.size() == 2) oneTap.push_back(&object);
    }
    if (oneTap.empty()) return {};
    // Each call draws afresh, so the object shown by the view may differ from the one updateState
    // looked at; updateState needs to know just whether there is one.
    return *oneTap[static_cast<std::size_t>(lrand48()) % oneTap.size()];
}

void ConvertBeltsTapGameController::popUpAnimationStarted() { playSound("popupSound"); }

// The view calls this in the middle of the explosion, when the picture changes, so the bang falls
// on the splash and not on the touch.
void ConvertBeltsTapGameController::bombOnFire() { playSound("bombSound"); }

// Touches -----------------------------------------------------------------------------

bool ConvertBeltsTapGameController::isLiveTapObject(int tag) const {
    // Bombs have records in m_objects too; the range keeps their tags, 5700 and 5701, out. Within
    // the range the record decides.
    return tag >= kFirstTapTag && tag <= kLastLiveTapTag && m_objects.count(tag) != 0;
}

bool ConvertBeltsTapGameController::touchBegan(int tag) {
    ConvertBeltsTapGameView* view = getView();
    // The result tells the view whether the touch is used up: on false it goes on to the next
    // child under the finger.
    if (view == nullptr || m_paused || m_state == finished) return false;
    // A blocking cover answers true and does nothing, which shields the objects beneath it. A
    // cover that does not block ends in the default branch, and the touch passes through.
    if ((tag == kTopCoverTag && m_configuration.isBlockTouchOnTopCover()) ||
        (tag == kBottomCoverTag && m_configuration.isBlockTouchOnBottomCover()))
        return true;
    if (isLiveTapObject(tag)) return tapObject(tag);
    switch (tag) {
    case kWelcomeButtonTag:
        // The close and the OK button share this tag. updateState takes the popup away, and both
        // buttons with it.
        updateState();
        playSound("buttonClicked");
        return true;
    case kTutorialTag:
        // Later touches are swallowed, as they would start the closing animation again; its end
        // calls updateState and so begins play.
        if (m_tutorialTouched) return true;
        m_tutorialTouched = true;
        view->runTutorialFinishedAnimation(kTutorialTag);
        view->showTapParticle();
        // 5 is the index tapObject reaches on an object's last tap, so the tutorial object sounds
        // like a finished one.
        playTapSound(5);
        return true;
    case kDebugSuccessTag:
    case kDebugTimeOutTag:
    case kDebugBombTag:
        // All three go before the level ends, so a second debug button cannot be pressed. The view
        // adds them along with the debug label, once, so they do not come back.
        view->removeNode(kDebugSuccessTag);
        view->removeNode(kDebugTimeOutTag);
        view->removeNode(kDebugBombTag);
        if (tag == kDebugSuccessTag) endLevel("success", "");
        if (tag == kDebugTimeOutTag) endLevel("failed", "time");
        if (tag == kDebugBombTag) endLevel("failed", "bomb");
        return true;
    case kBombTag:
    case kSecondBombTag:
        // The touch counts as used even if another bomb is already exploding and this one is
        // ignored.
        touchBomb(tag);
        return true;
    default:
        return false;
    }
}

bool ConvertBeltsTapGameController::tapObject(int tag) {
    // The subscript would insert a record for an unknown tag; touchBegan has checked that this one
    // exists.
    TapObjectInfo& object = m_objects[tag];
    // A finished object waits for its removal; false lets the touch reach another object under it.
    if (object.finished) return false;
    ++object.taps;
    // Index of the last image, which is also the number of taps needed.
    const int last = static_cast<int>(object.images.images.size()) - 1;
    // Counts up so that the final tap gives 5: with three images, last is 2 and the two taps give
    // 4 and 5; with six images they give 1 to 5.
    playTapSound(object.taps - last + 5);
    ConvertBeltsTapGameView* view = getView();
    // Image 0 was shown at the start, so tap n shows image n. The test keeps the index inside the
    // list.
    if (object.taps <= last) view->replaceTexture(object.images.images[static_cast<std::size_t>(object.taps)], tag);
    view->showTapParticle();
    if (object.taps >= last) {
        view->runTapFinishedAnimation(tag);
        view->setNodeZOrder(tag, 4);
        // The record stays until tapFinishAnimationDone; the flag keeps further taps and a miss
        // from counting in between.
        object.finished = true;
        // Counted at the last tap, before the bar moves, so secondTick can declare the win while
        // the animation still runs.
        ++m_progress;
        // Remembered so that endLevel spares this object and its finishing animation can complete.
        m_lastFinishedTag = tag;
    }
    return true;
}

void ConvertBeltsTapGameController::touchBomb(int tag) {
    // One explosion at a time; bombAnimationDone opens the lock again.
    if (m_bombLock) return;
    m_bombLock = true;
    // Set before the animation starts, because the view calls bombAnimationDone at once when the
    // bomb has no picture.
    m_explodingBomb = tag;
    ConvertBeltsTapGameView* view = getView();
    view->runBombAnimation(tag);
    // With 5 lives 2 remain, with 4 one remains. From 3 downwards the loop below takes all of
    // them.
    if (mNumberOfLives >= 4) {
        for (int i = 0; i < 3; ++i) loseLife();
        return;
    }
    while (mNumberOfLives > 0) loseLife();
    // Stops touches, spawning and the clock during the explosion. m_ended stays false, so the
    // endLevel call in bombAnimationDone still takes effect.
    m_state = finished;
    // The belts are cleared at once, records too, so the end has nothing
    // left to fade but the bombs.
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        if (it->first >= kFirstTapTag && it->first < kFirstTapTag + kTapTags) {
            view->removeNode(it->first);
            it = m_objects.erase(it);
        } else {
            ++it;
        }
    }
    // A second sweep by tag catches nodes that have no record; a tag without a node is passed
    // over.
    for (int t = kFirstTapTag; t < kFirstTapTag + kTapTags; ++t) view->removeNode(t);
    // The touched bomb stays because its explosion is still running; the other one would otherwise
    // ride on across the cleared belts.
    const int other = tag == kBombTag ? kSecondBombTag : kBombTag;
    view->removeNode(other);
    m_objects.erase(other);
}

void ConvertBeltsTapGameController::loseLife() {
    if (mNumberOfLives > 0) --mNumberOfLives;
    if (ConvertBeltsTapGameView* view = getView()) view->removeOneLive();
}

// Object ends -------------------------------------------------------------------------

void ConvertBeltsTapGameController::tapMissed(int tag) {
    ConvertBeltsTapGameView* view = getView();
    if (view == nullptr) return;
    // A bomb that rides off fails the first test and costs nothing. Finished objects and misses
    // after the level's end cost nothing either.
    if (isLiveTapObject(tag) && !m_objects[tag].finished && !m_ended) {
        loseLife();
        if (mNumberOfLives <= 0) {
            endLevel("failed", "noLives"); // the object stays for the end's fade-out
            return;
        }
    }
    view->removeNode(tag);
    // Frees the tag, so spawnTapObject may use it again.
    m_objects.erase(tag);
    playSound("tapMissedSound");
}

void ConvertBeltsTapGameController::tapFinishAnimationDone(int tag) {
    ConvertBeltsTapGameView* view = getView();
    // The record may have gone during the delay, cleared by a bomb or by the level's end; then
    // there is nothing to count.
    if (view == nullptr || m_objects.count(tag) == 0) return;
    view->increaseProgressBar(m_configuration.numberOfItems);
    playSound("progressSound", 0.5f);
    view->removeNode(tag);
    m_objects.erase(tag);
    if (tag == m_lastFinishedTag) m_lastFinishedTag = -1; // its tag may come again
}

void ConvertBeltsTapGameController::bombAnimationDone() {
    m_bombLock = false;
    // The view has removed the node by now, so dropping the record frees the bomb's tag.
    m_objects.erase(m_explodingBomb);
    m_explodingBomb = -1;
    // With lives left the game simply goes on; after a fatal bomb this is where the level really
    // ends.
    if (mNumberOfLives <= 0) endLevel("fail", "bomb");
}

// Ticks -------------------------------------------------------------------------------

void ConvertBeltsTapGameController::gameTick() {
    if (getView() == nullptr || m_reported) return;
    if (m_reportCountdown >= 0) {
        // Armed with 4, the countdown passes 3, 2 and 1 on three ticks and reports on the fourth.
        // A negative value means no end is pending.
        if (--m_reportCountdown > 0) return;
        m_reportCountdown = -1;
        m_reported = true;
        // The ticks are cancelled before the launcher is called, since this controller may not be
        // usable afterwards.
        getView()->stop(true);
        // The launcher's reader may start the next level inside this call:
        // nothing of this controller is touched after it.
        m_callback->notify({{m_result, m_reason}}, this);
        return;
    }
    if (m_state == playing) spawn();
}

void ConvertBeltsTapGameController::secondTick() {
    ConvertBeltsTapGameView* view = getView();
    if (view == nullptr) return;
    // Starts at 1, so the first second tick tries the music, once, and on level 1 only. It stands
    // above the state test so that music can begin behind the welcome popup.
    if (m_musicCountdown > 0 && --m_musicCountdown == 0 && m_level == 1) {
        ResourcesConfig music;
        m_configuration.getResourceConfig("backgroundSound", music);
        const std::string path = resolve(music.resource);
        if (!path.empty()) {
            audio()->playBackgroundMusic(path, true, 0);
            m_musicStarted = true;
        } else {
            NQS::ConfigurationService* service = NQS::ConfigurationService::instance();
            // A missing track is shown as an alert only under one of the debug settings; otherwise
            // it stays silent.
            if (service->get("debugPlayer") == "yes" || service->get("inAppPurchaseDebug") == "yes")
                qv_alert_user("backgroundSound", kSoundMissing);
        }
    }
    if (m_state != playing) return;
    // Tested before the clock, so reaching the goal in the last second wins.
    if (m_progress >= m_configuration.numberOfItems) {
        endLevel("success", std::to_string(m_configuration.numberOfLevels));
    } else if (m_clock > 0) {
        // The label shows the value before it is lowered. With a timer of 30, thirty ticks show 30
        // down to 1, and the next one shows 0 and ends the level.
        view->increaseClock(m_configuration.timer);
        view->setCountDownClock(m_clock);
        --m_clock;
        // The id is kept so that endLevel can cut the warning short.
        if (m_clock == 5) m_warningSoundId = playSound("noTimeSound");
        updateDebug();
    } else {
        view->setCountDownClock(0);
        endLevel("fail", "time");
    }
}

// Spawning ----------------------------------------------------------------------------

void ConvertBeltsTapGameController::spawn() {
    // With an interval of 0.35, four ticks bring the elapsed time to 0.4 and the fifth spawns.
    if (g_elapsed < g_interval) {
        g_elapsed += kTick;
        return;
    }
    g_elapsed = 0;
    const float rate = m_configuration.emissionRate;
    // The deviation is a whole percentage from 0 to emissionRateDiff - 1, so that setting must not
    // be 0. A rate of 2 with a difference of 50 gives waits from 1.02 to 2.98.
    const float deviation = rate * static_cast<float>(lrand48() % m_configuration.emissionRateDiff) / 100;
    g_interval = lrand48() % 2 == 0 ? rate + deviation : rate - deviation;
    const int kind = drawKind();
    if (kind == 0) {
        spawnBomb();
    } else {
        spawnTapObject(kind);
    }
}

int ConvertBeltsTapGameController::drawKind() {
    const ConvertBeltsTapGameConfiguration& c = m_configuration;
    const int weights[] = {c.tap1, c.tap2, c.tap3, c.tap4, c.tap5};
    // Added up as long, so large settings do not overflow int.
    const long sum = static_cast<long>(c.tap1) + c.tap2 + c.tap3 + c.tap4 + c.tap5 + c.bomb;
    if (sum != 100) qv_alert_user(kWeightsTitle, kWeightsText);
    // Guards the modulo below against a zero or negative divisor and falls back to a one-tap
    // object.
    if (sum <= 0) return 1;
    const long r = lrand48() % sum;
    long reach = 0;
    // Each weight owns a stretch of the range. With 20, 20, 20, 20, 10 and a bomb weight of 10, r
    // = 45 lies below 60 and gives kind 3, while r = 95 lies past 90 and gives a bomb. A sum other
    // than 100 still draws in proportion.
    for (int k = 1; k <= 5; ++k) {
        reach += weights[k - 1];
        if (r < reach) return k;
    }
    return 0;
}

void ConvertBeltsTapGameController::spawnTapObject(int kind) {
    // The kind's objects, or those of the nearest kind that has some (the
    // lower one first).
    std::vector<const TapImagesStruct*> candidates;
    for (int distance = 0; candidates.empty() && distance < 5; ++distance) {
        // Kind 3 looks at 3, 2, 4, 1 and 5 in turn. At distance 0 both values are the same kind;
        // the check for found candidates keeps its objects from being listed twice.
        for (int k : {kind - distance, kind + distance}) {
            if (k < 1 || k > 5 || !candidates.empty()) continue;
            for (const TapImagesStruct& object : m_configuration.tapObjects) {
                if (static_cast<int>(object.images.size()) == k + 1) candidates.push_back(&object);
            }
        }
    }
    if (candidates.empty()) return;
    const TapImagesStruct& images = *candidates[static_cast<std::size_t>(lrand48()) % candidates.size()];
    // Tags run 5601 ... 5689, 5600, 5601 ...; a tag still on the belts is
    // passed over, and with all of them taken nothing comes.
    int tag = -1;
    for (int i = 0; i < kTapTags; ++i) {
        const int next = (m_lastTapTag - kFirstTapTag + 1) % kTapTags + kFirstTapTag;
        m_lastTapTag = next;
        // Both are checked because the view finds children by tag: a second child under the same
        // tag would be confused with the first.
        if (m_objects.count(next) == 0 && !getView()->isNodeLive(next)) {
            tag = next;
            break;
        }
    }
    if (tag < 0) return;
    TapObjectInfo info;
    info.images = images;
    m_objects[tag] = info;
    getView()->createTapImage(images, tag);
}

void ConvertBeltsTapGameController::spawnBomb() {
    ConvertBeltsTapGameView* view = getView();
    const bool first = view->isNodeLive(kBombTag);
    // Without this limit a third bomb would have to share a tag with one already riding.
    if (first && view->isNodeLive(kSecondBombTag)) return; // both bomb tags are riding
    const int tag = first ? kSecondBombTag : kBombTag;
    // An empty record, without images or taps; it lets endLevel find the bomb and fade it.
    m_objects[tag] = TapObjectInfo{};
    playSound("bombThreadSound");
    view->createBomb(tag);
}

// The end -----------------------------------------------------------------------------

void ConvertBeltsTapGameController::endLevel(const std::string& result, const std::string& reason) {
    // The first ending wins. A miss or a debug button that comes later cannot change the result.
    if (m_ended) return;
    m_ended = true;
    m_state = finished;
    ConvertBeltsTapGameView* view = getView();
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        // Skipped so that the delayed tapFinishAnimationDone still finds its record and moves the
        // bar.
        if (it->first == m_lastFinishedTag) {
            ++it;
            continue;
        }
        if (view != nullptr) view->fadeOutNode(it->first);
        it = m_objects.erase(it);
    }
    if (view != nullptr) {
        // Asked by node as well as by record, so a bomb without a record fades too; for one
        // already fading, the fade just starts again.
        if (view->isNodeLive(kBombTag)) view->fadeOutNode(kBombTag);
        if (view->isNodeLive(kSecondBombTag)) view->fadeOutNode(kSecondBombTag);
    }
    if (m_warningSoundId >= 0) {
        audio()->stopEffect(m_warningSoundId);
        m_warningSoundId = -1;
    }
    if (result == "success") playSound("successSound");
    updateDebug();
    if (view != nullptr) view->fillProgressBar();
    // Nothing is reported here. The delay leaves the launcher's call to gameTick, outside
    // whichever touch or animation ended the level.
    m_reportCountdown = kReportTicks;
    m_result = result;
    m_reason = reason;
    // The belts stop, but the ticks stay scheduled: gameTick still has to run the countdown down.
    if (view != nullptr) view->stop(false);
}

void ConvertBeltsTapGameController::updateDebug() {
    if (!m_configuration.showDebugInfo()) return;
    ConvertBeltsTapGameView* view = getView();
    if (view == nullptr) return;
    view->updateDebugLabel("debug !!!!\nlevel " + std::to_string(m_level) + "\ntimer " + std::to_string(m_clock) +
                           "\nprogress " + std::to_string(m_progress) + "\n");
}

// Sounds ------------------------------------------------------------------------------

int ConvertBeltsTapGameController::playSound(const std::string& key, float gain) {
    ResourcesConfig sound;
    m_configuration.getResourceConfig(key, sound);
    const std::string path = resolve(sound.resource);
    if (path.empty()) {
        qv_alert_user(key, kSoundMissing);
        // The same value m_warningSoundId uses for no sound, so a failed warning is not stopped
        // later.
        return -1;
    }
    return audio()->playEffect(path, 1, gain, "-1");
}

void ConvertBeltsTapGameController::playTapSound(int index) {
    // Unlike playSound, a tap without a sound file stays silent and raises no alert.
    const std::string path = resolve(m_configuration.getTapSoundForIndex(index));
    if (!path.empty()) audio()->playEffect(path, 1, "-1");
}

namespace {

// Only the side effect of the initialiser counts: the game is registered during static
// initialisation, and the factory makes a controller for each launch.
[[maybe_unused]] const bool kPlugged = MiniGameTable::instance().registerGame(
    MiniGameNames::kBalloons, [] { return makeExternalLayer<ConvertBeltsTapGameController>(); });

} // namespace
