#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Body of POST "/card/levelUp".
struct CardLevelUpPostRequest {
    std::int64_t CardUid = 0;
    std::int32_t Rank = 0;  // the level to raise the card to

    bool operator==(const CardLevelUpPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_uid", &CardLevelUpPostRequest::CardUid},
                          ::Platform::Json::Field{"rank", &CardLevelUpPostRequest::Rank}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
