// The items the player holds: all of them, or those of one display group of the master data.
#include <charconv>
#include <cstdint>
#include <set>

#include "devtools/sampleserver/GameApi.h"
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

}  // namespace

void AddItemReplies(GameApi& api) {
    api.Get(EndPoint::Item::List, All);
    api.AddPrefix("GET", EndPoint::Item::ListByGroupId(""), OfGroup);
}

}  // namespace VRDA::DevTools::SampleServer
