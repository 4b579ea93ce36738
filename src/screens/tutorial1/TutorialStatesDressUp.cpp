// The wish bubbles that lead to the next room, and the dress-up stage.
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"
#include "screens/tutorial1/TutorialStates.h"

#include <engine/Node.h>

// ---- "babyWantsDressUp", "babyWantsSleep" ---------------------------------------------------------------

namespace {
constexpr double kBubbleAfter = 0.5;
constexpr int kBubbleZ = 0;
} // namespace

void TutorialStateBabyWants::onEnter() { m_loaded = false; }

// Loads the bubble layout m_layout once per visit, on the first tick past half a second. A tick
// without a screen leaves m_loaded false, so the load is tried again on the next one.
void TutorialStateBabyWants::onTick() {
    if (screen() == nullptr || m_loaded || getTicks() <= ticksOf(kBubbleAfter)) return;
    screen()->tryLoadLayer(screen()->m_babyWants, m_layout, kBubbleZ);
    m_loaded = true;
}

// ---- "dressUp" ------------------------------------------------------------------------------------------

namespace {
constexpr double kToolHintPeriod = 1.0;
constexpr double kCategoryHintPeriod = 2.0;
constexpr double kHeldHintBack = 1.5;
constexpr double kDressedStageSeconds = 3.0;
} // namespace

void TutorialStateDressUp::onEnter() {
    m_toolsToMove = true;
    m_categoryHint = true;
    m_done = false;
    m_barSound = false;
    m_hintTime = 0;
    m_dressedTime.reset();
}

// Only the first garment counts: it starts the love bar filling and stamps m_dressedTime, from
// which onTick() measures both the bar sound and the end of the stage. Later ones return early, so
// they can't restart the wait.
void TutorialStateDressUp::onConsumeTool(const std::string&, int) {
    m_categoryHint = false;
    if (m_dressedTime) return;
    if (screen() != nullptr) moveBar(screen()->m_loveParent, kFull, kBarFillSeconds);
    m_barSound = true;
    m_dressedTime = getTicks();
    m_done = true;
    stopAnimation("dressupHelp", "dressupHelpCategoryBaby1");
}

void TutorialStateDressUp::onTick() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    // Done on the first tick and then switched off, because the move is relative: repeated, it
    // would lift the tool bar further each time.
    if (m_toolsToMove) {
        // Back where the screen's set-up found it: the set-up lowered it out of view.
        if (s->m_tools != nullptr) {
            s->m_tools->setPosition(s->m_tools->getPosition() + engine::Point(0, kToolsShare * windowHeight()));
        }
        for (engine::Node* node : {s->m_dressupTool2, s->m_dressupTool3, s->m_dressupTool4, s->m_dressupToolNext}) {
            setShown(node, false);
        }
        m_toolsToMove = false;
    }
    if (s->flags().categoryPressed && !m_dressedTime) {
        stopAnimation("dressupHelp", "dressupHelpTool");
        run("dressupHelpCategoryBaby1");
    } else if (!m_dressedTime && isPast(m_hintTime, kToolHintPeriod)) {
        // Each tool hint restarts the shared m_hintTime after one second, so the two-second
        // category hint below cannot come due until a category is pressed.
        m_hintTime = getTicks();
        run("dressupHelpTool");
    }
    // A held tool ends the tick here, so the stage change and the bar sound below also wait for
    // the release.
    if (s->flags().toolTouchInProgress) {
        stopAnimation("dressupHelp", "dressupHelpCategoryBaby1");
        m_hintTime = getTicks() - ticksOf(kHeldHintBack);
        return;
    }
    if (m_categoryHint && isPast(m_hintTime, kCategoryHintPeriod)) {
        m_hintTime = getTicks();
        run("dressupHelpCategoryBaby1");
    }
    if (m_done && isPast(m_dressedTime, kDressedStageSeconds)) {
        // Cleared first so that the reward is made once, even if more ticks come before the stage
        // changes.
        m_done = false;
        advance();
        s->createInfluence();
        run("loveFull");
    }
    if (m_barSound && isPast(m_dressedTime, kBarSoundDelay)) {
        run("needBarSound");
        m_barSound = false;
    }
}
