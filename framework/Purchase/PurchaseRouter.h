#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Connections/HTTP/HTTPConnection.h"
#include "framework/Kestro.h"
#include "framework/Purchase/ProductInfo.h"
#include "framework/Purchase/PurchaseRouterTypes.h"
#include "platform/engine/Routine.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/StoreTypes.h"

namespace KestroFramework::Purchase {

// Buys premium-currency products in the device's store against the game server's shop: fetches the
// product list once the player's age is registered, reserves a ticket before each store purchase,
// reports a completed purchase with its receipt and confirms it to the store only once the server has
// accepted it (retrying a failed report after 0, 1 and 4 seconds), reports purchases that arrive with
// none in progress, and reports failed store purchases. One purchase at a time.
//
// Made with Create, which starts getting ready through the executor. Each routine holds the router,
// so a router that has been dropped finishes what it runs; the store holds it weakly. Main thread.
class PurchaseRouter final : public Platform::Store::IStoreListener,
                             public std::enable_shared_from_this<PurchaseRouter> {
public:
    using Routine = Platform::Engine::Routine;
    using SharedHeaders = Kestro::SharedHeaders;
    using ResponseHeaders = Kestro::ResponseHeaders;
    using HttpData = Kestro::HttpData;

    enum class RouterState {
        None = 0,
        LoadingProducts = 1,
        FailedToGetProducts = 2,
        LoadingStore = 3,
        FailedToLoadStore = 4,
        PurchaseReady = 5,
        RetrySending = 6,
        RetryFailed = 7,
        GettingTransaction = 8,
        Purchasing = 9,
    };
    // Declared beside the router so the framework object can name them without the router.
    using PurchaseReadyError = Purchase::PurchaseReadyError;
    using PurchaseError = Purchase::PurchaseError;

    using Executor = std::function<void(Routine)>;
    // No list (nullopt) lets every product through.
    using LoadProducts =
        std::function<std::optional<std::vector<ProductInfo>>(const std::string& responseData)>;
    using TicketRequest = std::function<std::string(const std::string& productId)>;
    using TicketResponse = std::function<std::string(const std::string& ticketData)>;
    using ReadyFailed = std::function<void(PurchaseReadyError error, int code, const std::string& reason)>;
    using PurchaseSucceeded = std::function<void(const std::string& response)>;
    using PurchaseFailedCallback = std::function<void(const std::string& purchaseId, PurchaseError error,
                                                      int code, const std::string& reason)>;

    using HttpRequestHeaderDelegate =
        std::function<SharedHeaders(const std::string& method, const std::string& url,
                                    SharedHeaders requestHeader, const std::string& data)>;
    using SucceededAction = std::function<void(const std::string& connectionId, const HttpData& data)>;
    using FailedAction =
        std::function<void(const std::string& connectionId, int code, const std::string& reason)>;
    using HttpResponseHandlingDelegate =
        std::function<void(const std::string& connectionId, const ResponseHeaders& responseHeaders,
                           int httpCode, const HttpData& data, const std::string& errorReason,
                           SucceededAction succeeded, FailedAction failed)>;

    // The purchase in progress. The store updates its product objects in place, so which transaction
    // is this purchase's is kept as a value: p only names the product being bought.
    struct Callbacks {
        std::shared_ptr<Platform::Store::Product> p;
        std::string purchaseId;
        std::string ticketId;
        // The product's last transaction when this purchase began: an older one, never this purchase's.
        std::string earlierTransactionId;
        // This purchase's transaction, from the store's first report of it on.
        std::optional<std::string> transactionId;
        // Shared by every copy: the first answer ends the purchase, and nothing of it runs again.
        std::shared_ptr<bool> answered;
        std::function<void(const std::string& response)> purchaseSucceeded;
        std::function<void(PurchaseError error, int code, const std::string& reason)> purchaseFailed;

        // No product, empty ids, callbacks that do nothing.
        static Callbacks Empty();
        static Callbacks Of(std::shared_ptr<Platform::Store::Product> product, std::string purchaseId,
                            std::string ticketId, PurchaseSucceeded succeeded, PurchaseFailedCallback failed);
    };
    // Body of the buy and paid reports.
    struct Ticket {
        std::string ticketId;
        std::string data;
        std::string ToJson() const;
    };
    // Body of the cancel report.
    struct PurchaseFailed {
        std::string ticketId;
        std::string reason;
        std::string ToJson() const;
    };

    // Null delegates stand for the basic ones.
    static std::shared_ptr<PurchaseRouter> Create(
        Executor executor, LoadProducts onLoadProducts, TicketRequest onTicketRequest,
        TicketResponse onTicketResponse, std::function<void()> onPurchaseReady,
        ReadyFailed onPurchaseReadyFailed,
        std::function<void(const std::string&)> onPurchaseCompletedInBackground = nullptr,
        HttpRequestHeaderDelegate httpGetRequestHeaderDeletage = nullptr,
        HttpResponseHandlingDelegate httpResponseHandlingDelegate = nullptr);

    RouterState State() const noexcept { return routerState; }
    const std::string& StoreId() const noexcept { return storeId; }
    // Null before the list is loaded.
    const std::vector<ProductInfo>* ProductInfos() const noexcept {
        return m_hasProducts ? &verifiedProducts : nullptr;
    }
    bool IsPurchaseReady() const noexcept { return routerState == RouterState::PurchaseReady; }
    // Whether a report of a purchase completed in the background is still unanswered: until it is, its
    // transaction is unconfirmed in the store, and a router set up anew would be handed it again.
    bool IsReportingPaid() const noexcept { return !paidInFlight.empty(); }

    // The routine of one purchase; the caller runs it. The outcome reaches exactly one of the two
    // callbacks (the failure one only when given).
    Routine PurchaseAsync(std::string purchaseId, std::string productId, PurchaseSucceeded purchaseSucceeded,
                          PurchaseFailedCallback purchaseFailed);

    // ---- The store's notifications ----
    void OnInitializeFailed(Platform::Store::InitializationFailureReason reason) override;
    Platform::Store::PurchaseProcessingResult ProcessPurchase(
        const Platform::Store::PurchaseEventArgs& e) override;
    void OnPurchaseFailed(std::shared_ptr<Platform::Store::Product> product,
                          Platform::Store::PurchaseFailureReason reason) override;
    void OnInitialized(std::shared_ptr<Platform::Store::IStoreController> controller,
                       std::shared_ptr<Platform::Store::IExtensionProvider> extensions) override;

    static SharedHeaders BasicRequestHeaderDelegate(const std::string& method, const std::string& url,
                                                    SharedHeaders requestHeader, const std::string& data);
    // Success for 200 to 298, failure with the status and reason otherwise.
    static void BasicResponseHandlingDelegate(const std::string& connectionId,
                                              const ResponseHeaders& responseHeaders, int httpCode,
                                              const HttpData& data, const std::string& errorReason,
                                              SucceededAction succeeded, FailedAction failed);

    static std::string_view RouterStateName(RouterState state);
    // The store's reason as the error and text a caller is told.
    static std::pair<PurchaseError, std::string> PurchaseFailureOf(
        Platform::Store::PurchaseFailureReason reason);
    // The name the store knows this client's products under.
    static constexpr const char* STORE_KIND = "GooglePlay";

    PurchaseRouter(const PurchaseRouter&) = delete;
    PurchaseRouter& operator=(const PurchaseRouter&) = delete;
    ~PurchaseRouter() override;

private:
    PurchaseRouter() = default;
    using TextSucceeded = std::function<void(const std::string& connectionId, const std::string& data)>;

    static Routine Ready(std::shared_ptr<PurchaseRouter> self, LoadProducts onLoadProducts,
                         std::function<void()> reloaded, ReadyFailed failed);
    void ReadyIAPFeature(const std::vector<ProductInfo>& productInfos);
    static Routine Purchase(std::shared_ptr<PurchaseRouter> self, std::string purchaseId,
                            std::string productId, PurchaseSucceeded purchaseSucceeded,
                            PurchaseFailedCallback purchaseFailed);
    void TicketReceived(const std::string& purchaseId, const std::string& productId,
                        const std::string& ticketId, PurchaseSucceeded purchaseSucceeded,
                        PurchaseFailedCallback purchaseFailed);
    void SendPaid(const Platform::Store::PurchaseEventArgs& e);
    static Routine ReportPaid(std::shared_ptr<PurchaseRouter> self, std::string transactionId, Routine post);
    // Whether a store event is about the purchase in progress (there is one).
    bool IsThePurchaseInProgress(const Platform::Store::Product& product) const;
    // Lets the held purchase go once it has been answered; a later purchase's is kept.
    void EndPurchase(const Callbacks& answered);
    // Confirms the purchase to the store, then tells the caller.
    void Accepted(const Callbacks& callbacks, const std::shared_ptr<Platform::Store::Product>& product,
                  const std::string& connectionId, const std::string& reply);
    void StartRetry(Callbacks callbacks, Platform::Store::PurchaseEventArgs e);
    static Routine RetryCoroutine(std::shared_ptr<PurchaseRouter> self, Callbacks callbacks,
                                  Platform::Store::PurchaseEventArgs e);
    Routine HttpGet(std::string connectionId, std::string url, TextSucceeded succeeded, FailedAction failed);
    Routine HttpPost(std::string connectionId, std::string url, std::string data, TextSucceeded succeeded,
                     FailedAction failed);
    Connections::HTTP::HTTPConnection::TextSucceeded ToDelegate(TextSucceeded succeeded, FailedAction failed);
    Connections::HTTP::HTTPConnection::Failed FailureToDelegate(TextSucceeded succeeded, FailedAction failed);

    HttpRequestHeaderDelegate httpRequestHeaderDelegate;
    HttpResponseHandlingDelegate httpResponseHandlingDelegate;
    TicketRequest onTicketRequest;
    RouterState routerState = RouterState::None;
    std::string storeKind = STORE_KIND;
    Connections::HTTP::HTTPConnection http;
    std::function<void()> readyPurchase;
    ReadyFailed failedToReady;
    // Store transaction id to ticket id of purchases the store reported failed.
    std::map<std::string, std::string> onMemoryFailedLog;
    // Transactions whose paid report is under way.
    std::multiset<std::string> paidInFlight;
    std::string storeId;
    Executor enumExecutor;
    TicketResponse onTicketResponse;
    std::function<void(const std::string&)> onPurchaseCompletedInBackground;
    std::vector<ProductInfo> verifiedProducts;
    bool m_hasProducts = false;
    std::shared_ptr<Platform::Store::IStoreController> controller;
    Callbacks callbacks = Callbacks::Empty();
};

}  // namespace KestroFramework::Purchase
