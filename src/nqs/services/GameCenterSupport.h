// What the game services do for the game data when the sign-in completes.
#pragma once

namespace NQS {
namespace gamecenter {

// GL thread: every score submits its leaderboard value and achievement
// progress reached while offline.
void submitOfflineProgress();

} // namespace gamecenter
} // namespace NQS
