// Account links: a player links its account to an ID and password or to an external login, and a
// new device takes the account over with the same link. Tokens are kept as digests only; a take-over
// gives the device a new auth key, so the old one no longer signs.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/Tokens.h"
#include "infrastructure/net/cryptography/SHA256.h"
#include "infrastructure/net/endpoint/Account.h"
#include "infrastructure/protocol/Account/AccountFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Account;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;

// The link types: 0 an ID and password, 1 one external login, 2 another.
constexpr std::int32_t LAST_LINK_TYPE = 2;
constexpr std::size_t MAX_TOKEN_BYTES = 4096;

std::string Digest(const Call& call, std::int32_t type, const std::optional<std::string>& token) {
    if (type < 0 || type > LAST_LINK_TYPE || !token || token->empty() || token->size() > MAX_TOKEN_BYTES) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a link needs its type and token");
    }
    return Infrastructure::Cryptography::SHA256::Encrypto(std::to_string(type) + ":" + *token +
                                                          call.options.signingSalt);
}

template <class Reply>
Reply LinksOf(Call& call) {
    Reply reply;
    reply.Links.emplace();
    const auto linked = call.store.Links(call.Signed().userId);
    for (std::int32_t type = 0; type <= LAST_LINK_TYPE; ++type) {
        typename decltype(reply.Links)::value_type::value_type link;
        link.AccountLinkType = type;
        link.Status = std::find(linked.begin(), linked.end(), type) != linked.end() ? 1 : 0;
        reply.Links->push_back(link);
    }
    return reply;
}

Reply List(Call& call) {
    return Reply::Json(LinksOf<Protocol::UserAccountLinkGetResponse>(call));
}

// The ID-and-password link's token: the player's id, "@" and the password.
constexpr std::int32_t PASSWORD_LINK = 0;

Reply Register(Call& call) {
    const auto request = call.Read<Protocol::UserAccountLinkRegisterPostRequest>();
    if (request.AccountLinkType == PASSWORD_LINK) {
        const std::string token = request.Token.value_or("");
        const auto at = token.find('@');
        if (at != std::string::npos && at + 1 == token.size()) {
            throw Refusal(400, RefusalCodes::EMPTY_PASSWORD, "the take-over password is empty");
        }
    }
    if (!call.store.Link(call.Signed().userId, request.AccountLinkType,
                         Digest(call, request.AccountLinkType, request.Token))) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the link belongs to another player");
    }
    return Reply::Json(LinksOf<Protocol::UserAccountLinkRegisterPostResponse>(call));
}

Reply Cancel(Call& call) {
    const auto request = call.Read<Protocol::UserAccountLinkCancelPostRequest>();
    call.store.Unlink(call.Signed().userId, request.AccountLinkType);
    return Reply::Json(LinksOf<Protocol::UserAccountLinkCancelPostResponse>(call));
}

// Whose account a link opens: none answers no account.
Reply Check(Call& call) {
    const auto request = call.Read<Protocol::UserAccountLinkCheckGetRequest>();
    Protocol::UserAccountLinkCheckGetResponse reply;
    if (const auto owner = call.store.LinkedPlayer(request.AccountLinkType,
                                                   Digest(call, request.AccountLinkType, request.Token))) {
        const auto player = call.store.Find(*owner);
        // Built whole and moved in: clang 14 cannot default-construct a nested record in place.
        reply.Others = Protocol::UserAccountLinkCheckGetResponse::OthersGetResponse{};
        reply.Others->UserName = player->name;
        reply.Others->TotalExp = static_cast<std::int32_t>(player->exp);
    }
    return Reply::Json(reply);
}

Reply TakeOver(Call& call) {
    const auto request = call.Read<Protocol::UserAccountLinkTakeOverPostRequest>();
    Protocol::UserAccountLinkTakeOverPostResponse reply;
    const auto owner = call.store.LinkedPlayer(request.AccountLinkType,
                                               Digest(call, request.AccountLinkType, request.Token));
    if (!owner) {
        return Reply::Json(reply);
    }
    Player player = *call.store.Find(*owner);
    reply.Account = Protocol::UserAccountLinkTakeOverPostResponse::AccountPostResponse{};
    reply.Account->UserName = player.name;
    reply.Account->TotalExp = static_cast<std::int32_t>(player.exp);
    reply.Account->Crystal.Free = player.freeCrystal;
    reply.Account->Crystal.Paid = player.paidCrystal;
    reply.UserId = player.userId;
    if (request.Force == 1) {
        player.authKey = Tokens::AuthKey();
        call.store.Update(player);
        if (call.player != nullptr && call.player->userId == player.userId) {
            call.player->authKey = player.authKey;  // the request's own copy is written last
        }
        reply.AuthKey = player.authKey;
    }
    return Reply::Json(reply);
}

}  // namespace

void AddAccountLinkReplies(GameApi& api) {
    api.Get(EndPoint::Account::AccountLink, List);
    api.Post(EndPoint::Account::AccountlinkRegister, Register);
    api.Post(EndPoint::Account::AccountlinkCacel, Cancel);
    api.Post(EndPoint::Account::AccountlinkCheck, Check);
    // A new device asks before it has credentials of its own.
    api.Add("POST", EndPoint::Account::AccountlinkTakeOver, GameApi::Access::Anyone, TakeOver);
}

}  // namespace VRDA::DevTools::SampleServer
