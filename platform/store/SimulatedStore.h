#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/IPurchaseService.h"

namespace Platform::Store {

class IStoreController;

// A store that runs inside the process, for tests and development. It plays the part of the device's
// store: its products and their availability, how initialisation ends, how each purchase ends, and the
// transactions the client has not confirmed yet, which it keeps and delivers again at the next
// initialisation. Every answer reaches the listener on a later turn, as a real store's would. Copies
// share one store. Main thread only.
class SimulatedStore final : public IPurchaseService {
public:
    struct Transaction {
        std::string transactionId;
        std::string productId;
        std::string payload;
        std::string receipt;
    };

    explicit SimulatedStore(std::string storeName = "GooglePlay");
    // Every product sold, every initialisation and purchase succeeding.
    static SimulatedStore ForDevelopment();

    void Initialize(std::weak_ptr<IStoreListener> listener,
                    const ConfigurationBuilder& configuration) override;

    // ---- How the store behaves (for what comes next) ----

    // Whether a product, by its id in this store, can be bought; products not named take the default.
    void SetAvailable(const std::string& storeSpecificId, bool available);
    void SetDefaultAvailable(bool available);
    // Initialisation succeeds (the default), fails with reason, or waits for GoOnline.
    void InitializeSucceeds();
    void InitializeFails(InitializationFailureReason reason);
    void InitializeOffline();
    // Ends an initialisation held by InitializeOffline as a success.
    void GoOnline();
    // The next purchase fails with reason (queued, one each); purchases otherwise complete. With
    // completesLater the failed purchase still gets its transaction (as a payment settled later does):
    // it is pending, delivered by DeliverPendingNow or at the next initialisation.
    void NextPurchaseFails(PurchaseFailureReason reason, bool completesLater = false);
    // Hands every pending transaction to the current listener now (on a later turn).
    void DeliverPendingNow();
    // A completed transaction the client has not confirmed, as if left by an earlier run.
    void AddPendingTransaction(const std::string& productId, const std::string& payload = {});

    // ---- What happened ----

    int InitializeCount() const;
    // The payload of every purchase started, in order.
    std::vector<std::string> Payloads() const;
    // Completed, not yet confirmed nor finished.
    std::vector<Transaction> Pending() const;
    // Transaction ids confirmed by ConfirmPendingPurchase, in order.
    std::vector<std::string> Confirmed() const;
    // Transaction ids the listener finished at once (ProcessPurchase answered Complete), in order.
    std::vector<std::string> Finished() const;
    // The controller of the last successful initialisation, or null.
    std::shared_ptr<IStoreController> Controller() const;

    const std::string& StoreName() const;

    // The receipt the store writes for a transaction.
    static std::string ReceiptOf(const std::string& storeName, const std::string& transactionId,
                                 const std::string& payload);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace Platform::Store
