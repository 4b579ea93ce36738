/*
 * Carries a level-up from the notification to the dialog in two stages: the first announces it,
 * collects the unlocked tools and schedules a delayed step, the second opens the dialog with what
 * was collected. The tool list is the state the stages share, and it lives until a dialog has
 * taken it. Both stages check for a mini-game and set the postponed flag instead of going on.
 */
#include "screens/helpers/LevelUpHelper.h"

#include "model/GameCharacterInterface.h"
#include "screens/base/MoplinViewControllerInterface.h"
#include "screens/minigames/GamesManager.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

#include <string>

namespace {

constexpr const char* kDialogStep = "launchLevelUpDialog";

engine::Dictionary* event(const std::string& name) {
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::String::create(name), "eventName");
    return dictionary;
}

// Entries that are no dictionary or have no "name" are passed over, not treated as a match.
bool listed(engine::Array* tools, const std::string& toolId) {
    for (std::size_t i = 0; i < tools->count(); ++i) {
        auto* entry = dynamic_cast<engine::Dictionary*>(tools->objectAtIndex(i));
        engine::String* name = entry != nullptr ? entry->valueForKey("name") : nullptr;
        if (name != nullptr && name->text() == toolId) return true;
    }
    return false;
}

} // namespace

LevelUpHelper::LevelUpHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model,
                             GamesManager& launcher)
    : m_screen(screen), m_model(model), m_launcher(launcher) {
    m_registration = NQS::NotificationCenter::m_sharedInstance.observe(
        "LevelUp", this, [this](const std::string&, const NQS::NotificationData&) { onLevelUp(); });
}

// The delayed step captures this and must not outlive it; the list is still held if the dialog
// never opened.
LevelUpHelper::~LevelUpHelper() {
    engine::Director::instance().getScheduler()->forgetTarget(this);
    releaseTools();
}

bool LevelUpHelper::inGame() const { return m_launcher.isMiniGameRunning() || m_launcher.willStartMiniGame(); }

// Nulling the pointer makes a second call harmless and lets the next level-up start a fresh list.
void LevelUpHelper::releaseTools() {
    if (m_tools != nullptr) m_tools->release();
    m_tools = nullptr;
}

void LevelUpHelper::onLevelUp() {
    if (inGame()) {
        m_postponed = true;
        return;
    }
    m_screen.postNotification("newLevelReached", nullptr);
    qvServices::PopupsMgr::instance()->showPopup(qvServices::PopupsMgr::ACTION_SCENE, kMarketingHook);

    // A dialog still to open lists this level's tools too; a level re-posted
    // after a game adds none twice.
    if (m_tools == nullptr) {
        m_tools = engine::Array::create();
        // The list has to last beyond this call, until the delayed step reads it.
        m_tools->retain();
    }
    for (const std::string& toolId : m_model.getUnlockedTools(m_model.getCurrentLevel())) {
        if (listed(m_tools, toolId)) continue;
        engine::Dictionary* tool = engine::Dictionary::create();
        tool->setObject(engine::String::create(toolId), "name");
        m_tools->addObject(tool);
    }
    logLevelUpAnalytics();
    engine::Scheduler* scheduler = engine::Director::instance().getScheduler();
    // A waiting step is left to run, not restarted: level-ups at 0 s and 0.5 s give one dialog at
    // 0.75 s, listing the tools of both.
    if (!scheduler->isScheduled(this, kDialogStep))
        scheduler->scheduleOnce(
            this, kDialogStep, [this](float) { launchLevelUpDialog(); }, kDialogDelay);
}

void LevelUpHelper::logLevelUpAnalytics() {
    const std::string level = std::to_string(m_model.getCurrentLevel());
    engine::Dictionary* reached = event("Level_Reached");
    reached->setObject(engine::String::create(level), "Level_Number");
    m_screen.postNotification("logAnalyticsEvent", reached);
    // The level is part of this event's name, as in "Level_Reached 7", while the event above keeps
    // one name for all levels.
    engine::Dictionary* detailed = event("Level_Reached " + level);
    detailed->setObject(engine::String::create(std::to_string(m_model.getTotalPlayTime() / 60)),
                        "Total_Play_Time_For_Level ");
    detailed->setObject(engine::String::create(std::to_string(m_model.getCurrencyAmount())), "Currency_Amount");
    m_screen.postNotification("logAnalyticsEvent", detailed);
}

void LevelUpHelper::launchLevelUpDialog() {
    // Checked again because a game may have started during the delay. The tools stay in the list,
    // so a later level-up adds to them.
    if (inGame()) {
        m_postponed = true;
        return;
    }
    m_screen.postNotification("LevelUp.dialog", nullptr);
    m_screen.postNotification("LevelUp.characterState" + std::to_string(m_model.getVisualState()), nullptr);
    // Called without a level-up before it, this passes the screen an empty list, not null.
    engine::Array* tools = m_tools != nullptr ? m_tools : engine::Array::create();
    m_screen.launchLevelUpDialog(tools);
    // Only after the screen has been handed the list, as this may drop the last reference to it.
    releaseTools();
    engine::Dictionary* info = engine::Dictionary::create();
    info->setObject(engine::String::create(std::to_string(m_model.getCurrentLevel())), "level");
    info->setObject(engine::String::create(m_model.getAgeString()), "ageDescription");
    m_screen.postNotification("LevelUp.info", info);
}
