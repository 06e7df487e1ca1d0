#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/RewardRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::LoginBonus {

// Reply of POST "/loginBonus" (an empty body): what the server granted at this login.
struct GrantPostResponse {
    // A special bonus: a birthday, a campaign or an event.
    struct SpecialBonusListPostResponse {
        std::int32_t LoginBonusId = 0;
        std::int32_t RewardType = 0;  // numbered as in RewardRow
        std::int32_t RewardId = 0;
        std::int32_t RewardQuantity = 0;

        bool operator==(const SpecialBonusListPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"login_bonus_id", &SpecialBonusListPostResponse::LoginBonusId},
                ::Platform::Json::Field{"reward_type", &SpecialBonusListPostResponse::RewardType},
                ::Platform::Json::Field{"reward_id", &SpecialBonusListPostResponse::RewardId},
                ::Platform::Json::Field{"reward_quantity", &SpecialBonusListPostResponse::RewardQuantity}};
        }
    };

    std::int32_t IsShowDailyBonus = 0;
    std::int32_t FighterId = 0;           // who presents the bonuses; 0 leaves the choice to the client
    std::optional<Row::RewardRow> Daily;  // none: no daily bonus
    std::int32_t IsShowTotalLoginBonus = 0;
    std::int32_t TotalLoginDays = 0;
    std::optional<Row::RewardRow> TotalLogin;  // none: no total-login bonus
    std::optional<std::vector<SpecialBonusListPostResponse>> SpecialBonusList;

    bool operator==(const GrantPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"is_show_daily_bonus", &GrantPostResponse::IsShowDailyBonus},
            ::Platform::Json::Field{"fighter_id", &GrantPostResponse::FighterId},
            ::Platform::Json::Field{"daily", &GrantPostResponse::Daily},
            ::Platform::Json::Field{"is_show_total_login_bonus", &GrantPostResponse::IsShowTotalLoginBonus},
            ::Platform::Json::Field{"total_login_days", &GrantPostResponse::TotalLoginDays},
            ::Platform::Json::Field{"total_login", &GrantPostResponse::TotalLogin},
            ::Platform::Json::Field{"special_bonus_list", &GrantPostResponse::SpecialBonusList}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::LoginBonus
