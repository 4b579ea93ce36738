/*
 * Runs one level of an eating contest: the player bites items by touch while the opponent eats on
 * a timed loop, and whoever has finished more items when the level's time is up decides the
 * report. The model supplies times, weights, pictures and sounds; the view draws and carries the
 * delayed steps, which come back here through its VC methods. The opponent goes from normal to
 * grabbing to eating to finished and round again until its steps are unscheduled. The opponent's
 * running sound is known only by its id, so pausing, ending and destroying go through
 * stopOpponentSound.
 */
#include "games/eating/EatingContestViewController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/eating/EatingContestModel.h"
#include "games/eating/EatingContestView.h"
#include "games/serving/QvBaseSprite.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "nqs/services/QvAnalytics.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/layout/NodeLoaderLibrary.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace EatingContestGame {

namespace {

constexpr const char* kTag = "QV";
// Each delayed step has its own key, so the level's end can wait on the view next to whichever
// opponent step is pending.
constexpr const char* kShowStep = "eatingShowTutorial";
constexpr const char* kLevelEndStep = "eatingLevelEnd";
constexpr const char* kGrabStep = "eatingOpponentGrab";
constexpr const char* kEatStep = "eatingOpponentEat";
constexpr const char* kFinishStep = "eatingOpponentFinish";
// The part of an opponent action spent on neither grabbing nor eating.
constexpr float kActionOverhead = 0.4f;
// Compared with a draw from 0 to 99, so the values 0 to 39 play the narration.
constexpr int kSuccessNarrationPercent = 40;

EatingContestModel* model() { return EatingContestModel::sharedModel(); }

qvSimpleAudioEngine::QVSimpleAudioEngine* audio() { return qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine(); }

int playSound(const std::string& file, int loop = 1) { return EatingContestView::playSound(file, loop); }

// A launch flag: a decimal that is not 0.
bool flag(const std::map<std::string, std::string>& parameters, const char* key) {
    // A missing key counts as off. So does text without a leading number: "true" reads as 0, while
    // "1" is on.
    const auto found = parameters.find(key);
    return found != parameters.end() && std::atoi(found->second.c_str()) != 0;
}

} // namespace

EatingContestViewController::EatingContestViewController() = default;

EatingContestViewController::~EatingContestViewController() {
    // The view holds a reference while it lives: it is gone by now.
    stopOpponentSound();
}

// Creation ---------------------------------------------------------------------------

engine::Node* EatingContestViewController::create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) {
    // This check stands before the try block, so an exception raised here would reach the caller
    // instead of becoming a null result.
    if (callback == nullptr) NQS::qv_assert(__FILE__, __LINE__, "callback");
    qvLog(QvLogLevel::Debug, kTag, "EatingContestViewController::init");
    try {
        const auto level = config.parameters.find("initLevel");
        if (level == config.parameters.end()) {
            qvLog(QvLogLevel::Error, kTag, "EatingContest: no initLevel; nothing started");
            return nullptr;
        }
        // The parameter counts levels from 1 and the model from 0, so "3" becomes index 2. Text
        // that is not a number reads as 0, which hands index -1 to unplayable.
        const int levelNumber = std::atoi(level->second.c_str());
        model()->init(config.configuration);
        srand48(static_cast<long>(qvzorb::TimeSource::now()));
        // An empty answer means the level can be played; otherwise the text is the reason and goes
        // into the log. This is settled before the layout is read, so a refusal leaves no view
        // behind.
        const std::string unplayable = model()->unplayable(levelNumber - 1);
        if (!unplayable.empty()) {
            qvLog(QvLogLevel::Error, kTag, "EatingContest: level %d cannot be played: %s; nothing started", levelNumber,
                  unplayable.c_str());
            return nullptr;
        }

        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
        // Both custom classes must be known to the library before the layout is read, because the
        // reader builds its nodes through these loaders.
        EatingContestView::registerCcbNodeLoader(library);
        ServingGame::QvBaseSprite::registerCcbNodeLoader(library);
        CcbSimpleReader reader(library);
        engine::Node* root = reader.readNodeWithOwner(kLayoutFile, this);
        auto* view = dynamic_cast<EatingContestView*>(root);
        if (view == nullptr) {
            qvLog(QvLogLevel::Error, kTag, "EatingContest: %s has no EatingContestView; nothing shown", kLayoutFile);
            return nullptr;
        }
        view->setViewController(this);
        setView(view);
        // Outlets are checked before prepareToStartLevel makes the view use them. A failure lands
        // in the catch block below, by which time the view is already attached and has to be
        // detached again.
        view->requireOutlets();
        m_callback = callback;

        const bool tutorial = flag(config.parameters, "showTutorial") && levelNumber == 1;
        // An absent showWelcome means yes; a present one needs a non-zero value and level 1. The
        // result matters only with the tutorial on: level 1 with showTutorial 1 and showWelcome 0
        // gives kTutorialHelpOnly, and level 2 gives kNoTutorial whatever the flags say.
        const bool welcome =
            config.parameters.count("showWelcome") == 0 || (flag(config.parameters, "showWelcome") && levelNumber == 1);
        // Outside the popup case this tells the callback that the game has started before create
        // has returned the view, so the callback must not count on having the view by then.
        prepareToStartLevel(levelNumber - 1,
                            tutorial ? (welcome ? kTutorialWithPopup : kTutorialHelpOnly) : kNoTutorial);
        return view;
    } catch (const std::logic_error& error) {
        // A broken invariant of the layout: the level is refused rather
        // than the program ended.
        qvLog(QvLogLevel::Error, kTag, "EatingContest: refused: %s", error.what());
        // The view is still null when the failure came before setView. Otherwise steps that were
        // already scheduled are removed, and clearing the view's controller gives back the
        // reference it took.
        if (m_view != nullptr) {
            m_view->unscheduleAllSelectors();
            m_view->setViewController(nullptr);
        }
        m_view = nullptr;
        m_callback = nullptr;
        return nullptr;
    }
}

