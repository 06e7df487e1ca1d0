#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/Event/EventFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Event {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

using Ranking = EventRankingGetResponse::RankingGetResponse;
using Border = EventRankingRewardBorderGetResponse::RankingRewardGetResponse;

TEST(EventMessages, DecodeTable) {
    ExpectGolden({
        Golden(R"({"snapshot_version":"1","current_battle":null,"total_event_point":1200,)"
               R"("next_target_point":1500,"current_rank":null})",
               EventIndexGetResponse{"1", std::nullopt, 1200, 1500, std::nullopt}),
        Golden(
            R"({"snapshot_version":null,"current_battle":{"expire_at":"2019-11-01 12:00:00"},)"
            R"("total_event_point":2147483647,"next_target_point":0,"current_rank":3})",
            EventIndexGetResponse{
                std::nullopt, EventIndexGetResponse::CurrentBattleGetRequest{DateTime(2019, 11, 1, 12, 0, 0)},
                2147483647, 0, 3}),
        Golden(
            R"({"ranking":[{"rank":1,"player_name":"一位","player_rank":200,"card_id":1001,"card_graphic":1,)"
            R"("total_event_point":99999},{"rank":2,"player_name":null,"player_rank":1,"card_id":1002,)"
            R"("card_graphic":0,"total_event_point":0}]})",
            EventRankingGetResponse{
                std::vector<Ranking>{{1, "一位", 200, 1001, 1, 99999}, {2, std::nullopt, 1, 1002, 0, 0}}}),
        Golden(R"({"ranking":[]})", EventRankingGetResponse{std::vector<Ranking>{}}),
        Golden(
            R"({"ranking_rewards":[{"event_ranking_reward_range_id":10,"border_point":5000,"upper_rank":1,)"
            R"("lower_rank":100},{"event_ranking_reward_range_id":11,"border_point":null,"upper_rank":null,)"
            R"("lower_rank":null}]})",
            EventRankingRewardBorderGetResponse{
                std::vector<Border>{{10, 5000, 1, 100}, {11, std::nullopt, std::nullopt, std::nullopt}}}),
    });
}

TEST(EventMessages, NullInPlaceOfAnEntryFailsTheReply) {
    EXPECT_THROW(JsonSerializer::Deserialize<EventRankingGetResponse>(R"({"ranking":[null]})"),
                 Platform::InvalidOperationException);
    EXPECT_THROW(
        JsonSerializer::Deserialize<EventRankingRewardBorderGetResponse>(R"({"ranking_rewards":[null]})"),
        Platform::InvalidOperationException);
    // An open fight's end is a date-time string; a fight that is not open is null, not an empty object.
    EXPECT_THROW(
        JsonSerializer::Deserialize<EventIndexGetResponse>(R"({"current_battle":{"expire_at":null}})"),
        Platform::FormatException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Event
