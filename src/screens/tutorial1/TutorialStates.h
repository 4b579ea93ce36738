// The 27 states of the first tutorial's stages, each picked by its stage's
// name (MoplinMibbiTutorialViewController::initStateFactory). A state plays
// its stage's hints, watches the screen's event flags, moves bars and
// buttons, and moves the tutorial on once its stage is done.
//
// Times are counted in whole ticks (the state's own clock, 0.1 s each), so
// "1.5 s after" compares exactly. A moment that has not happened yet (the
// bottle used, the item worn, the pacifier bought...) is unset rather than
// 0: an event on the state's very first tick (t = 0) still counts.
//
// A state drops its observers when it is left as well as when its reward
// lands, so a reward that lands late never moves a bar or the tutorial from
// another stage. Sources: TutorialStatesKitchen.cpp, TutorialStatesDressUp.cpp,
// TutorialStatesBedroom.cpp, TutorialStatesProfile.cpp,
// TutorialStatesHeader.cpp. GL thread.
#pragma once

#include "screens/tutorial1/ITutorialState.h"

#include <functional>
#include <optional>
#include <string>

class NQProgressBar;

// Helpers every stage state shares: ticks, bars, moves, dimming.
class TutorialStateBase : public ITutorialState {
public:
    void onExit() override;

protected:
    static constexpr double kBarSoundDelay = 0.6; // "needBarSound" after a need bar starts filling
    static constexpr float kBarFillSeconds = 3.7f;
    static constexpr float kFull = 100;
    static constexpr float kToolsShare = 0.4f; // of the window height

    using Mark = std::optional<int>; // a tick of the state's clock, unset until it happens

    // Seconds as whole ticks.
    static int ticksOf(double seconds);
    // True once the state's time is above mark + seconds.
    bool isPast(int mark, double seconds) const { return getTicks() > mark + ticksOf(seconds); }
    bool isPast(const Mark& mark, double seconds) const { return mark && isPast(*mark, seconds); }

    void advance();
    void run(const std::string& timeline);
    // The first child of node that is a progress bar; null when none.
    static NQProgressBar* firstBar(engine::Node* node);
    static void moveBar(engine::Node* parent, float percent, float seconds);
    static void setShown(engine::Node* node, bool shown);
    static void dim(engine::Node* node);
    static void undim(engine::Node* node);
    // node moves by (0, share x the window height in points) over seconds.
    static void moveByWindowShare(engine::Node* node, float share, float seconds);
    static float windowHeight();
    // Observes the centre's "xpInfluenceArived" until the state is left.
    void observeHeartArrival(std::function<void()> reaction);
    void dropObservers() { m_observers.clear(); }
};

// "wellcom": the header's level, coins and home button hidden.
class TutorialStateWellcom : public TutorialStateBase {
public:
    void onEnter() override;
};

// "food": the bottle hint every 2 s until the pet is fed, the Hunger bar
// filled, then "hungerFull" and on.
class TutorialStateFood : public TutorialStateBase {
public:
    void onEnter() override;
    void onConsumeTool(const std::string& toolId, int count) override;
    void onTick() override;

private:
    bool m_waiting = true;
    int m_hintTime = 0;
    Mark m_fedTime;
    bool m_barSound = false;
};

// "foodDone": the bottle dimmed, a flying heart, the XP bar shown.
class TutorialStateFoodDone : public TutorialStateBase {
public:
    void onEnter() override;
    void onTick() override;

private:
    bool m_rewardCreated = false;
    bool m_advanced = false;
};

// The heart of the previous stage lands: the XP bar to the target, then on.
class TutorialStateCollectHearts : public TutorialStateBase {
public:
    explicit TutorialStateCollectHearts(float target) : m_target(target) {}
    void onEnter() override;
    void onTick() override;
    float getTarget() const { return m_target; }

private:
    void onHeartArrived();
    float m_target;
    bool m_collected = false;
    Mark m_collectedTime;
};

class TutorialStateCollectHeartsKitchen : public TutorialStateCollectHearts {
public:
    static constexpr float kTarget = 40;
    TutorialStateCollectHeartsKitchen() : TutorialStateCollectHearts(kTarget) {}
};

class TutorialStateCollectHeartsDressUp : public TutorialStateCollectHearts {
public:
    static constexpr float kTarget = 80;
    TutorialStateCollectHeartsDressUp() : TutorialStateCollectHearts(kTarget) {}
};

// The pet's wish bubble, loaded into "_babyWants" once past 0.5 s; its
// layout's "bubbleTouched" or "bubbleFadesOut" moves the room on.
class TutorialStateBabyWants : public TutorialStateBase {
public:
    explicit TutorialStateBabyWants(std::string layout) : m_layout(std::move(layout)) {}
    void onEnter() override;
    void onTick() override;

private:
    std::string m_layout;
    bool m_loaded = false;
};

class TutorialStateBabyWantsDressUp : public TutorialStateBabyWants {
public:
    TutorialStateBabyWantsDressUp() : TutorialStateBabyWants("ccb/CCBs/babyWants/dressupWants.ccbi") {}
};

class TutorialStateBabyWantsSleep : public TutorialStateBabyWants {
public:
    TutorialStateBabyWantsSleep() : TutorialStateBabyWants("ccb/CCBs/babyWants/bedroomWants.ccbi") {}
};