std::string EatingContestViewController::getDirectory() { return extractDirectory(kLayoutFile); }

void EatingContestViewController::prepareToStartLevel(int index, StartGameEnum start) {
    qvLog(QvLogLevel::Debug, kTag, "EatingContestViewController::level num %d", index);
    m_playerItemType = m_opponentItemType = 0;
    m_playerItems = m_opponentItems = 0;
    m_biteCount = 0;
    m_opponentSoundId = 0;
    m_levelIndex = index;
    // The level's values first: its first item is drawn by its own weights.
    model()->loadLevelData(index);
    setItemType(kPlayer);
    m_view->updateTime(model()->getTimeForLevel());
    m_view->startLevel(index, start != kTutorialHelpOnly);
    // The steps capture the view rather than this controller, so they do not depend on m_view,
    // which destroy sets to null. The view schedules them on itself.
    EatingContestView* view = m_view;
    switch (start) {
    case kTutorialWithPopup:
        view->scheduleOnce(
            kShowStep, [view](float) { view->showTutorial(); }, kShowDelay);
        break;
    case kTutorialHelpOnly:
        view->scheduleOnce(
            kShowStep, [view](float) { view->showHelp(); }, kShowDelay);
        notifyGameStart();
        break;
    case kNoTutorial:
        view->startPlaying();
        notifyGameStart();
        break;
    }
}

// The plug-in contract -------------------------------------------------------------

void EatingContestViewController::destroy() {
    // Repeated calls do nothing. The flag also turns away later calls to the level's entry points,
    // such as a touch or an opponent step that still arrives.
    if (m_destroyed) return;
    m_destroyed = true;
    // Must run before m_view is cleared, because unscheduleSteps does nothing without a view and
    // the pending steps would stay on it.
    unscheduleSteps();
    stopOpponentSound();
    m_view = nullptr;
}

void EatingContestViewController::pause() {
    if (m_paused || m_destroyed || m_view == nullptr) return;
    m_paused = true;
    // Pausing the view's actions holds the scheduled steps, but the sound plays in the audio
    // engine and has to be stopped separately.
    stopOpponentSound();
    m_view->setPaused(true);
    pauseActions(m_view);
}

void EatingContestViewController::resume() {
    if (!m_paused) return;
    // The flag is cleared even when the view has gone. The bite sound that pause stopped is not
    // started again here; the opponent's next eating step starts its own.
    m_paused = false;
    if (m_destroyed || m_view == nullptr) return;
    m_view->setPaused(false);
    resumeActions(m_view);
}

// Called by the view -----------------------------------------------------------------

void EatingContestViewController::notifyGameStart() {
    if (m_callback != nullptr && !m_destroyed) m_callback->notifyGameStart();
}

void EatingContestViewController::startLevel() {
    // Play starts once per controller: m_playStarted is not reset by prepareToStartLevel, so a
    // second call cannot schedule another level end or a second opponent loop.
    if (m_playStarted || m_destroyed || m_view == nullptr) return;
    m_playStarted = true;
    playRandomSound("miniGames/eating/sounds/eating_narration_start_", "playRandomStartSound");
    EatingContestView* view = m_view;
    // The level ends by this step and not by the displayed timer reaching zero. Both are started
    // in this call from the same level, so keep them together.
    view->scheduleOnce(
        kLevelEndStep, [view](float) { view->levelFinishedVC(); }, static_cast<float>(model()->getTimeForLevel()));
    view->startTheTimer();
    setOpponentToNormalMode();
}

