/*
 * Checks the records shared between messages, together with the error bodies and the log request.
 * Most rows pass through one helper that compares the written text exactly, reads it back and then
 * reads an empty object. Further tests cover keys that resemble member names, null against absent
 * rows, and the conversion of a reward row into a domain reward. That conversion is stricter than
 * reading: a row with an unknown type number can be read, but converting it throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "infrastructure/protocol/Error/ErrorFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Log/LogCategory.h"
#include "infrastructure/protocol/Log/LogFormatters.h"
#include "infrastructure/protocol/Row/RewardRowExt.h"
#include "infrastructure/protocol/Row/RowFormatters.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Networking::API::Protocol {
namespace {

using Platform::DateTime;
using namespace Row;

// Writes value, expects exactly json, reads json back into value, and reads {} as the fresh record.
template <class T>
void ExpectWire(const T& value, const std::string& json) {
    // Adds the JSON text to each failure below, since the helper's own lines are the same for all
    // rows.
    SCOPED_TRACE(json);
    // A text comparison, so key order, spacing and explicit nulls count as well as the values.
    EXPECT_EQ(JsonSerializer::Serialize(value), json);
    // Catches a key that is written under one name and read under another, which the check above
    // cannot see.
    EXPECT_TRUE(JsonSerializer::Deserialize<T>(json) == value);
    // Missing keys must leave the members at their defaults and must not raise an error.
    EXPECT_TRUE(JsonSerializer::Deserialize<T>("{}") == T{});
}

const DateTime AT(2019, 10, 31, 4, 5, 6);
// Differs from AT in each part of the date, so exchanged date members in one row show up in the
// text.
const DateTime LATER(2020, 1, 2, 3, 4, 5);

// The rows are filled by position, so the expected text also fixes which member belongs to which
// key.
TEST(Rows, EveryRowHasItsKeysInOrderAndRoundTrips) {
    ExpectWire(RewardRow{7, 30, 2}, R"({"reward_type":7,"reward_id":30,"reward_quantity":2})");
    ExpectWire(
        RCardInfoRow{4'000'000'000LL, 1001, 50, 3, 2, 1, 9, 1, AT},
        R"({"card_uid":4000000000,"card_id":1001,"rank":50,"awakening":3,"limit_break":2,"card_graphic":1,)"
        R"("status":9,"is_lock":1,"create_at":"2019-10-31 04:05:06"})");
    // The recovery time is 64 bits wide; 1572494706000 would not fit in 32.
    ExpectWire(ApRow{1'572'494'706'000LL, 3, 120},
               R"({"recovery_time":1572494706000,"overflow":3,"max_point":120})");
    // A negative recovery time passes through unchanged and is not clamped to 0.
    ExpectWire(BpRow{-1, 0, 10}, R"({"recovery_time":-1,"overflow":0,"max_point":10})");
    // The absent last member is written as null and its key is not dropped.
    ExpectWire(RUserRow{"h4sh", "プレイヤー", 19900101, AT, "姓", "名", 5, std::nullopt},
               R"({"user_hash":"h4sh","player_name":"プレイヤー","player_birth_day":19900101,)"
               R"("create_at":"2019-10-31 04:05:06","avatar_name_sei":"姓","avatar_name_mei":"名",)"
               R"("avatar_birth_month":5,"avatar_birth_day":null})");
    ExpectWire(
        EOutbreakBattleActivateRow{12, "k3y", 300, 4, LATER, 80, 0, 1},
        R"({"event_id":12,"hash_key":"k3y","battle_id":300,"attribute":4,"expire_at":"2020-01-02 03:04:05",)"
        R"("rank":80,"is_rejected":0,"is_cleared":1})");
    ExpectWire(RFighterInfoRow{3, 12345, 678},
               R"({"fighter_id":3,"total_exp":12345,"total_favorite_point":678})");
    ExpectWire(EAlbumCardRow{1001, 1, AT, std::nullopt},
               R"({"card_id":1001,"is_awaked":1,"create_at":"2019-10-31 04:05:06","finish_at":null})");
    ExpectWire(EMissionProgressRow{5, 3, 3, LATER, AT, AT},
               R"({"mission_id":5,"progress":3,"target_value":3,"reset_at":"2020-01-02 03:04:05",)"
               R"("create_at":"2019-10-31 04:05:06","receive_at":"2019-10-31 04:05:06"})");
    // AT and LATER are kept apart here so that create_at and finish_at cannot be exchanged
    // unnoticed.
    ExpectWire(EContentsActiveRow{2, 77, AT, LATER},
               R"({"contents_category":2,"contents_id":77,"create_at":"2019-10-31 04:05:06",)"
               R"("finish_at":"2020-01-02 03:04:05"})");
    // history_at is plain text, not a DateTime, so a string that no date parser would accept
    // survives the round trip.
    ExpectWire(EExchangeHistoryRow{8, "2019/10/31 not a date", 4},
               R"({"exchange_id":8,"history_at":"2019/10/31 not a date","quantity":4})");
    ExpectWire(EOutbreakCurrentEnemyStatusRow{12, 2, 999}, R"({"event_id":12,"enemy_id":2,"hp":999})");
    ExpectWire(EUserLoginRow{"u", "a", 1, AT, 100},
               R"({"user_hash":"u","auth_key":"a","platform":1,"login_at":"2019-10-31 04:05:06",)"
               R"("total_login_days":100})");
    ExpectWire(RAccountLinkRow{2}, R"({"account_link_type":2})");
    ExpectWire(RShopPurchaseCountRow{40, 1}, R"({"shop_product_id":40,"purchase_count":1})");
    ExpectWire(RUserDeviceRow{"u", std::nullopt, 1}, R"({"user_hash":"u","auth_key":null,"platform":1})");
    ExpectWire(RUserItemRow{6, 250}, R"({"item_id":6,"quantity":250})");
}

TEST(Rows, MemberSpellingsAreNotKeys) {
    // The members are spelled "Avartar", but the keys on the wire are "avatar_...". Neither the
    // misspelled key nor the bare member name is read, so both names stay absent.
    auto user = JsonSerializer::Deserialize<RUserRow>(
        R"({"avartar_name_sei":"x","AvartarNameMei":"y","avatar_birth_month":5,"avatar_birth_day":null})");
    EXPECT_FALSE(user.AvartarNameSei.has_value());
    EXPECT_FALSE(user.AvartarNameMei.has_value());
    EXPECT_EQ(user.AvartarBirthMonth, 5);
    EXPECT_FALSE(user.AvartarBirthDay.has_value());

    // Both spellings are present with different values: the 1 under "cotents_id" is skipped and
    // the 2 under "contents_id" is stored.
    auto contents = JsonSerializer::Deserialize<EContentsActiveRow>(R"({"cotents_id":1,"contents_id":2})");
    EXPECT_EQ(contents.CotentsId, 2);
}

TEST(Rows, NullWhereARowIsRequiredFailsAndAnOptionalRowMayBeAbsent) {
    using Rewards = std::optional<std::vector<RewardRow>>;
    // The list itself is optional, but its entries are plain rows, so the null after the first
    // entry fails the read.
    EXPECT_THROW(JsonSerializer::Deserialize<Rewards>(R"([{"reward_type":1},null])"),
                 Platform::InvalidOperationException);
    // With an optional row, null is a valid value and gives an empty optional instead of an
    // exception.
    EXPECT_FALSE(JsonSerializer::Deserialize<std::optional<RewardRow>>("null").has_value());
    // One key is enough for the row to count as present; type and quantity stay 0. The parentheses
    // around the expected row keep its commas from splitting the macro arguments.
    EXPECT_EQ(JsonSerializer::Deserialize<std::optional<RewardRow>>(R"({"reward_id":3})"),
              (RewardRow{0, 3, 0}));
    EXPECT_EQ(JsonSerializer::Serialize(std::optional<RewardRow>()), "null");
}

TEST(Rows, RewardRowsConvertOnlyTheEightRewardTypes) {
    using Domain::Reward::Type;
    // Listed in the order of the wire numbers, so number n stands at index n - 1. Reordering this
    // array breaks the loop below.
    const Type types[] = {Type::Item,  Type::Card,  Type::Fighter, Type::Story,
                          Type::Still, Type::Music, Type::Voice,   Type::Sns};
    // Number 7, for example, is looked up at types[6], which is Voice.
    for (std::int32_t number = 1; number <= 8; ++number) {
        // The id -30 and the quantity 0 show that the conversion checks the type alone and passes
        // the other two through.
        auto reward = RewardRowExt::Convert(RewardRow{number, -30, 0});
        EXPECT_EQ(reward.Type(), types[number - 1]);
        EXPECT_EQ(reward.RewardId().Value(), -30);
        EXPECT_EQ(reward.Quantity().Value(), 0);
    }
    EXPECT_EQ(RewardRowExt::Convert(RewardRow{7, 30, 2}),
              Domain::Reward::Reward(Type::Voice, Domain::Reward::RewardId(30), Domain::Reward::Quantity(2)));
    // Tries the numbers just outside the range 1 to 8 on both sides, and a negative one.
    for (std::int32_t number : {0, 9, -1}) {
        EXPECT_THROW(RewardRowExt::Convert(RewardRow{number, 1, 1}), Platform::KeyNotFoundException)
            << number;
    }
    // A row without its type key keeps type 0, which is no reward.
    EXPECT_THROW(RewardRowExt::Convert(JsonSerializer::Deserialize<RewardRow>(R"({"reward_id":1})")),
                 Platform::KeyNotFoundException);
}

TEST(ErrorBodies, ReadTheirKeysAndSkipTheRest) {
    // Keys the record does not know are skipped whatever they hold, here a string and a nested
    // object.
    EXPECT_EQ(
        JsonSerializer::Deserialize<Error::ErrorResponse>(R"({"message":"x","error_code":21003001,"d":{}})")
            .Code,
        21003001);
    // The camel-case spelling is not the key, so the code stays 0 and no error is raised.
    EXPECT_EQ(JsonSerializer::Deserialize<Error::ErrorResponse>(R"({"errorCode":5})").Code, 0);
    EXPECT_EQ(
        JsonSerializer::Deserialize<Error::MaintenanceResponse>(R"({"message":"メンテナンス中"})").Message,
        "メンテナンス中");
    EXPECT_FALSE(JsonSerializer::Deserialize<Error::MaintenanceResponse>("{}").Message.has_value());
    // The input has "require" before "target"; reading does not depend on the order, but writing
    // below puts "target" first.
    auto version = JsonSerializer::Deserialize<Error::VersionFilterResponse>(
        R"({"require":"2019.11.05.02","target":"asset"})");
    EXPECT_EQ(version.Target, "asset");
    EXPECT_EQ(version.Require, "2019.11.05.02");
    EXPECT_EQ(JsonSerializer::Serialize(version), R"({"target":"asset","require":"2019.11.05.02"})");
    // An empty object is accepted as an error body, but a bare null is not.
    EXPECT_THROW(JsonSerializer::Deserialize<Error::ErrorResponse>("null"),
                 Platform::InvalidOperationException);
}

TEST(OutputLog, IsWrittenWithTheEmptyOption) {
    // The record stores the category as a number, hence the cast; AlbumVoicePlay goes out as 1.
    Log::OutputPostRequest request{static_cast<std::int32_t>(Log::LogCategory::AlbumVoicePlay), "1001", ""};
    EXPECT_EQ(JsonSerializer::Serialize(request), R"({"log_category":1,"id":"1001","option":""})");
    // An option that was never set is written as null, which differs from the empty string above.
    EXPECT_EQ(JsonSerializer::Serialize(Log::OutputPostRequest{}),
              R"({"log_category":0,"id":null,"option":null})");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol
