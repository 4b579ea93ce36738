// The second edition's tutorial script at run time. "tutorial.plist" names a
// guide and lists stages; each stage runs timed actions (TutorialAction) on
// the 0.1 s tick and ends on one configured event, or by time. Stage time is
// the single-precision sum of 0.1 per tick (it reads 2.4999998 after 25
// ticks), so due times compare against that sum, not against a tick count.
// The screen (MoplinTovikTutorialViewController) owns the stages, feeds them
// the player's events and carries out their actions. GL thread.
#pragma once

#include <string>
#include <vector>

class MoplinTovikTutorialViewController;

// One scripted action; -9999 in value means the key was absent.
struct TutorialAction {
    static constexpr int kNoValue = -9999;

    std::string type;
    std::string name;
    std::string node;
    std::string sound;
    int value = kNoValue;
    float duration = 3.7f;
    int size = 2;
    float startAt = 0;
    float repeateEvery = 0;
    int runCount = 0;
    bool allowSuspend = false;
    bool preventStop = false;

    // Whether the action is due at the stage time.
    bool isDue(float stageTime) const;
};

// What the file says about one stage.
struct TutorialStageConfig {
    std::string stageName;
    std::vector<TutorialAction> actions;
    std::vector<TutorialAction> actionsAfterBack;
    std::vector<std::string> namesToStop; // every action's name but the preventStop ones, in reading order
    bool clickNext = false;
    bool automatic = false;
    float stageEndTime = 0;
    bool enterLocation = false;
    std::string stageEndLocation;
    bool toolEnd = false; // "toolUse" and "toolVisit" alike
    std::vector<std::string> stageEndTools;
    bool collectXp = false;
    bool enterMap = false;
    bool pressNeed = false;
    std::string needLocation;
    bool pressHome = false;
    bool pressMainHouse = false;
};

class TovikTutorialStage {
public:
    TovikTutorialStage(int number, MoplinTovikTutorialViewController* screen);
    virtual ~TovikTutorialStage();
    TovikTutorialStage(const TovikTutorialStage&) = delete;
    TovikTutorialStage& operator=(const TovikTutorialStage&) = delete;

    // Posts "Tutorial_State_Reached" with "NN.stageName".
    virtual void onEnter();
    // Each ends the stage when its own end condition holds.
    virtual void onToolUse(const std::string& toolId, int count);
    virtual void onToolVisit(const std::string& toolId);
    virtual void onEnterLocation(const std::string& location);
    virtual void onCollectXp();
    virtual void onEnterMap();
    virtual void onPressNeed(const std::string& location);
    virtual void onPressHome();
    virtual void onPressMainHouse();
    virtual void onClickNext();
    // A hook at the start of every tick.
    virtual void onTick() {}
    // Once per visit (not after a back step): pops the guide out and stops
    // the stage's animations.
    virtual void onExit();
    // Back to time 0 with run counts 0; afterBack swaps in actionsAfterBack.
    virtual void resetStageOnPrev(bool afterBack);

    // The 0.1 s step: the end by time, then the due actions, then the time.
    void tick();

    // "07.name", "12.name".
    std::string analyticsName() const;

    std::string guideName;
    bool guideShown = false;
    std::string exitSound;
    bool finished = false;
    bool goPrevOnBackButton = false;
    bool afterBack = false;
    float stageTime = 0;
    int number;
    TutorialStageConfig config;
    bool exitDone = false;
    TovikTutorialStage* next = nullptr;
    TovikTutorialStage* previous = nullptr;

private:
    void finish();
    bool isEndTool(const std::string& toolId) const;

    MoplinTovikTutorialViewController* m_screen; // not owned
};
