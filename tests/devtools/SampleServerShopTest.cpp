// The framework's shop paths over the signed client, in the bodies the framework writes and reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Purchase/Item.h"
#include "framework/Purchase/PurchaseRouter.h"
#include "framework/Purchase/Ticket.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/protocol/Shop/ShopFormatters.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "platform/store/SimulatedStore.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Networking::JsonSerializer;
using Infrastructure::Networking::VRDAServerHttpClientWithAuth;
using Infrastructure::Networking::WebRequestExt;
using Grant = Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse;

// Each case logs a new player in first, then follows the two steps of a purchase: Reserve obtains
// a ticket from the server, and Report builds the body that presents this ticket for its grant.
class SampleServerShopTest : public SampleServerTest {
protected:
    Platform::Net::WebResponse Post(const std::string& path, const std::string& body) {
        return Await(VRDAServerHttpClientWithAuth::Instance().Post(path, body));
    }
    // The status check is EXPECT because ASSERT cannot be used in a function that returns a value.
    // After a refusal the case therefore goes on with whatever ticket the body yields, so callers
    // check for an empty one where it matters.
    std::string Reserve(const std::string& productId) {
        const auto reserved = Post("/shop/product/reserve", KestroFramework::Item(productId).ToJson());
        EXPECT_EQ(reserved.statusCode, 200);
        return KestroFramework::Ticket::FromJson(WebRequestExt::GetBody(reserved)).Guid;
    }
    // The ticket goes in twice, as its own field and inside the simulated receipt. The transaction
    // id is the same for every ticket, so two reports differ by their ticket alone.
    std::string Report(const std::string& ticket) {
        return KestroFramework::Purchase::PurchaseRouter::Ticket{
            ticket, Platform::Store::SimulatedStore::ReceiptOf("GooglePlay", "transaction-1", ticket)}
            .ToJson();
    }
};

TEST_F(SampleServerShopTest, ABoughtTicketGrantsItsCrystalsOnceHoweverOftenItIsReported) {
    CreateAndLogIn();
    const auto products = Await(VRDAServerHttpClientWithAuth::Instance().Get("/shop/product/items"));
    ASSERT_EQ(products.statusCode, 200);

    const std::string ticket = Reserve("2");  // 250 paid and 50 free crystals
    ASSERT_FALSE(ticket.empty());
    const auto first = Post("/shop/product/buy", Report(ticket));
    ASSERT_EQ(first.statusCode, 200);
    const Grant granted = JsonSerializer::Deserialize<Grant>(WebRequestExt::GetBody(first));
    EXPECT_EQ(granted.Guid, ticket);
    EXPECT_EQ(granted.Crystal.PaidChange, 250);
    EXPECT_EQ(granted.Crystal.FreeChange, 50);

    // "buy" again, then "paid": the same totals, nothing more granted.
    for (const char* path : {"/shop/product/buy", "/shop/product/paid"}) {
        const Grant again =
            JsonSerializer::Deserialize<Grant>(WebRequestExt::GetBody(Post(path, Report(ticket))));
        // The change is what this one report added, the total is the balance after it. A repeat
        // must show a change of 0 while its totals equal those of the first grant.
        EXPECT_EQ(again.Crystal.PaidChange, 0) << path;
        EXPECT_EQ(again.Crystal.PaidTotal, granted.Crystal.PaidTotal) << path;
        EXPECT_EQ(again.Crystal.FreeTotal, granted.Crystal.FreeTotal) << path;
    }
    // The balance is read once more through the client's own repository, so the check does not
    // rest on the grant replies alone. The absolute 250 holds only while a new player starts
    // without paid crystals.
    const auto header =
        Await(Infrastructure::Repository::PlayerRepository::Instance().GetHeaderInfoRefresh());
    EXPECT_EQ(header.AsSuccess()->Result()->Crystal()->PaidQuantity().Value(), 250);
}

TEST_F(SampleServerShopTest, ATicketThatWasCancelledOrNeverReservedGrantsNothing) {
    CreateAndLogIn();
    const std::string ticket = Reserve("1");
    const std::string cancel =
        KestroFramework::Purchase::PurchaseRouter::PurchaseFailed{ticket, "cancelled by the player"}.ToJson();
    EXPECT_EQ(Post("/shop/product/cancel", cancel).statusCode, 200);
    // One ticket the server issued and then cancelled, and one it never issued. The literal is
    // wrapped in std::string because a braced list in a range-for needs a single element type.
    for (const std::string& unknown : {ticket, std::string("no-such-ticket")}) {
        const auto refused = Post("/shop/product/buy", Report(unknown));
        EXPECT_EQ(refused.statusCode, 400) << unknown;
    }
    EXPECT_EQ(Post("/shop/product/reserve", KestroFramework::Item("999").ToJson()).statusCode, 400);
}

