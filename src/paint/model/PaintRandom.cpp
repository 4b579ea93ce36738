/*
 * Serves the painting's random draws from one shared generator; next() and nextSeed() each use up
 * one step of the same sequence.
 */
#include "paint/model/PaintRandom.h"

#include "core/testing/ResetForTests.h"
#include "core/time/TimeSource.h"

#include <random>

namespace {

struct Generator {
    bool seeded = false;
    std::mt19937_64 engine;
};

Generator& generator() {
    static Generator g;
    if (!g.seeded) {
        g.engine.seed(static_cast<std::uint64_t>(qvzorb::TimeSource::nowMilliseconds()));
        g.seeded = true;
    }
    return g;
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::paint, "PaintRandom", [] { generator().seeded = false; });

} // namespace

namespace PaintRandom {

std::uint32_t next() { return static_cast<std::uint32_t>(generator().engine() >> 32); }

std::uint64_t nextSeed() { return generator().engine(); }

void seed(std::uint64_t value) {
    // generator() sets the seeded flag first, so the next draw does not overwrite this value from
    // the clock.
    Generator& g = generator();
    g.engine.seed(value);
}

} // namespace PaintRandom
