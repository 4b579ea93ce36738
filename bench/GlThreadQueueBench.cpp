// The hand-off must stay cheap for Java threads: a post is one allocation and
// an append under the mutex (gesture callbacks arrive many times a second).
#include "nqs/threading/GlThreadQueue.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_GlThreadQueuePost(benchmark::State& state) {
    NQS::GlThreadQueue queue;
    const std::string argument = "fileLoaded";
    for (auto _ : state) {
        queue.post([argument] { benchmark::DoNotOptimize(argument.size()); });
        if (queue.pendingCount() >= 4096) {
            state.PauseTiming();
            queue.drain();
            state.ResumeTiming();
        }
    }
    queue.drain();
}
BENCHMARK(BM_GlThreadQueuePost);

void BM_GlThreadQueueDrain(benchmark::State& state) {
    NQS::GlThreadQueue queue;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < state.range(0); ++i) {
            queue.post([&runs] { ++runs; });
        }
        state.ResumeTiming();
        queue.drain();
    }
    benchmark::DoNotOptimize(runs);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GlThreadQueueDrain)->Arg(16)->Arg(256);

} // namespace
