// Where the Android back key acts: the cover, a scene, a pop-up over either,
// or a mini-game in one of its phases. It tells the Java side whether the app
// is at its root (CMService::setState) and turns each back press
// ("backButtonPressed", handed to the GL thread by the Java bridge) into one
// "backButtonReaction" {"backButtonOperation": operation} that the current
// screen performs, 0.1 s later.
//
// One process-wide tracker, plugged into the framework's back-key seam and
// the pop-up scheduler's hook when the library loads. Open pop-ups are the
// dialogs' count (never below 0) or the full-page campaign's flag; entering
// a screen forgets the campaign (its layer went with the old scene). The
// mini-game phase is kept apart from the pop-ups: a pop-up over a game hides
// it ("closePopUps") and the phase comes back when the pop-up closes.
//
// Tests: the library's test reset gives a fresh tracker in state 2 (the same
// object, plugged in), which observes again at the next getInstance or
// event, as the first screen fetches it. GL thread.
#pragma once

#include "framework/view/ScreenSeams.h"
#include "nqs/notification/NotificationCenter.h"

#include <vector>

class BackButtonHelper final : public BackKeyTrackerSeam {
public:
    enum BackButtonState {
        coverPage = 0,
        coverPageWithPopUp = 1,
        scene = 2,
        sceneWithPopUp = 3,
        miniGameStarting = 4,
        miniGameRunning = 5,
        miniGamePaused = 6,
        miniGameOver = 7,
    };

    static BackButtonHelper* getInstance();

    BackButtonHelper();
    ~BackButtonHelper() override;
    BackButtonHelper(const BackButtonHelper&) = delete;
    BackButtonHelper& operator=(const BackButtonHelper&) = delete;

    void notifyBackButtonEvent(BackButtonEvent event) override;
    // Schedules the reaction 0.1 s later; a press while one is pending adds none.
    void onBackPressed();
    bool isMiniGameRunning() const { return m_state == miniGameRunning; }

    BackButtonState getState() const { return m_state; }
    int getPopUpsCount() const { return m_popUpsCount; }
    // The state's name in the log ("ERROR" for an unknown value).
    static const char* stateName(int state);
    // The operation a back press in the state posts; null for none.
    static const char* operationOf(int state);

    // The tracker started afresh and plugged into both seams, observing
    // nothing until the next getInstance or event. Tests.
    static void resetForTests();

private:
    void observe();
    void setBackButtonState(BackButtonState state);
    void recompute();
    void setGamePhase(int phase);
    void onBackPressedOperations();

    BackButtonState m_state = scene;
    int m_popUpsCount = 0;       // dialogs open
    bool m_campaignOpen = false; // the full-page campaign is shown
    bool m_onCover = false;
    int m_gamePhase = 0; // 0, or the mini-game state (4 to 7)
    std::vector<NQS::NotificationRegistration> m_observers;
};
