// Leaderboards and achievements of the platform's game services, reached
// through the Java side, and the service's events turned into notifications
// on NQS::NotificationCenter:
//   "LeaderboardWillShow", "LeaderboardDidClose", "AchievementsWillShow",
//   "AchievementsDidClose", "SocialGameServiceConnected",
//   "ConnectDialogWillShow", "ConnectDialogDidClose",
//   "SocialGameServiceFailedToConnect" (payload {"errorCode": text}).
// The events arrive on Java threads and are delivered on the GL thread after
// the next drain of NQS::GlThreadQueue, in the order they arrived.
#pragma once

#include <string>

namespace NQS {

// Which period a leaderboard shows; accepted and not passed on.
enum LeaderboardTimeScope { LeaderboardTimeScopeToday, LeaderboardTimeScopeWeek, LeaderboardTimeScopeAllTime };

class GameCenter {
public:
    // GL thread. Each returns false (logged) when the Java side refused or
    // cannot be reached; callers do not retry.
    // value travels to Java as a signed 32-bit int.
    static bool submitScore(const std::string& leaderboardId, unsigned int value);
    static bool showLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope);
    // m_isConnected; asks nothing.
    static bool isUserAuthenticated();
    // target is not passed on.
    static bool submitAchievement(const std::string& achievementId, int progress, int target);
    static bool showAchievement();
    static bool revealAchievement(const std::string& achievementId);
    static bool unlockAchievement(const std::string& achievementId);
    // Starts signing in; true once the call was made. The outcome arrives as
    // "SocialGameServiceConnected" or "SocialGameServiceFailedToConnect".
    static bool connect();

    // False at load; true from the first delivered connection event on.
    static bool m_isConnected;
};

} // namespace NQS
