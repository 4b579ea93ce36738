// The bedroom's stages: the lamp, the mobile's sleep and its heart, the
// first level-up.
#include "nqs/services/QVSimpleAudioEngine.h"
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"
#include "screens/tutorial1/TutorialStates.h"

#include <engine/LabelBMFont.h>
#include <engine/Node.h>

// ---- "energyWellcom", "bedLampOpen" ---------------------------------------------------------------------

void TutorialStateEnergyWellcom::onTick() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    MoplinMibbiTutorialViewController::turnOffOverlays(s->m_lampNode);
    // These three are hidden outright here, whereas "bedLampOpen" leaves the same nodes visible
    // and only dims them.
    for (engine::Node* node : {s->m_pacifierNode, s->m_sheetsBtn, s->m_teddyBtn}) setShown(node, false);
    advance();
}

void TutorialStateBedLampOpen::onEnter() {
    if (screen() == nullptr) return;
    for (engine::Node* node : {screen()->m_pacifierNode, screen()->m_sheetsBtn, screen()->m_teddyBtn}) dim(node);
}

void TutorialStateBedLampOpen::onTick() { advance(); }

// ---- "bedLampClose" -------------------------------------------------------------------------------------

namespace {
constexpr double kHeartHintPeriod = 2.0;
constexpr double kEnergyFullAfter = 3.0;
constexpr double kBedroomHelpAfter = 3.0;
} // namespace

// Puts every field back to its start, so entering the stage again can fill the bar and bring a
// heart once more.
void TutorialStateBedLampClose::onEnter() {
    m_energy = 0;
    m_heartTime.reset();
    m_blockerTime = 0;
    m_energyFullTime = 0;
    m_intro = false;
    m_blocker = false;
    m_barSound = false;
}

void TutorialStateBedLampClose::onHeartCollected() {
    // Dropped before moving on, so a second arrival cannot advance the tutorial twice.
    dropObservers();
    stopAnimation("bedroomHelp", "tutorialColectHeart");
    advance();
}

// Runs in two phases steered by the mobileOn flag. The first tick with the mobile on fills the
// Energy bar and starts the timers; the first tick with it off after that creates the heart, whose
// arrival calls onHeartCollected. The timers at the end run in either phase.
void TutorialStateBedLampClose::onTick() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    // Until the heart exists its hint is kept stopped. Afterwards the hint repeats, the mark
    // moving each time: a heart at tick 50 gives hints at ticks 71 and 92.
    if (m_energy != kEnergyFull || !m_heartTime) {
        stopAnimation("bedroomHelp", "tutorialColectHeart");
    } else if (isPast(m_heartTime, kHeartHintPeriod)) {
        run("tutorialColectHeart");
        m_heartTime = getTicks();
    }
    if (!m_intro) {
        m_intro = true;
        run("Page15");
        run("Text10");
    }
    if (s->flags().mobileOn) {
        // m_energy goes from 0 to 100 once per entry, so switching the mobile off and on again
        // does not refill the bar or restart the timers.
        if (m_energy == 0) {
            m_energy = kEnergyFull;
            moveBar(s->m_energyProgressParent, kFull, kBarFillSeconds);
            m_energyFullTime = getTicks() + ticksOf(kEnergyFullAfter);
            m_barSound = true;
        }
        if (!m_blocker) {
            m_blocker = true;
            run("PageOutRight");
            run("Text10Out");
            m_blockerTime = getTicks();
            run("showMobileBlocker");
        }
        // With the mobile first on at tick 10, this runs on every tick from 40 for as long as the
        // mobile stays on.
        if (getTicks() >= m_blockerTime + ticksOf(kBedroomHelpAfter)) run("tutorialBedroomHelp");
    } else {
        // Full energy is required because the mobile is also off before its first use; without
        // that test the heart would come at once. The set mark then keeps it to one heart.
        if (m_energy == kEnergyFull && !m_heartTime) {
            m_heartTime = getTicks();
            // Observing starts before the heart is created, so its arrival cannot be missed.
            observeHeartArrival([this] { onHeartCollected(); });
            s->createInfluence();
            stopAnimation("bedroomHelp", "tutorialBedroomHelp");
            s->flags().sleepStepOver = true;
            dim(s->m_lampNode);
            dim(s->m_energyProgressParent);
            undim(s->m_levelLabel);
            undim(s->m_levelProgressParent);
        }
        // Outside the one-time block, so this and the music check repeat on every tick with the
        // mobile off, even before its first use.
        s->undimmedInfluence(false);
        qvSimpleAudioEngine::QVSimpleAudioEngine* audio = qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine();
        if (!audio->isBackgroundMusicPlaying()) audio->resumeBackgroundMusic();
    }
    // 0 means not armed yet. With the mobile first on at tick 10 the time is 40, and "energyFull"
    // runs at tick 41, even if the mobile is off by then.
    if (m_energyFullTime != 0 && m_energyFullTime < getTicks()) {
        run("energyFull");
        m_energyFullTime = kNever;
    }
    // Uses the blocker's mark, set in the same tick as the bar's start: from tick 10 the sound
    // comes at tick 17.
    if (m_barSound && isPast(m_blockerTime, kBarSoundDelay)) {
        run("needBarSound");
        m_barSound = false;
    }
}

// ---- "levelUp" ------------------------------------------------------------------------------------------

namespace {
constexpr float kXpBarFillSeconds = 0.2f;
constexpr double kClapsAfter = 1.0;
constexpr double kDialogsAfter = 2.0;
constexpr double kDialogsClosedAfter = 6.0;
constexpr const char* kLevelUpLayout = "ccb/CCBs/UI/dialogs/levelUp/levelUp.ccbi";
constexpr const char* kTutorialLevelUpLayout = "ccb/CCBs/UI/dialogs/levelUp/tutorialLevelUp.ccbi";
} // namespace

void TutorialStateLevelUp::onEnter() {
    if (screen() != nullptr) moveBar(screen()->m_levelProgressParent, kFull, kXpBarFillSeconds);
    m_started = false;
    m_reacted = false;
    m_dialogShown = false;
}

// The else-if chain takes at most one step a tick, in a fixed order. With a tick of 0.1 s the
// claps come at tick 11, the dialogs at 21 and the close at 61.
void TutorialStateLevelUp::onTick() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    if (!m_started) {
        m_started = true;
        run("levelUpExplode");
        if (s->m_levelLabel != nullptr) s->m_levelLabel->setString("2");
        // Level 2 starts with an empty bar, set without a fill time.
        moveBar(s->m_levelProgressParent, 0, 0);
    } else if (!m_reacted && getTicks() > ticksOf(kClapsAfter)) {
        m_reacted = true;
        run("reactionVeryExcitedClaps");
    } else if (!m_dialogShown && getTicks() > ticksOf(kDialogsAfter)) {
        s->tryLoadLayer(s->m_tutorialInstructions, kLevelUpLayout, kDialogZ);
        s->tryLoadLayer(s->m_tutorialInstructions, kTutorialLevelUpLayout, kTutorialDialogZ);
        s->notify("LevelUp.characterState" + std::to_string(s->getVisualState()));
        m_dialogShown = true;
    } else if (m_dialogShown && getTicks() > ticksOf(kDialogsClosedAfter)) {
        // The close timeline runs only if it exists, but the tutorial moves on either way.
        if (s->hasAnimation("levelUpDialogClose")) run("levelUpDialogClose");
        advance();
    }
}
