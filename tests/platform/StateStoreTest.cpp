// The stand-in's stores on disk: every change is in the store's file when
// the call returns, and the file read back in a fresh state gives the same
// values, whether the change went in as an added line or a whole write.
#include "JvmHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class StateStore : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pet-state-store-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_file = m_dir / "store.properties";
    }
    void TearDown() override {
        javaside::clearState();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    // Opens the store from its file in a fresh state, as the next run would.
    std::vector<std::string> reopen() {
        javaside::clearState();
        std::vector<std::string> notes;
        std::string error;
        EXPECT_TRUE(javaside::persistState("S.", m_file, &notes, &error)) << error;
        return notes;
    }
    std::map<std::string, std::string> values() const {
        std::map<std::string, std::string> out;
        for (const std::string& key : javaside::stateKeysWithPrefix("S.")) {
            out[key] = javatest::state(key).value_or("<none>");
        }
        return out;
    }
    std::string fileText() const {
        std::ifstream in(m_file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::size_t fileLines() const {
        std::string text = fileText();
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    fs::path m_dir;
    fs::path m_file;
};

TEST_F(StateStore, EveryChangeReadsBackFromTheFile) {
    struct Step {
        const char* key;
        std::optional<std::string> value; // none: removed
    } steps[] = {
        {"S.a", "1"},          {"S.b", "two words = \\ and : more"},
        {"S.a", "3"},                                 // a later line of a key holds over the earlier one
        {"S.c", "x"},          {"S.c", std::nullopt}, // a removal writes the file whole
        {"S.a", "4"},          {"S.d", " leading space\nand a newline"},
        {"S.b", std::nullopt},
    };
    reopen();
    std::map<std::string, std::string> expected;
    for (const Step& step : steps) {
        // Each step in a session that has run the earlier ones, then read back in a fresh one.
        if (step.value) {
            ASSERT_TRUE(javatest::setState(step.key, *step.value)) << step.key;
            expected[step.key] = *step.value;
        } else {
            javatest::removeState(step.key);
            expected.erase(step.key);
        }
        EXPECT_TRUE(reopen().empty()) << step.key;
        EXPECT_EQ(values(), expected) << "after " << step.key;
    }
    // Without a reopen between them, changes only add lines; the next open leaves one line a key.
    ASSERT_TRUE(javatest::setState("S.a", "5"));
    ASSERT_TRUE(javatest::setState("S.a", "6"));
    EXPECT_EQ(fileLines(), expected.size() + 2);
    expected["S.a"] = "6";
    EXPECT_TRUE(reopen().empty());
    EXPECT_EQ(values(), expected);
    EXPECT_EQ(fileLines(), expected.size());
}

TEST_F(StateStore, AFileOfManyChangesStaysNearItsSize) {
    reopen();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(javatest::setState("S.key" + std::to_string(i), "v"));
    }
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(javatest::setState("S.counter", std::to_string(i)));
        ASSERT_LE(fileLines(), 2u * 11u + 64u) << i;
    }
    reopen();
    EXPECT_EQ(javatest::state("S.counter"), "999");
    EXPECT_EQ(values().size(), 11u);
}

TEST_F(StateStore, ALineCutShortIsSetAsideAndTheLinesBeforeItAreKept) {
    std::ofstream(m_file, std::ios::binary) << "S.a=1\nS.b=2\nS.a=7\nS.c=12"; // the last write never finished
    std::vector<std::string> notes = reopen();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("line 4 is cut short"), std::string::npos) << notes[0];
    EXPECT_NE(notes[0].find("2 values read"), std::string::npos) << notes[0];
    EXPECT_TRUE(fs::exists(m_dir / "store.properties.damaged"));
    EXPECT_EQ(values(), (std::map<std::string, std::string>{{"S.a", "7"}, {"S.b", "2"}}));
    EXPECT_EQ(fileText(), "S.a=7\nS.b=2\n");
}

TEST_F(StateStore, AfterAFailedWriteTheNextChangeWritesEverything) {
    reopen();
    ASSERT_TRUE(javatest::setState("S.a", "1"));
    fs::remove(m_file);
    fs::create_directory(m_file); // nothing can be written in the file's place
    std::string error;
    EXPECT_FALSE(javatest::setState("S.b", "2", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(javatest::state("S.b"), "2"); // kept in memory
    fs::remove(m_file);
    ASSERT_TRUE(javatest::setState("S.c", "3"));
    EXPECT_TRUE(reopen().empty());
    EXPECT_EQ(values(), (std::map<std::string, std::string>{{"S.a", "1"}, {"S.b", "2"}, {"S.c", "3"}}));
}

} // namespace
