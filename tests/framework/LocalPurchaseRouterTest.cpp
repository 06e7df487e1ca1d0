/*
 * Drives LocalPurchaseRouter against a simulated store and records its callbacks as strings in one
 * event list. Make() builds a router with two products and pumps the manual synchronization
 * context until it is idle; Buy() starts a purchase but does not pump, so what a test sees before
 * RunUntilIdle() was reported within the call itself. Refusals by the router arrive that way,
 * while a purchase it accepts is settled by the pump.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Purchase/LocalPurchaseRouter.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/store/IStoreController.h"
#include "tests/support/store/ScopedSimulatedStore.h"

namespace {

using KestroFramework::Purchase::LocalPurchaseRouter;
using KestroFramework::Purchase::ProductInfo;
using Platform::Store::InitializationFailureReason;
using Platform::Store::PurchaseFailureReason;
using VRDA::Tests::Support::ScopedSimulatedStore;
using Error = LocalPurchaseRouter::PurchaseError;
using State = LocalPurchaseRouter::RouterState;

// Events carry the error as its number, so expected strings are built through the same conversion.
std::string Code(Error error) {
    return std::to_string(static_cast<int>(error));
}

class LocalPurchaseRouterTest : public ::testing::Test {
protected:
    void Make() {
        router = LocalPurchaseRouter::Create(
            {{"1", "gem_small", true, ""}, {"2", "gem_large", true, ""}},
            [this] { events.push_back("ready"); },
            [this](Error error, const std::string& reason) {
                events.push_back("not-ready|" + Code(error) + "|" + reason);
            },
            nullptr);
        context->RunUntilIdle();
    }
    void Buy(const std::string& productId, const std::string& purchaseId = "p1") {
        router->PurchaseAsync(
            purchaseId, productId, [this](const std::string& id) { events.push_back("ok|" + id); },
            [this](const std::string& id, Error error, const std::string& reason) {
                events.push_back("fail|" + id + "|" + Code(error) + "|" + reason);
            });
    }

    // The context is installed by scope before the store and the router exist, so that their work
    // can be queued on it; keep this order.
    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
    ScopedSimulatedStore simulated;
    std::shared_ptr<LocalPurchaseRouter> router;
    std::vector<std::string> events;
};

TEST_F(LocalPurchaseRouterTest, EveryCompletedPurchaseIsAnInvalidReceiptFinishedInTheStore) {
    Make();
    ASSERT_EQ(events, (std::vector<std::string>{"ready"}));
    Buy("1");
    // p1 is still open because nothing has been pumped, so p2 is turned away and the store's
    // payload list stays at one entry.
    Buy("2", "p2");
    EXPECT_EQ(events.back(), "fail|p2|" + Code(Error::AlreadyPurchasing) +
                                 "|purchasing another product now. wait then retry.");
    EXPECT_EQ(simulated.store.Payloads(), (std::vector<std::string>{""})) << "one store purchase, no payload";
    context->RunUntilIdle();
    EXPECT_EQ(events.back(),
              "fail|p1|" + Code(Error::InvalidReceipt) + "|receipt validation failed. state:Purchasing");
    // Even a rejected receipt ends with a ready router and a finished transaction, so the next
    // purchase is not blocked.
    EXPECT_EQ(router->State(), State::PurchaseReady);
    EXPECT_EQ(simulated.store.Finished(), (std::vector<std::string>{"sim-1"}));
    EXPECT_TRUE(simulated.store.Pending().empty());
}

TEST_F(LocalPurchaseRouterTest, ACompletionForNoPurchaseIsFinishedSilently) {
    // Added before Make(), so the completion arrives when no purchase is waiting: no event but
    // ready, yet the transaction is finished.
    simulated.store.AddPendingTransaction("2");
    Make();
    EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
    EXPECT_EQ(simulated.store.Finished(), (std::vector<std::string>{"sim-1"}));
}

TEST_F(LocalPurchaseRouterTest, StoreFailuresAndRefusals) {
    Make();
    // 9 is not among the products given in Make(), so the refusal needs no pump.
    Buy("9");
    EXPECT_EQ(events.back(),
              "fail|p1|" + Code(Error::UnavailableProduct) + "|this product is not available.");
    simulated.store.NextPurchaseFails(PurchaseFailureReason::PaymentDeclined);
    Buy("1");
    context->RunUntilIdle();
    EXPECT_EQ(events.back(), "fail|p1|" + Code(Error::StoreIAP_Purchase_PaymentDeclined) +
                                 "|There was a problem with the payment.");
    EXPECT_EQ(router->State(), State::PurchaseReady);
    // Product 1 is known and the router is ready again, so being offline is the one thing left to
    // refuse this purchase.
    simulated.online = false;
    Buy("1");
    EXPECT_EQ(events.back(), "fail|p1|" + Code(Error::Offline) + "|network is offline.");
}

TEST_F(LocalPurchaseRouterTest, SetUpFailures) {
    struct Case {
        InitializationFailureReason reason;
        std::string reported;
    };
    // The first reason has a code of its own; Unknown is reported under the PurchasingUnavailable
    // code, with the reason's name in the text.
    const std::vector<Case> cases{
        {InitializationFailureReason::NoProductsAvailable,
         "not-ready|" + Code(Error::StoreIAP_Initialize_NoProductsAvailable) +
             "|No products available for purchase."},
        {InitializationFailureReason::Unknown, "not-ready|" +
                                                   Code(Error::StoreIAP_Initialize_PurchasingUnavailable) +
                                                   "|The store could not be set up: Unknown."},
    };
    for (const Case& c : cases) {
        events.clear();
        simulated.store.InitializeFails(c.reason);
        Make();
        EXPECT_EQ(events, (std::vector<std::string>{c.reported}));
        EXPECT_EQ(router->State(), State::FailedToLoadStore);
        // After a failed set-up a purchase is refused within the call, with the state's name as
        // the reason.
        Buy("1");
        EXPECT_EQ(events.back(), "fail|p1|" + Code(Error::UnknownError) + "|state is:FailedToLoadStore");
    }
}

}  // namespace
