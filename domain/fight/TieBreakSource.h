#pragma once

#include <cstdint>

#include "platform/core/ScopedInstanceOverride.h"

namespace VRDA::Domain::Fight {

// Where the fight takes the keys that order fighters equal in agility and rank: one fresh key per
// fighter and round, the lower key acting first. Each thread has its own, a fast generator seeded
// once from the cryptographic source (a cryptographic draw for every fighter in every round would
// cost more than the rest of the fight); tests install one of their own for exact orders. The
// keys are not the game logic's draws, so they leave the shared random source's sequence alone.
class TieBreakSource {
public:
    virtual ~TieBreakSource() = default;

    virtual std::uint64_t NextKey() = 0;

    // The source installed on the calling thread, or the thread's generator.
    static TieBreakSource& Instance();
    // Installs `source` on the calling thread (null puts the generator back) and answers the
    // previous replacement. Use ScopedTieBreakSourceOverride rather than calling this directly.
    static TieBreakSource* SetInstanceForTesting(TieBreakSource* source);
};

using ScopedTieBreakSourceOverride = ::Platform::ScopedInstanceOverride<TieBreakSource>;

}  // namespace VRDA::Domain::Fight
