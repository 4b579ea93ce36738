// One run of the host program on a script of a content folder (the sample
// content, or the second edition's from the tests' environment,
// PET_EDITION2_CONTENT_DIR), in a folder of its own, with its exit status and
// text transcript a line each: what the host-run tests of the content's
// scripts read.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <type_traits>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace hostrun {

inline bool has(const std::string& line, const std::string& fragment) {
    return line.find(fragment) != std::string::npos;
}

struct ScriptRun {
    std::string dir;                // the run's folder (the state is dir + "/state")
    int status = -1;                // the host's exit status
    std::vector<std::string> lines; // standard output and error, a line each

    // A fresh run of <content>/scripts/<script>; tag names the folder,
    // options are the host's further options ("--developer").
    static ScriptRun of(const std::string& script, const std::string& tag,
                        const std::string& content = PET_DEFAULT_CONTENT_DIR, const std::string& options = "") {
        ScriptRun run;
        std::string pattern = "/tmp/pet-" + tag + "-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) return run;
        run.dir = pattern;
        const std::string command = std::string(PET_HOST_BINARY) + " --state '" + run.dir + "/state' --content '" +
                                    content + "' --script '" + content + "/scripts/" + script + "' --fresh " + options +
                                    " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        std::string text;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        const int raw = pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) run.lines.push_back(line);
        return run;
    }

    // The lines from the first one with fragment on, the run's folder
    // written "<dir>": what two runs of one script share.
    std::vector<std::string> linesFrom(const std::string& fragment) const {
        std::vector<std::string> kept;
        for (std::string l : lines) {
            if (kept.empty() && !has(l, fragment)) continue;
            for (std::size_t at = l.find(dir); !dir.empty() && at != std::string::npos; at = l.find(dir))
                l.replace(at, dir.size(), "<dir>");
            kept.push_back(l);
        }
        return kept;
    }

    // What two runs of one game script share: the lines from its first game step on.
    std::vector<std::string> fromGameOn() const { return linesFrom("step         game"); }
};

// The second edition's content folder, from the tests' environment.
inline std::string edition2Content() {
    const char* dir = std::getenv("PET_EDITION2_CONTENT_DIR");
    return dir != nullptr ? dir : std::string(PET_DEFAULT_CONTENT_DIR) + "/edition2";
}

// The content folder a suite names (static content()), else the sample content.
template <class Suite, class = void> struct SuiteContent {
    static std::string get() { return PET_DEFAULT_CONTENT_DIR; }
};
template <class Suite> struct SuiteContent<Suite, std::void_t<decltype(Suite::content())>> {
    static std::string get() { return Suite::content(); }
};

// The host's further options a suite names (static options()), else none.
template <class Suite, class = void> struct SuiteOptions {
    static std::string get() { return ""; }
};
template <class Suite> struct SuiteOptions<Suite, std::void_t<decltype(Suite::options())>> {
    static std::string get() { return Suite::options(); }
};

// A suite of tests over one run of a script: the script takes seconds, so it
// runs once for the suite and each test reads its own part of the
// transcript. Suite names its script and folder tag (and may name its
// content folder with a static content() and the host's further options
// with a static options()):
//
//     class RoomsRun : public hostrun::ScriptSuite<RoomsRun> {
//     public:
//         static constexpr const char* kScript = "rooms.txt";
//         static constexpr const char* kTag = "rooms";
//     };
template <class Suite> class ScriptSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_run = ScriptRun::of(Suite::kScript, Suite::kTag, SuiteContent<Suite>::get(), SuiteOptions<Suite>::get());
    }
    static void TearDownTestSuite() { std::system(("rm -rf '" + s_run.dir + "'").c_str()); }

    static const std::vector<std::string>& lines() { return s_run.lines; }
    static const std::string& line(int index) { return s_run.lines[static_cast<std::size_t>(index)]; }
    // The index of the first line from `from` on with fragment; -1 when none.
    static int find(const std::string& fragment, int from = 0) {
        for (int i = std::max(from, 0); i < static_cast<int>(s_run.lines.size()); ++i) {
            if (has(line(i), fragment)) return i;
        }
        return -1;
    }
    // The index of the last line before `before` with fragment; -1 when none.
    static int findBefore(const std::string& fragment, int before) {
        for (int i = std::min(before, static_cast<int>(s_run.lines.size())) - 1; i >= 0; --i) {
            if (has(line(i), fragment)) return i;
        }
        return -1;
    }
    static int count(const std::string& fragment) {
        return static_cast<int>(std::count_if(s_run.lines.begin(), s_run.lines.end(),
                                              [&](const std::string& l) { return has(l, fragment); }));
    }
    // The colour the first probe of point read ("(no probe)" without one).
    static std::string pixelAt(const std::string& point) {
        const int at = find("pixel " + point + ":");
        if (at < 0) return "(no probe)";
        const std::string& text = line(at);
        return text.substr(text.find(':', text.find("pixel " + point)) + 2);
    }
    // The colour of the first probe of point after line from ("-" without one).
    static std::string pixelAfter(int from, const std::string& point) {
        const int at = find("pixel        pixel " + point + ":", from);
        if (at < 0) return "-";
        return line(at).substr(line(at).rfind(": ") + 2);
    }
    // The line of the first step `text` from line from on; -1 when none.
    static int stepLine(const std::string& text, int from = 0) { return find("step         " + text, from); }
    // The whole transcript, for a failure's message.
    static std::string all() {
        std::string text;
        for (const std::string& l : s_run.lines) text += l + "\n";
        return text;
    }
    // A file of the run's state folder that is there and not empty.
    static bool exists(const std::string& name) {
        struct stat info {};
        return stat((s_run.dir + "/state/" + name).c_str(), &info) == 0 && info.st_size > 0;
    }

    // The script run again under its own tag: from the first line with
    // fragment on (by default the first game step) the transcript must be
    // the same to the letter (the games' draws are seeded from the host's
    // clock).
    static void expectTheSameFromTheGameOn(const std::string& tag, const std::string& fragment = "step         game") {
        const ScriptRun again = ScriptRun::of(Suite::kScript, tag, SuiteContent<Suite>::get());
        std::system(("rm -rf '" + again.dir + "'").c_str());
        ASSERT_EQ(again.status, 0);
        const std::vector<std::string> first = s_run.linesFrom(fragment);
        const std::vector<std::string> second = again.linesFrom(fragment);
        ASSERT_FALSE(first.empty());
        ASSERT_EQ(second.size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(second[i], first[i]) << "line " << i;
    }

    static inline ScriptRun s_run;
};

} // namespace hostrun
