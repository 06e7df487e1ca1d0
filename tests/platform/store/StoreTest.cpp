/*
 * Checks the purchasing interface with a store that cannot sell and with a simulated one, plus the
 * override for network reachability. The stores answer on later turns: a call queues work on the
 * current synchronization context, and the listener hears of it when the test calls RunUntilIdle.
 * The listener turns the callbacks into strings, so a test compares both what was told and in
 * which order. The controller arrives with OnInitialized, so purchases can start only after the
 * first run of the context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/SynchronizationContext.h"
#include "platform/store/DesktopStore.h"
#include "platform/store/IStoreController.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/NetworkReachability.h"
#include "platform/store/SimulatedStore.h"

namespace {

using namespace Platform::Store;
using Platform::ManualSynchronizationContext;
using Platform::ScopedSynchronizationContext;

// Writes down what the store told it; answers completed purchases with `answer`.
class RecordingListener final : public IStoreListener {
public:
    void OnInitializeFailed(InitializationFailureReason reason) override {
        events.push_back("init-failed:" + std::string(InitializationFailureReasonName(reason)));
    }
    // The return value decides the transaction's fate: Pending keeps it open until it is
    // confirmed, Complete finishes it at once.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        const auto& product = *purchase.purchasedProduct;
        events.push_back("purchased:" + product.definition.id + ":" + product.transactionID);
        receipts.push_back(product.receipt);
        return answer;
    }
    void OnPurchaseFailed(std::shared_ptr<Product> product, PurchaseFailureReason reason) override {
        events.push_back("purchase-failed:" + product->definition.id + ":" +
                         std::string(PurchaseFailureReasonName(reason)));
    }
    void OnInitialized(std::shared_ptr<IStoreController> made, std::shared_ptr<IExtensionProvider>) override {
        events.push_back("initialized");
        // Stays null until an initialisation succeeds, so tests must not use it before that.
        controller = std::move(made);
    }

    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    std::vector<std::string> events;
    std::vector<std::string> receipts;
    std::shared_ptr<IStoreController> controller;
};

// Every product has two names: the client's id, \"1\" or \"2\", and the store's own, gem_small or
// gem_large. WithID takes the first, SetAvailable the second.
ConfigurationBuilder TwoProducts() {
    ConfigurationBuilder builder;
    builder.AddProduct("1", ProductType::Consumable, {{"GooglePlay", "gem_small"}});
    builder.AddProduct("2", ProductType::Consumable, {{"GooglePlay", "gem_large"}});
    return builder;
}

class StoreTest : public ::testing::Test {
protected:
    // Declared before the scope, which is built from it. Members are destroyed in reverse order,
    // so the scope also ends before the fixture drops its context.
    std::shared_ptr<ManualSynchronizationContext> context = ManualSynchronizationContext::Create();
    ScopedSynchronizationContext scope{context};
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(StoreTest, DesktopStoreFailsLaterAsPurchasingUnavailable) {
    DesktopStore store;
    store.Initialize(listener, TwoProducts());
    EXPECT_TRUE(listener->events.empty()) << "never inside the call";
    context->RunUntilIdle();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"init-failed:PurchasingUnavailable"}));
}

TEST_F(StoreTest, InitialisationOutcomes) {
    SimulatedStore store;
    // An unavailable product does not fail the initialisation; it is still listed, only not open
    // to purchase.
    store.SetAvailable("gem_large", false);
    store.Initialize(listener, TwoProducts());
    context->RunUntilIdle();
    ASSERT_EQ(listener->events, (std::vector<std::string>{"initialized"}));
    ASSERT_EQ(listener->controller->Products().size(), 2u);
    EXPECT_TRUE(listener->controller->WithID("1")->availableToPurchase);
    EXPECT_FALSE(listener->controller->WithID("2")->availableToPurchase);
    EXPECT_EQ(listener->controller->WithID("gem_small"), nullptr) << "looked up by the client's id";

    store.InitializeFails(InitializationFailureReason::AppNotKnown);
    store.Initialize(listener, TwoProducts());
    context->RunUntilIdle();
    EXPECT_EQ(listener->events.back(), "init-failed:AppNotKnown");

    store.InitializeOffline();
    store.Initialize(listener, TwoProducts());
    context->RunUntilIdle();
    // The two events are the earlier success and the failure; the third call has been made but
    // waits for the network.
    EXPECT_EQ(listener->events.size(), 2u) << "offline: no answer";
    store.GoOnline();
    context->RunUntilIdle();
    EXPECT_EQ(listener->events.back(), "initialized");
    // Three calls to Initialize were made. Coming back online answers the waiting one and does not
    // count as another.
    EXPECT_EQ(store.InitializeCount(), 3);
}

TEST_F(StoreTest, PendingPurchaseIsKeptUntilConfirmedAndDeliveredAgain) {
    SimulatedStore store;
    store.Initialize(listener, TwoProducts());
    context->RunUntilIdle();
    auto product = listener->controller->WithID("1");
    listener->controller->InitiatePurchase(product, "ticket-1");
    EXPECT_EQ(listener->events.size(), 1u) << "the outcome comes on a later turn";
    context->RunUntilIdle();
    ASSERT_EQ(listener->events.back(), "purchased:1:sim-1");
    EXPECT_EQ(listener->receipts.back(), SimulatedStore::ReceiptOf("GooglePlay", "sim-1", "ticket-1"));
    EXPECT_EQ(product->receipt, listener->receipts.back());
    ASSERT_EQ(store.Pending().size(), 1u);

    // Not confirmed: the next initialisation hands it over again, after OnInitialized.
    auto next = std::make_shared<RecordingListener>();
    store.Initialize(next, TwoProducts());
    context->RunUntilIdle();
    // The same transaction number shows that this is the old purchase delivered again, not a new
    // one.
    EXPECT_EQ(next->events, (std::vector<std::string>{"initialized", "purchased:1:sim-1"}));
    EXPECT_TRUE(listener->events.size() == 2u) << "the replaced listener hears nothing";

    // The product is taken from the new controller, the one that belongs to the latest
    // initialisation.
    next->controller->ConfirmPendingPurchase(next->controller->WithID("1"));
    EXPECT_TRUE(store.Pending().empty());
    EXPECT_EQ(store.Confirmed(), (std::vector<std::string>{"sim-1"}));
    // One payload for two deliveries: only starting a purchase records one.
    EXPECT_EQ(store.Payloads(), (std::vector<std::string>{"ticket-1"}));
}

TEST_F(StoreTest, CompleteAnswerFinishesAndFailuresCarryTheirReason) {
    SimulatedStore store;
    store.SetAvailable("gem_large", false);
    // The transaction exists before the store is initialised and takes the number sim-1. It is
    // delivered although its product is unavailable, since that only stops new purchases.
    store.AddPendingTransaction("2");
    listener->answer = PurchaseProcessingResult::Complete;
    store.Initialize(listener, TwoProducts());
    context->RunUntilIdle();
    EXPECT_EQ(store.Finished(), (std::vector<std::string>{"sim-1"}));
    EXPECT_TRUE(store.Pending().empty());

    // Applies to the next purchase alone: \"a\" is cancelled, \"b\" fails because product 2 is
    // unavailable, and \"c\" goes through.
    store.NextPurchaseFails(PurchaseFailureReason::UserCancelled);
    listener->controller->InitiatePurchase(listener->controller->WithID("1"), "a");
    listener->controller->InitiatePurchase(listener->controller->WithID("2"), "b");
    listener->controller->InitiatePurchase(listener->controller->WithID("1"), "c");
    context->RunUntilIdle();
    // The successful purchase is sim-2, directly after the pending sim-1, so the two failures used
    // up no transaction number.
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"initialized", "purchased:2:sim-1", "purchase-failed:1:UserCancelled",
                                        "purchase-failed:2:ProductUnavailable", "purchased:1:sim-2"}));
    // Answering Complete puts a transaction among the finished ones; the confirmed list is for
    // ConfirmPendingPurchase.
    EXPECT_TRUE(store.Confirmed().empty());
}

TEST_F(StoreTest, ListenerGoneBeforeTheAnswerIsToldNothing) {
    SimulatedStore store;
    store.Initialize(listener, TwoProducts());
    // The fixture gives up its reference while the answer is still queued, so the queued work has
    // to cope with a listener that may be gone.
    listener.reset();
    EXPECT_NO_THROW(context->RunUntilIdle());
}

TEST(NetworkReachabilityTest, TestsAnswerForTheDevice) {
    NetworkReachability::SetForTesting([] { return false; });
    EXPECT_FALSE(NetworkReachability::IsReachable());
    NetworkReachability::SetForTesting([] { return true; });
    EXPECT_TRUE(NetworkReachability::IsReachable());
    // The override is shared by the whole process, so it is taken out again before the test ends.
    // The real answer depends on the machine and is therefore not compared.
    NetworkReachability::SetForTesting(nullptr);
    (void)NetworkReachability::IsReachable();  // the real look runs without failing
}

}  // namespace
