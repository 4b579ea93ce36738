// Side-by-side timing for a loaded machine: each iteration runs the system's
// path and its peer (or floor) once each, in alternating order, and the
// benchmark reports the system's time with the peer's median next to it and
// the ratio of the two medians. Drift in the machine's speed then touches
// both figures alike, so the ratio is read from one run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double medianOf(std::vector<double>& values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Register with ->UseManualTime(). bytes, when not 0, adds the throughput.
// batch runs each side that many times per timed stretch, so that for short
// operations the clock's own cost stays out of the figures; the figures are
// then per run (the time column is per stretch).
template <class System, class Peer>
void versus(benchmark::State& state, System&& system, Peer&& peer, std::size_t bytes = 0, int batch = 1) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ours, theirs;
    bool peerFirst = false;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (peerFirst)
            for (int i = 0; i < batch; ++i) peer();
        const auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i) system();
        const auto t2 = Clock::now();
        if (!peerFirst)
            for (int i = 0; i < batch; ++i) peer();
        const auto t3 = Clock::now();
        const double systemSeconds = std::chrono::duration<double>(t2 - t1).count() / batch;
        const double peerSeconds = std::chrono::duration<double>(peerFirst ? t1 - t0 : t3 - t2).count() / batch;
        ours.push_back(systemSeconds);
        theirs.push_back(peerSeconds);
        state.SetIterationTime(systemSeconds * batch); // the stretch, so the run's length is right
        peerFirst = !peerFirst;
    }
    const double ourMedian = medianOf(ours), theirMedian = medianOf(theirs);
    state.counters["system_ns"] = ourMedian * 1e9;
    state.counters["peer_ns"] = theirMedian * 1e9;
    state.counters["ratio"] = theirMedian > 0 ? ourMedian / theirMedian : 0;
    if (bytes) {
        state.counters["system_ns_per_byte"] = ourMedian * 1e9 / double(bytes);
        state.counters["peer_ns_per_byte"] = theirMedian * 1e9 / double(bytes);
    }
}

} // namespace bench
