#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// The FP gauge as the server keeps it (BP on the wire).
struct BpRow {
    std::int64_t RecoveryTime = 0;  // when the gauge is full again, Unix time in milliseconds
    std::int32_t Overflow = 0;      // points above the maximum
    std::int32_t MaxPoint = 0;

    bool operator==(const BpRow&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"recovery_time", &BpRow::RecoveryTime},
                          ::Platform::Json::Field{"overflow", &BpRow::Overflow},
                          ::Platform::Json::Field{"max_point", &BpRow::MaxPoint}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
