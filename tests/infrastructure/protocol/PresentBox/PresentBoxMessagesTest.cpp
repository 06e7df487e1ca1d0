/*
 * Pins the JSON of the present box messages: the receive request and the list, history, receive
 * and state replies. One sample present, kept as text and as a record, is embedded in the three
 * replies that carry presents, so an edit to one form needs the same edit to the other. Optional
 * dates travel as null when absent, whereas the reward and the error flags are nested records that
 * fall back to zeros when their key is missing. The second test shows that an explicit null for
 * either of them is refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/PresentBox/PresentBoxFormatters.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

// The single-digit parts make the zero padding visible: 4, 5, 6 has to be written as 04:05:06.
const DateTime ARRIVED(2019, 10, 31, 4, 5, 6);
const DateTime EXPIRES(2020, 1, 2, 3, 4, 5);

constexpr const char* PRESENT_JSON =
    R"({"present_box_id":4000000000,"reason":"ログインボーナス","create_at":"2019-10-31 04:05:06",)"
    R"("expire_at":"2020-01-02 03:04:05","receive_at":null,)"
    R"("reward":{"reward_type":1,"reward_id":6,"reward_quantity":50}})";
// The last braces fill the nested reward: type 1, id 6, quantity 50.
const PresentListRow PRESENT{4'000'000'000LL, "ログインボーナス", ARRIVED, EXPIRES, std::nullopt, {1, 6, 50}};

TEST(PresentBoxMessages, GoldenBodies) {
    using Rows = std::vector<PresentListRow>;
    // The total of 201 beside a single row shows that total_count is carried as given and not
    // derived from the list length. The history reply has the same list but no count.
    ExpectGolden({
        Golden(R"({"present_box_ids":[7,9,5000000000]})",
               PresentBoxReceivePostRequest{std::vector<std::int64_t>{7, 9, 5'000'000'000LL}}),
        Golden(PRESENT_JSON, PRESENT),
        // A present without expiry, already received; one without a reward keeps the empty reward.
        Golden(
            R"({"present_box_id":1,"reason":null,"create_at":"2019-10-31 04:05:06","expire_at":null,)"
            R"("receive_at":"2020-01-02 03:04:05"})",
            PresentListRow{1, std::nullopt, ARRIVED, std::nullopt, EXPIRES, {}},
            R"({"present_box_id":1,"reason":null,"create_at":"2019-10-31 04:05:06","expire_at":null,)"
            R"("receive_at":"2020-01-02 03:04:05","reward":{"reward_type":0,"reward_id":0,"reward_quantity":0}})"),
        Golden(std::string(R"({"present_list":[)") + PRESENT_JSON + R"(],"total_count":201})",
               PresentBoxListGetResponse{Rows{PRESENT}, 201}),
        Golden(std::string(R"({"present_list":[)") + PRESENT_JSON + "]}",
               PresentBoxHistoryGetResponse{Rows{PRESENT}}),
        Golden(std::string(R"({"result_rewards":[{"reward_type":2,"reward_id":1001,"reward_quantity":1}],)"
                           R"("present_list":[)") +
                   PRESENT_JSON + R"(],"total_count":1,"errors":{"is_time_out":0,"is_overflow":1}})",
               PresentBoxReceivePostResponse{
                   std::vector<Row::RewardRow>{{2, 1001, 1}}, Rows{PRESENT}, 1, {0, 1}}),
        Golden("{}", PresentBoxReceivePostResponse{},
               R"({"result_rewards":null,"present_list":null,"total_count":0,)"
               R"("errors":{"is_time_out":0,"is_overflow":0}})"),
        Golden(R"({"count":3,"shortest_expiration":"2020-01-02 03:04:05"})",
               PresentBoxStateGetResponse{3, EXPIRES}),
        Golden(R"({"count":0,"shortest_expiration":null})", PresentBoxStateGetResponse{}),
    });
}

// Leaving "errors" out gives two zero flags, as the table above shows, but null in its place is an
// error.
TEST(PresentBoxMessages, NullErrorsOrRewardFailsTheReply) {
    EXPECT_THROW(JsonSerializer::Deserialize<PresentBoxReceivePostResponse>(R"({"errors":null})"),
                 Platform::InvalidOperationException);
    // The null reward lies inside a list entry, and it still fails the whole reply.
    EXPECT_THROW(
        JsonSerializer::Deserialize<PresentBoxListGetResponse>(R"({"present_list":[{"reward":null}]})"),
        Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox
