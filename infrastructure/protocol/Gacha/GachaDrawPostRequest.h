/*
 * Names the gacha to draw from by its id alone: with GachaId 7 the body is {"gacha_id":7}.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha {

// Body of POST "/gacha/draw".
struct GachaDrawPostRequest {
    std::int32_t GachaId = 0;

    bool operator==(const GachaDrawPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"gacha_id", &GachaDrawPostRequest::GachaId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha
