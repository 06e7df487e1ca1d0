#pragma once

#include <cstdint>

namespace VRDA::Domain::Transfer {

// How an account is carried to another device. The numbers are the link types of the server.
enum class TransferType : std::int32_t {
    User = 0,
    Twitter = 1,
    Line = 2,
};

}  // namespace VRDA::Domain::Transfer
