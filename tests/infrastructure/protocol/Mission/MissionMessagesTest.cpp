#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Mission/MissionFormatters.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Mission {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

using Badge = MissionReceivePostResponse::BadgePostResponse;

TEST(MissionMessages, GoldenBodies) {
    ExpectGolden({
        Golden(R"({"mission_ids":[12]})", MissionReceivePostRequest{std::vector<std::int32_t>{12}}),
        Golden(R"({"mission_ids":[]})", MissionReceivePostRequest{std::vector<std::int32_t>{}}),
        Golden(R"({"mission_progresses":[{"mission_id":5,"progress":3,"target_value":3,)"
               R"("reset_at":"2020-01-02 03:04:05","create_at":"2019-10-31 04:05:06","receive_at":null}]})",
               MissionListGetResponse{std::vector<Row::EMissionProgressRow>{
                   {5, 3, 3, DateTime(2020, 1, 2, 3, 4, 5), DateTime(2019, 10, 31, 4, 5, 6), std::nullopt}}}),
        Golden(R"({"received_mission_ids":[12,13],"badges":[{"menu":5,"count":2},{"menu":6,"count":0}]})",
               MissionReceivePostResponse{std::vector<std::int32_t>{12, 13},
                                          std::vector<Badge>{{5, 2}, {6, 0}}}),
        Golden(R"({"received_mission_ids":null,"badges":null})", MissionReceivePostResponse{}),
    });
}

TEST(MissionMessages, NullBadgeFailsTheReply) {
    EXPECT_THROW(JsonSerializer::Deserialize<MissionReceivePostResponse>(
                     R"({"received_mission_ids":[1],"badges":[{"menu":5,"count":1},null]})"),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Mission
