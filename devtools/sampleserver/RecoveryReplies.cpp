// Gauge recovery with crystals: the price of the master data, free crystals before paid ones, the
// gauge filled by its maximum (what is beyond it kept as overflow).
#include <algorithm>
#include <cstdint>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Gauges.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/net/endpoint/RecoveryByCrystal.h"
#include "infrastructure/protocol/UserActionPoint/UserActionPointFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::UserActionPoint;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
using Infrastructure::DB::Master::ConfigKeys;

template <class Message>
Reply Recover(Call& call, const char* target, const char* priceKey, std::int64_t& fullAt,
              std::int32_t& overflow, std::int32_t maximum, std::int64_t millisecondsPerPoint) {
    Player& player = call.Signed();
    Rewards::PayCrystals(player, static_cast<std::int32_t>(call.world.ConfigNumber(priceKey)));
    Gauges::Fill(fullAt, overflow, maximum, millisecondsPerPoint, call.now, maximum);
    Message reply;
    reply.Target = target;
    reply.Result = maximum;
    reply.CrystalQuantity = player.freeCrystal + player.paidCrystal;
    return Reply::Json(reply);
}

Reply RecoverTP(Call& call) {
    Player& player = call.Signed();
    return Recover<Protocol::RecoveryAPPostResponse>(call, "AP", ConfigKeys::AP_RECOVERY_PRICE,
                                                     player.tpFullAt, player.tpOverflow, Gauges::TPMaximum(),
                                                     Gauges::TPMillisecondsPerPoint(call.world));
}

Reply RecoverFP(Call& call) {
    Player& player = call.Signed();
    return Recover<Protocol::RecoveryBPPostResponse>(call, "BP", ConfigKeys::BP_RECOVERY_PRICE,
                                                     player.fpFullAt, player.fpOverflow, Gauges::FPMaximum(),
                                                     Gauges::FPMillisecondsPerPoint(call.world));
}

}  // namespace

void AddRecoveryReplies(GameApi& api) {
    api.Post(EndPoint::RecoveryByCrystal::RecoveryTP, RecoverTP);
    api.Post(EndPoint::RecoveryByCrystal::RecoveryFP, RecoverFP);
}

}  // namespace VRDA::DevTools::SampleServer
