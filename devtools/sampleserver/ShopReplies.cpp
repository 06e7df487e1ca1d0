// The shop paths the framework's store purchase talks to: the products, a ticket per purchase, the
// report of a bought or paid purchase (granted once per ticket, however often it is reported) and
// the cancellation. The framework's bodies have keys of their own, read here as it writes them.
#include <cstdint>
#include <string>
#include <string_view>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/Tokens.h"
#include "infrastructure/db/master/ShopProduct.h"
#include "infrastructure/protocol/Shop/ShopFormatters.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/Statement.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Shop;
namespace Master = Infrastructure::DB::Master;

// One text member of a JSON object body; a body that is not an object is a bad request.
std::string Member(const Call& call, std::string_view key) {
    try {
        Platform::Json::Reader reader;
        Platform::Json::Value root = reader.Parse(call.body);
        Platform::Json::ObjectReader members = root.ReadObject();
        std::string_view name;
        Platform::Json::Value value;
        std::string found;
        while (members.Next(name, value)) {
            if (name == key) {
                found = std::string(value.ReadString());
            }
        }
        return found;
    } catch (const std::exception& error) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, std::string("unreadable shop body: ") + error.what());
    }
}

Master::ShopProduct FindProduct(const SampleWorld& world, const std::string& productId) {
    for (auto& product : Master::ShopProduct::Map().ReadAll(*world.Master())) {
        if (std::to_string(product.ShopProductId) == productId) {
            return product;
        }
    }
    throw Refusal(400, RefusalCodes::BAD_REQUEST, "no product " + productId);
}

// How many purchases of product the player has been granted.
std::int64_t GrantsOf(Call& call, std::int32_t productId) {
    Platform::Sqlite::Statement count =
        call.store.Database().Prepare("SELECT COUNT(*) FROM grants WHERE user_id = ?1 AND product_id = ?2");
    count.Bind(1, call.Signed().userId);
    count.Bind(2, productId);
    return count.Step() ? count.GetInt64(0) : 0;
}

// A product with a purchase limit (0 for none) stays on sale until the player has bought it that often.
bool IsAvailable(Call& call, const Master::ShopProduct& product) {
    return product.PurchaseLimit <= 0 || GrantsOf(call, product.ShopProductId) < product.PurchaseLimit;
}

bool WasGranted(Call& call, const std::string& ticket) {
    Platform::Sqlite::Statement granted =
        call.store.Database().Prepare("SELECT 1 FROM grants WHERE ticket = ?1");
    granted.Bind(1, ticket);
    return granted.Step();
}

Reply Products(Call& call) {
    Protocol::ShopProductItemsGetResponse reply;
    reply.ProductInfos.emplace();
    for (const auto& product : Master::ShopProduct::Map().ReadAll(*call.world.Master())) {
        Protocol::ShopProductItemsGetResponse::ProductInfosGetRequest info;
        info.ProductId = std::to_string(product.ShopProductId);
        info.PlatformProductId = product.GoogleProductId;
        info.IsAvailableToThisPlayer = IsAvailable(call, product);
        info.Info = product.SpecialMention;
        reply.ProductInfos->push_back(std::move(info));
    }
    return Reply::Json(reply);
}

Reply Reserve(Call& call) {
    const Master::ShopProduct product = FindProduct(call.world, Member(call, "productId"));
    if (!IsAvailable(call, product)) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "product " + std::to_string(product.ShopProductId) + " is bought up to its limit");
    }
    const std::string ticket = Tokens::Ticket();
    call.store.ReserveTicket(ticket, call.Signed().userId, product.ShopProductId);
    // Read by the framework as its ticket: {"Guid": ...}.
    Platform::Json::Writer writer;
    writer.WriteBeginObject();
    writer.WritePropertyName("Guid");
    writer.WriteString(ticket);
    writer.WriteEndObject();
    return {200, writer.TakeText()};
}

// The ticket a store receipt carries: the framework hands it to the store as the purchase's payload,
// and the simulated store writes "...;payload=<ticket>" at the end of its receipt.
std::string TicketOfReceipt(const std::string& receipt) {
    static constexpr std::string_view KEY = ";payload=";
    const auto at = receipt.rfind(KEY);
    return at == std::string::npos ? std::string() : receipt.substr(at + KEY.size());
}

// The grant of a reported purchase: its crystals the first time, nothing more after that. A purchase
// the store completes outside a purchase in progress (one left by an earlier run) is reported without
// its ticket id; its receipt still names the ticket.
Reply Granted(Call& call) {
    const std::string receipt = Member(call, "data");
    if (receipt.empty()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a purchase report without its receipt");
    }
    std::string ticket = Member(call, "ticketId");
    if (ticket.empty()) {
        ticket = TicketOfReceipt(receipt);
    }
    Player& player = call.Signed();
    const auto productId = call.store.TicketProduct(ticket, player.userId);
    if (!productId) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no such ticket");
    }
    const Master::ShopProduct product = FindProduct(call.world, std::to_string(*productId));
    // The limit is checked again here, in the grant's own transaction: a player may hold several
    // tickets reserved while the product was still on sale, and only the grants count towards it. A
    // ticket granted already is answered as before, however the limit stands now.
    if (!WasGranted(call, ticket) && !IsAvailable(call, product)) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "product " + std::to_string(product.ShopProductId) + " is granted up to its limit");
    }
    Protocol::ShopProductPerchasePostResponse reply;
    reply.Guid = ticket;
    if (call.store.RecordGrant(ticket, player.userId, product.ShopProductId, call.now)) {
        player.paidCrystal += product.PaidQuantity;
        player.freeCrystal += product.FreeQuantity;
        reply.Crystal.PaidChange = product.PaidQuantity;
        reply.Crystal.FreeChange = product.FreeQuantity;
    }
    reply.Crystal.PaidTotal = player.paidCrystal;
    reply.Crystal.FreeTotal = player.freeCrystal;
    return Reply::Json(reply);
}

Reply Cancel(Call& call) {
    call.store.CancelTicket(Member(call, "ticketId"), call.Signed().userId);
    return {200, "{}"};
}

}  // namespace

void AddShopReplies(GameApi& api) {
    api.Get("/shop/product/items", Products);
    api.Post("/shop/product/reserve", Reserve);
    api.Post("/shop/product/buy", Granted);
    api.Post("/shop/product/paid", Granted);
    api.Post("/shop/product/cancel", Cancel);
}

}  // namespace VRDA::DevTools::SampleServer
