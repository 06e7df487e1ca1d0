#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {

// The kind of a master fighter response: a stamp, a text message, or a read mark that is not shown.
enum class SnsResponseType : std::int32_t {
    Stamp = 1,
    Message = 2,
    ReadThrough = 3,
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns
