// The items the player holds: all of them, those of one display group of the master data, or the
// holdings a card sale's price preview starts from.
#include <charconv>
#include <cstdint>
#include <set>
#include <string>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "infrastructure/db/master/ItemDispGroup.h"
#include "infrastructure/net/endpoint/Item.h"
#include "infrastructure/protocol/Item/ItemFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Item;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;

Protocol::ItemListGetResponse Held(Call& call, const std::set<std::int32_t>* only) {
    Protocol::ItemListGetResponse reply;
    reply.Items.emplace();
    for (const auto& [itemId, quantity] : call.store.Items(call.Signed().userId)) {
        if (only == nullptr || only->count(itemId) != 0) {
            Protocol::ItemListGetResponse::ItemGetResponse item;
            item.ItemId = itemId;
            item.Quantity = quantity;
            reply.Items->push_back(item);
        }
    }
    return reply;
}

Reply All(Call& call) {
    return Reply::Json(Held(call, nullptr));
}

Reply OfGroup(Call& call) {
    std::int32_t group = 0;
    const auto tail = call.pathTail;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), group);
    if (error != std::errc() || end != tail.data() + tail.size()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the item group is not a number");
    }
    std::set<std::int32_t> members;
    for (const auto& row : Master::ItemDispGroup::Map().ReadAll(*call.world.Master())) {
        if (row.ItemDispGroupId == group) {
            members.insert(row.ItemId);
        }
    }
    return Reply::Json(Held(call, &members));
}

// The sample world's items of each attribute are its limit-break proofs (3001 strike to 3004 brave);
// it has no trophies, which are answered as item 0, held 0 times.
constexpr std::int32_t FIRST_ATTRIBUTE_ITEM = 3001;

Reply Improvers(Call& call) {
    using List = Protocol::CardAbilityImproverListGetResponse;
    const std::string& userId = call.Signed().userId;
    const auto held = [&](std::int32_t itemId) {
        return List::ItemGetResponse{itemId, itemId == 0 ? 0 : call.store.ItemQuantity(userId, itemId)};
    };
    List reply;
    reply.FightStar = held(Rewards::FIGHT_STAR_ITEM);
    reply.Trophy = {held(0), held(0)};
    reply.Dumbbell = {held(FIRST_ATTRIBUTE_ITEM), held(FIRST_ATTRIBUTE_ITEM + 1),
                      held(FIRST_ATTRIBUTE_ITEM + 2), held(FIRST_ATTRIBUTE_ITEM + 3)};
    return Reply::Json(reply);
}

}  // namespace

void AddItemReplies(GameApi& api) {
    api.Get(EndPoint::Item::List, All);
    api.AddPrefix("GET", EndPoint::Item::ListByGroupId(""), OfGroup);
    api.Get(EndPoint::Item::AbilityImproverList, Improvers);
}

}  // namespace VRDA::DevTools::SampleServer
