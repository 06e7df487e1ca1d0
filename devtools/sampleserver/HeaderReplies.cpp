// The header (experience, gauges, crystals and fight stars), the profile and the player's name.
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Gauges.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/net/endpoint/User.h"
#include "infrastructure/protocol/User/UserFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::User;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;

// The client limits names by characters; the server only keeps them bounded.
constexpr std::size_t MAX_NAME_BYTES = 64;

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
    reply.FightStar = call.store.ItemQuantity(player.userId, Rewards::FIGHT_STAR_ITEM);
    return Reply::Json(reply);
}

Reply Profile(Call& call) {
    const Player& player = call.Signed();
    Protocol::UserProfileGetResponse reply;
    reply.User.UserHash = player.userId;
    reply.User.PlayerName = player.name;
    reply.User.CreateAt = ServerClock::WallTime(player.createdAt);
    reply.TotalLoginDays = player.loginDays;
    reply.TotalExp = static_cast<std::int32_t>(player.exp);
    const auto cards = call.store.Cards(player.userId);
    if (!cards.empty()) {
        reply.LeaderCard.CardId = cards.front().cardId;
    }
    return Reply::Json(reply);
}

Reply Rename(Call& call) {
    const auto request = call.Read<Protocol::UserPlayerNamePostRequest>();
    const std::string name = request.PlayerName.value_or("");
    if (name.empty()) {
        throw Refusal(400, RefusalCodes::EMPTY_PLAYER_NAME, "the player name is empty");
    }
    if (name.size() > MAX_NAME_BYTES) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a player name must be 1 to 64 bytes");
    }
    call.Signed().name = name;
    Protocol::UserPlayerNamePostResponse reply;
    reply.PlayerName = name;
    return Reply::Json(reply);
}

// The heroine's names are echoed, not kept: nothing the server answers shows them.
std::string BoundedAvatarName(const std::optional<std::string>& name) {
    const std::string text = name.value_or("");
    if (text.empty() || text.size() > MAX_NAME_BYTES) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "an avatar name must be 1 to 64 bytes");
    }
    return text;
}

Reply AvatarFirstName(Call& call) {
    Protocol::UserAvatarFirstNamePostResponse reply;
    reply.AvatarNameMei =
        BoundedAvatarName(call.Read<Protocol::UserAvatarFirstNamePostRequest>().AvatarNameMei);
    return Reply::Json(reply);
}

Reply AvatarLastName(Call& call) {
    Protocol::UserAvatarLastNamePostResponse reply;
    reply.AvatarNameSei =
        BoundedAvatarName(call.Read<Protocol::UserAvatarLastNamePostRequest>().AvatarNameSei);
    return Reply::Json(reply);
}

}  // namespace

void AddHeaderReplies(GameApi& api) {
    api.Get(EndPoint::User::Header, Header);
    api.Get(EndPoint::User::Profile, Profile);
    api.Post(EndPoint::User::PlayerName, Rename);
    api.Post(EndPoint::User::AvatarFirstName, AvatarFirstName);
    api.Post(EndPoint::User::AvatarLastName, AvatarLastName);
}

}  // namespace VRDA::DevTools::SampleServer
