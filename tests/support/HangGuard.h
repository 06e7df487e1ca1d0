#pragma once

#include <chrono>

namespace VRDA::Tests::Support {

// How long a test waits for what a working client always does in the end (a boot, a read from disk
// on a worker, a loopback answer) before it calls it a hang. Far above any honest time on a slow and
// loaded machine, the address sanitizer at two jobs a core among them (which took over ten seconds
// to boot the framework), and below the two minutes ctest gives a suite's test, so that a hang is
// told by what it waited for.
inline constexpr std::chrono::seconds HANG_GUARD{90};

}  // namespace VRDA::Tests::Support
