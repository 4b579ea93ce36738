// The painting's own random numbers for the draws that want no repeatable
// C-library sequence (rocket paths, bursts, the drops' motion, how many
// rockets a shake fires): one generator, seeded from the library's time
// source on first use, that tests and the host can seed to replay a screen.
// Particle systems of the painting take their seeds from it too. GL thread.
#pragma once

#include <cstdint>

namespace PaintRandom {

// A uniformly drawn 32-bit number.
std::uint32_t next();
// A 64-bit seed for a particle system.
std::uint64_t nextSeed();
// Starts the sequence again from seed.
void seed(std::uint64_t seed);

} // namespace PaintRandom
