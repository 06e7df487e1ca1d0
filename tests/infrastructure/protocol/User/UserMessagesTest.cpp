/*
 * Checks the JSON of the player's own data: names, birthdays and age registration, the header with
 * its gauges and crystals, the profile, and the replies to an action point recovery. The golden
 * tables cover complete texts and texts with missing keys. The last test covers input that must
 * throw, namely null for a nested record and a number too large for its field.
 */
#include <gtest/gtest.h>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/User/UserFormatters.h"
#include "infrastructure/protocol/UserActionPoint/UserActionPointFormatters.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

TEST(UserMessages, GoldenRequests) {
    ExpectGolden({
        Golden(R"({"player_name":"プレイヤー"})", UserPlayerNamePostRequest{"プレイヤー"}),
        Golden(R"({"avatar_name_sei":"山田"})", UserAvatarLastNamePostRequest{"山田"}),
        Golden(R"({"avatar_name_mei":null})", UserAvatarFirstNamePostRequest{}),
        Golden(R"({"avatar_birth_month":5,"avatar_birth_day":31})", UserBirthDayRequest{5, 31}),
        Golden(R"({"birth_date":199905})", RegistAgePostRequest{199905}),
    });
}

TEST(UserMessages, GoldenReplies) {
    // The header's total_exp of 4000000000 does not fit in 32 bits. In its short text tp and fp
    // are skipped as unknown keys, so ap takes 400 from its own key and bp stays at zero. In the
    // profile, avatar_birth_month is 5 while avatar_birth_day is null: the two are nullable
    // separately, and neither may be assumed from the other.
    ExpectGolden({
        Golden(R"({"total_exp":4000000000,"ap":{"recovery_time":1572494706000,"overflow":3,"max_point":120},)"
               R"("bp":{"recovery_time":0,"overflow":0,"max_point":10},"crystal":{"free":100,"paid":20},)"
               R"("fight_star":7})",
               HeaderPostResponse{4'000'000'000LL, {1'572'494'706'000LL, 3, 120}, {0, 0, 10}, {100, 20}, 7}),
        // The gauges travel as ap and bp; the client's names are not keys. No crystal: nothing held.
        Golden(R"({"tp":{"max_point":1},"fp":{"max_point":1},"ap":{"max_point":400}})",
               HeaderPostResponse{0, {0, 0, 400}, {}, {}, 0},
               R"({"total_exp":0,"ap":{"recovery_time":0,"overflow":0,"max_point":400},)"
               R"("bp":{"recovery_time":0,"overflow":0,"max_point":0},"crystal":{"free":0,"paid":0},)"
               R"("fight_star":0})"),
        Golden(R"({"user":{"user_hash":"h4sh","player_name":"名前","player_birth_day":null,)"
               R"("create_at":"2019-10-31 04:05:06","avatar_name_sei":"姓","avatar_name_mei":"名",)"
               R"("avatar_birth_month":5,"avatar_birth_day":null},"total_login_days":12,"total_exp":300,)"
               R"("leader_card":{"card_id":1001,"card_graphic":1}})",
               UserProfileGetResponse{{"h4sh", "名前", std::nullopt, DateTime(2019, 10, 31, 4, 5, 6), "姓",
                                       "名", 5, std::nullopt},
                                      12,
                                      300,
                                      {1001, 1}}),
        Golden(R"({"player_name":"プレイヤー"})", UserPlayerNamePostResponse{"プレイヤー"}),
        Golden(R"({"avatar_name_sei":"山田"})", UserAvatarLastNamePostResponse{"山田"}),
        Golden(R"({"avatar_name_mei":"花子"})", UserAvatarFirstNamePostResponse{"花子"}),
        Golden(R"({"avatar_birth_month":12,"avatar_birth_day":1})", UserBirthDayResponse{12, 1}),
        Golden(R"({"is_age_confirmed":2})", RegistAgeGetResponse{2}),
        Golden(R"({"birth_date":200001})", RegistAgePostResponse{200001}),
        Golden(R"({"card_capacity":300})", CardCapacityGetResponse{300}),
    });
}

TEST(UserMessages, GoldenRecoveryReplies) {
    using UserActionPoint::RecoveryAPPostResponse;
    using UserActionPoint::RecoveryBPPostResponse;
    // The short text shows the defaults for missing keys: target becomes null, but
    // crystal_quantity becomes 0, so an absent cost cannot be told from a cost of nothing.
    ExpectGolden({
        Golden(R"({"target":"ap","result":120,"crystal_quantity":5})", RecoveryAPPostResponse{"ap", 120, 5}),
        Golden(R"({"result":10})", RecoveryBPPostResponse{std::nullopt, 10, 0},
               R"({"target":null,"result":10,"crystal_quantity":0})"),
    });
}

// Nested records may be left out of the header but may not be null. The final check uses
// 4000000000, above the 32-bit limit of 2147483647: it has to throw instead of wrapping round to
// -294967296.
TEST(UserMessages, ProfileAndHeaderNeedTheirNestedRecords) {
    for (const char* body : {R"({"user":null})", R"({"leader_card":null})"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<UserProfileGetResponse>(body),
                     Platform::InvalidOperationException)
            << body;
    }
    // The header's crystal counts are a record like the gauges: left out, they read as zero free
    // and zero paid, yet null is refused.
    for (const char* body : {R"({"ap":null})", R"({"bp":null})", R"({"crystal":null})"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<HeaderPostResponse>(body),
                     Platform::InvalidOperationException)
            << body;
    }
    // The profile's total experience is 32 bits, unlike the header's.
    EXPECT_THROW(JsonSerializer::Deserialize<UserProfileGetResponse>(R"({"total_exp":4000000000})"),
                 Platform::OverflowException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
