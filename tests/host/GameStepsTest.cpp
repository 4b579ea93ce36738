// The host's game and touch steps, run through the host program on the
// toss-ball script of the sample content and on small scripts.
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace pt = boost::property_tree;

class GameSteps : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pet-host-games-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }

    struct Output {
        int status = -1;
        std::string text;              // standard output and error
        std::vector<pt::ptree> events; // the JSON transcript
    };
    Output run(const std::string& scriptPath) {
        const std::string json = m_dir + "/transcript.jsonl";
        std::remove(json.c_str());
        const std::string command = std::string(PET_HOST_BINARY) + " --fresh --state '" + m_dir + "/state' --json '" +
                                    json + "' --script '" + scriptPath + "' 2>&1";
        Output out;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
        const int status = pclose(pipe);
        out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(json);
        for (std::string line; std::getline(in, line);) {
            std::istringstream text(line);
            pt::ptree event;
            pt::read_json(text, event);
            out.events.push_back(event);
        }
        return out;
    }
    std::string script(const std::string& text) {
        const std::string path = m_dir + "/script.txt";
        std::ofstream(path) << text;
        return path;
    }
    // The text of the transcript's events of kind ("[  0:00:00] kind  text").
    static std::vector<std::string> lines(const Output& out, const std::string& kind) {
        std::vector<std::string> found;
        std::istringstream in(out.text);
        for (std::string line; std::getline(in, line);) {
            const std::size_t close = line.find("] ");
            if (line.empty() || line[0] != '[' || close == std::string::npos) continue;
            std::istringstream rest(line.substr(close + 2));
            std::string word;
            rest >> word;
            if (word != kind) continue;
            rest >> std::ws;
            std::string text;
            std::getline(rest, text);
            found.push_back(text);
        }
        return found;
    }

    std::string m_dir;
};

// Level 1 won, level 2 lost (every ball spent: the game-over report), the
// last level won (its report ends the run: no level follows).
TEST_F(GameSteps, TheTossScriptWinsLosesAndEndsTheRunAndReplaysTheSame) {
    const std::string toss = std::string(PET_DEFAULT_CONTENT_DIR) + "/scripts/games/toss.txt";
    const Output first = run(toss);
    ASSERT_EQ(first.status, 0) << first.text;
    EXPECT_EQ(lines(first, "game-start").size(), 1u);
    const std::string miss = "report (\"hit\", \"no\") (\"score\", \"0\")";
    const std::string direct = "report (\"hit\", \"yes\") (\"score\", \"10\")";
    EXPECT_EQ(lines(first, "report"),
              (std::vector<std::string>{miss, "report (\"hit\", \"yes\") (\"score\", \"5\")", direct,
                                        "report (\"levelUp\", \"yes\") (\"score\", \"15\")", miss, miss, miss,
                                        "report (\"success\", \"yes\") (\"score\", \"0\")", direct, direct,
                                        "report (\"success\", \"yes\") (\"score\", \"20\")"}))
        << first.text;
    std::vector<std::string> flow;
    for (const std::string& line : lines(first, "notification")) {
        if (line.find("miniGame.levelPassed levelText=") == 0 || line.find("miniGame.over") == 0 ||
            line.find("tossBallTarget.gameOver") == 0)
            flow.push_back(line.substr(0, line.find(" notificationId")));
    }
    EXPECT_EQ(flow, (std::vector<std::string>{"miniGame.levelPassed levelText=Level 2", "tossBallTarget.gameOver",
                                              "miniGame.over", "miniGame.levelPassed levelText=Level 3",
                                              "tossBallTarget.gameOver", "miniGame.over"}))
        << first.text;
    // The ball, the back button's white arrow, the hit target under its
    // ball, the bar empty and then full; no ball after the lost level; the
    // last level's bar full, no ball left to toss.
    const std::vector<std::string> pixels = lines(first, "pixel");
    ASSERT_EQ(pixels.size(), 10u) << first.text;
    EXPECT_EQ(pixels[0], "pixel 384 130: 240 80 60 255");
    EXPECT_EQ(pixels[1], "pixel 60 970: 255 255 255 255");
    EXPECT_EQ(pixels[3], "pixel 300 50: 120 100 80 255");
    EXPECT_EQ(pixels[5], "pixel 470 50: 250 200 40 255");
    EXPECT_EQ(pixels[7], "pixel 384 130: 90 147 70 255");
    EXPECT_EQ(pixels[8], "pixel 470 50: 250 200 40 255");
    EXPECT_EQ(pixels[9], "pixel 384 130: 90 147 70 255");
    for (const char* shot :
         {"toss-start.png", "toss-flight.png", "toss-landing.png", "toss-bar.png", "toss-lost.png", "toss-end.png"}) {
        EXPECT_TRUE(std::ifstream(m_dir + "/state/" + shot).good()) << shot;
    }

    // From the game on, a second run is the same to the byte (the launch
    // names its process's cache folder).
    const Output again = run(toss);
    const std::string from = "step         game";
    ASSERT_NE(first.text.find(from), std::string::npos);
    EXPECT_EQ(again.text.substr(again.text.find(from)), first.text.substr(first.text.find(from)));
}

