/*
 * Runs purchases between the store and a shop server. Ready fetches the products and sets up the
 * store; Purchase then reserves a ticket, the store sells, and the receipt is reported with that
 * ticket before the transaction is confirmed. routerState gates these steps, while callbacks holds
 * the single purchase in progress until EndPurchase clears it. Deliveries that do not belong to it
 * go through SendPaid instead. Requests are Routines run by enumExecutor or yielded from an outer
 * coroutine, and ProcessPurchase answers Pending throughout, leaving confirmation to the server's
 * reply.
 */
#include "framework/Purchase/PurchaseRouter.h"

#include <utility>

#include "framework/IShopService.h"
#include "framework/Purchase/PurchaseSettings.h"
#include "framework/Purchase/StoreSetUp.h"
#include "platform/core/Clock.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/json/Writer.h"
#include "platform/store/IPurchaseService.h"
#include "platform/store/IStoreController.h"
#include "platform/store/NetworkReachability.h"

namespace KestroFramework::Purchase {

using Platform::Store::InitializationFailureReason;
using Platform::Store::PurchaseEventArgs;
using Platform::Store::PurchaseFailureReason;
using Platform::Store::PurchaseProcessingResult;

namespace {

constexpr const char* OFFLINE_REASON = "network is offline.";
// A tick is 100 nanoseconds, so one second is 10,000,000 of them. The retry waits are worked out
// in this unit.
constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

std::string NewConnectionId(const char* prefix) {
    // The prefix names the kind of request and the new GUID sets it apart from others of that
    // kind, so repeated reports of one receipt still have different connection ids.
    return prefix + Platform::Guid::NewGuid().ToString();
}

std::string TwoMembers(const char* first, const std::string& firstValue, const char* second,
                       const std::string& secondValue) {
    // The separator between members is written by hand. Both values go in as JSON strings, so a
    // receipt that is itself JSON travels as text and not as a nested object.
    Platform::Json::Writer writer;
    writer.WriteBeginObject();
    writer.WritePropertyName(first);
    writer.WriteString(firstValue);
    writer.WriteValueSeparator();
    writer.WritePropertyName(second);
    writer.WriteString(secondValue);
    writer.WriteEndObject();
    return writer.TakeText();
}

void Fail(const PurchaseRouter::PurchaseFailedCallback& failed, const std::string& purchaseId,
          PurchaseRouter::PurchaseError error, int code, const std::string& reason) {
    // The caller's failure callback may be empty; testing it here spares the many refusal paths
    // from doing so.
    if (failed) {
        failed(purchaseId, error, code, reason);
    }
}

}  // namespace

PurchaseRouter::Callbacks PurchaseRouter::Callbacks::Empty() {
    // The null p tells the store handlers that no purchase is in progress. Both functions do
    // nothing but can be called, where an empty std::function would throw.
    Callbacks empty;
    empty.purchaseSucceeded = [](const std::string&) {};
    empty.purchaseFailed = [](PurchaseError, int, const std::string&) {};
    return empty;
}

PurchaseRouter::Callbacks PurchaseRouter::Callbacks::Of(std::shared_ptr<Platform::Store::Product> product,
                                                        std::string purchaseId, std::string ticketId,
                                                        PurchaseSucceeded succeeded,
                                                        PurchaseFailedCallback failed) {
    Callbacks made;
    made.p = std::move(product);
    made.purchaseId = purchaseId;
    made.ticketId = std::move(ticketId);
    // Both lambdas and every copy of this Callbacks share this one flag, so an answer given
    // through a held copy also silences the others. The pointer doubles as the purchase's
    // identity, which EndPurchase compares.
    made.answered = std::make_shared<bool>(false);
    made.purchaseSucceeded = [answered = made.answered,
                              succeeded = std::move(succeeded)](const std::string& response) {
        // The exchange sets the flag and returns its old value: the first answer reads false and
        // goes on, a second reads true and is dropped. As the flag is set before the caller's
        // function runs, an answer made from inside that function is dropped too.
        if (std::exchange(*answered, true)) {
            Platform::Log::Warning("a purchase already answered is not answered again.");
            return;
        }
        // The reply is the grant; its content is not the log's business.
        Platform::Log::Info("called purchaseSucceeded.");
        if (succeeded) {
            succeeded(response);
        }
    };
    // The id can be moved here because the member above already took its own copy. The flag is the
    // same one the success lambda holds, so a purchase gets either a success or a failure, not
    // both.
    made.purchaseFailed = [answered = made.answered, purchaseId = std::move(purchaseId),
                           failed = std::move(failed)](PurchaseError error, int code,
                                                       const std::string& reason) {
        if (std::exchange(*answered, true)) {
            Platform::Log::Warning("purchase " + purchaseId + " already answered is not answered again.");
            return;
        }
        Fail(failed, purchaseId, error, code, reason);
    };
    return made;
}

std::string PurchaseRouter::Ticket::ToJson() const {
    return TwoMembers("ticketId", ticketId, "data", data);
}

std::string PurchaseRouter::PurchaseFailed::ToJson() const {
    return TwoMembers("ticketId", ticketId, "reason", reason);
}

PurchaseRouter::~PurchaseRouter() = default;

std::shared_ptr<PurchaseRouter> PurchaseRouter::Create(
    Executor executor, LoadProducts onLoadProducts, TicketRequest onTicketRequest,
    TicketResponse onTicketResponse, std::function<void()> onPurchaseReady, ReadyFailed onPurchaseReadyFailed,
    std::function<void(const std::string&)> onPurchaseCompletedInBackground,
    HttpRequestHeaderDelegate httpGetRequestHeaderDeletage,
    HttpResponseHandlingDelegate httpResponseHandlingDelegate) {
    std::shared_ptr<PurchaseRouter> router(new PurchaseRouter());
    router->storeId = Platform::Guid::NewGuid().ToString();
    router->enumExecutor = std::move(executor);
    // The fallbacks mean HttpGet, HttpPost and the reply wrappers can call these delegates without
    // testing them.
    router->httpRequestHeaderDelegate =
        httpGetRequestHeaderDeletage ? std::move(httpGetRequestHeaderDeletage) : BasicRequestHeaderDelegate;
    router->httpResponseHandlingDelegate = httpResponseHandlingDelegate
                                               ? std::move(httpResponseHandlingDelegate)
                                               : BasicResponseHandlingDelegate;
    router->onTicketRequest = std::move(onTicketRequest);
    router->onTicketResponse = std::move(onTicketResponse);
    router->onPurchaseCompletedInBackground = std::move(onPurchaseCompletedInBackground);
    // Loading starts only after the members above are set, because the executor may run the
    // routine at once and its request already uses the delegates. Without an executor nothing is
    // loaded and the state does not advance.
    if (router->enumExecutor) {
        router->enumExecutor(Ready(router, std::move(onLoadProducts), std::move(onPurchaseReady),
                                   std::move(onPurchaseReadyFailed)));
    }
    return router;
}

PurchaseRouter::SharedHeaders PurchaseRouter::BasicRequestHeaderDelegate(const std::string&,
                                                                         const std::string&,
                                                                         SharedHeaders requestHeader,
                                                                         const std::string&) {
    // The headers come back as received. HttpGet and HttpPost pass in an empty dictionary, so a
    // router without its own delegate adds no headers.
    return requestHeader;
}

void PurchaseRouter::BasicResponseHandlingDelegate(const std::string& connectionId, const ResponseHeaders&,
                                                   int httpCode, const HttpData& data,
                                                   const std::string& errorReason, SucceededAction succeeded,
                                                   FailedAction failed) {
    if (httpCode >= 200 && httpCode <= 298) {
        // Success and failure exclude each other, and a missing action is skipped. Connections
        // that failed outright also arrive here, through FailureToDelegate, with the error text in
        // errorReason.
        if (succeeded) {
            succeeded(connectionId, data);
        }
    } else if (failed) {
        failed(connectionId, httpCode, errorReason);
    }
}

Platform::Engine::Routine PurchaseRouter::Ready(std::shared_ptr<PurchaseRouter> self,
                                                LoadProducts onLoadProducts, std::function<void()> reloaded,
                                                ReadyFailed failed) {
    // Nothing is fetched until an age is registered; the coroutine looks again once a frame.
    // Because self is a parameter, the coroutine's frame keeps the router alive during this wait.
    while (!IShopService::IsAgeRegistered()) {
        co_yield Platform::Engine::Wait::NextFrame();
    }
    // A router that is already set up only tells the caller so. The product list and the stored
    // callbacks stay as they are.
    if (self->routerState == RouterState::PurchaseReady) {
        if (reloaded) {
            reloaded();
        }
        co_return;
    }
    // These are stored as members because the final answer comes from the store's handlers, after
    // this coroutine has finished its part.
    self->readyPurchase = std::move(reloaded);
    self->failedToReady = std::move(failed);
    self->routerState = RouterState::LoadingProducts;
    // The lambdas can hold a plain pointer because self in this coroutine's frame owns the router
    // while the request is being run.
    PurchaseRouter* router = self.get();
    Routine get = self->HttpGet(
        NewConnectionId(PurchaseSettings::PURCHASE_CONNECTIONID_READY_PREFIX),
        PurchaseSettings::PURCHASE_URL_READY(),
        [router, onLoadProducts](const std::string&, const std::string& body) {
            std::optional<std::vector<ProductInfo>> loaded;
            if (onLoadProducts) {
                loaded = onLoadProducts(body);
            }
            // No loader, or a loader that returns nullopt, leaves this false, and Purchase then
            // skips its offered-to-player check. A list that is present but empty sets it to true
            // and keeps the check on.
            router->m_hasProducts = loaded.has_value();
            router->verifiedProducts = loaded.value_or(std::vector<ProductInfo>{});
            router->ReadyIAPFeature(router->verifiedProducts);
        },
        [router](const std::string&, int code, const std::string& reason) {
            // The state is set before the caller hears of the failure, so a callback that looks at
            // the router sees FailedToGetProducts. The code passed on is the one from the request.
            router->routerState = RouterState::FailedToGetProducts;
            if (router->failedToReady) {
                router->failedToReady(PurchaseReadyError::FailedToGetProducts, code, reason);
            }
        });
    co_yield std::move(get);
}

void PurchaseRouter::ReadyIAPFeature(const std::vector<ProductInfo>& productInfos) {
    routerState = RouterState::LoadingStore;
    const Platform::Store::ConfigurationBuilder builder = StoreConfigurationOf(productInfos, storeKind);
    if (!Platform::Store::NetworkReachability::IsReachable()) {
        if (failedToReady) {
            // There was no HTTP reply, so the code is 0 here and in OnInitializeFailed. Failures
            // in Purchase that have no reply use -1 instead. The state remains LoadingStore, and
            // Purchase refuses in that state.
            failedToReady(PurchaseReadyError::Offline, 0, OFFLINE_REASON);
        }
        return;
    }
    // A weak pointer is passed so that setting up the store does not by itself keep the router
    // alive. It is valid only because Create put the router in a shared_ptr.
    Platform::Store::IPurchaseService::Instance().Initialize(weak_from_this(), builder);
}

void PurchaseRouter::OnInitialized(std::shared_ptr<Platform::Store::IStoreController> made,
                                   std::shared_ptr<Platform::Store::IExtensionProvider>) {
    controller = std::move(made);
    // Controller and state are both in place before the callback, so a purchase started from
    // inside readyPurchase finds a store to buy from.
    routerState = RouterState::PurchaseReady;
    if (readyPurchase) {
        readyPurchase();
    }
}

void PurchaseRouter::OnInitializeFailed(InitializationFailureReason reason) {
    routerState = RouterState::FailedToLoadStore;
    if (failedToReady) {
        // The helper is asked for this router's own ready-error type; LocalPurchaseRouter uses the
        // same helper with its own enum.
        const auto [error, text] = StoreSetUpFailureOf<PurchaseReadyError>(reason);
        failedToReady(error, 0, text);
    }
}

Platform::Engine::Routine PurchaseRouter::PurchaseAsync(std::string purchaseId, std::string productId,
                                                        PurchaseSucceeded purchaseSucceeded,
                                                        PurchaseFailedCallback purchaseFailed) {
    // Purchase is a separate function taking the router and strings by value, since a coroutine's
    // frame stores its parameters but does not keep the object behind a member call alive. The
    // Routine is returned, not given to enumExecutor, so running it is up to the caller.
    return Purchase(shared_from_this(), std::move(purchaseId), std::move(productId),
                    std::move(purchaseSucceeded), std::move(purchaseFailed));
}

Platform::Engine::Routine PurchaseRouter::Purchase(std::shared_ptr<PurchaseRouter> self,
                                                   std::string purchaseId, std::string productId,
                                                   PurchaseSucceeded purchaseSucceeded,
                                                   PurchaseFailedCallback purchaseFailed) {
    // Refusals before any request carry -1 as the code and leave routerState untouched, so a
    // refused call does not disturb a purchase already under way.
    if (!Platform::Store::NetworkReachability::IsReachable()) {
        Fail(purchaseFailed, purchaseId, PurchaseError::Offline, -1, OFFLINE_REASON);
        co_return;
    }
    switch (self->routerState) {
        case RouterState::PurchaseReady:
            // The list check applies only if a list was loaded. Without one, the decision falls to
            // the store's own check in TicketReceived.
            if (self->m_hasProducts) {
                if (!IsOfferedToPlayer(self->verifiedProducts, productId)) {
                    Fail(purchaseFailed, purchaseId, PurchaseError::UnavailableProduct, -1,
                         "this product is not available. productId:" + productId);
                    co_return;
                }
            }
            break;
        // This has its own error so the caller can tell a paid purchase whose reports were used up
        // from a router that is merely busy.
        case RouterState::RetryFailed:
            Fail(purchaseFailed, purchaseId, PurchaseError::RetryFailed, -1,
                 "purchasing completed and send it to server is retried and totally failed.");
            co_return;
        // callbacks has room for a single purchase, so a second one is refused both while the
        // ticket is being reserved and while the store is selling.
        case RouterState::GettingTransaction:
        case RouterState::Purchasing:
            Fail(purchaseFailed, purchaseId, PurchaseError::AlreadyPurchasing, -1,
                 "purchasing another product now. wait then retry.");
            co_return;
        default:
            // The remaining states land here with their name in the text. During retries, for
            // example, the caller gets "state is:RetrySending".
            Fail(purchaseFailed, purchaseId, PurchaseError::UnknownError, -1,
                 "state is:" + std::string(RouterStateName(self->routerState)));
            co_return;
    }
    // Until TicketReceived fills callbacks again, a store delivery finds no purchase in progress
    // and goes to SendPaid, so it cannot be taken for the one being reserved.
    self->callbacks = Callbacks::Empty();
    const std::string body = self->onTicketRequest ? self->onTicketRequest(productId) : std::string();
    // The state changes before the request is run, so another Purchase started while the reply is
    // awaited gets AlreadyPurchasing.
    self->routerState = RouterState::GettingTransaction;
    PurchaseRouter* router = self.get();
    Routine post = self->HttpPost(
        NewConnectionId(PurchaseSettings::PURCHASE_CONNECTIONID_TICKET_PREFIX),
        PurchaseSettings::PURCHASE_URL_TICKET(), body,
        [router, purchaseId, productId, purchaseSucceeded, purchaseFailed](const std::string& connectionId,
                                                                           const std::string& reply) {
            Platform::Log::Info("purchased. conId " + connectionId);
            std::string ticketId;
            try {
                ticketId = router->onTicketResponse ? router->onTicketResponse(reply) : std::string();
            } catch (const std::exception& error) {
                // An unreadable reservation reply is a failed reservation, not a purchase stuck for ever.
                router->routerState = RouterState::PurchaseReady;
                Fail(purchaseFailed, purchaseId, PurchaseError::TicketGetError, -1,
                     std::string("ticket reply unreadable: ") + error.what());
                return;
            }
            Platform::Log::Info("finished onTicketResponse. ticketId " + ticketId);
            router->TicketReceived(purchaseId, productId, ticketId, purchaseSucceeded, purchaseFailed);
        },
        [router, purchaseId, purchaseFailed](const std::string&, int code, const std::string& reason) {
            // The store has not been asked for anything yet, so going back to PurchaseReady is all
            // the undoing needed. It happens before the callback so that the caller may try again
            // from inside it.
            router->routerState = RouterState::PurchaseReady;
            Fail(purchaseFailed, purchaseId, PurchaseError::TicketGetError, code, reason);
        });
    co_yield std::move(post);
}

void PurchaseRouter::TicketReceived(const std::string& purchaseId, const std::string& productId,
                                    const std::string& ticketId, PurchaseSucceeded purchaseSucceeded,
                                    PurchaseFailedCallback purchaseFailed) {
    std::shared_ptr<Platform::Store::Product> product = controller ? controller->WithID(productId) : nullptr;
    const bool available = product != nullptr && product->availableToPurchase;
    // The receipt stays out of the log.
    Platform::Log::Info("TicketReceived called. purchase id " + purchaseId + ", product id " + productId +
                        ", ticket id " + ticketId + ", product is " +
                        (product ? product->definition.id : std::string("null")) +
                        ", product available to purchase " + (available ? "True" : "False"));
    // An unknown product, a missing controller and a product not for sale are treated alike. The
    // state returns to PurchaseReady before the caller is told, so a new attempt is accepted.
    if (!available) {
        routerState = RouterState::PurchaseReady;
        Fail(purchaseFailed, purchaseId, PurchaseError::UnavailableProduct, -1,
             "selected product is not available.");
        return;
    }
    // State and callbacks must be in place before InitiatePurchase, since a delivery that arrives
    // during that call is matched against them.
    routerState = RouterState::Purchasing;
    callbacks =
        Callbacks::Of(product, purchaseId, ticketId, std::move(purchaseSucceeded), std::move(purchaseFailed));
    // Taken before the store is asked, because the product may carry a new transaction id
    // afterwards. IsThePurchaseInProgress and OnPurchaseFailed use it to tell the old transaction
    // from the new.
    callbacks.earlierTransactionId = product->transactionID;
    controller->InitiatePurchase(product, ticketId);
}

bool PurchaseRouter::IsThePurchaseInProgress(const Platform::Store::Product& product) const {
    // The caller must have checked callbacks.p, which is read below. Suppose the product carried
    // transaction A1 before this purchase: a delivery with A1 is not this purchase, while one with
    // A2 is. Once ProcessPurchase has recorded A2, only A2 matches, whatever the state.
    if (callbacks.transactionId) {
        return product.transactionID == *callbacks.transactionId;
    }
    // Not reported yet: the purchase's product, with a transaction other than the one it had before.
    return routerState == RouterState::Purchasing && product.definition.id == callbacks.p->definition.id &&
           (product.transactionID.empty() || product.transactionID != callbacks.earlierTransactionId);
}

void PurchaseRouter::EndPurchase(const Callbacks& answered) {
    // The comparison is of flag pointers, not of their values. A late reply to an earlier purchase
    // holds a different flag, so it cannot wipe out a purchase started since.
    if (callbacks.answered == answered.answered) {
        callbacks = Callbacks::Empty();
    }
}

PurchaseProcessingResult PurchaseRouter::ProcessPurchase(const PurchaseEventArgs& delivered) {
    // Without a product there is no receipt to report and nothing to copy below, so the delivery
    // is left pending.
    if (!delivered.purchasedProduct) {
        return PurchaseProcessingResult::Pending;
    }
    // The store may change its product before this delivery is answered; what it carries now is what
    // gets reported and confirmed.
    const PurchaseEventArgs e{std::make_shared<Platform::Store::Product>(*delivered.purchasedProduct)};
    // The null test on callbacks.p has to come first because the match reads through it. What does
    // not match is still a paid delivery, so it is reported on the background path.
    if (!callbacks.p || !IsThePurchaseInProgress(*e.purchasedProduct)) {
        SendPaid(e);
        return PurchaseProcessingResult::Pending;
    }
    if (callbacks.transactionId) {
        // Its report is under way and confirms it; a second report would grant it twice.
        Platform::Log::Info("purchase " + callbacks.purchaseId +
                            " delivered again while it is reported; nothing more is sent. state:" +
                            std::string(RouterStateName(routerState)));
        return PurchaseProcessingResult::Pending;
    }
    // Recorded before the report is sent. From here on a repeated delivery is recognised and not
    // sent twice, and OnPurchaseFailed no longer passes on a store failure.
    callbacks.transactionId = e.purchasedProduct->transactionID;
    const std::string body = Ticket{callbacks.ticketId, e.purchasedProduct->receipt}.ToJson();
    auto self = shared_from_this();
    // The reply is handled with this copy, so it still has the right ticket and callbacks even if
    // the member has been replaced by then. The copy shares the answered flag with the member.
    Callbacks held = callbacks;
    PurchaseEventArgs event = e;
    Routine post = HttpPost(
        NewConnectionId(PurchaseSettings::PURCHASE_CONNECTIONID_PURCHASE_PREFIX),
        PurchaseSettings::PURCHASE_URL_PURCHASE(), body,
        [self, held, event](const std::string& connectionId, const std::string& reply) {
            self->Accepted(held, event.purchasedProduct, connectionId, reply);
        },
        [self, held, event](const std::string&, int, const std::string&) {
            // The caller is not told about this first failure. RetrySending must be set before the
            // retry starts, because RetryCoroutine reads any other state after an attempt as the
            // end of its work.
            self->routerState = RouterState::RetrySending;
            self->StartRetry(held, event);
        });
    if (enumExecutor) {
        enumExecutor(std::move(post));
    }
    // The transaction stays unconfirmed until Accepted confirms it, which happens only after the
    // server has taken the receipt.
    return PurchaseProcessingResult::Pending;
}

void PurchaseRouter::Accepted(const Callbacks& held, const std::shared_ptr<Platform::Store::Product>& product,
                              const std::string& connectionId, const std::string& reply) {
    Platform::Log::Info("con id " + connectionId + ", purchase accepted.");
    // The first report and the retries share this ending. Confirming comes after the server's
    // acceptance, as a transaction confirmed earlier would be finished in the store before the
    // server knew of it.
    if (controller) {
        controller->ConfirmPendingPurchase(product);
    }
    // The order matters: the state is reset and the purchase cleared before the caller is told, so
    // a new purchase started from inside the callback is neither refused nor wiped out.
    routerState = RouterState::PurchaseReady;
    EndPurchase(held);
    held.purchaseSucceeded(reply);
}

void PurchaseRouter::StartRetry(Callbacks held, PurchaseEventArgs e) {
    // The copies are moved into the coroutine's parameters, so the ticket, callbacks and receipt
    // last through the waits between attempts.
    if (enumExecutor) {
        enumExecutor(RetryCoroutine(shared_from_this(), std::move(held), std::move(e)));
    }
}

Platform::Engine::Routine PurchaseRouter::RetryCoroutine(std::shared_ptr<PurchaseRouter> self, Callbacks held,
                                                         PurchaseEventArgs e) {
    struct Last {
        int code = -1;
        std::string reason;
    };
    // Shared between the coroutine and the failure lambda of each attempt, so the last code and
    // reason are at hand when the attempts run out.
    auto last = std::make_shared<Last>();
    for (int count = 0;;) {
        // Waits of 0, 1 and 4 seconds on the device clock, looked at once a frame.
        const std::int64_t until =
            Platform::Clock::Instance().MonotonicTicks() + std::int64_t{count} * count * TICKS_PER_SECOND;
        // Yielding each frame keeps the main loop running during the wait. With count 0 the
        // deadline is the present moment, so the first retry normally goes out without a pause.
        while (Platform::Clock::Instance().MonotonicTicks() < until) {
            co_yield Platform::Engine::Wait::NextFrame();
        }
        // Raised after the wait is worked out and before the request, so the wait uses the number
        // of attempts already made, while the limit check below counts the current one too.
        ++count;
        PurchaseRouter* router = self.get();
        Routine post = self->HttpPost(
            NewConnectionId(PurchaseSettings::PURCHASE_CONNECTIONID_PURCHASE_PREFIX),
            PurchaseSettings::PURCHASE_URL_PURCHASE(),
            Ticket{held.ticketId, e.purchasedProduct->receipt}.ToJson(),
            [router, held, e](const std::string& connectionId, const std::string& reply) {
                router->Accepted(held, e.purchasedProduct, connectionId, reply);
            },
            [last](const std::string&, int code, const std::string& reason) {
                last->code = code;
                last->reason = reason;
            });
        // The code after this line relies on the yielded request having been answered before the
        // coroutine resumes.
        co_yield std::move(post);
        // routerState carries the result of the attempt. Accepted sets it to PurchaseReady, while
        // the failure lambda only notes code and reason, so a state still at RetrySending means
        // the attempt failed.
        if (self->routerState != RouterState::RetrySending) {
            co_return;
        }
        // When attempts run out, the transaction is not confirmed, so it remains open in the
        // store. As in Accepted, state and callbacks are settled before the caller is told; it
        // gets the code and reason of the last failed attempt.
        if (count == PurchaseSettings::PURCHASED_MAX_RETRY_COUNT) {
            self->routerState = RouterState::RetryFailed;
            self->EndPurchase(held);
            held.purchaseFailed(PurchaseError::RetryFailed, last->code, last->reason);
            co_return;
        }
    }
}

void PurchaseRouter::SendPaid(const PurchaseEventArgs& e) {
    auto product = e.purchasedProduct;
    // A store that names no transaction cannot say which delivery repeats which: each is sent.
    if (!product->transactionID.empty() && paidInFlight.count(product->transactionID) != 0) {
        Platform::Log::Info(
            "a purchase delivered again while its paid report is under way is not sent again.");
        return;
    }
    // Marked before the request exists, so a repeat delivery meanwhile meets the check above.
    // ReportPaid takes the mark out after the answer.
    paidInFlight.insert(product->transactionID);
    std::string ticketId;
    // If this transaction was earlier reported as failed here, its ticket was kept, and the report
    // can name it. Example: A2 failed under ticket T1; when the store delivers A2 later, T1 goes
    // out with the receipt. A transaction without an entry is sent with an empty ticket id.
    const auto found = onMemoryFailedLog.find(product->transactionID);
    if (found != onMemoryFailedLog.end()) {
        ticketId = found->second;
        onMemoryFailedLog.erase(found);
    }
    auto self = shared_from_this();
    Routine post = HttpPost(
        NewConnectionId(PurchaseSettings::PURCHASE_CONNECTIONID_PAID_PREFIX),
        PurchaseSettings::PURCHASE_URL_PAID(), Ticket{ticketId, product->receipt}.ToJson(),
        [self, product](const std::string&, const std::string& reply) {
            // As in Accepted, the store is told only after the server has replied. The purchase
            // has no waiting caller here, so the reply goes to the background callback, and
            // routerState is left alone.
            if (self->controller) {
                self->controller->ConfirmPendingPurchase(product);
            }
            if (self->onPurchaseCompletedInBackground) {
                self->onPurchaseCompletedInBackground(reply);
            }
        },
        [](const std::string&, int, const std::string&) {});
    if (enumExecutor) {
        // The request is wrapped in ReportPaid so that the in-flight mark goes away after success
        // and failure alike.
        enumExecutor(ReportPaid(std::move(self), product->transactionID, std::move(post)));
    }
}

Platform::Engine::Routine PurchaseRouter::ReportPaid(std::shared_ptr<PurchaseRouter> self,
                                                     std::string transactionId, Routine post) {
    // The mark stays for as long as the request runs. The id was passed by value, so the entry
    // removed afterwards is the one inserted, even if the product has changed meanwhile.
    co_yield std::move(post);
    // Answered either way: a failed report leaves the transaction for the store's next delivery.
    self->paidInFlight.erase(self->paidInFlight.find(transactionId));
}

void PurchaseRouter::OnPurchaseFailed(std::shared_ptr<Platform::Store::Product> product,
                                      PurchaseFailureReason reason) {
    // The null tests come before the reads through either pointer. Matching is by product id and
    // not by transaction. After a failure is handled, state and callbacks are both reset, so the
    // same failure reported again stops here.
    if (!callbacks.p || !product || routerState != RouterState::Purchasing ||
        product->definition.id != callbacks.p->definition.id) {
        return;
    }
    if (callbacks.transactionId) {
        // The store completed it and its report is under way: that report decides.
        Platform::Log::Warning("store failure of purchase " + callbacks.purchaseId +
                               " after its completion is not passed on.");
        return;
    }
    const auto [error, text] = PurchaseFailureOf(reason);
    routerState = RouterState::PurchaseReady;
    // The copy is needed because EndPurchase empties the member, and the ticket and failure
    // callback are still used below.
    const Callbacks held = callbacks;
    EndPurchase(held);
    held.purchaseFailed(error, -1, text);
    // Only a transaction of this purchase's own can settle later; the product's earlier one is done.
    if (!product->transactionID.empty() && product->transactionID != held.earlierTransactionId) {
        // SendPaid looks here if the store completes this transaction after all, so the receipt
        // can still be tied to the ticket it was bought under.
        onMemoryFailedLog[product->transactionID] = held.ticketId;
    }
    // This tells the server that the ticket's purchase failed, and why. The caller already has its
    // answer, so either reply is ignored. The ticket comes from the copy, since the callback may
    // have started another purchase by now.
    Routine post = HttpPost(
        NewConnectionId(PurchaseSettings::PURCHASE_CONNECTIONID_CANCEL_PREFIX),
        PurchaseSettings::PURCHASE_URL_CANCEL(), PurchaseFailed{held.ticketId, text}.ToJson(),
        [](const std::string&, const std::string&) {}, [](const std::string&, int, const std::string&) {});
    if (enumExecutor) {
        enumExecutor(std::move(post));
    }
}

std::pair<PurchaseRouter::PurchaseError, std::string> PurchaseRouter::PurchaseFailureOf(
    PurchaseFailureReason reason) {
    // LocalPurchaseRouter also uses this table and then renumbers the error, so a changed code or
    // text here changes what its callers see as well.
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return {PurchaseError::StoreIAP_Purchase_PurchasingUnavailable,
                    "The system purchasing feature is unavailable."};
        case PurchaseFailureReason::ExistingPurchasePending:
            return {PurchaseError::StoreIAP_Purchase_ExistingPurchasePending,
                    "A purchase was already in progress when a new purchase was requested."};
        case PurchaseFailureReason::ProductUnavailable:
            return {PurchaseError::StoreIAP_Purchase_ProductUnavailable,
                    "The product is not available to purchase on the store."};
        case PurchaseFailureReason::SignatureInvalid:
            return {PurchaseError::StoreIAP_Purchase_SignatureInvalid,
                    "Signature validation of the purchase's receipt failed."};
        case PurchaseFailureReason::UserCancelled:
            return {PurchaseError::StoreIAP_Purchase_UserCancelled,
                    "The user opted to cancel rather than proceed with the purchase."};
        case PurchaseFailureReason::PaymentDeclined:
            return {PurchaseError::StoreIAP_Purchase_PaymentDeclined,
                    "There was a problem with the payment."};
        case PurchaseFailureReason::DuplicateTransaction:
            return {PurchaseError::StoreIAP_Purchase_DuplicateTransaction,
                    "A duplicate transaction error when the transaction has already been completed "
                    "successfully."};
        case PurchaseFailureReason::Unknown:
            return {PurchaseError::StoreIAP_Purchase_Unknown,
                    "A catch-all for unrecognized purchase problems."};
    }
    // A reason outside the named ones still gets an error, but with empty text, unlike the named
    // Unknown above.
    return {PurchaseError::StoreIAP_Purchase_Unknown, std::string()};
}

