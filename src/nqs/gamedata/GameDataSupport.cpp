/*
 * Forwards the game data's alerts, assertions, notifications and achievement calls to the
 * library's services, so that the score and milestone code does not depend on those services
 * directly. Each function passes its arguments straight on and keeps no state.
 */
#include "nqs/gamedata/GameDataSupport.h"

#include "core/log/qvAssert.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/GameCenter.h"

namespace NQS {
namespace gamedata {

const char* const kAlertTitle = "Scoring Configuration Error";

void alertLine(const std::string& text) { NQS::qv_alert_user(kAlertTitle, text + "\n"); }

// file and line come from the caller, so the assertion points at the failed condition and not at
// this helper.
void check(bool condition, const char* file, int line, const char* expression) {
    if (!condition) {
        NQS::qv_assert(file, line, expression);
    }
}

void post(const char* name, void* object) {
    NotificationCenter::m_sharedInstance.postNotification(name, NotificationData(nullptr, object));
}

void submitScore(const std::string& leaderboardId, unsigned value) { GameCenter::submitScore(leaderboardId, value); }

void submitAchievement(const std::string& achievementId, int progress, int target) {
    GameCenter::submitAchievement(achievementId, progress, target);
}

void unlockAchievement(const std::string& achievementId) { GameCenter::unlockAchievement(achievementId); }

} // namespace gamedata
} // namespace NQS
