// The games-by-name table: the playground's six rows, plugging a game into
// a row, and a row of a host's or test's own.
#include "MiniGamesTest.h"

namespace minigamestest {
namespace {

class Table : public MiniGamesTest {};

TEST_F(Table, ThePlaygroundGamesComeInTheirOrder) {
    struct Row {
        std::string name, configuration, music;
    };
    const std::string shared = "miniGames/eating/sounds/eating_contest_music.mp3";
    const std::vector<Row> expected = {
        {"balloons", "balloonsConfiguration", ""},
        {"eatingContest", "eatingContestConfiguration", ""},
        {"tossBallTarget", "tossingConfiguration", ""},
        {"servingGame", "servingConfiguration", shared},
        {"catchingGame", "presentCatchingGameConfiguration", ""},
        {"slicingGame", "slicingConfiguration", shared},
    };
    const std::vector<MiniGameEntry>& entries = MiniGameTable::instance().entries();
    ASSERT_GE(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].configurationName, expected[i].configuration);
        EXPECT_EQ(entries[i].levelOneMusic, expected[i].music);
        EXPECT_TRUE(entries[i].makeReader);
    }
}

TEST_F(Table, AGameIsPluggedOnlyIntoARowThatExists) {
    MiniGameTable& table = MiniGameTable::instance();
    EXPECT_FALSE(table.registerGame("noSuchGame", [this] { return makeExternalLayer<TestGame>(world); }));
    EXPECT_TRUE(logged("MiniGameTable::registerGame: no game named \"noSuchGame\"; nothing plugged in"));
    EXPECT_FALSE(table.registerGame(MiniGameNames::kBalloons, {}));
    EXPECT_TRUE(logged("MiniGameTable::registerGame: no maker for \"balloons\"; nothing plugged in"));
    EXPECT_EQ(table.find("noSuchGame"), nullptr);
}

TEST_F(Table, AHostsOwnRowRunsLikeThePlaygroundsOnes) {
    // A reader of the test's own vocabulary: "next" starts the next level.
    struct StageReader : GenericGameCallback {
        using GenericGameCallback::GenericGameCallback;
        void notify(const ExternalLayerResults& results, IExternalLayer*) override {
            if (!results.empty() && results.front().first == "next") {
                m_gamesManager->increaseScore(1);
                m_gamesManager->createMiniGame(nullptr, "stageGame", m_gamesManager->getLevel("BalloonsGameLevel") + 1);
            }
        }
    };
    MiniGameEntry entry;
    entry.name = "stageGame";
    entry.configurationName = "slicingConfiguration";
    entry.levelKey = "stage";
    entry.fixedParameters = {{"mode", "quick"}};
    entry.makeReader = [](GamesManager* m) { return std::make_unique<StageReader>(m); };
    entry.makeGame = [this] { return makeExternalLayer<TestGame>(world); };
    ASSERT_TRUE(MiniGameTable::instance().addGame(entry));

    world.levelKey = "stage";
    world.reports[1] = {{{"next", ""}}};
    manager->createMiniGame(host, "stageGame", 1);
    ASSERT_EQ(world.configs.size(), 1u);
    EXPECT_EQ(world.configs[0].parameters,
              (std::map<std::string, std::string>{{"stage", "1"}, {"showTutorial", "1"}, {"mode", "quick"}}));
    run(0.6f);
    EXPECT_TRUE(world.happened("create 2"));
    ASSERT_EQ(world.configs.size(), 2u);
    EXPECT_EQ(world.configs[1].parameters.at("stage"), "2");
    EXPECT_EQ(manager->getPendingScore(), 1);

    // The library's reset puts the table back as it was loaded.
    MiniGameTable::resetForTests();
    EXPECT_EQ(MiniGameTable::instance().find("stageGame"), nullptr);
}

TEST_F(Table, ARowThatWouldShadowOrCannotReportIsRefused) {
    auto reader = [](GamesManager* m) { return std::make_unique<SlicingGameCallback>(m); };
    struct Case {
        const char* label;
        std::string name;
        bool withReader;
        const char* line;
    };
    const Case cases[] = {
        {"a name in the table", "catchingGame", true,
         "MiniGameTable::addGame: \"catchingGame\" has a name already in the table; nothing added"},
        {"an empty name", "", true, "MiniGameTable::addGame: \"\" has an empty name; nothing added"},
        {"no reader", "quiet", false, "MiniGameTable::addGame: \"quiet\" has no result reader; nothing added"},
    };
    const std::size_t rows = MiniGameTable::instance().entries().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MiniGameEntry entry;
        entry.name = c.name;
        if (c.withReader) entry.makeReader = reader;
        EXPECT_FALSE(MiniGameTable::instance().addGame(entry));
        EXPECT_TRUE(logged(c.line));
    }
    EXPECT_EQ(MiniGameTable::instance().entries().size(), rows);
    EXPECT_EQ(MiniGameTable::instance().find("quiet"), nullptr);
}

} // namespace
} // namespace minigamestest
