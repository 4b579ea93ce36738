// Runs the host program itself on short scripts and reads its JSON transcript,
// so the README's main command can't silently break.
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace pt = boost::property_tree;

struct HostOutput {
    int status = -1;
    std::string output;            // standard output and error
    std::vector<pt::ptree> events; // the JSON transcript, a line each
};

class HostRun : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pet-host-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }

    std::string write(const std::string& name, const std::string& text) {
        std::string path = m_dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    HostOutput run(const std::string& script, const std::string& extra = "") {
        std::string json = m_dir + "/transcript.jsonl";
        std::remove(json.c_str());
        std::string command = std::string(PET_HOST_BINARY) + " --state '" + m_dir + "/state' --json '" + json +
                              "' --script '" + write("script.txt", script) + "' " + extra + " 2>&1";
        HostOutput result;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            result.output.append(buffer, n);
        }
        int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(json);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream text(line);
            pt::ptree event;
            pt::read_json(text, event);
            result.events.push_back(event);
        }
        return result;
    }

    static std::vector<pt::ptree> ofKind(const HostOutput& run, const std::string& kind) {
        std::vector<pt::ptree> found;
        for (const pt::ptree& event : run.events) {
            if (event.get<std::string>("kind") == kind) {
                found.push_back(event);
            }
        }
        return found;
    }

    std::string m_dir;
};

TEST_F(HostRun, AShortDayDropsTheNeedsWhileAwayAndKeepsTheGameForTheNextRun) {
    HostOutput first = run(
        "status\nconsume Bottle\napply-influences\nstatus\nbackground\nadvance 3h\nforeground\nstatus\n", "--fresh");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(ofKind(first, "alert").empty()) << first.output;

    auto statuses = ofKind(first, "status"); // two lines per status step: needs, then progress
    ASSERT_EQ(statuses.size(), 6u) << first.output;
    int before = statuses[0].get<int>("needs.Hunger.value");
    int fed = statuses[2].get<int>("needs.Hunger.value");
    int away = statuses[4].get<int>("needs.Hunger.value");
    EXPECT_GT(fed, before);
    EXPECT_LT(away, fed);
    EXPECT_GT(statuses[3].get<int>("xp") + 1000 * statuses[3].get<int>("level"),
              statuses[1].get<int>("xp") + 1000 * statuses[1].get<int>("level"));
    int hungerAfter = away;

    // One reminder goes out on the way to the background and is called back on return.
    std::vector<std::string> scheduled, cancelledAfterwards;
    for (const pt::ptree& r : ofKind(first, "reminder")) {
        std::string id = r.get_child("args").front().second.get_value<std::string>();
        if (r.get<std::string>("method") == "scheduleNotification") {
            scheduled.push_back(id);
        } else if (!scheduled.empty()) {
            cancelledAfterwards.push_back(id);
        }
    }
    ASSERT_EQ(scheduled.size(), 1u) << first.output;
    EXPECT_NE(std::find(cancelledAfterwards.begin(), cancelledAfterwards.end(), scheduled[0]),
              cancelledAfterwards.end())
        << first.output;

    bool consumed = false;
    for (const pt::ptree& n : ofKind(first, "notification")) {
        consumed = consumed ||
                   (n.get<std::string>("name") == "ConsumeTool" && n.get<std::string>("payload.toolId") == "Bottle");
    }
    EXPECT_TRUE(consumed);

    // The second run continues the same game, three hours later on the clock.
    HostOutput second = run("status\n");
    ASSERT_EQ(second.status, 0) << second.output;
    ASSERT_FALSE(ofKind(second, "continue").empty()) << second.output;
    EXPECT_EQ(ofKind(second, "continue")[0].get<std::string>("clock"), "2027-01-04 12:30:00");
    EXPECT_EQ(ofKind(second, "status")[0].get<int>("needs.Hunger.value"), hungerAfter);
}

TEST_F(HostRun, AMalformedScriptLineStopsWithItsNumber) {
    HostOutput result = run("status\nfeed Bottle\n", "--fresh");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("script.txt:2: unknown step 'feed'"), std::string::npos) << result.output;
}

TEST_F(HostRun, MissingOrMalformedModelConfigurationIsTheModelsAlertNotACrash) {
    struct Case {
        const char* name;
        const char* configuration; // null: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"malformed", "<?xml version=\"1.0\"?><plist><dict><key>Levels</key><array>"},
        {"not a dictionary", "<?xml version=\"1.0\"?><plist><array/></plist>"},
    };
    for (const Case& c : cases) {
        std::string content = m_dir + "/content-" + std::to_string(&c - cases);
        std::system(("mkdir -p '" + content + "'").c_str());
        if (c.configuration) {
            std::ofstream(content + "/GameModelConfiguration.plist") << c.configuration;
        }
        HostOutput result = run("status\n", "--fresh --content '" + content + "'");
        EXPECT_EQ(result.status, 1) << c.name << "\n" << result.output;
        auto alerts = ofKind(result, "alert");
        ASSERT_FALSE(alerts.empty()) << c.name << "\n" << result.output;
        EXPECT_EQ(alerts[0].get<std::string>("title"), "Game Model Configuration Error") << c.name;
        EXPECT_NE(alerts[0].get<std::string>("text").find("GameModelConfiguration"), std::string::npos) << c.name;
    }
}

} // namespace
