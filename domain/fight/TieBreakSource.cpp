/*
 * Picks the key source of the calling thread: the replacement if one is installed, else a
 * generator built and seeded on the thread's first use. Pointer and generator are both
 * thread_local, so no lock is needed and a replacement does not reach other threads.
 */
#include "domain/fight/TieBreakSource.h"

#include <array>

#include "platform/core/CryptoRandom.h"

namespace VRDA::Domain::Fight {
namespace {

class ThreadGenerator final : public TieBreakSource {
public:
    ThreadGenerator() {
        std::array<std::uint8_t, 8> seed{};
        Platform::CryptoRandom::GetBytes(seed);
        // The first byte ends up highest: bytes 0x01 and 0x02 give 0x0102 after two turns.
        for (const std::uint8_t byte : seed) {
            m_state = (m_state << 8) | byte;
        }
    }

    // splitmix64
    std::uint64_t NextKey() override {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state = 0;
};

thread_local TieBreakSource* t_override = nullptr;

}  // namespace

TieBreakSource& TieBreakSource::Instance() {
    if (t_override) {
        return *t_override;
    }
    thread_local ThreadGenerator generator;
    return generator;
}

TieBreakSource* TieBreakSource::SetInstanceForTesting(TieBreakSource* source) {
    TieBreakSource* previous = t_override;
    t_override = source;
    return previous;
}

}  // namespace VRDA::Domain::Fight
