// User creation and login.
#include <cstdint>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/Stories.h"
#include "devtools/sampleserver/Tokens.h"
#include "domain/player/GaugeExt.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/net/endpoint/Account.h"
#include "infrastructure/protocol/Account/AccountFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Account;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;

// What a new player starts with besides the full gauges.
constexpr std::int32_t STARTING_FREE_CRYSTAL = 3000;

Reply CreateUser(Call& call) {
    // Nothing from the body is used: the player's values are all set below.
    call.Read<Protocol::UserCreatePostRequest>();
    Player player;
    player.userId = Tokens::UserId();
    player.authKey = Tokens::AuthKey();
    player.createdAt = call.now;
    // The gauges are kept as the time at which they are full, so the present moment means full
    // already.
    player.tpFullAt = call.now;
    player.fpFullAt = call.now;
    player.freeCrystal = STARTING_FREE_CRYSTAL;
    player.tutorialRead = call.options.tutorialRead;
    player.cardCapacity = static_cast<std::int32_t>(
        call.world.ConfigNumber(Infrastructure::DB::Master::ConfigKeys::INIT_CARD_CAPACITY));
    // Inserted before the helpers below, which are given the user id and not this local object. A
    // field set on it after this line would not reach the store.
    call.store.Insert(player);
    Rewards::StartingCards(call, player.userId);
    Rewards::WelcomePresents(call, player.userId);
    Stories::Start(call, player.userId, player.tutorialRead);
    Protocol::UserCreatePostResponse reply;
    reply.UserId = player.userId;
    // The key that Login later compares with, so the client has to keep it together with the id.
    reply.AuthKey = player.authKey;
    return Reply::Json(reply);
}

Reply Login(Call& call) {
    const auto request = call.Read<Protocol::LoginPostRequest>();
    const auto player = call.store.Find(request.UserId.value_or(""));
    // An unknown user and a wrong key get the same refusal. The test for a missing player comes
    // first, because the key is read through the found one.
    if (!player || player->authKey != request.AuthKey.value_or("")) {
        throw Refusal(401, 0, "unknown user or wrong auth key");
    }
    Protocol::LoginPostResponse reply;
    reply.Authorized = "1";
    return Reply::Json(reply);
}

}  // namespace

void AddAccountReplies(GameApi& api) {
    // Both routes are open to anyone: a new player has no credentials yet, and a login carries
    // them in its body.
    api.Add("POST", EndPoint::Account::CreateUser, GameApi::Access::Anyone, CreateUser);
    api.Add("POST", EndPoint::Account::Login, GameApi::Access::Anyone, Login);
}

}  // namespace VRDA::DevTools::SampleServer
