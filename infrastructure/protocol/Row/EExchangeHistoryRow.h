#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// One exchange made. `HistoryAt` is kept as the text the server sent, never parsed.
struct EExchangeHistoryRow {
    std::int32_t ExchangeId = 0;
    std::optional<std::string> HistoryAt;
    std::int32_t Quantity = 0;

    bool operator==(const EExchangeHistoryRow&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"exchange_id", &EExchangeHistoryRow::ExchangeId},
                          ::Platform::Json::Field{"history_at", &EExchangeHistoryRow::HistoryAt},
                          ::Platform::Json::Field{"quantity", &EExchangeHistoryRow::Quantity}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
