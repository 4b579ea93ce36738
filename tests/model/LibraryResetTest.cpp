// The library's one reset for tests reaches the pet model's singletons, and
// tears the model down before the game data it stands on.
#include "core/testing/ResetForTests.h"

#include "model/reminders/Notification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(LibraryReset, TheModelGoesFirstAndNoReminderIsOutstandingAfterwards) {
    Notification::m_count = 3;
    NQS::resetLibraryForTests();
    EXPECT_EQ(Notification::m_count, 0);

    const std::vector<std::string> names = NQS::resetForTestsHookNames();
    const auto model = std::find(names.begin(), names.end(), "GameCharacter");
    const auto gameData = std::find(names.begin(), names.end(), "NQS::GameDataManager");
    ASSERT_NE(model, names.end());
    ASSERT_NE(gameData, names.end());
    EXPECT_LT(model, gameData);
}

} // namespace
