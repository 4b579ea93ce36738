// One run of the host program on a script of the sample content, in a
// folder of its own, with its exit status and text transcript a line each:
// what the host-run tests of the content's scripts read.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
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

    // A fresh run of content/scripts/<script>; tag names the folder.
    static ScriptRun of(const std::string& script, const std::string& tag) {
        ScriptRun run;
        std::string pattern = "/tmp/pet-" + tag + "-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) return run;
        run.dir = pattern;
        const std::string content = PET_DEFAULT_CONTENT_DIR;
        const std::string command = std::string(PET_HOST_BINARY) + " --state '" + run.dir + "/state' --content '" +
                                    content + "' --script '" + content + "/scripts/" + script + "' --fresh 2>&1";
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
};

} // namespace hostrun
