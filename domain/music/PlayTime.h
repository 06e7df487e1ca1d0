#pragma once

#include <string_view>

#include "platform/core/TimeSpan.h"

namespace VRDA::Domain::Music {

// A track's length, read from the master data's text "m:ss".
class PlayTime {
public:
    // Minutes and seconds, each one or two digits from 0 to 59, joined by ":" ("3:05", "3:5"),
    // read the same on every device. Any other text, or a part above 59, raises a plain error.
    explicit PlayTime(std::string_view text);

    ::Platform::TimeSpan Value() const noexcept { return m_value; }

    friend bool operator==(const PlayTime&, const PlayTime&) = default;

private:
    ::Platform::TimeSpan m_value;
};

}  // namespace VRDA::Domain::Music
