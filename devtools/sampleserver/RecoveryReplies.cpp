// Gauge recovery with crystals (the price of the master data, free crystals before paid ones; TP
// filled by its maximum, FP by the one point the price buys) or with a recovery item (one of it used,
// the gauge filled by the item's effect value); what goes beyond the maximum is kept as overflow.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Gauges.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/db/master/ItemUseEffect.h"
#include "infrastructure/net/endpoint/Item.h"
#include "infrastructure/net/endpoint/RecoveryByCrystal.h"
#include "infrastructure/protocol/Item/ItemFormatters.h"
#include "infrastructure/protocol/UserActionPoint/UserActionPointFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::UserActionPoint;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
using Infrastructure::DB::Master::ConfigKeys;

// How m_item_use_effect's items act.
constexpr std::int32_t EFFECT_TP = 1;
constexpr std::int32_t EFFECT_FP = 2;

// What one FP recovery by crystals restores: the price of the master data is that of one point, and
// the client's offer says so.
constexpr std::int32_t FP_BY_CRYSTALS = 1;

template <class Message>
Reply Recover(Call& call, const char* target, const char* priceKey, std::int64_t& fullAt,
              std::int32_t& overflow, std::int32_t maximum, std::int64_t millisecondsPerPoint,
              std::int32_t points) {
    Player& player = call.Signed();
    Rewards::PayCrystals(player, static_cast<std::int32_t>(call.world.ConfigNumber(priceKey)));
    Gauges::Fill(fullAt, overflow, maximum, millisecondsPerPoint, call.now, points);
    Message reply;
    reply.Target = target;
    reply.Result = points;
    reply.CrystalQuantity = player.freeCrystal + player.paidCrystal;
    return Reply::Json(reply);
}

Reply RecoverTP(Call& call) {
    Player& player = call.Signed();
    return Recover<Protocol::RecoveryAPPostResponse>(
        call, "AP", ConfigKeys::AP_RECOVERY_PRICE, player.tpFullAt, player.tpOverflow, Gauges::TPMaximum(),
        Gauges::TPMillisecondsPerPoint(call.world), Gauges::TPMaximum());
}

Reply RecoverFP(Call& call) {
    Player& player = call.Signed();
    return Recover<Protocol::RecoveryBPPostResponse>(
        call, "BP", ConfigKeys::BP_RECOVERY_PRICE, player.fpFullAt, player.fpOverflow, Gauges::FPMaximum(),
        Gauges::FPMillisecondsPerPoint(call.world), FP_BY_CRYSTALS);
}

Reply UseItem(Call& call) {
    const auto request =
        call.Read<Infrastructure::Networking::API::Protocol::Item::UseRecoveryItemPostRequest>();
    Player& player = call.Signed();
    std::optional<Infrastructure::DB::Master::ItemUseEffect> effect;
    for (const auto& row : Infrastructure::DB::Master::ItemUseEffect::Map().ReadAll(*call.world.Master())) {
        if (row.ItemId == request.ItemId &&
            (row.EffectProcessPattern == EFFECT_TP || row.EffectProcessPattern == EFFECT_FP)) {
            effect = row;
        }
    }
    if (!effect) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "item " + std::to_string(request.ItemId) + " recovers nothing");
    }
    if (call.store.ItemQuantity(player.userId, request.ItemId) < 1) {
        throw Refusal(400, RefusalCodes::NOT_ENOUGH_ITEMS, "the player holds none of the item");
    }
    call.store.AddItem(player.userId, request.ItemId, -1);
    const bool tp = effect->EffectProcessPattern == EFFECT_TP;
    if (tp) {
        Gauges::Fill(player.tpFullAt, player.tpOverflow, Gauges::TPMaximum(),
                     Gauges::TPMillisecondsPerPoint(call.world), call.now, effect->EffectValue);
    } else {
        Gauges::Fill(player.fpFullAt, player.fpOverflow, Gauges::FPMaximum(),
                     Gauges::FPMillisecondsPerPoint(call.world), call.now, effect->EffectValue);
    }
    Infrastructure::Networking::API::Protocol::Item::UseRecoveryItemPostResponse reply;
    reply.Item.ItemId = request.ItemId;
    reply.Item.TotalQuantity = call.store.ItemQuantity(player.userId, request.ItemId);
    reply.Target = tp ? "AP" : "BP";
    reply.Result = effect->EffectValue;
    return Reply::Json(reply);
}

}  // namespace

void AddRecoveryReplies(GameApi& api) {
    api.Post(EndPoint::Item::Recovery, UseItem);
    api.Post(EndPoint::RecoveryByCrystal::RecoveryTP, RecoverTP);
    api.Post(EndPoint::RecoveryByCrystal::RecoveryFP, RecoverFP);
}

}  // namespace VRDA::DevTools::SampleServer
