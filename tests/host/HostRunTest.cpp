// Runs the host program itself on short scripts and reads its JSON transcript,
// so the README's main command can't silently break.
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <csignal>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <unistd.h>
#include <vector>

extern char** environ;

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

    // Runs the host on a script that ends in a pause step, kills it with
    // SIGKILL as soon as the transcript shows that step (every step before it
    // has finished), and returns the text transcript up to there.
    std::string runAndKillAtPause(const std::string& script, const std::string& extra = "") {
        int out[2], in[2];
        EXPECT_EQ(pipe(out), 0);
        EXPECT_EQ(pipe(in), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string state = m_dir + "/state";
        std::string scriptPath = write("script.txt", script);
        std::vector<std::string> words{PET_HOST_BINARY, "--state", state, "--script", scriptPath};
        std::istringstream more(extra);
        for (std::string word; more >> word;) {
            words.push_back(word);
        }
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, PET_HOST_BINARY, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);

        std::string text;
        char buffer[4096];
        ssize_t n;
        while (text.find("step         pause") == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(n));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(out[0]);
        close(in[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the host did not reach the pause\n" << text;
        return text;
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

// The width and height of a PNG file, from its header; 0 x 0 when it is none.
std::pair<int, int> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N') return {0, 0};
    auto big = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {big(16), big(20)};
}

// The launch as the phone drives it: the surface, the splash, the start step
// with "removeView" and the cover; then a short absence, one long enough for
// a restart from the cover (the cover and "removeView" again), and the end.
TEST_F(HostRun, TheLaunchShowsTheSplashThenTheCoverAndTheLifecycleGoesThroughTheApp) {
    HostOutput result = run("screenshot cover.png\n"
                            "background\nadvance 10m\nforeground\n"
                            "background\nadvance 5h\nforeground\n"
                            "status\nterminate\n",
                            "--fresh");
    ASSERT_EQ(result.status, 0) << result.output;
    std::vector<std::string> launch;
    for (const pt::ptree& event : result.events) {
        const std::string kind = event.get<std::string>("kind");
        const std::string method = event.get<std::string>("method", "");
        if (kind == "surface" || kind == "splash" || kind == "start-step" || kind == "scene" || kind == "launch" ||
            kind == "reload" || kind == "screenshot") {
            launch.push_back(kind == "reload" ? "reload " + event.get<std::string>("status") : kind);
        } else if (kind == "java" && method == "postNotification") {
            launch.push_back(event.get_child("args").front().second.get_value<std::string>());
        } else if (kind == "java" && event.get<std::string>("service") == "Device") {
            launch.push_back("Device." + method);
        }
    }
    EXPECT_EQ(launch, (std::vector<std::string>{"surface", "splash", "screenshot", "start-step", "removeView", "scene",
                                                "launch", "screenshot", "reload 0", "reload 2", "removeView", "scene",
                                                "Device.terminate"}))
        << result.output;
    EXPECT_EQ(pngSize(m_dir + "/state/splash.png"), std::make_pair(768, 1024));
    EXPECT_EQ(pngSize(m_dir + "/state/cover.png"), std::make_pair(768, 1024));
    // "SDK BUILD" is printed whatever the log switch says.
    EXPECT_NE(result.output.find("SDK BUILD "), std::string::npos);
    // The second session began with the restart.
    EXPECT_NE(result.output.find("UserDataService.put(numOfSessions, 2)"), std::string::npos) << result.output;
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

TEST_F(HostRun, AKillRightAfterAPurchaseAndABackgroundStepLosesNothing) {
    std::string killed = runAndKillAtPause("status\nbuy RubberDuck\nbackground\nadvance 2h\npause\n", "--fresh");
    ASSERT_NE(killed.find("coins 200"), std::string::npos) << killed;
    const std::string scheduled = "reminder     scheduled ";
    size_t at = killed.find(scheduled);
    ASSERT_NE(at, std::string::npos) << killed;
    std::string reminder =
        killed.substr(at + scheduled.size(), killed.find(' ', at + scheduled.size()) - at - scheduled.size());

    HostOutput relaunched = run("status\n");
    ASSERT_EQ(relaunched.status, 0) << relaunched.output;
    ASSERT_EQ(ofKind(relaunched, "continue").size(), 1u) << relaunched.output;
    EXPECT_EQ(ofKind(relaunched, "continue")[0].get<std::string>("clock"), "2027-01-04 11:30:00");
    auto statuses = ofKind(relaunched, "status");
    ASSERT_EQ(statuses.size(), 2u) << relaunched.output;
    EXPECT_EQ(statuses[1].get<int>("coins"), 170) << relaunched.output;
    EXPECT_EQ(statuses[1].get<int>("tools.RubberDuck"), -1) << relaunched.output; // bought: no count from now on
    EXPECT_TRUE(ofKind(relaunched, "state").empty()) << relaunched.output;        // nothing was damaged
    // The background step's user data survived too: the relaunch calls back the reminder it scheduled.
    bool cancelled = false;
    for (const pt::ptree& r : ofKind(relaunched, "reminder")) {
        cancelled = cancelled || (r.get<std::string>("method") == "removeNotification" &&
                                  r.get_child("args").front().second.get_value<std::string>() == reminder);
    }
    EXPECT_TRUE(cancelled) << reminder << "\n" << relaunched.output;
}

TEST_F(HostRun, ADamagedStateIsSetAsideAndTheGameStartsWithWhatCanBeRead) {
    ASSERT_EQ(run("buy RubberDuck\nadvance 1h\n", "--fresh").status, 0);
    std::string saved = m_dir + "/saved";
    ASSERT_EQ(std::system(("mv '" + m_dir + "/state' '" + saved + "'").c_str()), 0);

    struct Case {
        const char* name;
        const char* damage;  // a shell command run in the state folder
        const char* file;    // the store the transcript names
        const char* message; // part of what it says
        const char* keptAs;  // what was set aside, beside the store
    } cases[] = {
        {"a bad escape", "printf 'KeyValueStorage.Broken=\\\\uZZZZ\\n' >> key-value-storage.properties",
         "key-value-storage.properties", "bad escape", "key-value-storage.properties.damaged"},
        {"a byte that is not UTF-8", "printf 'KeyValueStorage.Broken=\\377\\n' >> key-value-storage.properties",
         "key-value-storage.properties", "not UTF-8", "key-value-storage.properties.damaged"},
        {"a folder in the file's place", "rm -f user-data.properties && mkdir user-data.properties",
         "user-data.properties", "folder", "user-data.properties.damaged"},
        {"a temporary file left over", "echo 'KeyValueStorage.Half' > key-value-storage.properties.tmp",
         "key-value-storage.properties", "interrupted write", "key-value-storage.properties.tmp.damaged"},
        {"a temporary folder left over", "mkdir clock.properties.tmp", "clock.properties", "interrupted write",
         "clock.properties.tmp.damaged"},
    };
    for (const Case& c : cases) {
        std::string state = m_dir + "/state";
        std::system(("rm -rf '" + state + "' && cp -r '" + saved + "' '" + state + "'").c_str());
        ASSERT_EQ(std::system(("cd '" + state + "' && " + c.damage).c_str()), 0) << c.name;

        HostOutput damaged = run("status\nclick\n");
        ASSERT_EQ(damaged.status, 0) << c.name << "\n" << damaged.output;
        auto notes = ofKind(damaged, "state");
        ASSERT_EQ(notes.size(), 1u) << c.name << "\n" << damaged.output;
        EXPECT_NE(notes[0].get<std::string>("file").find(c.file), std::string::npos) << c.name;
        EXPECT_NE(notes[0].get<std::string>("message").find(c.message), std::string::npos) << c.name;
        EXPECT_EQ(std::system(("test -e '" + state + "/" + c.keptAs + "'").c_str()), 0) << c.name;
        // Everything else was read: the purchase and the clock.
        ASSERT_EQ(ofKind(damaged, "continue").size(), 1u) << c.name << "\n" << damaged.output;
        EXPECT_EQ(ofKind(damaged, "continue")[0].get<std::string>("clock"), "2027-01-04 10:30:00") << c.name;
        EXPECT_EQ(ofKind(damaged, "status")[1].get<int>("coins"), 170) << c.name;

        // The store was written afresh: the next start has nothing to say.
        HostOutput next = run("status\n");
        ASSERT_EQ(next.status, 0) << c.name << "\n" << next.output;
        EXPECT_TRUE(ofKind(next, "state").empty()) << c.name << "\n" << next.output;
    }
}

// Two days of the sample content through the model's own steps. The numbers
// come from content/GameModelConfiguration.plist: "Bonuses" 0, 20, 30, ...;
// level 1's gift 10 to 50 coins ("MaxPrize" itself is never drawn) every 1800
// s; asleep, Hygiene changes by -0.01 points a second and Energy by +0.25 (up
// to its level 1 capacity, 100), and waking after a full nap achieves the
// award "DailyGoodNap" (25 coins). A new game starts with Hygiene 70, Energy
// 85 and a gift that is ready 1800 s after the start.
TEST_F(HostRun, GiftAndDailyBonusOnTwoDaysAndAnHourOfSleep) {
    HostOutput result = run("status\n"
                            "sleep on\n"
                            "advance 1h\n"
                            "status\n"
                            "sleep off\n"
                            "status\n"
                            "daily-bonus collect\n"
                            "gift collect\n"
                            "gift collect\n"
                            "background\n"
                            "advance 1d\n"
                            "foreground\n"
                            "daily-bonus show\n"
                            "daily-bonus collect\n"
                            "daily-bonus collect\n"
                            "gift collect\n",
                            "--fresh");
    ASSERT_EQ(result.status, 0) << result.output;

    std::vector<pt::ptree> needs;
    for (const pt::ptree& status : ofKind(result, "status")) {
        if (status.get_child_optional("needs")) needs.push_back(status);
    }
    ASSERT_EQ(needs.size(), 3u) << result.output;
    EXPECT_EQ(needs[0].get<int>("needs.Hygiene.value"), 70);
    EXPECT_EQ(needs[0].get<int>("needs.Energy.value"), 85);
    EXPECT_EQ(needs[1].get<int>("needs.Hygiene.value"), 70 - 36);
    EXPECT_EQ(needs[1].get<int>("needs.Energy.value"), 100);
    std::vector<bool> sleeping;
    for (const pt::ptree& sleep : ofKind(result, "sleep")) sleeping.push_back(sleep.get<bool>("sleeping"));
    EXPECT_EQ(sleeping, (std::vector<bool>{true, false}));

    // The nap's award, then each credit adds exactly its amount to the balance before it.
    EXPECT_EQ(ofKind(result, "status")[5].get<int>("coins"), ofKind(result, "status")[3].get<int>("coins") + 25);
    int coins = ofKind(result, "status")[5].get<int>("coins");
    std::vector<std::string> credits;
    for (const pt::ptree& event : result.events) {
        const std::string kind = event.get<std::string>("kind");
        if ((kind != "daily-bonus" && kind != "gift") || event.get<std::string>("action") != "collect") continue;
        const int amount = event.get<int>(kind == "gift" ? "prize" : "bonus");
        EXPECT_EQ(event.get<int>("coins"), coins + amount) << kind;
        coins += amount;
        if (kind == "gift") {
            EXPECT_GE(amount, 10);
            EXPECT_LE(amount, 49);
            EXPECT_EQ(event.get<int>("nextSeconds"), 1800);
            credits.push_back("gift");
        } else {
            credits.push_back("day " + event.get<std::string>("day") + ": " + std::to_string(amount));
        }
    }
    EXPECT_EQ(credits, (std::vector<std::string>{"day 1: 20", "gift", "day 2: 30", "gift"})) << result.output;

    // The second gift of the first day was not ready, the third bonus of the
    // second day already counted; the offer shown before it was day 2's.
    ASSERT_EQ(ofKind(result, "refused").size(), 2u) << result.output;
    EXPECT_EQ(ofKind(result, "refused")[0].get<int>("remainingSeconds"), 1800);
    EXPECT_EQ(ofKind(result, "refused")[1].get<int>("day"), 2);
    auto shown = ofKind(result, "daily-bonus");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[1].get<std::string>("action"), "show");
    EXPECT_EQ(shown[1].get<int>("bonus"), 30);
}

TEST_F(HostRun, ASavedClockOutsideTheDatesTheGameCanHoldIsClampedAndSaid) {
    struct Case {
        const char* saved;
        const char* continuesAt;
    } cases[] = {
        {"253402300800000", "9998-12-31 23:59:59"}, // year 10000
        {"9223372036854775807", "9998-12-31 23:59:59"},
        {"-9223372036854775808", "1401-01-01 00:00:00"},
        {"99999999999999999999", "9998-12-31 23:59:59"}, // beyond 64 bits
        {"soon", "2027-01-04 09:30:00"},                 // no number: a new game's time
    };
    for (const Case& c : cases) {
        std::system(("rm -rf '" + m_dir + "/state' && mkdir '" + m_dir + "/state'").c_str());
        std::ofstream(m_dir + "/state/clock.properties") << "Host.clockMilliseconds=" << c.saved << "\n";
        HostOutput result = run("status\nadvance 1d\nstatus\n");
        ASSERT_EQ(result.status, 0) << c.saved << "\n" << result.output;
        ASSERT_EQ(ofKind(result, "continue").size(), 1u) << c.saved << "\n" << result.output;
        EXPECT_EQ(ofKind(result, "continue")[0].get<std::string>("clock"), c.continuesAt) << c.saved;
        auto notes = ofKind(result, "state");
        ASSERT_EQ(notes.size(), 1u) << c.saved << "\n" << result.output;
        EXPECT_NE(notes[0].get<std::string>("message").find(c.saved), std::string::npos) << c.saved;
    }
}

} // namespace

TEST_F(HostRun, TheJavaSidesTemporaryFoldersOfEndedRunsGoWithTheNextRun) {
    // The host ends without shutting its VM down, so it never deletes its own
    // temporary folders: the next run deletes those whose process is gone.
    auto plant = [](const std::string& folder, pid_t owner) {
        std::system(("mkdir -p '" + folder + "/inner' && touch '" + folder + "/inner/file'").c_str());
        std::ofstream(folder + ".pid") << owner;
    };
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string abandoned = "/tmp/pet-cache-test-ended-" + std::to_string(getpid());
    const std::string live = "/tmp/pet-cache-test-live-" + std::to_string(getpid());
    plant(abandoned, ended);
    plant(live, getpid());

    HostOutput result = run("status\n", "--fresh");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(access(abandoned.c_str(), F_OK), 0);
    EXPECT_NE(access((abandoned + ".pid").c_str(), F_OK), 0);
    EXPECT_EQ(access((live + "/inner/file").c_str(), F_OK), 0);
    std::system(("rm -rf '" + live + "' '" + live + ".pid'").c_str());
}