Connections::HTTP::HTTPConnection::TextSucceeded PurchaseRouter::ToDelegate(TextSucceeded succeeded,
                                                                            FailedAction failed) {
    // The wrapper owns the router, so a reply that arrives after everyone else has let go of it
    // still finds the delegate.
    auto self = shared_from_this();
    return [self, succeeded, failed](const std::string& connectionId, int code,
                                     const ResponseHeaders& headers, const std::string& data) {
        // A reply did arrive, so the error text is empty. The delegate decides by code, headers
        // and data whether it counts as success; an error status also comes this way, and the
        // default delegate turns it into a failure.
        self->httpResponseHandlingDelegate(
            connectionId, headers, code, HttpData(data), std::string(),
            [succeeded](const std::string& id, const HttpData& received) {
                if (succeeded) {
                    // HttpData can hold more than text. Anything the delegate passes on that is
                    // not a string reaches the caller as an empty string.
                    const auto* text = std::get_if<std::string>(&received);
                    succeeded(id, text != nullptr ? *text : std::string());
                }
            },
            failed);
    };
}

Connections::HTTP::HTTPConnection::Failed PurchaseRouter::FailureToDelegate(TextSucceeded succeeded,
                                                                            FailedAction failed) {
    auto self = shared_from_this();
    return [self, succeeded, failed](const std::string& connectionId, int code, const std::string& reason,
                                     const ResponseHeaders& headers) {
        // A failed connection takes the same road as a reply, with an empty body and the real
        // error text. A custom delegate therefore sees both kinds of outcome and may still choose
        // the success action.
        self->httpResponseHandlingDelegate(
            connectionId, headers, code, HttpData(std::string()), reason,
            [succeeded](const std::string& id, const HttpData& received) {
                if (succeeded) {
                    const auto* text = std::get_if<std::string>(&received);
                    succeeded(id, text != nullptr ? *text : std::string());
                }
            },
            failed);
    };
}