// The starter pack may be bought once: it was sold three times.
TEST_F(SampleServerShopTest, AProductBoughtUpToItsLimitIsNoLongerOnSaleAndCannotBeReserved) {
    CreateAndLogIn();
    // Fetches the list anew on each call, so the answers before and after the purchase both come
    // from the server's current state.
    const auto starterOnSale = [&] {
        using Items = Infrastructure::Networking::API::Protocol::Shop::ShopProductItemsGetResponse;
        const auto listed = Await(VRDAServerHttpClientWithAuth::Instance().Get("/shop/product/items"));
        EXPECT_EQ(listed.statusCode, 200);
        const Items items = JsonSerializer::Deserialize<Items>(WebRequestExt::GetBody(listed));
        EXPECT_TRUE(items.ProductInfos.has_value());
        // A missing list becomes an empty one, so the loop is skipped and the failure below is
        // recorded instead of an empty optional being read.
        for (const auto& info : items.ProductInfos.value_or(decltype(items.ProductInfos)::value_type{})) {
            if (info.ProductId == "4") {
                return info.IsAvailableToThisPlayer;
            }
        }
        // Without this recorded failure, a list lacking the product would return false and satisfy
        // the later check that it is off sale.
        ADD_FAILURE() << "no starter pack on the list";
        return false;
    };
    EXPECT_TRUE(starterOnSale());
    const std::string ticket = Reserve("4");
    ASSERT_EQ(Post("/shop/product/buy", Report(ticket)).statusCode, 200);

    EXPECT_FALSE(starterOnSale());
    EXPECT_EQ(Post("/shop/product/reserve", KestroFramework::Item("4").ToJson()).statusCode, 400);
    // Products without a limit stay on sale.
    EXPECT_FALSE(Reserve("2").empty());
}

// Twenty tickets of the starter pack reserved before any grant, sent at once and reported at once,
// once bought it twenty times: the limit holds at the grant, and a refused ticket takes nothing.
TEST_F(SampleServerShopTest, TicketsReservedBeforeAnyGrantAreGrantedOnlyUpToTheLimit) {
    CreateAndLogIn();
    const auto paidNow = [&] {
        const auto header =
            Await(Infrastructure::Repository::PlayerRepository::Instance().GetHeaderInfoRefresh());
        return header.AsSuccess()->Result()->Crystal()->PaidQuantity().Value();
    };
    const auto paidBefore = paidNow();
    auto& client = VRDAServerHttpClientWithAuth::Instance();
    std::vector<Platform::Task<Platform::Net::WebResponse>> sent;
    for (int i = 0; i < 20; ++i) {
        sent.push_back(client.Post("/shop/product/reserve", KestroFramework::Item("4").ToJson()));
    }
    std::vector<std::string> tickets;
    for (const auto& reserve : sent) {
        const auto reserved = Await(reserve);
        // All twenty must succeed: a reservation does not count towards the limit, which is what
        // lets the reports below compete for one grant.
        ASSERT_EQ(reserved.statusCode, 200);
        tickets.push_back(KestroFramework::Ticket::FromJson(WebRequestExt::GetBody(reserved)).Guid);
    }
    // Emptied so that sent[i] is the report of tickets[i] again. Otherwise the twenty reserve
    // replies, all 200, would count as grants and the index would run past the tickets.
    sent.clear();
    for (const auto& ticket : tickets) {
        sent.push_back(client.Post("/shop/product/buy", Report(ticket)));
    }
    std::string grantedTicket;
    int granted = 0;
    int refused = 0;
    // Which report wins depends on the order the server handles them in, so the loop counts
    // outcomes and remembers the winner's ticket.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto bought = Await(sent[i]);
        if (bought.statusCode == 200) {
            ++granted;
            grantedTicket = tickets[i];
        } else {
            // Any other status counts as neither: one grant, eighteen 400s and a single 500 leave
            // refused at 18 and fail the case.
            refused += bought.statusCode == 400 ? 1 : 0;
        }
    }
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(refused, 19);
    ASSERT_FALSE(grantedTicket.empty());

    // The granted ticket reported again still gets its answer, with nothing more added.
    const auto again = Post("/shop/product/paid", Report(grantedTicket));
    ASSERT_EQ(again.statusCode, 200);
    const Grant repeated = JsonSerializer::Deserialize<Grant>(WebRequestExt::GetBody(again));
    EXPECT_EQ(repeated.Crystal.PaidChange, 0);
    EXPECT_EQ(paidNow(), paidBefore + 120);  // the starter pack's paid crystals, once
    // Counts the grant rows themselves, since a refused ticket must leave none behind. The query
    // is not narrowed to this player, so it relies on nobody else having bought product 4 on this
    // server. A query without a row gives -1, which cannot pass for 1.
    EXPECT_EQ(server.WithState([](PlayerStore& store) {
        auto count = store.Database().Prepare("SELECT COUNT(*) FROM grants WHERE product_id = 4");
        return count.Step() ? count.GetInt64(0) : -1;
    }),
              1);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