void EatingContestViewController::playRandomSound(const std::string& stem, const char* trace) {
    // Gives 0, 1 or 2, so each stem needs three files, ending in 0.mp3, 1.mp3 and 2.mp3.
    const long soundIndex = lrand48() % 3;
    const std::string file = stem + std::to_string(soundIndex) + ".mp3";
    qvLog(QvLogLevel::Debug, kTag, "EatingContestViewController:: %s, soundIndex:%ld, soundFile::%s", trace, soundIndex,
          file.c_str());
    playSound(file);
}

void EatingContestViewController::handleItemOnPlateTouched() {
    if (m_destroyed || m_paused || m_view == nullptr) return;
    // With three bites needed, the first two touches show pictures 1 and 2 and the third finishes
    // the item. An item needing one bite or fewer is finished by the first touch.
    ++m_biteCount;
    playSound(model()->getPlayerBiteSound());
    if (m_biteCount < model()->getItemTypeNeededTapping(m_playerItemType)) {
        m_view->updateItemImage(kPlayer, getNextItemImage(kPlayer, m_biteCount));
        return;
    }
    m_biteCount = 0;
    // Read before startPlaying below can change it. In a state other than the two handled here,
    // the item is still replaced but counts for nothing.
    const int state = m_view->getGameState();
    if (state == kPlaying) {
        ++m_playerItems;
        m_view->updateProgressBar(kPlayer);
        m_view->finishedItem();
        if (lrand48() % 100 < kSuccessNarrationPercent)
            playRandomSound("miniGames/eating/sounds/eating_narration_success_", "playRandomSuccessSound");
    } else if (state == kTutorialTap) {
        // The tutorial's item does not count: play begins when it is eaten.
        m_view->startPlaying();
    }
    // The old item goes before a new type is drawn, since getNextItemImage looks pictures up by
    // m_playerItemType.
    m_view->destroyItem();
    setItemType(kPlayer);
}

std::string EatingContestViewController::getNextItemImage(PlayerType who, int index) const {
    return model()->getItemSpecificImage(who == kPlayer ? m_playerItemType : m_opponentItemType, index);
}

void EatingContestViewController::viewExit() { unscheduleSteps(); }

// The opponent cycle --------------------------------------------------------------------

void EatingContestViewController::setOpponentToNormalMode() {
    if (m_destroyed || m_view == nullptr) return;
    // Under 0.4 s an action has no time to grab and eat: its steps are 0,
    // never negative delays.
    m_opponentStep = std::max(0.0f, model()->getTimeForOpponentActionOnItem(m_opponentItems) - kActionOverhead);
    // The step is split into a wait and the eating, and the grab time comes on top. For an action
    // time of 2.4 s the step is 2.0 s: 0.4 s of waiting, then kGrabTime, then 1.6 s of eating.
    m_grabDelay = 0.2f * m_opponentStep;
    m_eatingTime = 0.8f * m_opponentStep;
    m_grabTime = kGrabTime;
    m_view->setOpponentToNormalMode();
    EatingContestView* view = m_view;
    view->scheduleOnce(
        kGrabStep, [view](float) { view->setOpponentToGrabbingModeVC(); }, m_grabDelay);
}

void EatingContestViewController::setOpponentToGrabbingMode() {
    if (m_destroyed || m_view == nullptr) return;
    // The type is drawn before the item is created, so that its picture and later its number of
    // bites belong to the same type.
    setItemType(kOpponent);
    m_view->createNewItem(kOpponent);
    m_view->setOpponentToGrabbingMode(m_grabTime);
    EatingContestView* view = m_view;
    view->scheduleOnce(
        kEatStep, [view](float) { view->setOpponentToEatingModeVC(); }, m_grabTime);
}

void EatingContestViewController::setOpponentToEatingMode() {
    if (m_destroyed || m_view == nullptr) return;
    // At least one bite, so the division below cannot be by zero. Eating for 1.6 s in four bites
    // gives 0.4 s a bite.
    const int bites = std::max(1, model()->getItemTypeNeededTapping(m_opponentItemType));
    m_view->setOpponentToEatingMode(m_eatingTime / static_cast<float>(bites), m_opponentItemType);
    // Stopped before the id is overwritten below, after which the earlier sound could no longer be
    // reached.
    stopOpponentSound();
    if (!m_paused) {
        const std::string file = model()->getOpponentBiteSound();
        const std::string path = NQS::CMService::lookForFile(file);
        const float duration = path.empty() ? 0 : audio()->getFileDuration(path);
        // A sound of unknown length plays once rather than dividing by zero.
        const int loops = duration > 0 ? static_cast<int>(m_eatingTime / duration) + 1 : 1;
        // The loops are rounded up past the eating time: 1.6 s with a 0.5 s sound gives 3 + 1 = 4
        // loops, or 2.0 s. The finishing step cuts off the rest.
        m_opponentSoundId = playSound(file, loops);
    }
    EatingContestView* view = m_view;
    view->scheduleOnce(
        kFinishStep, [view](float) { view->setOpponentToFinishedEatingModeVC(); }, m_eatingTime);
}

