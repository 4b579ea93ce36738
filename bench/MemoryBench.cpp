// Memory of the rooms run: the peak resident memory of the host playing
// content/scripts/rooms.txt, less that of the host running a script with no
// step, set over the most decoded picture bytes the texture cache held in the
// rooms run (its `texture-memory` step, added after the script's last step).
// Both are whole processes of a new game, run in turn; the figures are the
// medians over the iterations.
#include "Versus.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double peakResidentBytes = 0;
};

// Runs a program to its end with its output into outFile; the peak resident
// memory from the kernel's accounting of the finished process.
Run runToEnd(std::vector<std::string> argv, const std::string& outFile) {
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Run run;
    if (failed != 0) return run;
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child) return run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakResidentBytes = double(usage.ru_maxrss) * 1024; // kibibytes on Linux
    return run;
}

// The peak of the `texture-memory` line in a transcript; negative when absent.
double texturePeak(const std::string& transcript) {
    std::ifstream in(transcript);
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.rfind("texture-memory ");
        if (at == std::string::npos) continue;
        unsigned long long bytes = 0, peak = 0;
        if (std::sscanf(line.c_str() + at, "texture-memory %llu bytes, peak %llu", &bytes, &peak) == 2)
            return double(peak);
    }
    return -1;
}

void BM_MemoryRooms(benchmark::State& state) {
    char folder[] = "/tmp/pet-bench-memory-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string dir = folder;
    {
        std::ifstream rooms(PET_CONTENT_DIR "/scripts/rooms.txt");
        std::stringstream text;
        text << rooms.rdbuf();
        std::ofstream(dir + "/rooms.txt") << text.str() << "\ntexture-memory\n";
        std::ofstream(dir + "/idle.txt") << "# no step\n";
    }
    std::vector<double> rooms, idle, textures;
    bool ok = true;
    int turn = 0;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            const bool isRooms = (side + turn) % 2 == 0;
            const std::string script = dir + (isRooms ? "/rooms.txt" : "/idle.txt");
            const std::string out = dir + (isRooms ? "/rooms.out" : "/idle.out");
            std::filesystem::remove_all(dir + "/state");
            const Run run = runToEnd({PET_HOST_PATH, "--fresh", "--state", dir + "/state", "--script", script}, out);
            ok = ok && run.ok;
            (isRooms ? rooms : idle).push_back(run.peakResidentBytes);
            if (isRooms) {
                const double peak = texturePeak(out);
                ok = ok && peak > 0;
                textures.push_back(peak);
            }
        }
        ++turn;
    }
    std::filesystem::remove_all(dir);
    if (!ok) {
        state.SkipWithError("a run failed or printed no texture-memory line");
        return;
    }
    const double roomsPeak = bench::medianOf(rooms), idlePeak = bench::medianOf(idle);
    const double texturePeakBytes = bench::medianOf(textures);
    state.counters["rooms_peak_rss_MiB"] = roomsPeak / (1024 * 1024);
    state.counters["idle_peak_rss_MiB"] = idlePeak / (1024 * 1024);
    state.counters["above_idle_MiB"] = (roomsPeak - idlePeak) / (1024 * 1024);
    state.counters["texture_peak_MiB"] = texturePeakBytes / (1024 * 1024);
    state.counters["ratio"] = texturePeakBytes > 0 ? (roomsPeak - idlePeak) / texturePeakBytes : 0;
}

} // namespace

BENCHMARK(BM_MemoryRooms)->Name("Memory/rooms")->Iterations(3)->Unit(benchmark::kSecond);
