#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha {

// Body of POST "/gacha/drawSelect": a select ticket spent on the card the player chose.
struct GachaDrawselectPostRequest {
    std::int32_t ItemId = 0;
    std::int32_t CardId = 0;

    bool operator==(const GachaDrawselectPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"item_id", &GachaDrawselectPostRequest::ItemId},
                          ::Platform::Json::Field{"card_id", &GachaDrawselectPostRequest::CardId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha
