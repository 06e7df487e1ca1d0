// The login bonus, once per server day at the day's first grant and only for a day after the last
// one rewarded: the day's reward presented by a fighter with a daily line (the partner when it has
// one), the total-login reward on its days, and the master's specials of the day: the player's
// birthday, a fighter's birthday, the campaign and event bonuses of their periods.
#include <cstdint>
#include <optional>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/db/master/SpLoginReward.h"
#include "infrastructure/db/master/Voice.h"
#include "infrastructure/net/endpoint/LoginBonus.h"
#include "infrastructure/protocol/LoginBonus/LoginBonusFormatters.h"
#include "platform/core/DateTime.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;
using Grant = Protocol::LoginBonus::GrantPostResponse;

// The voice category of the daily bonus lines.
constexpr std::int32_t DAILY_VOICE = 7;
constexpr std::int32_t DAILY_QUANTITY = 1;
// The total-login reward: a gacha ticket on the first login day and every fifth one.
constexpr std::int32_t TOTAL_LOGIN_ITEM = 1101;
constexpr std::int32_t TOTAL_LOGIN_EVERY = 5;
// The special bonus types of the master data.
constexpr std::int32_t PLAYER_BIRTHDAY = 1;
constexpr std::int32_t FIGHTER_BIRTHDAY = 2;

// The partner when it has a daily line, else the first fighter that has one.
std::optional<std::int32_t> Presenter(Call& call) {
    std::optional<std::int32_t> first;
    for (const auto& voice : Master::Voice::Map().ReadAll(*call.world.Master())) {
        if (voice.VoiceCategory != DAILY_VOICE || voice.RequiredActivate != 0) {
            continue;
        }
        if (voice.FighterId == call.Signed().partnerFighterId) {
            return voice.FighterId;
        }
        if (!first) {
            first = voice.FighterId;
        }
    }
    return first;
}

// A birthday of 29 February is kept on 1 March in the other years.
bool IsBirthday(const Platform::DateTime& today, std::int32_t month, std::int32_t day) {
    if (month == 2 && day == 29 && !Platform::DateTime::IsLeapYear(today.Year())) {
        return today.Month() == 3 && today.Day() == 1;
    }
    return today.Month() == month && today.Day() == day;
}

// A fighter's birthday comes every year from its start on the month and day of its start; the
// player's birthday on the registered day within its period; the others every day of theirs.
bool IsDue(const Master::SpecialLoginReward& special, const Player& player, const Platform::DateTime& today) {
    switch (special.LoginBonusType) {
        case FIGHTER_BIRTHDAY:
            return today.Year() >= special.StartAt.Year() &&
                   IsBirthday(today, special.StartAt.Month(), special.StartAt.Day());
        case PLAYER_BIRTHDAY:
            return player.birthMonth != 0 && special.StartAt <= today && today <= special.EndAt &&
                   IsBirthday(today, player.birthMonth, player.birthDay);
        default:
            return special.StartAt <= today && today <= special.EndAt;
    }
}

Reply Bonus(Call& call) {
    Player& player = call.Signed();
    Grant reply;
    reply.SpecialBonusList.emplace();
    const std::int64_t today = ServerClock::DayNumber(call.now);
    // A clock set back across midnight gives no day's bonus twice.
    if (today <= player.bonusDay) {
        reply.TotalLoginDays = player.loginDays;
        return Reply::Json(reply);
    }
    auto& db = *call.world.Master();
    const auto presenter = Presenter(call);
    const auto items = Master::Item::Map().ReadAll(db);
    player.bonusDay = today;
    ++player.loginDays;
    reply.TotalLoginDays = player.loginDays;
    if (!presenter) {
        return Reply::Json(reply);
    }
    reply.FighterId = *presenter;
    if (!items.empty()) {
        Protocol::Row::RewardRow daily;
        daily.RewardType = Infrastructure::DB::Component::REWARD_ITEM;
        daily.RewardId = items.front().ItemId;
        daily.RewardQuantity = DAILY_QUANTITY;
        Rewards::Grant(call, daily.RewardType, daily.RewardId, daily.RewardQuantity);
        reply.IsShowDailyBonus = 1;
        reply.Daily = daily;
    }
    if (player.loginDays == 1 || player.loginDays % TOTAL_LOGIN_EVERY == 0) {
        Protocol::Row::RewardRow total;
        total.RewardType = Infrastructure::DB::Component::REWARD_ITEM;
        total.RewardId = TOTAL_LOGIN_ITEM;
        total.RewardQuantity = 1;
        Rewards::Grant(call, total.RewardType, total.RewardId, total.RewardQuantity);
        reply.IsShowTotalLoginBonus = 1;
        reply.TotalLogin = total;
    }
    const Platform::DateTime wallToday = ServerClock::WallTime(call.now);
    for (const auto& special : Master::SpecialLoginReward::Map().ReadAll(db)) {
        if (!IsDue(special, player, wallToday)) {
            continue;
        }
        Rewards::Grant(call, special.RewardType, special.RewardId, special.RewardQuantity);
        reply.SpecialBonusList->push_back(
            {special.LoginBonusId, special.RewardType, special.RewardId, special.RewardQuantity});
    }
    return Reply::Json(reply);
}

}  // namespace

void AddLoginBonusReplies(GameApi& api) {
    api.Post(EndPoint::LoginBonus::Grant, Bonus);
}

}  // namespace VRDA::DevTools::SampleServer
