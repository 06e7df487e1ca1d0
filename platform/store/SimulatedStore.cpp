/*
 * Plays a purchase service in memory: Initialize records the listener and, by the chosen outcome,
 * posts a failure, posts Complete, or holds the configuration until GoOnline. Complete builds the
 * products and their controller, announces them, then hands out the transactions still pending. A
 * purchase started on the controller joins the same pending list and reaches the listener through
 * Deliver, which removes the entry if the answer is Complete; otherwise it stays until
 * ConfirmPendingPurchase. Copies of the store share one State, which controllers and posted
 * callbacks reach through weak pointers.
 */
#include "platform/store/SimulatedStore.h"

#include <algorithm>

#include "platform/store/IStoreController.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/StoreDelivery.h"

namespace Platform::Store {

// Shared ownership lets Complete pass weak_from_this to the controller. The controller is itself
// owned here, so a strong pointer back would form a cycle and neither would be freed.
struct SimulatedStore::State : std::enable_shared_from_this<State> {
    std::string storeName;
    std::map<std::string, bool> availability;
    bool defaultAvailable = true;
    enum class InitOutcome { Succeed, Fail, Offline } initOutcome = InitOutcome::Succeed;
    InitializationFailureReason initFailure = InitializationFailureReason::PurchasingUnavailable;
    // Used up from the front, one entry for each purchase of an available product; the bool asks
    // for a pending transaction despite the failure.
    std::deque<std::pair<PurchaseFailureReason, bool>> purchaseFailures;
    std::vector<Transaction> pending;
    std::vector<std::string> payloads;
    std::vector<std::string> confirmed;
    std::vector<std::string> finished;
    int initializeCount = 0;
    std::int64_t nextTransaction = 1;
    std::weak_ptr<IStoreListener> listener;
    std::optional<ConfigurationBuilder> heldConfiguration;
    std::shared_ptr<IStoreController> controller;

    bool IsAvailable(const std::string& storeSpecificId) const {
        const auto found = availability.find(storeSpecificId);
        return found != availability.end() ? found->second : defaultAvailable;
    }

    std::string NewTransactionId() { return "sim-" + std::to_string(nextTransaction++); }

    void Complete(const ConfigurationBuilder& configuration);
    void Deliver(const std::shared_ptr<Product>& product, const Transaction& transaction);
};

namespace {

class SimulatedController final : public IStoreController {
public:
    SimulatedController(std::weak_ptr<SimulatedStore::State> state,
                        std::vector<std::shared_ptr<Product>> products)
        : m_state(std::move(state)), m_products(std::move(products)) {}

    std::vector<std::shared_ptr<Product>> Products() const override { return m_products; }

    std::shared_ptr<Product> WithID(const std::string& id) const override {
        for (const auto& product : m_products) {
            if (product->definition.id == id) {
                return product;
            }
        }
        return nullptr;
    }

