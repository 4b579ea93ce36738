// The host's default run (the sample content's first day, a new game) set
// against its floor: a process that only creates the JVM as the host does
// and exits. Both are whole processes, started and waited for in turn.
#include "Versus.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program to its end with its output thrown away; false when it
// cannot start or does not end well.
bool runToEnd(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_HostDefaultRunVsBareJvm(benchmark::State& state) {
    char folder[] = "/tmp/pet-bench-host-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::vector<std::string> host{PET_HOST_PATH, "--fresh", "--state", std::string(folder) + "/state"};
    bool ok = true;
    bench::versus(
        state, [&] { ok = runToEnd(host) && ok; }, [&] { ok = runToEnd({PET_BARE_JVM_PATH}) && ok; });
    std::filesystem::remove_all(folder);
    if (!ok) state.SkipWithError("a run failed");
}

} // namespace

BENCHMARK(BM_HostDefaultRunVsBareJvm)
    ->Name("Host/default_run_vs_bare_jvm")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
