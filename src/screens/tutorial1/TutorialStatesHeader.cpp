// The header's stages: the coins, the pacifier bought and used, the whole
// header, the help button, the way to the playground, the end.
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"
#include "screens/tutorial1/TutorialStates.h"

#include <engine/LabelBMFont.h>
#include <engine/Node.h>

namespace {
constexpr int kFlashes = 3;
constexpr float kCurrencyMoveSeconds = 0.1f;
constexpr float kHeaderMoveSeconds = 1.0f;
} // namespace

// ---- "currency" -----------------------------------------------------------------------------------------

void TutorialStateCurrency::onEnter() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    // Only the label's text is set; TutorialStateBuyPacifier writes 190 over it once the pacifier
    // is bought, which shows a price of 10.
    if (s->m_currencyLabel != nullptr) s->m_currencyLabel->setString("200");
    // A negative share moves the node down; TutorialStateFullHeader moves it up by the same share,
    // so both must keep using kToolsShare.
    moveByWindowShare(s->m_currencyParent, -kToolsShare, kCurrencyMoveSeconds);
    runFadeInOutAnimation(s->m_currencyParent, kFlashes);
    dim(s->m_levelProgressParent);
    dim(s->m_levelLabel);
}

// ---- "buyPacifier" --------------------------------------------------------------------------------------

namespace {
constexpr double kBoughtShownAfter = 1.0;
} // namespace

void TutorialStateBuyPacifier::onEnter() {
    if (screen() != nullptr) {
        dim(screen()->m_lampNode);
        undim(screen()->m_pacifierNode);
    }
    m_exited = false;
    m_boughtTime.reset();
}

void TutorialStateBuyPacifier::onTick() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    if (s->flags().tutorialMarketLoaded && !m_exited) {
        // The exit work is done as soon as the market is loaded, while the stage itself stays
        // current and goes on ticking until the purchase. m_exited keeps this to one call.
        onExit();
        m_exited = true;
    }
    // Stamped once; without the second test a flag that stays set would push the time forward on
    // every tick and the one-second wait would never end.
    if (s->flags().pacifierInMarkerPressed && !m_boughtTime) m_boughtTime = getTicks();
    if (isPast(m_boughtTime, kBoughtShownAfter)) {
        if (s->m_currencyLabel != nullptr) s->m_currencyLabel->setString("190");
        s->removeTutorialMarket();
        dim(s->m_currencyParent);
        s->updatePacifierOverlay(true);
        advance();
    }
}

// ---- "usePacifier" --------------------------------------------------------------------------------------

namespace {
constexpr double kPacifierHintPeriod = 1.0;
constexpr double kUsedStageSeconds = 2.0;
} // namespace

void TutorialStateUsePacifier::onEnter() {
    m_used = false;
    m_usedTime.reset();
    m_hintTime = 0;
}

// Only records the use; onTick() takes the overlay off and starts the two-second wait.
void TutorialStateUsePacifier::onConsumeTool(const std::string&, int) { m_used = true; }

void TutorialStateUsePacifier::onTick() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    // Comes before the held-tool test, so the overlay goes even while a finger is still down; the
    // hint and the stage change further down wait for the release.
    if (m_used && !m_usedTime) {
        s->updatePacifierOverlay(false);
        m_usedTime = getTicks();
    }
    if (s->flags().toolTouchInProgress) {
        stopAnimation("bedroomHelp", "pacifierHelp");
        // Holding keeps the hint a full second away, counted from the last held tick.
        m_hintTime = getTicks();
        return;
    }
    if (!m_used && isPast(m_hintTime, kPacifierHintPeriod)) {
        run("pacifierHelp");
        m_hintTime = getTicks();
    }
    if (isPast(m_usedTime, kUsedStageSeconds)) {
        advance();
        dim(s->m_pacifierNode);
    }
}

// ---- "fullHeader" ---------------------------------------------------------------------------------------

void TutorialStateFullHeader::onEnter() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    moveByWindowShare(s->m_header, -kToolsShare, kHeaderMoveSeconds);
    // Equal and opposite to the header's own move and over the same second, so a node that hangs
    // from the header stays where it is on the screen. The label needs the cast because a braced
    // list in a range-for must have a single element type.
    for (engine::Node* node :
         {s->m_levelProgressParent, s->m_hungerNeedParent, s->m_currencyParent, s->m_energyProgressParent,
          s->m_bathNeedParent, static_cast<engine::Node*>(s->m_levelLabel)}) {
        moveByWindowShare(node, kToolsShare, kHeaderMoveSeconds);
    }
    for (engine::Node* node :
         {s->m_funParent, s->m_midButtonsParent, s->m_currencyParent, static_cast<engine::Node*>(s->m_currencyLabel),
          s->m_levelProgressParent, static_cast<engine::Node*>(s->m_levelLabel)}) {
        dim(node);
    }
    runFadeInOutAnimation(s->m_healthParent, kFlashes);
    runFadeInOutAnimation(s->m_loveParent, kFlashes);
}

// The base exit comes before the null test, so observers are dropped even without a screen. The
// two parents that flashed on entry are dimmed as the stage ends.
void TutorialStateFullHeader::onExit() {
    TutorialStateBase::onExit();
    if (screen() == nullptr) return;
    dim(screen()->m_healthParent);
    dim(screen()->m_loveParent);
}

// ---- "help", "wantsPlayGround", "playGround", "end" -----------------------------------------------------

void TutorialStateHelp::onEnter() {
    if (screen() != nullptr) undim(screen()->m_helpParent);
}

void TutorialStateHelp::onExit() {
    TutorialStateBase::onExit();
    if (screen() != nullptr) dim(screen()->m_helpParent);
}

void TutorialWantsPlayGround::onEnter() {
    // Lights what TutorialStateFullHeader dimmed.
    if (screen() != nullptr) undim(screen()->m_funParent);
}

void TutorialStatePlayGround::onEnter() {
    if (screen() != nullptr) screen()->flags().playgroundEntered = true;
}

// No condition: the first tick already leaves the stage.
void TutorialStateEnd::onTick() { advance(); }
