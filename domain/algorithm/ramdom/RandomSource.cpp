/*
 * Supplies random numbers through one replaceable source. Instance() answers the override while
 * one is set and otherwise a generator that lives as long as the process. SeededRandom computes
 * its draws from an engine, while ScriptedRandom takes them from a queue and logs each request.
 */
#include "domain/algorithm/ramdom/RandomSource.h"

#include <array>
#include <atomic>

#include "platform/core/CryptoRandom.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Algorithm::Ramdom {
namespace {

std::atomic<RandomSource*> g_override{nullptr};

}  // namespace

RandomSource& RandomSource::Instance() {
    if (RandomSource* source = g_override.load(std::memory_order_acquire)) {
        return *source;
    }
    // Built only when a call first gets past the override, so no cryptographic bytes are read
    // while a replacement is installed.
    static SeededRandom random = SeededRandom::FromCryptoRandom();
    return random;
}

RandomSource* RandomSource::SetInstanceForTesting(RandomSource* source) {
    return g_override.exchange(source, std::memory_order_acq_rel);
}

SeededRandom::SeededRandom(std::int32_t seed) : m_seed(seed), m_engine(static_cast<std::uint32_t>(seed)) {}

SeededRandom SeededRandom::FromCryptoRandom() {
    std::array<std::uint8_t, 4> bytes{};
    ::Platform::CryptoRandom::GetBytes(bytes);
    const std::uint32_t word = std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) |
                               (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 24);
    return SeededRandom(static_cast<std::int32_t>(word));
}

std::int32_t SeededRandom::Next(std::int32_t min, std::int32_t max) {
    // Rejection keeps every value of the range equally likely (a plain modulo would favour the
    // low ones); the engine's 32-bit output covers any int32 range.
    const std::uint64_t range = static_cast<std::uint64_t>(std::int64_t{max} - std::int64_t{min});
    if (range == 0) {
        (void)m_engine();
        return min;
    }
    constexpr std::uint64_t words = std::uint64_t{1} << 32;
    // The largest multiple of range within 2^32. For a range of 10 it is 4294967290, so the six
    // words from there up are drawn again.
    const std::uint64_t limit = words - words % range;
    for (;;) {
        const std::uint64_t word = m_engine();
        if (word < limit) {
            return static_cast<std::int32_t>(std::int64_t{min} + static_cast<std::int64_t>(word % range));
        }
    }
}

std::int32_t ScriptedRandom::Next(std::int32_t min, std::int32_t max) {
    // Recorded before the checks, so a request that throws is listed too.
    m_asked.emplace_back(min, max);
    if (m_draws.empty()) {
        throw ::Platform::InvalidOperationException("the scripted draws are used up");
    }
    const std::int32_t draw = m_draws.front();
    // Removed before the range check, so a refused draw is used up as well.
    m_draws.pop_front();
    if (min != max && (draw < min || draw >= max)) {
        throw ::Platform::InvalidOperationException("a scripted draw lies outside the range asked for");
    }
    return draw;
}

}  // namespace VRDA::Domain::Algorithm::Ramdom
