#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/core/TimeSpan.h"

namespace VRDA::UI::Scene::Music::MUS001::UI {

// A track's length or time left as minutes and two-digit seconds; the fraction of a second is
// dropped. The minutes are the total ones: a track of an hour or more would otherwise read as its
// remainder (1:00:05 as 0:05). Nothing for a negative span: the row keeps what it shows.
inline std::optional<std::string> PlayTimeText(Platform::TimeSpan time) {
    if (time.Ticks() < 0)
        return std::nullopt;
    const std::int64_t minutes = time.Ticks() / Platform::TimeSpan::TicksPerMinute;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02d", static_cast<long long>(minutes), time.Seconds());
    return std::string(text);
}

}  // namespace VRDA::UI::Scene::Music::MUS001::UI
