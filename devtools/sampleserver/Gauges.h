#pragma once

#include <cstdint>

#include "devtools/sampleserver/PlayerStore.h"

namespace VRDA::DevTools::SampleServer {

class SampleWorld;

// The two stamina gauges as the client reads them: full again at an instant, one point per so many
// seconds of the master data, the maximum from the domain.
class Gauges {
public:
    static std::int32_t TPMaximum();
    static std::int32_t FPMaximum();
    static std::int64_t TPMillisecondsPerPoint(const SampleWorld& world);
    static std::int64_t FPMillisecondsPerPoint(const SampleWorld& world);

    // The points a gauge holds now: the maximum less the points still missing, rounded up, as the
    // client counts them; the overflow on top.
    static std::int32_t Now(std::int64_t fullAt, std::int32_t overflow, std::int32_t maximum,
                            std::int64_t millisecondsPerPoint, std::int64_t now);

    // Spends points (the overflow first): throws Refusal with code when there are too few. A gauge
    // that was full starts its recovery now.
    static void Spend(std::int64_t& fullAt, std::int32_t& overflow, std::int32_t maximum,
                      std::int64_t millisecondsPerPoint, std::int64_t now, std::int32_t points,
                      std::int32_t refusalCode);
    // Fills a gauge to its maximum (points above it are kept as overflow).
    static void Fill(std::int64_t& fullAt, std::int32_t& overflow, std::int32_t maximum,
                     std::int64_t millisecondsPerPoint, std::int64_t now, std::int32_t points);
};

}  // namespace VRDA::DevTools::SampleServer
