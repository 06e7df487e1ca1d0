#pragma once

#include <cstdint>

namespace VRDA::Domain::Sns {

// What a fighter answers with: a stamp or a text message.
enum class ResponseType : std::int32_t {
    Stamp = 0,
    Message = 1,
};

}  // namespace VRDA::Domain::Sns
