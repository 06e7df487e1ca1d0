#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/LoginBonus/LoginBonusFormatters.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::LoginBonus {
namespace {

using Testing::ExpectGolden;
using Testing::Golden;

using Special = GrantPostResponse::SpecialBonusListPostResponse;

TEST(LoginBonusMessages, GoldenReplies) {
    ExpectGolden({
        Golden(
            R"({"is_show_daily_bonus":1,"fighter_id":101,)"
            R"("daily":{"reward_type":1,"reward_id":6,"reward_quantity":50},"is_show_total_login_bonus":1,)"
            R"("total_login_days":30,"total_login":{"reward_type":1,"reward_id":7,"reward_quantity":1},)"
            R"("special_bonus_list":[{"login_bonus_id":9,"reward_type":1,"reward_id":6,"reward_quantity":3}]})",
            GrantPostResponse{1, 101, Row::RewardRow{1, 6, 50}, 1, 30, Row::RewardRow{1, 7, 1},
                              std::vector<Special>{{9, 1, 6, 3}}}),
        Golden(R"({"is_show_daily_bonus":0,"fighter_id":0,"daily":null,"is_show_total_login_bonus":0,)"
               R"("total_login_days":3,"total_login":null,"special_bonus_list":[]})",
               GrantPostResponse{0, 0, std::nullopt, 0, 3, std::nullopt, std::vector<Special>{}}),
        // Without the keys: no daily and no total-login reward, no list.
        Golden(R"({"total_login_days":3})",
               GrantPostResponse{0, 0, std::nullopt, 0, 3, std::nullopt, std::nullopt},
               R"({"is_show_daily_bonus":0,"fighter_id":0,"daily":null,"is_show_total_login_bonus":0,)"
               R"("total_login_days":3,"total_login":null,"special_bonus_list":null})"),
    });
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::LoginBonus
