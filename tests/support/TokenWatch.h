#pragma once

#include <memory>

namespace VRDA::Tests::Support {

// What a piece of work is handed, for a test that keeps only a weak watch on it.
using Token = std::shared_ptr<const int>;

// Enough runs beside busy loops that a pool thread still holding its work after the end is seen
// shows in any form that lets go of it late.
inline constexpr int kTokenRuns = 2000;

// Calls runOnce kTokenRuns times, each with a token of its own; answers how many calls left theirs
// held.
template <class RunOnce>
int RunsThatLeftTheirTokenHeld(RunOnce runOnce) {
    int held = 0;
    for (int run = 0; run < kTokenRuns; ++run) {
        auto token = std::make_shared<const int>(run);
        const std::weak_ptr<const int> watch = token;
        runOnce(std::move(token));
        held += watch.expired() ? 0 : 1;
    }
    return held;
}

}  // namespace VRDA::Tests::Support
