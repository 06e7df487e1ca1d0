// The login bonus: the day's reward once per server day, presented by a fighter with a daily line.
#include <cstdint>
#include <optional>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/db/master/Voice.h"
#include "infrastructure/net/endpoint/LoginBonus.h"
#include "infrastructure/protocol/LoginBonus/LoginBonusFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;

// The voice category of the daily bonus lines.
constexpr std::int32_t DAILY_VOICE = 7;
constexpr std::int32_t DAILY_QUANTITY = 1;

Reply Grant(Call& call) {
    Player& player = call.Signed();
    Protocol::LoginBonus::GrantPostResponse reply;
    reply.SpecialBonusList.emplace();
    const std::int64_t today = ServerClock::DayNumber(call.now);
    if (player.bonusDay == today) {
        return Reply::Json(reply);
    }
    auto& db = *call.world.Master();
    std::optional<std::int32_t> presenter;
    for (const auto& voice : Master::Voice::Map().ReadAll(db)) {
        if (voice.VoiceCategory == DAILY_VOICE && voice.RequiredActivate == 0) {
            presenter = voice.FighterId;
            break;
        }
    }
    const auto items = Master::Item::Map().ReadAll(db);
    player.bonusDay = today;
    ++player.loginDays;
    reply.TotalLoginDays = player.loginDays;
    if (!presenter || items.empty()) {
        return Reply::Json(reply);
    }
    Protocol::Row::RewardRow daily;
    daily.RewardType = Infrastructure::DB::Component::REWARD_ITEM;
    daily.RewardId = items.front().ItemId;
    daily.RewardQuantity = DAILY_QUANTITY;
    Rewards::Grant(call, daily.RewardType, daily.RewardId, daily.RewardQuantity);
    reply.IsShowDailyBonus = 1;
    reply.FighterId = *presenter;
    reply.Daily = daily;
    return Reply::Json(reply);
}

}  // namespace

void AddLoginBonusReplies(GameApi& api) {
    api.Post(EndPoint::LoginBonus::Grant, Grant);
}

}  // namespace VRDA::DevTools::SampleServer
