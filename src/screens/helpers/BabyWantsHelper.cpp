/*
 * Runs one decision method from two sources, a repeating scheduler tick and a notification. Each
 * call either ages the bubble that is up or checks whether a new want is due, lets the screen pick
 * the need, shows it and logs it. Both periods are measured from one time stamp, which opening and
 * closing a bubble move forward.
 */
#include "screens/helpers/BabyWantsHelper.h"

#include "core/time/TimeSource.h"
#include "model/GameCharacterInterface.h"
#include "screens/base/MoplinViewControllerInterface.h"
#include "screens/minigames/GamesManager.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

namespace {
constexpr const char* kTickStep = "launchTimedBabyWants";
}

BabyWantsHelper::BabyWantsHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model,
                                 GamesManager& launcher)
    : m_lastChange(nowSeconds()), m_screen(screen), m_model(model), m_launcher(launcher) {
    m_registration = NQS::NotificationCenter::m_sharedInstance.observe(
        "launchBabyWants", this,
        [this](const std::string&, const NQS::NotificationData&) { launchBabyWants(true, true); });
    scheduleTick();
}

// The scheduled step captures this, so it has to be dropped before the object goes.
BabyWantsHelper::~BabyWantsHelper() { engine::Director::instance().getScheduler()->forgetTarget(this); }

double BabyWantsHelper::nowSeconds() { return static_cast<double>(qvzorb::TimeSource::nowMilliseconds()) / 1000.0; }

void BabyWantsHelper::scheduleTick() {
    engine::Scheduler* scheduler = engine::Director::instance().getScheduler();
    // Removing the running tick first makes the wait start again at a full 5 s.
    scheduler->unschedule(this, kTickStep);
    scheduler->schedule(
        this, kTickStep, [this](float) { launchBabyWants(false, false); }, kTickSeconds);
}

void BabyWantsHelper::launchBabyWants(bool force, bool select) {
    if (m_shown) {
        // The count runs 1, 2, 3 and the third call closes the bubble. A forced call meets this
        // branch first, so it counts as a tick too and opens nothing.
        if (++m_ticksShown >= kTicksShown) {
            closeBabyWants();
            m_shown = false;
        }
        return;
    }
    if (m_model.isInSleepingMode() || m_launcher.isMiniGameRunning() || m_launcher.willStartMiniGame()) return;

    const double elapsed = nowSeconds() - m_lastChange;
    const float idle = m_screen.getIdleTime();
    const float idlePeriod = m_screen.getBabyWantsPeriod("Idle");
    // With periods of 20 (idle) and 60 (active), 25 s idle but only 10 s since the last change is
    // not enough; 25 s of both is, and 60 s elapsed is enough even while the player is busy.
    const bool candidate =
        (idle > 0 && idle >= idlePeriod && elapsed >= idlePeriod) || elapsed >= m_screen.getBabyWantsPeriod("Active");
    if (!candidate && !force) return;

    // Restarted before the need is known: when the screen names none, an unforced want still waits
    // a whole period again.
    m_lastChange = nowSeconds();
    const std::string need = m_screen.selectNeedForWants(select);
    if (need.empty()) return;
    m_currentWants = need;
    m_shown = true;
    m_screen.showBabyWants(need, false);
    engine::Dictionary* event = engine::Dictionary::create();
    event->setObject(engine::String::create("Baby_Wants_Appeared"), "eventName");
    event->setObject(engine::String::create(need), "Location_Name");
    m_screen.postNotification("logAnalyticsEvent", event);
}

void BabyWantsHelper::closeBabyWants() {
    m_screen.postNotification("babyWants.exit", nullptr);
    m_lastChange = nowSeconds();
    m_ticksShown = 0;
    scheduleTick();
}
