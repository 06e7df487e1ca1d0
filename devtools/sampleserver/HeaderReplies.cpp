// The header: experience, gauges, crystals and fight stars.
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Gauges.h"
#include "infrastructure/net/endpoint/User.h"
#include "infrastructure/protocol/User/UserFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::User;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;

Reply Header(Call& call) {
    const Player& player = call.Signed();
    Protocol::HeaderPostResponse reply;
    reply.TotalExp = player.exp;
    reply.TP.RecoveryTime = player.tpFullAt;
    reply.TP.Overflow = player.tpOverflow;
    reply.TP.MaxPoint = Gauges::TPMaximum();
    reply.FP.RecoveryTime = player.fpFullAt;
    reply.FP.Overflow = player.fpOverflow;
    reply.FP.MaxPoint = Gauges::FPMaximum();
    reply.Crystal.Free = player.freeCrystal;
    reply.Crystal.Paid = player.paidCrystal;
    reply.FightStar = player.fightStar;
    return Reply::Json(reply);
}

}  // namespace

void AddHeaderReplies(GameApi& api) {
    api.Get(EndPoint::User::Header, Header);
}

}  // namespace VRDA::DevTools::SampleServer
