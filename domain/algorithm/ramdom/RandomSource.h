#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

#include "platform/core/ScopedInstanceOverride.h"

namespace VRDA::Domain::Algorithm::Ramdom {

// Where the game logic's random numbers come from. The process has one, a SeededRandom seeded
// from four cryptographic bytes on first use; tests install a ScriptedRandom (or a SeededRandom
// of a seed of their choice) to decide the draws.
//
// Not locked: every caller runs on the main thread.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // One draw, uniform in min <= r < max; callers ensure min <= max. With min equal to max the
    // draw still happens and its answer is ignored.
    virtual std::int32_t Next(std::int32_t min, std::int32_t max) = 0;

    // The installed source: the process's generator, made on first use, unless a test installed another.
    static RandomSource& Instance();
    // Installs `source` (null puts the process's generator back) and answers the previous replacement.
    // Use ScopedRandomSourceOverride rather than calling this directly.
    static RandomSource* SetInstanceForTesting(RandomSource* source);
};

using ScopedRandomSourceOverride = ::Platform::ScopedInstanceOverride<RandomSource>;

// A pseudo-random generator of a fixed seed: the same seed gives the same draws on every machine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::int32_t seed);

    // A generator seeded with four bytes of the platform's cryptographic random source, read as one
    // little-endian signed integer.
    static SeededRandom FromCryptoRandom();

    std::int32_t Seed() const noexcept { return m_seed; }
    std::int32_t Next(std::int32_t min, std::int32_t max) override;

private:
    std::int32_t m_seed;
    std::mt19937 m_engine;
};

// Answers the given draws in order and records what each draw was asked for. A draw beyond the
// script, or one outside the range it was asked for (unless min equals max), throws
// InvalidOperationException.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::int32_t> draws) : m_draws(draws.begin(), draws.end()) {}

    std::int32_t Next(std::int32_t min, std::int32_t max) override;

    std::size_t Remaining() const noexcept { return m_draws.size(); }
    // The (min, max) of every draw so far.
    const std::vector<std::pair<std::int32_t, std::int32_t>>& Asked() const noexcept { return m_asked; }

private:
    std::deque<std::int32_t> m_draws;
    std::vector<std::pair<std::int32_t, std::int32_t>> m_asked;
};

}  // namespace VRDA::Domain::Algorithm::Ramdom