void EatingContestViewController::setOpponentToFinishedEatingMode() {
    if (m_destroyed || m_view == nullptr) return;
    stopOpponentSound();
    // Counted before the next cycle starts, because setOpponentToNormalMode asks the model for the
    // action time by this number: the first item uses 0, the second 1.
    ++m_opponentItems;
    m_view->updateProgressBar(kOpponent);
    m_view->destroyItemOpponent();
    setOpponentToNormalMode();
}

void EatingContestViewController::levelFinished() {
    if (m_reported || m_destroyed || m_view == nullptr) return;
    qvLog(QvLogLevel::Debug, kTag, "Level has ended!!!!");
    qvLog(QvLogLevel::Debug, kTag, "Level has ended!!!!");
    // Ends the opponent's loop. It comes before the view's own levelFinished, so that steps
    // scheduled there would not be removed with the others.
    unscheduleSteps();
    stopOpponentSound();
    m_view->levelFinished();

    // A draw is lost: 7 items against 7 reports a failure with score 0.
    const bool won = m_playerItems > m_opponentItems;
    ExternalLayerResults report;
    if (won) {
        playSound(model()->getWinLevelSound());
        // The index counts from 0, so with ten levels the last is index 9, and 9 + 1 equals 10.
        const bool last = m_levelIndex + 1 == model()->getNumOfLevels();
        report = {{"success", last ? "lastLevel" : "notLastLevel"},
                  {"score", scoreText(m_view->getPlayerPercentage())}};
    } else {
        playSound(model()->getLoseLevelSound());
        report = {{"failure", ""}, {"score", "0"}};
    }
    // Set before notify, so a second level end arriving during that call returns at the top and
    // cannot report twice.
    m_reported = true;
    // The launcher's reader may end this level inside notify: everything
    // else comes first.
    const std::string levelNumber = std::to_string(m_levelIndex + 1);
    NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, won ? "EatingContestWin" : "EatingContestLose", "Level",
                                                     levelNumber.c_str());
    m_callback->notify(report, nullptr);
}

std::string EatingContestViewController::scoreText(float percentage) {
    char text[32];
    // Up to six significant digits without trailing zeros: 50 gives "50", 62.5 gives "62.5" and a
    // third of 100 gives "33.3333".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(percentage));
    return text;
}

// Helpers -------------------------------------------------------------------------------

void EatingContestViewController::setItemType(PlayerType who) {
    // A weighted draw: r is moved down by each weight until it falls inside one. With weights 50,
    // 30 and 20 and r = 60, the first is passed, r becomes 10, and 10 < 30 picks type 1. Type 0
    // stands when no weight takes r, as with an empty list.
    const std::vector<int> weights = model()->getItemsTypesProbability();
    int sum = 0;
    for (int weight : weights) sum += std::max(0, weight);
    int r = EatingContestModel::getRandomIntInRange(0, sum);
    int type = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) {
            type = static_cast<int>(i);
            break;
        }
        r -= weights[i];
    }
    (who == kPlayer ? m_playerItemType : m_opponentItemType) = type;
}

void EatingContestViewController::stopOpponentSound() {
    // An id of 0 means that no sound is held. Resetting it after the stop makes repeated calls
    // harmless, which the many callers rely on.
    if (m_opponentSoundId == 0) return;
    audio()->stopEffect(m_opponentSoundId);
    m_opponentSoundId = 0;
}

void EatingContestViewController::unscheduleSteps() {
    // Removes everything scheduled on the view, including steps the view set up for itself, not
    // just the keys named at the top.
    if (m_view != nullptr) m_view->unscheduleAllSelectors();
}

namespace {

// The launcher holds one reference to each level's controller and releases
// it when it ends the level; the view holds another while it lives.
[[maybe_unused]] const bool kPlugged = MiniGameTable::instance().registerGame(
    MiniGameNames::kEatingContest,
    [] {
        // The owner's deleter releases its reference instead of deleting, because the view may
        // still hold its own and a direct delete would leave it with a dangling controller.
        return ExternalLayerOwner(new EatingContestViewController(), [](IExternalLayer* game) {
            static_cast<EatingContestViewController*>(game)->release();
        });
    },
    [] { EatingContestModel::sharedModel()->setConfiguration(nullptr); });

} // namespace

} // namespace EatingContestGame