Platform::Engine::Routine PurchaseRouter::HttpGet(std::string connectionId, std::string url,
                                                  TextSucceeded succeeded, FailedAction failed) {
    // The headers are made in their own statement because url is moved in the call below. The
    // delegate gets an empty body, as a GET sends none.
    SharedHeaders headers =
        httpRequestHeaderDelegate("GET", url, std::make_shared<Kestro::HeaderDictionary>(), std::string());
    return http.Get(std::move(connectionId), std::move(headers), std::move(url),
                    ToDelegate(succeeded, failed), FailureToDelegate(succeeded, failed),
                    PurchaseSettings::TIMEOUT_SEC);
}

Platform::Engine::Routine PurchaseRouter::HttpPost(std::string connectionId, std::string url,
                                                   std::string data, TextSucceeded succeeded,
                                                   FailedAction failed) {
    // The delegate is given the same body that is sent, so headers may depend on it. This has to
    // happen before url and data are moved into the request.
    SharedHeaders headers =
        httpRequestHeaderDelegate("POST", url, std::make_shared<Kestro::HeaderDictionary>(), data);
    return http.Post(std::move(connectionId), std::move(headers), std::move(url), std::move(data),
                     ToDelegate(succeeded, failed), FailureToDelegate(succeeded, failed),
                     PurchaseSettings::TIMEOUT_SEC);
}

std::string_view PurchaseRouter::RouterStateName(RouterState state) {
    // The names go into log lines and failure texts. They are views of literals, so they can be
    // kept, and a number without a name gives "Unknown".
    switch (state) {
        case RouterState::None:
            return "None";
        case RouterState::LoadingProducts:
            return "LoadingProducts";
        case RouterState::FailedToGetProducts:
            return "FailedToGetProducts";
        case RouterState::LoadingStore:
            return "LoadingStore";
        case RouterState::FailedToLoadStore:
            return "FailedToLoadStore";
        case RouterState::PurchaseReady:
            return "PurchaseReady";
        case RouterState::RetrySending:
            return "RetrySending";
        case RouterState::RetryFailed:
            return "RetryFailed";
        case RouterState::GettingTransaction:
            return "GettingTransaction";
        case RouterState::Purchasing:
            return "Purchasing";
    }
    return "Unknown";
}

}  // namespace KestroFramework::Purchase
