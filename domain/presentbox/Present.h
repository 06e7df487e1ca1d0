#pragma once

#include <cstdint>

namespace VRDA::Domain::PresentBox {

// The box shows at most DISPLAYABLE_LIMIT entries.
class Present {
public:
    Present() = delete;

    static constexpr std::int32_t DISPLAYABLE_LIMIT = 200;

    // True when more entries exist than the box shows.
    static constexpr bool IsOverDisplayable(std::int32_t presentCount) noexcept {
        return presentCount > DISPLAYABLE_LIMIT;
    }
};

}  // namespace VRDA::Domain::PresentBox
