/*
 * Runs one tutorial stage: the tick carries out the actions that are due, and the event handlers
 * end the stage when its configured condition is met. Both ways of ending go through finish(),
 * which marks the stage and asks the screen to move on; the screen then calls back into onExit.
 * Run counts and stage time live in the stage, so a back step must reset them before the stage can
 * play again.
 */
#include "screens/tutorial2/TovikTutorialStage.h"

#include "core/log/qvAssert.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/tutorial2/MoplinTovikTutorialViewController.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

#include <algorithm>
#include <cstdio>

// With startAt 1 and repeateEvery 2, runs fall due at 1, 3 and 5 as runCount goes 0, 1, 2. A
// startAt of 2.5 is not yet due at the summed time 2.4999998 and waits one more tick.
bool TutorialAction::isDue(float stageTime) const {
    if (repeateEvery == 0) return stageTime >= startAt && runCount == 0;
    return stageTime >= startAt + static_cast<float>(runCount) * repeateEvery;
}

TovikTutorialStage::TovikTutorialStage(int number_, MoplinTovikTutorialViewController* screen)
    : number(number_), m_screen(screen) {}

TovikTutorialStage::~TovikTutorialStage() { NQS::NotificationCenter::m_sharedInstance.removeObserver(this); }

std::string TovikTutorialStage::analyticsName() const {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d.", number);
    return prefix + config.stageName;
}

void TovikTutorialStage::onEnter() {
    engine::Dictionary* event = engine::Dictionary::create();
    event->setObject(engine::String::create("Tutorial_State_Reached"), "eventName");
    event->setObject(engine::String::create(analyticsName()), "Tutorial_State Name");
    NQS::NotificationCenter::m_sharedInstance.postNotification("logAnalyticsEvent", NQS::NotificationData(event));
}

void TovikTutorialStage::finish() {
    // Set before the move, so that tick() stops after onTick if the hook ended the stage, and a
    // finished last stage that stays current runs no more actions.
    finished = true;
    m_screen->moveToNextStage();
}

bool TovikTutorialStage::isEndTool(const std::string& toolId) const {
    return config.toolEnd &&
           std::find(config.stageEndTools.begin(), config.stageEndTools.end(), toolId) != config.stageEndTools.end();
}

void TovikTutorialStage::onToolUse(const std::string& toolId, int) {
    if (isEndTool(toolId)) finish();
}

void TovikTutorialStage::onToolVisit(const std::string& toolId) {
    if (isEndTool(toolId)) finish();
}

void TovikTutorialStage::onEnterLocation(const std::string& location) {
    if (config.enterLocation && location == config.stageEndLocation) finish();
}

void TovikTutorialStage::onCollectXp() {
    if (config.collectXp) finish();
}

void TovikTutorialStage::onEnterMap() {
    if (config.enterMap) finish();
}

void TovikTutorialStage::onPressNeed(const std::string& location) {
    if (config.pressNeed && location == config.needLocation) finish();
}

void TovikTutorialStage::onPressHome() {
    if (config.pressHome) finish();
}

void TovikTutorialStage::onPressMainHouse() {
    if (config.pressMainHouse) finish();
}

void TovikTutorialStage::onClickNext() {
    if (config.clickNext) finish();
}

void TovikTutorialStage::onExit() {
    if (afterBack || exitDone) return;
    exitDone = true;
    if (guideShown) m_screen->tutorialActionHelpOut(config.stageName);
    for (const std::string& name : config.namesToStop) m_screen->stopAnimationIfRunning(name);
}

void TovikTutorialStage::resetStageOnPrev(bool afterBack_) {
    stageTime = 0;
    exitDone = false;
    finished = false;
    // Needed for actions without a repeat, which are due only while runCount is 0.
    for (TutorialAction& action : config.actions) action.runCount = 0;
    afterBack = afterBack_;
    if (afterBack_) {
        // Overwrites the first list for good; a later reset with false replays this one.
        config.actions = config.actionsAfterBack;
        for (TutorialAction& action : config.actions) action.runCount = 0;
    }
}

void TovikTutorialStage::tick() {
    onTick();
    if (finished) return;
    // Strictly greater: with an end time of 0.5 the tick that sees 0.5 still runs actions, and the
    // next one ends the stage.
    if (config.automatic && stageTime > config.stageEndTime) {
        finish();
        return;
    }
    // An action may end the stage (it posts "moveToNextStage"); this stage
    // keeps its data, so the walk goes on over its own list. Indexes, not
    // iterators: the list itself is never resized during the walk.
    for (std::size_t index = 0; index < config.actions.size(); ++index) {
        if (config.stageName.empty()) {
            NQS::qv_assert(__FILE__, __LINE__, ("Found stage without name, index= " + std::to_string(index)).c_str());
        }
        TutorialAction& action = config.actions[index];
        if (!action.isDue(stageTime)) continue;
        // An action that was not carried out keeps its count, so it is still due on the next tick.
        if (m_screen->carryOutTutorialAction(action, *this)) ++action.runCount;
        if (!action.sound.empty()) m_screen->playSound(action.sound);
    }
    // Added last, so the first tick sees time 0 and runs actions with startAt 0.
    stageTime += 0.1f;
}