// A malformed step stops the run before it starts (2), an impossible one
// where it stands (1); a touch that finds nothing is refused and the run
// goes on (0).
TEST_F(GameSteps, MalformedOrImpossibleStepsStopTheRunAndMissedTouchesAreRefused) {
    struct Case {
        const char* step;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"game tossBallTarget 0", 2, "expected a level from 1"},
        {"game tossBallTarget 1 again", 2, "expected tutorial"},
        {"down 10 20 12", 2, "expected a finger from 0 to 9"},
        {"swipe 1 2 3 four 0.2", 2, "expected a number"},
        {"game noSuchGame 1", 1, "no game named noSuchGame"},
        {"touch noSuchNode", 0, "refused      touch: no visible node named noSuchNode"},
        {"touch-tag 4242", 0, "refused      touch-tag: no visible node with tag 4242"},
        {"layer noSuchLayer", 0, "refused      layer: no layer named noSuchLayer"},
        {"layer-close balloonsHelper", 0, "refused      layer-close: no layer balloonsHelper is open"},
        {"post someName key", 2, "expected <key> <value> pairs after the name"},
        {"post \"some name\" key value", 0, "notification some name key=value"},
        {"rub startApp startTutorial 0", 2, "expected strokes from 1"},
        {"drag startApp noSuchTarget", 0, "refused      drag: no visible node named noSuchTarget"},
        {"rub noSuchTool startApp 2", 0, "refused      rub: no visible node named noSuchTool"},
        {"purchase coinspack1 refunded", 2, "expected completed, cancelled or failed"},
        {"purchase coinspack1 cancelled", 0, "refused      purchase: billing has nothing to answer for coinspack1"},
    };
    for (const Case& c : cases) {
        const Output out = run(script(std::string(c.step) + "\n"));
        EXPECT_EQ(out.status, c.status) << c.step << "\n" << out.text;
        EXPECT_NE(out.text.find(c.says), std::string::npos) << c.step << "\n" << out.text;
    }
}

TEST_F(GameSteps, BackOnTheGameReportsOnceAndTouchesReachTheGame) {
    const Output out = run(script("game tossBallTarget 2\n"
                                  "wait 1.2\n"
                                  "touch back\n"
                                  "touch-tag 7\n"
                                  "touch-at 60 970\n"
                                  "wait 0.5\n"));
    ASSERT_EQ(out.status, 0) << out.text;
    EXPECT_EQ(lines(out, "game-start").size(), 0u); // only level 1 announces its start
    EXPECT_EQ(lines(out, "report"), std::vector<std::string>{"report (\"success\", \"no\") (\"score\", \"0\")"})
        << out.text;
}

} // namespace

namespace {

// The clock moves with the frames of a wait (an advance jumps it), and a
// tapped reminder reaches the game from the Java side as a running app's.
TEST_F(GameSteps, WaitMovesTheClockWithItsFramesAndAReminderTapReachesTheGame) {
    const Output out = run(script("wait 2\nreminder bedroom\nwait 0.1\nstatus\n"));
    ASSERT_EQ(out.status, 0) << out.text;
    std::vector<double> stepsAt; // the clock as each step starts
    int reminders = 0;
    for (const pt::ptree& event : out.events) {
        const std::string kind = event.get<std::string>("kind");
        if (kind == "step") stepsAt.push_back(event.get<double>("t"));
        if (kind == "notification" && event.get<std::string>("name") == "localNotification") {
            ++reminders;
            EXPECT_EQ(event.get<std::string>("payload.extraParams"), "bedroom");
            EXPECT_EQ(event.get<std::string>("payload.state"), "active");
        }
    }
    EXPECT_EQ(reminders, 1) << out.text;
    ASSERT_EQ(stepsAt.size(), 4u);
    // A wait's frames with the one frame every step ends with.
    EXPECT_NEAR(stepsAt[1] - stepsAt[0], 2.0, 0.001) << out.text;
    EXPECT_NEAR(stepsAt[3] - stepsAt[2], 0.1, 0.001) << out.text;
}

} // namespace
