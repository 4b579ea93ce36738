/*
 * Checks the mini games' mood threshold, multipliers and high scores. The manager is built from a
 * section with one dictionary per game, and each game is tied to a score named after it with
 * HighScore added. These scores must therefore exist before the build, which is why SetUp()
 * creates them. Later calls find a game by its id.
 */
#include "PartFixture.h"

#include "model/minigames/MiniGame.h"

namespace {

class MiniGames : public parttest::PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        // Painting is left out on purpose: a game of that name later shows what happens without a
        // score.
        for (const char* id : {"TossingHighScore", "CatchingHighScore", "ServingHighScore"}) createScore(id);
    }
    MiniGameManager manager;
};

// The multipliers are passed as text, so they reach the plist exactly as the test writes them.
std::string game(const std::string& id, const char* currency, const char* need) {
    return "<key>" + id + "</key><dict><key>CurrencyMultiplier</key><real>" + currency +
           "</real><key>NeedMultiplier</key><real>" + need + "</real></dict>";
}

TEST_F(MiniGames, MultipliersAndThresholdOfEachGame) {
    // All six multipliers differ, so mixing up two games, or need and currency, would show.
    ASSERT_TRUE(manager.build(dict("<key>MoodThreshold</key><real>25</real>" + game("Tossing", "1.1", "2.1") +
                                   game("Catching", "1.2", "2.2") + game("Serving", "1.3", "2.3")),
                              scores.face()));
    EXPECT_FLOAT_EQ(manager.getMiniGamesMoodThreshold(), 25.0f);
    struct Case {
        const char* id;
        float need, currency;
    };
    for (const Case& c : {Case{"Tossing", 2.1f, 1.1f}, Case{"Catching", 2.2f, 1.2f}, Case{"Serving", 2.3f, 1.3f}}) {
        EXPECT_FLOAT_EQ(manager.getMiniGameNeedMultiplier(c.id), c.need) << c.id;
        EXPECT_FLOAT_EQ(manager.getMiniGameCurrencyMultiplier(c.id), c.currency) << c.id;
    }
    // An unknown id runs into an assertion, which the fixture turns into an exception the test can
    // catch.
    EXPECT_THROW(manager.findMiniGame("Painting"), parttest::AssertionFailed);
}

TEST_F(MiniGames, HighScoreOnlyRises) {
    ASSERT_TRUE(
        manager.build(dict("<key>MoodThreshold</key><real>25</real>" + game("Tossing", "1", "1")), scores.face()));
    manager.setMiniGameHighScore("Tossing", 50);
    // Forgets the write made for 50, so that only writes from the two calls below would be seen.
    persistency.writes.clear();
    manager.setMiniGameHighScore("Tossing", 40);
    // An equal score is no improvement either and must not be stored again.
    manager.setMiniGameHighScore("Tossing", 50);
    EXPECT_EQ(manager.getMiniGameHighScore("Tossing"), 50);
    EXPECT_TRUE(persistency.writes.empty());
    EXPECT_EQ(persistency.at("Score.TossingHighScore.Value"), "50");
}

TEST_F(MiniGames, SectionsThatBuildAndSectionsThatFail) {
    // The threshold is enough for a successful build; a section needs no games.
    EXPECT_TRUE(manager.build(dict("<key>MoodThreshold</key><real>30</real>"), scores.face()));
    EXPECT_FLOAT_EQ(manager.getMiniGamesMoodThreshold(), 30.0f);

    struct Case {
        std::string section;
        std::vector<std::string> alerts;
    };
    // An empty section fails without any alert. A game without its currency multiplier is reported
    // twice, by the reader on the console and by the game itself. Painting reads well but fails
    // for lack of a score.
    const Case cases[] = {
        {"", {}},
        {"<key>Tossing</key><string>x</string><key>MoodThreshold</key><real>25</real>",
         {"Mini Games Configuration Error: All Mini Game nodes must be dictionaries, but Tossing isn't\n"}},
        {"<key>Tossing</key><dict><key>NeedMultiplier</key><real>1</real></dict>",
         {"Mini Game Configuration Error: Missing attributes\n"}},
        {game("Painting", "1", "1") + "<key>MoodThreshold</key><real>25</real>",
         {"Mini Games Configuration Error: The game data declares no score PaintingHighScore for Painting\n"}},
        {game("Tossing", "1", "1"), {}}, // no threshold: the reader's alert only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        alerts.clear();
        manager.init();
        EXPECT_FALSE(manager.build(dict(c.section), scores.face()));
        EXPECT_EQ(alerts, c.alerts);
    }
    // Collected over the whole loop, since only alerts is cleared there. The two entries come from
    // the third and the last section, so the others reported nothing through the reader.
    EXPECT_EQ(consoleAlerts, (std::vector<std::string>{
                                 "TossBallToTarget Configuration Error: Could not find CurrencyMultiplier inside "
                                 "Tossing\n",
                                 "TossBallToTarget Configuration Error: Could not find MoodThreshold inside "
                                 "MiniGameManager\n"}));
}

} // namespace
