// The card box's extension in the shop: units of the master's size at the master's price in
// crystals (free ones first), up to the master's number of units a player may ever buy.
#include <cstdint>
#include <string>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/net/endpoint/Shop.h"
#include "infrastructure/protocol/Shop/ShopFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Shop;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
using Keys = Infrastructure::DB::Master::ConfigKeys;
using Extension = Protocol::ShopProductPerchasePostResponse;

Reply Extend(Call& call) {
    const std::int32_t units = call.Read<Extension::ShopCardCapacityExtendPostRequest>().UnitQuantity;
    const std::int64_t unit = call.world.ConfigNumber(Keys::CARD_CAPACITY_EXTEND_UNIT);
    const std::int64_t price = call.world.ConfigNumber(Keys::CARD_CAPACITY_EXTEND_PRICE);
    const std::int64_t limit = call.world.ConfigNumber(Keys::CARD_CAPACITY_EXTEND_LIMIT);
    const std::int64_t initial = call.world.ConfigNumber(Keys::INIT_CARD_CAPACITY);
    // A reference, so the payment and the new capacity land on the request's own player; there is
    // no store call in this function.
    Player& player = call.Signed();
    // The units bought so far are not stored but derived: a capacity of 115 with an initial 100
    // and a unit of 5 means 3. Changing the initial size or the unit in the master therefore
    // changes this count for existing players. The test on unit avoids a division by zero.
    const std::int64_t bought = unit > 0 ? (player.cardCapacity - initial) / unit : 0;
    // With a limit of 10 and 8 units bought, 2 more pass and 3 are refused.
    if (units < 1 || unit <= 0 || bought + units > limit) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "the card box cannot grow by " + std::to_string(units) + " units");
    }
    // Paid before the box grows, so a payment that throws leaves the capacity as it was.
    Rewards::PayCrystals(player, static_cast<std::int32_t>(price * units));
    player.cardCapacity += static_cast<std::int32_t>(unit * units);
    Extension::ShopCardCapacityExtendPostResponse reply;
    reply.CardCapacity = player.cardCapacity;
    reply.Crystal.Free = player.freeCrystal;
    reply.Crystal.Paid = player.paidCrystal;
    return Reply::Json(reply);
}

}  // namespace

void AddCardCapacityReplies(GameApi& api) {
    api.Post(EndPoint::Shop::CardCapacityExtend, Extend);
}

}  // namespace VRDA::DevTools::SampleServer
