#pragma once

#include <cstdint>
#include <tuple>

#include "infrastructure/protocol/Row/ApRow.h"
#include "infrastructure/protocol/Row/BpRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Reply of GET "/info/header" (fetched with GET, whatever the name says). The client's TP and FP
// gauges are the server's AP and BP.
struct HeaderPostResponse {
    struct CrystalResponse {
        std::int32_t Free = 0;
        std::int32_t Paid = 0;

        bool operator==(const CrystalResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"free", &CrystalResponse::Free},
                              ::Platform::Json::Field{"paid", &CrystalResponse::Paid}};
        }
    };

    std::int64_t TotalExp = 0;  // 64-bit here, 32-bit in the profile reply
    Row::ApRow TP;
    Row::BpRow FP;
    CrystalResponse Crystal;
    std::int32_t FightStar = 0;

    bool operator==(const HeaderPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"total_exp", &HeaderPostResponse::TotalExp},
                          ::Platform::Json::Field{"ap", &HeaderPostResponse::TP},
                          ::Platform::Json::Field{"bp", &HeaderPostResponse::FP},
                          ::Platform::Json::Field{"crystal", &HeaderPostResponse::Crystal},
                          ::Platform::Json::Field{"fight_star", &HeaderPostResponse::FightStar}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
