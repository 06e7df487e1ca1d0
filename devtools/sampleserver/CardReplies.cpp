// The owned cards.
#include <algorithm>
#include <vector>

#include "devtools/sampleserver/CardRows.h"
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/net/endpoint/Card.h"
#include "infrastructure/protocol/Card/CardFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;

// Builds one row for each card the store holds under the call's signed user id, in the store's
// order.
Reply CardList(Call& call) {
    Protocol::Card::CardListGetResponse reply;
    // Set before the loop, so that a player without cards gets an empty list rather than an unset
    // field.
    reply.Cards.emplace();
    for (const OwnedCard& card : call.store.Cards(call.Signed().userId)) {
        // The row type must have every field CardRows::Of assigns, IsLock among them, which
        // becomes 1 or 0.
        reply.Cards->push_back(CardRows::Of<Protocol::Row::RCardInfoRow>(card));
    }
    return Reply::Json(reply);
}

}  // namespace

void AddCardReplies(GameApi& api) {
    api.Get(EndPoint::Card::List, CardList);
}

}  // namespace VRDA::DevTools::SampleServer
