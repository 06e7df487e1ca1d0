/*
 * Wraps a single number as a JSON object with one key.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// A linked account kind.
struct RAccountLinkRow {
    std::int32_t AccountLinkType = 0;

    bool operator==(const RAccountLinkRow&) const = default;

    // The tuple is needed even for one field, since MessageFormatter takes its size and walks its
    // elements: {"account_link_type":2}.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"account_link_type", &RAccountLinkRow::AccountLinkType}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