    void InitiatePurchase(std::shared_ptr<Product> product, std::string payload) override;
    void ConfirmPendingPurchase(std::shared_ptr<Product> product) override;

private:
    std::weak_ptr<SimulatedStore::State> m_state;
    std::vector<std::shared_ptr<Product>> m_products;
};

// Decides the outcome during the call but tells the listener through DeliverLater. With the store
// gone or a null product it returns and the listener hears nothing.
void SimulatedController::InitiatePurchase(std::shared_ptr<Product> product, std::string payload) {
    auto state = m_state.lock();
    if (!state || !product) {
        return;
    }
    state->payloads.push_back(payload);
    std::optional<PurchaseFailureReason> failure;
    bool completesLater = false;
    // Availability is checked first, so a purchase of an unavailable product leaves the queued
    // failures for later ones.
    if (!state->IsAvailable(product->definition.StoreSpecificId(state->storeName))) {
        failure = PurchaseFailureReason::ProductUnavailable;
    } else if (!state->purchaseFailures.empty()) {
        failure = state->purchaseFailures.front().first;
        completesLater = state->purchaseFailures.front().second;
        state->purchaseFailures.pop_front();
    }
    // The failure is still reported below, but the transaction is already pending by then, ready
    // to be handed out as a purchase later. Only the id goes on the product now; the receipt
    // follows in Deliver.
    if (failure && completesLater) {
        SimulatedStore::Transaction transaction;
        transaction.transactionId = state->NewTransactionId();
        transaction.productId = product->definition.id;
        transaction.payload = payload;
        transaction.receipt =
            SimulatedStore::ReceiptOf(state->storeName, transaction.transactionId, transaction.payload);
        product->transactionID = transaction.transactionId;
        state->pending.push_back(std::move(transaction));
    }
    if (failure) {
        // The listener is looked up when the callback runs, so after another Initialize the new
        // listener hears of the failure.
        DeliverLater([weak = std::weak_ptr(state), product, reason = *failure] {
            auto held = weak.lock();
            if (!held) {
                return;
            }
            if (auto listener = held->listener.lock()) {
                listener->OnPurchaseFailed(product, reason);
            }
        });
        return;
    }
    SimulatedStore::Transaction transaction;
    transaction.transactionId = state->NewTransactionId();
    transaction.productId = product->definition.id;
    transaction.payload = std::move(payload);
    transaction.receipt =
        SimulatedStore::ReceiptOf(state->storeName, transaction.transactionId, transaction.payload);
    // Kept before the listener hears of it: a client that never answers still finds it next time.
    state->pending.push_back(transaction);
    // The callback carries its own copy of the transaction, because the entry in pending may move
    // or be erased before it runs.
    DeliverLater([weak = std::weak_ptr(state), product, transaction] {
        if (auto held = weak.lock()) {
            held->Deliver(product, transaction);
        }
    });
}

// Matches on the product's current transactionID, which Deliver sets just before calling the
// listener. An id that is no longer pending is ignored, so a repeated call records nothing twice.
void SimulatedController::ConfirmPendingPurchase(std::shared_ptr<Product> product) {
    auto state = m_state.lock();
    if (!state || !product) {
        return;
    }
    const auto found = std::find_if(
        state->pending.begin(), state->pending.end(),
        [&](const SimulatedStore::Transaction& t) { return t.transactionId == product->transactionID; });
    if (found == state->pending.end()) {
        return;
    }
    state->confirmed.push_back(found->transactionId);
    state->pending.erase(found);
}

}  // namespace

void SimulatedStore::State::Deliver(const std::shared_ptr<Product>& product, const Transaction& transaction) {
    // With the listener gone, the transaction stays pending for a later delivery.
    auto held = listener.lock();
    if (!held) {
        return;
    }
    // Set before the call, so that the listener can read the receipt, and can confirm by this id,
    // from inside ProcessPurchase.
    product->hasReceipt = true;
    product->receipt = transaction.receipt;
    product->transactionID = transaction.transactionId;
    if (held->ProcessPurchase(PurchaseEventArgs{product}) != PurchaseProcessingResult::Complete) {
        return;
    }
    // Searched by id after the call, because the listener may have changed pending meanwhile; a
    // transaction it confirmed there is already gone and is not added to finished.
    const auto found = std::find_if(pending.begin(), pending.end(), [&](const Transaction& t) {
        return t.transactionId == transaction.transactionId;
    });
    if (found != pending.end()) {
        finished.push_back(found->transactionId);
        pending.erase(found);
    }
}

void SimulatedStore::State::Complete(const ConfigurationBuilder& configuration) {
    // Without a live listener no controller is made, and pending transactions are left for the
    // next initialisation.
    auto held = listener.lock();
    if (!held) {
        return;
    }
    std::vector<std::shared_ptr<Product>> products;
    for (const ProductDefinition& definition : configuration.Products()) {
        auto product = std::make_shared<Product>();
        product->definition = definition;
        // Fixed at this moment: a later SetAvailable changes what InitiatePurchase decides, not
        // this flag.
        product->availableToPurchase = IsAvailable(definition.StoreSpecificId(storeName));
        products.push_back(std::move(product));
    }
    auto made = std::make_shared<SimulatedController>(weak_from_this(), products);
    controller = made;
    held->OnInitialized(made, std::make_shared<IExtensionProvider>());
    // What the client left unconfirmed comes again, as a purchase of its product.
    const std::vector<Transaction> redelivered = pending;
    // Goes through a copy, since Deliver and the listener can erase from pending. A transaction
    // whose product is not in this configuration is skipped and stays pending.
    for (const Transaction& transaction : redelivered) {
        if (auto product = made->WithID(transaction.productId)) {
            Deliver(product, transaction);
        }
    }
}

SimulatedStore::SimulatedStore(std::string storeName) : m_state(std::make_shared<State>()) {
    m_state->storeName = std::move(storeName);
}

SimulatedStore SimulatedStore::ForDevelopment() {
    return SimulatedStore();
}

void SimulatedStore::Initialize(std::weak_ptr<IStoreListener> listener,
                                const ConfigurationBuilder& configuration) {
    ++m_state->initializeCount;
    m_state->listener = std::move(listener);
    // The old controller and any held configuration are dropped first, so GoOnline cannot complete
    // a newer initialisation with an earlier product list.
    m_state->controller.reset();
    m_state->heldConfiguration.reset();
    switch (m_state->initOutcome) {
        case State::InitOutcome::Offline:
            // Copied, since the caller's object may not outlive the wait. Nothing is posted, so
            // the listener hears nothing until GoOnline.
            m_state->heldConfiguration = configuration;
            return;
        case State::InitOutcome::Fail:
            DeliverLater([weak = std::weak_ptr(m_state), reason = m_state->initFailure] {
                auto held = weak.lock();
                if (!held) {
                    return;
                }
                if (auto target = held->listener.lock()) {
                    target->OnInitializeFailed(reason);
                }
            });
            return;
        case State::InitOutcome::Succeed:
            break;
    }
    DeliverLater([weak = std::weak_ptr(m_state), configuration] {
        if (auto held = weak.lock()) {
            held->Complete(configuration);
        }
    });
}

void SimulatedStore::SetAvailable(const std::string& storeSpecificId, bool available) {
    m_state->availability[storeSpecificId] = available;
}

void SimulatedStore::SetDefaultAvailable(bool available) {
    m_state->defaultAvailable = available;
}

void SimulatedStore::InitializeSucceeds() {
    m_state->initOutcome = State::InitOutcome::Succeed;
}

void SimulatedStore::InitializeFails(InitializationFailureReason reason) {
    m_state->initOutcome = State::InitOutcome::Fail;
    m_state->initFailure = reason;
}

void SimulatedStore::InitializeOffline() {
    m_state->initOutcome = State::InitOutcome::Offline;
}

// Also switches later initialisations to success, even when none is being held.
void SimulatedStore::GoOnline() {
    m_state->initOutcome = State::InitOutcome::Succeed;
    if (!m_state->heldConfiguration) {
        return;
    }
    // Taken out of the state before posting, so a second GoOnline finds nothing held and cannot
    // complete the same initialisation twice.
    ConfigurationBuilder configuration = std::move(*m_state->heldConfiguration);
    m_state->heldConfiguration.reset();
    DeliverLater([weak = std::weak_ptr(m_state), configuration = std::move(configuration)] {
        if (auto held = weak.lock()) {
            held->Complete(configuration);
        }
    });
}

void SimulatedStore::NextPurchaseFails(PurchaseFailureReason reason, bool completesLater) {
    m_state->purchaseFailures.emplace_back(reason, completesLater);
}

void SimulatedStore::DeliverPendingNow() {
    DeliverLater([weak = std::weak_ptr(m_state)] {
        auto held = weak.lock();
        // Checked when the callback runs: without a completed initialisation there are no products
        // to attach the transactions to, and they stay pending.
        if (!held || !held->controller) {
            return;
        }
        const std::vector<Transaction> delivered = held->pending;
        for (const Transaction& transaction : delivered) {
            if (auto product = held->controller->WithID(transaction.productId)) {
                held->Deliver(product, transaction);
            }
        }
    });
}

// Only records; the listener is not called from here. The product id must be the client's, not the
// store-specific one, since delivery looks it up with WithID.
void SimulatedStore::AddPendingTransaction(const std::string& productId, const std::string& payload) {
    Transaction transaction;
    transaction.transactionId = m_state->NewTransactionId();
    transaction.productId = productId;
    transaction.payload = payload;
    transaction.receipt = ReceiptOf(m_state->storeName, transaction.transactionId, payload);
    m_state->pending.push_back(std::move(transaction));
}

int SimulatedStore::InitializeCount() const {
    return m_state->initializeCount;
}

std::vector<std::string> SimulatedStore::Payloads() const {
    return m_state->payloads;
}

std::vector<SimulatedStore::Transaction> SimulatedStore::Pending() const {
    return m_state->pending;
}

std::vector<std::string> SimulatedStore::Confirmed() const {
    return m_state->confirmed;
}

std::vector<std::string> SimulatedStore::Finished() const {
    return m_state->finished;
}

std::shared_ptr<IStoreController> SimulatedStore::Controller() const {
    return m_state->controller;
}

const std::string& SimulatedStore::StoreName() const {
    return m_state->storeName;
}

// For store Shop, transaction sim-1 and payload p this gives
// simulated-receipt;store=Shop;transaction=sim-1;payload=p, with the payload copied unchanged.
std::string SimulatedStore::ReceiptOf(const std::string& storeName, const std::string& transactionId,
                                      const std::string& payload) {
    return "simulated-receipt;store=" + storeName + ";transaction=" + transactionId + ";payload=" + payload;
}

}  // namespace Platform::Store