// "dressUp": the tool bar raised with one category, hints until an item is
// worn, the Love bar filled, then a heart and on.
class TutorialStateDressUp : public TutorialStateBase {
public:
    void onEnter() override;
    void onConsumeTool(const std::string& toolId, int count) override;
    void onTick() override;

private:
    bool m_toolsToMove = true;
    bool m_categoryHint = true;
    bool m_done = false;
    bool m_barSound = false;
    int m_hintTime = 0;
    Mark m_dressedTime;
};

// "energyWellcom": the bedroom's other buttons away, at once on.
class TutorialStateEnergyWellcom : public TutorialStateBase {
public:
    void onTick() override;
};

// "bedLampOpen": the other bedroom buttons dimmed, at once on.
class TutorialStateBedLampOpen : public TutorialStateBase {
public:
    void onEnter() override;
    void onTick() override;
};

// "bedLampClose": the mobile puts the pet to sleep (the Energy bar fills);
// the mobile off brings a heart, whose landing moves the tutorial on.
class TutorialStateBedLampClose : public TutorialStateBase {
public:
    static constexpr int kEnergyFull = 100;
    static constexpr int kNever = 100000; // ticks: "energyFull" is not run again

    void onEnter() override;
    void onTick() override;

private:
    void onHeartCollected();
    int m_energy = 0;
    Mark m_heartTime;
    int m_blockerTime = 0;
    int m_energyFullTime = 0; // 0 until the mobile first goes on
    bool m_intro = false;
    bool m_blocker = false;
    bool m_barSound = false;
};

// "levelUp": the XP bar full, the level "2", the dialogs from 2 s to 6 s.
class TutorialStateLevelUp : public TutorialStateBase {
public:
    static constexpr int kDialogZ = -10;
    static constexpr int kTutorialDialogZ = -9;

    void onEnter() override;
    void onTick() override;

private:
    bool m_started = false;
    bool m_reacted = false;
    bool m_dialogShown = false;
};

// Stages moved on by the next button or a timeline posting "moveToNextStage".
class TutorialStateChooseName : public TutorialStateBase {};
class TutorialStateMoveToGame : public TutorialStateBase {};

// "touchHeart": the level undimmed, three ticks long.
class TutorialStateTouchHeart : public TutorialStateBase {
public:
    void onEnter() override;
    void onTick() override;
};

// "nameDialog": the profile opened, its hints until the name is entered,
// on when the profile closes.
class TutorialStateNameDialog : public TutorialStateBase {
public:
    void onEnter() override;
    void onTick() override;

private:
    int m_hintTime = 0;
    bool m_blockerRemoved = false;
};

// "showHome": the home button shown and flashed, on once it is pressed.
class TutorialStateShowHome : public TutorialStateBase {
public:
    void onEnter() override;
    void onTick() override;
};

// "openHomeDialog": the home dialog loaded; the number of children of
// "_tutorialInstructions" with it open is kept for "homeDialog".
class TutorialStateOpenHomeDialog : public TutorialStateBase {
public:
    static constexpr const char* kLayout = "ccb/CCBs/UI/dialogs/home.ccbi";
    static constexpr int kZ = -10;
    void onEnter() override;
    static int homeDialogChildCount() { return s_homeDialogChildCount; }
    static void setHomeDialogChildCount(int count) { s_homeDialogChildCount = count; }

private:
    static int s_homeDialogChildCount;
};

// "homeDialog": once past 1 s and the home dialog gone, the pet screen in
// its bathroom, the pet undressed.
class TutorialStateHomeDialog : public TutorialStateBase {
public:
    static constexpr int kHandOverRoom = 1;
    void onEnter() override;
    void onTick() override;

private:
    bool m_handedOver = false;
};

// "currency": the coins "200" come down and flash; the level dimmed.
class TutorialStateCurrency : public TutorialStateBase {
public:
    void onEnter() override;
};

// "buyPacifier": the market opened by the pacifier, the purchase, "190".
class TutorialStateBuyPacifier : public TutorialStateBase {
public:
    void onEnter() override;
    void onTick() override;

private:
    bool m_exited = false;
    Mark m_boughtTime;
};

// "usePacifier": the pacifier hint every second until it is used, on 2 s after.
class TutorialStateUsePacifier : public TutorialStateBase {
public:
    void onEnter() override;
    void onConsumeTool(const std::string& toolId, int count) override;
    void onTick() override;

private:
    bool m_used = false;
    Mark m_usedTime;
    int m_hintTime = 0;
};

// "fullHeader": the whole header in view, health and love flashed.
class TutorialStateFullHeader : public TutorialStateBase {
public:
    void onEnter() override;
    void onExit() override;
};

// "help": the help button undimmed while the stage lasts.
class TutorialStateHelp : public TutorialStateBase {
public:
    void onEnter() override;
    void onExit() override;
};

class TutorialWantsPlayGround : public TutorialStateBase {
public:
    void onEnter() override;
};

// "playGround": the pet's idle timelines stop.
class TutorialStatePlayGround : public TutorialStateBase {
public:
    void onEnter() override;
};

// "end": on at the first tick.
class TutorialStateEnd : public TutorialStateBase {
public:
    void onTick() override;
};
