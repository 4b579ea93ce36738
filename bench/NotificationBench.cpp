// Posting a notification through the system's centre against Boost.Signals2
// (the peer: a signal per name, each found in a map by name as the centre
// finds its registrations) at 1, 10 and 100 observers, with 1 and with 64
// names registered, and with observers that capture a string. A plain loop
// over a vector of std::function is the floor printed beside the peer.
#include "Versus.h"

#include "nqs/notification/NotificationCenter.h"

#include <boost/signals2.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kPosted = "scoreDidChange";
constexpr int kBatch = 50; // posts per timed stretch

std::string otherName(int i) { return "notification" + std::to_string(i) + "WithALongerName"; }

struct Setup {
    int observers;
    int names;
    bool capturing;
};

Setup setupOf(const benchmark::State& state) {
    return Setup{int(state.range(0)), int(state.range(1)), state.range(2) != 0};
}

void label(benchmark::State& state, const Setup& s) {
    state.SetLabel(std::to_string(s.observers) + " observers, " + std::to_string(s.names) + " names" +
                   (s.capturing ? ", capturing" : ""));
}

// The callbacks: a counter bump, or the same after reading a captured string.
struct Sink {
    long calls = 0;
};

void BM_NotificationCenterVsSignals2(benchmark::State& state) {
    const Setup s = setupOf(state);
    label(state, s);
    Sink sink;
    std::vector<char> owners(std::size_t(s.observers));
    const std::string captured = "a captured string that does not fit in place";

    NQS::NotificationCenter center;
    std::map<std::string, boost::signals2::signal<void(const std::string&, const NQS::NotificationData&)>> signals;
    for (int n = 1; n < s.names; ++n) {
        center.addObserver(otherName(n), &owners[0], [](const std::string&, const NQS::NotificationData&) {});
        signals[otherName(n)].connect([](const std::string&, const NQS::NotificationData&) {});
    }
    for (int i = 0; i < s.observers; ++i) {
        if (s.capturing) {
            auto callback = [&sink, captured](const std::string&, const NQS::NotificationData&) {
                sink.calls += long(captured.size());
            };
            center.addObserver(kPosted, &owners[std::size_t(i)], callback);
            signals[kPosted].connect(callback);
        } else {
            auto callback = [&sink](const std::string&, const NQS::NotificationData&) { ++sink.calls; };
            center.addObserver(kPosted, &owners[std::size_t(i)], callback);
            signals[kPosted].connect(callback);
        }
    }
    const std::string name = kPosted;
    const NQS::NotificationData data;
    bench::versus(
        state, [&] { center.postNotification(name, data); }, [&] { signals.find(name)->second(name, data); }, 0,
        kBatch);
    benchmark::DoNotOptimize(sink.calls);
}

// The floor: no lookup, no lock, no rules for changes during a delivery.
void BM_NotificationCenterVsPlainLoop(benchmark::State& state) {
    const Setup s = setupOf(state);
    label(state, s);
    Sink sink;
    std::vector<char> owners(std::size_t(s.observers));
    NQS::NotificationCenter center;
    std::vector<NQS::NotificationCallback> plain;
    for (int n = 1; n < s.names; ++n)
        center.addObserver(otherName(n), &owners[0], [](const std::string&, const NQS::NotificationData&) {});
    for (int i = 0; i < s.observers; ++i) {
        auto callback = [&sink](const std::string&, const NQS::NotificationData&) { ++sink.calls; };
        center.addObserver(kPosted, &owners[std::size_t(i)], callback);
        plain.emplace_back(callback);
    }
    const std::string name = kPosted;
    const NQS::NotificationData data;
    bench::versus(
        state, [&] { center.postNotification(name, data); },
        [&] {
            for (const auto& callback : plain) callback(name, data);
        },
        0, kBatch);
    benchmark::DoNotOptimize(sink.calls);
}

void setups(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->ArgNames({"observers", "names", "capturing"});
    for (int capturing : {0, 1})
        for (int names : {1, 64})
            for (int observers : {1, 10, 100}) b->Args({observers, names, capturing});
}

void floorSetups(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->ArgNames({"observers", "names", "capturing"});
    for (int observers : {1, 10, 100}) b->Args({observers, 1, 0});
}

} // namespace

BENCHMARK(BM_NotificationCenterVsSignals2)->Name("Notification/center_vs_signals2")->Apply(setups);
BENCHMARK(BM_NotificationCenterVsPlainLoop)->Name("Notification/center_vs_plain_loop")->Apply(floorSetups);
