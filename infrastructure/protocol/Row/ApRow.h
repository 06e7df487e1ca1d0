#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// The TP gauge as the server keeps it (AP on the wire).
struct ApRow {
    std::int64_t RecoveryTime = 0;  // when the gauge is full again, Unix time in milliseconds
    std::int32_t Overflow = 0;      // points above the maximum
    std::int32_t MaxPoint = 0;

    bool operator==(const ApRow&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"recovery_time", &ApRow::RecoveryTime},
                          ::Platform::Json::Field{"overflow", &ApRow::Overflow},
                          ::Platform::Json::Field{"max_point", &ApRow::MaxPoint}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
