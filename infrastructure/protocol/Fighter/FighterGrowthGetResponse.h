#pragma once

#include <cstdint>
#include <tuple>

#include "infrastructure/protocol/Fighter/FighterListGetResponse.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {

// Reply of GET "fighter/growth/" + fighter id; no operation sends it yet.
struct FighterGrowthGetResponse {
    FighterListGetResponse::FighterGetResponse Fighter;

    bool operator==(const FighterGrowthGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fighter", &FighterGrowthGetResponse::Fighter}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
