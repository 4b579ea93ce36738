// The name's stages (the heart touched, the profile and its name) and the
// home button's (the button, its dialog, the hand-over to the pet screen).
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"
#include "screens/tutorial1/TutorialStates.h"

#include <engine/LabelBMFont.h>
#include <engine/Node.h>

// ---- "touchHeart" ---------------------------------------------------------------------------------------

namespace {
constexpr double kTouchHeartSeconds = 0.1; // three ticks
} // namespace

void TutorialStateTouchHeart::onEnter() {
    if (screen() == nullptr) return;
    undim(screen()->m_levelProgressParent);
    undim(screen()->m_levelLabel);
}

void TutorialStateTouchHeart::onTick() {
    // The comparison is strict, so with three ticks to pass the stage ends on the fourth.
    if (getTicks() > ticksOf(kTouchHeartSeconds)) advance();
}

// ---- "nameDialog" ---------------------------------------------------------------------------------------

namespace {
constexpr double kNameHintPeriod = 2.0;
} // namespace

void TutorialStateNameDialog::onEnter() {
    m_hintTime = 0;
    m_blockerRemoved = false;
}

void TutorialStateNameDialog::onTick() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    const MoplinMibbiTutorialViewController::Flags& flags = s->flags();
    // Tested first, so closing the profile ends the stage whatever was typed and whichever hint
    // was due.
    if (flags.profileLayerUnloaded) {
        advance();
        return;
    }
    if (!flags.profilePressed) return;
    if (!m_blockerRemoved) {
        run("tutorialRemoveBlocker");
        m_blockerRemoved = true;
        // The exit work is done on the first tick after the profile is pressed; the stage stays
        // current to give the name hints.
        onExit();
    }
    // m_hintTime starts at zero, so a player who presses the profile after more than two seconds
    // gets the first hint at once. Both hints share that time: one that runs puts the other off by
    // two seconds, and neither runs between the start of editing and the entry of the name.
    if (!flags.nameEditingBegan && isPast(m_hintTime, kNameHintPeriod)) {
        run("editNameHelp");
        m_hintTime = getTicks();
    }
    if (flags.nameEntered && isPast(m_hintTime, kNameHintPeriod)) {
        run("finishNameHelp");
        m_hintTime = getTicks();
    }
}

// ---- "showHome", "openHomeDialog", "homeDialog" -------------------------------------------------------------

namespace {
constexpr int kHomeButtonFades = 3;
constexpr double kHomeDialogAtLeast = 1.0;
} // namespace

// Shared by two states: TutorialStateOpenHomeDialog records it and TutorialStateHomeDialog
// compares with it.
int TutorialStateOpenHomeDialog::s_homeDialogChildCount = 0;

void TutorialStateShowHome::onEnter() {
    if (screen() == nullptr) return;
    setShown(screen()->m_homeButton, true);
    runFadeInOutAnimation(screen()->m_homeButton, kHomeButtonFades);
}

void TutorialStateShowHome::onTick() {
    if (screen() != nullptr && screen()->flags().homePressed) advance();
}

void TutorialStateOpenHomeDialog::onEnter() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr || s->m_tutorialInstructions == nullptr) return;
    s->tryLoadLayer(s->m_tutorialInstructions, kLayout, kZ);
    // Counted after the load so that the dialog is included. With two children before it the count
    // is 3; once the dialog closes 2 remain, 2 is below 3, and TutorialStateHomeDialog hands over.
    s_homeDialogChildCount = static_cast<int>(s->m_tutorialInstructions->getChildrenCount());
}

void TutorialStateHomeDialog::onEnter() { m_handedOver = false; }

void TutorialStateHomeDialog::onTick() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr || m_handedOver || getTicks() <= ticksOf(kHomeDialogAtLeast)) return;
    const int children =
        s->m_tutorialInstructions != nullptr ? static_cast<int>(s->m_tutorialInstructions->getChildrenCount()) : 0;
    if (children >= TutorialStateOpenHomeDialog::homeDialogChildCount()) return; // the dialog is still open
    s->notify("undressCharacter");
    // moveToViewController() takes no room, so the one to go to has to be given by the preload
    // first. m_handedOver then keeps later ticks from asking again.
    s->preLoadViewController(kHandOverRoom);
    s->moveToViewController();
    m_handedOver = true;
}
