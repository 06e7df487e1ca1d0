/*
 * Defines the voice reply, which reuses the home reply's card record.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/MyPage/CharacterGetResponse.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage {

// Reply of GET "/myPage/voice": the favourite cards alone.
struct MyPageVoiceGetResponse {
    // Same key and type as Characters in MyPageGetResponse, so code that takes the card list can
    // serve both replies.
    std::optional<std::vector<CharacterGetResponse>> Characters;

    bool operator==(const MyPageVoiceGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"characters", &MyPageVoiceGetResponse::Characters}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage
