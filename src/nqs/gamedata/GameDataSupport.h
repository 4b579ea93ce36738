// Internal to the game data: the few services of the rest of the library it
// calls (alerts, assertions, notifications, the achievements and leaderboard
// service), gathered in one place.
#pragma once

#include <string>

namespace NQS {
namespace gamedata {

// The title of every configuration alert of the game data.
extern const char* const kAlertTitle; // "Scoring Configuration Error"

// Alerts text followed by a line break under kAlertTitle.
void alertLine(const std::string& text);
// Raises the library's assertion error with the expression text when
// condition is false.
void check(bool condition, const char* file, int line, const char* expression);
// Posts name to every observer with a payload whose dictionary is null and
// whose object is object.
void post(const char* name, void* object);

void submitScore(const std::string& leaderboardId, unsigned value);
void submitAchievement(const std::string& achievementId, int progress, int target);
void unlockAchievement(const std::string& achievementId);

} // namespace gamedata
} // namespace NQS
