// The score functions of the Java side, called from Java threads into the
// shared game-data manager.
#include "GameDataTest.h"
#include "JvmHarness.h"

#include "nqs/gamedata/GameDataManager.h"
#include "nqs/jni/KeyValueStorage.h"
#include "nqs/threading/GlThreadQueue.h"

namespace gamedatatest {
namespace {

const char* const kExports = "com/brevlin/mobile/services/GameDataManagerWrapperJni";

class GameDataExports : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        scores().createScore("coins", 5, false, 100, -10);
    }

    static NQS::Scores& scores() { return NQS::GameDataManager::sharedGameDataManager().scores(); }

    // Calls an export on a Java thread of its own.
    static std::string call(const char* method, std::vector<std::string> args) {
        std::string error;
        std::optional<std::string> result = javatest::callStatic(kExports, method, args, true, &error);
        EXPECT_TRUE(result.has_value()) << error;
        return result.value_or("<failed>");
    }
};

TEST_F(GameDataExports, QueriesAnswerAtOnceOnTheJavaThread) {
    EXPECT_EQ(call("getScore", {"coins"}), "5");
    EXPECT_EQ(call("scoreExists", {"coins"}), "true");
    EXPECT_EQ(call("getScore", {"nosuch"}), "-1");
    EXPECT_EQ(call("scoreExists", {"nosuch"}), "false");

    // A value of -1 reads the same as a missing score.
    scores().getScore("coins").setValue(-1);
    EXPECT_EQ(call("getScore", {"coins"}), "-1");
}

TEST_F(GameDataExports, AQueryDuringAScoreChangeOnTheGlThreadDoesNotWaitForIt) {
    // The GL thread is inside setValue (delivering "ScoreChanged") while a
    // Java thread asks for the score; the Java thread is joined here.
    std::string seen;
    int owner = 0;
    NQS::NotificationCenter::m_sharedInstance.addObserver(
        "ScoreChanged", &owner,
        [&](const std::string&, const NQS::NotificationData&) { seen = call("getScore", {"coins"}); });
    scores().getScore("coins").setValue(9);
    NQS::NotificationCenter::m_sharedInstance.removeObserver(&owner);
    EXPECT_EQ(seen, "9");
}

TEST_F(GameDataExports, SetScoreTakesEffectOnTheGlThreadAfterTheDrain) {
    posts.clear();
    EXPECT_EQ(call("setScore", {"coins", "42"}), "");
    EXPECT_EQ(call("setScore", {"nosuch", "7"}), "");
    EXPECT_EQ(scores().getScore("coins").getValue(), 5);
    EXPECT_TRUE(posts.empty());

    NQS::GlThreadQueue::instance().drain();
    EXPECT_EQ(scores().getScore("coins").getValue(), 42);
    ASSERT_EQ(postsOf("ScoreChanged").size(), 1u);
    EXPECT_EQ(postsOf("ScoreChanged")[0].object, static_cast<void*>(&scores().getScore("coins")));
    EXPECT_EQ(javatest::state("KeyValueStorage.Pet.1.DefaultUser.Score.coins.Value"), "42");
    EXPECT_FALSE(scores().exists("nosuch"));
    EXPECT_EQ(call("getScore", {"coins"}), "42");
}

TEST_F(GameDataExports, LeaderboardScoresSendTheirValuesButNeverANegativeOne) {
    NQS::ScoresInternal& table = NQS::GameDataManager::sharedGameDataManager().scoresInternal();
    table.createScore("best", 0, false, 1000, -1000, true);
    javatest::clearCalls();

    table.getScore("best").setValue(-3);
    EXPECT_TRUE(javatest::callsTo("GoogleServiceBridge", "submitScore").empty());
    table.getScore("best").setValue(7);
    std::vector<javatest::JavaCall> submitted = javatest::callsTo("GoogleServiceBridge", "submitScore");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].args, (std::vector<std::string>{"best", "7"}));

    // After sign-in every leaderboard score is sent again, the others not.
    javatest::clearCalls();
    scores().updateLeaderBoards();
    submitted = javatest::callsTo("GoogleServiceBridge", "submitScore");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].args, (std::vector<std::string>{"best", "7"}));
}

} // namespace
} // namespace gamedatatest
