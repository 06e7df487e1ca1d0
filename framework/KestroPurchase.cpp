/*
 * Connects the app to a PurchaseRouter: it sets the router up, reports whether buying is possible
 * and starts purchases. ReloadPurchasability moves purchaseState to Loading and creates the
 * router, whose callbacks later move the state to Ready or ReadyFailed. Purchase runs only in
 * Ready, and Purchase_AttemptReadyPurcase starts over only from ReadyFailed. purchaseErrorStatus
 * is shared between the two paths: the HTTP response handler records maintenance and
 * authentication flags there, because the router's own failure callbacks carry no KestroStatus,
 * and the failure callbacks read them back.
 */
#include "framework/ICoroutineUpdater.h"
#include "framework/IShopService.h"
#include "framework/Kestro.h"
#include "framework/Purchase/Item.h"
#include "framework/Purchase/PurchaseRouter.h"
#include "framework/Purchase/PurchaseSettings.h"
#include "framework/Purchase/Ticket.h"
#include "platform/core/Log.h"

namespace KestroFramework {

using KestroFramework::Purchase::ProductInfo;
using KestroFramework::Purchase::PurchaseRouter;
using KestroFramework::Purchase::PurchaseSettings;

namespace {

// A receipt being reported counts as a purchase does: a new router's store set-up would hand the
// still unconfirmed transaction over again and it would be reported twice.
bool IsMidPurchase(const PurchaseRouter& router) {
    const PurchaseRouter::RouterState state = router.State();
    return state == PurchaseRouter::RouterState::GettingTransaction ||
           state == PurchaseRouter::RouterState::Purchasing ||
           state == PurchaseRouter::RouterState::RetrySending || router.IsReportingPaid();
}

}  // namespace

// The order of the tests matters: the null checks on kestro and on the router must come before the
// members are read. The router is asked as well as purchaseState, since Purchase_DEBUG_Shutdown
// removes the router but leaves the state at Ready.
bool Kestro::Purchase_IsReady() {
    return kestro != nullptr && Auth_IsAuthenticated() &&
           kestro->purchaseState == PurchaseFeatureState::Ready && kestro->_purchaseRouter != nullptr &&
           kestro->_purchaseRouter->IsPurchaseReady();
}

// Returns a copy, so the list stays valid after the router is replaced. Not being ready and having
// no product list both give an empty vector.
std::vector<ProductInfo> Kestro::Purchase_ProductInfos() {
    if (!Purchase_IsReady()) {
        return {};
    }
    const std::vector<ProductInfo>* infos = kestro->_purchaseRouter->ProductInfos();
    return infos != nullptr ? *infos : std::vector<ProductInfo>{};
}

// True only after a failed set-up. Loading gives false, so polling this does not restart a set-up
// that is still running.
bool Kestro::Purchase_NeedAttemptReadyPurchase() {
    return kestro != nullptr && kestro->purchaseState == PurchaseFeatureState::ReadyFailed;
}

void Kestro::Purchase_AttemptReadyPurcase() {
    if (Purchase_NeedAttemptReadyPurchase()) {
        kestro->ReloadPurchasability();
    }
}

void Kestro::Purchase_DEBUG_Shutdown() {
    if (kestro != nullptr) {
        kestro->_purchaseRouter.reset();
    }
}

// Unlike Purchase_AttemptReadyPurcase this reloads from any purchaseState, but
// ReloadPurchasability still keeps a router that is in the middle of a purchase.
void Kestro::Purchase_DEBUG_Reload() {
    if (kestro != nullptr) {
        kestro->ReloadPurchasability();
    }
}

void Kestro::Purchase(const std::string& purchaseId, const std::string& productId,
                      std::function<void(const std::string&)> done, PurchaseFailedAction failed) {
    // Callers ask Purchase_IsReady first: a refusal here calls neither callback.
    if (kestro == nullptr) {
        Platform::Log::Warning("not yet. 1");
        return;
    }
    if (!Auth_IsAuthenticated()) {
        Platform::Log::Warning("not yet. 2");
        return;
    }
    if (kestro->purchaseState != PurchaseFeatureState::Ready) {
        Platform::Log::Warning("not yet. 3");
        return;
    }
    if (kestro->_purchaseRouter == nullptr || !kestro->_purchaseRouter->IsPurchaseReady()) {
        Platform::Log::Warning("not yet. 4");
        return;
    }
    // Clears the flags of an earlier attempt; otherwise a plain failure of this purchase would be
    // reported with an old maintenance or authentication status.
    purchaseErrorStatus = KestroStatus();
    Routine routine = kestro->_purchaseRouter->PurchaseAsync(
        purchaseId, productId, std::move(done),
        [failed = std::move(failed)](const std::string& id, PurchaseRouter::PurchaseError error, int code,
                                     const std::string& reason) {
            if (failed) {
                // ErrorCodes pairs the router's error kind with the detailed code. The status is
                // read when the failure arrives, not when the purchase starts, so it holds what
                // the response handler noted in between.
                failed(id, ErrorCodes{static_cast<int>(error), code}, reason, purchaseErrorStatus);
            }
        });
    // PurchaseAsync only yields a routine; it is the dispatcher that drives it on from here.
    if (ICoroutineUpdater* dispatcher = kestro->MainthreadDispatcher()) {
        dispatcher->Commit(std::move(routine));
    }
}

void Kestro::ReloadPurchasability() {
    // A logon after a token refresh lands here while a purchase may be running: a new router would
    // leave its caller unanswered and could report one receipt twice, so the running one is kept.
    if (_purchaseRouter != nullptr && IsMidPurchase(*_purchaseRouter)) {
        Platform::Log::Info("purchase router kept: a purchase is in progress. state:" +
                            std::string(PurchaseRouter::RouterStateName(_purchaseRouter->State())));
        return;
    }
    // Loading has to be set before Create is called: the callbacks given to Create write Ready or
    // ReadyFailed, and setting Loading afterwards could overwrite their result.
    purchaseState = PurchaseFeatureState::Loading;
    purchaseErrorStatus = KestroStatus();

    auto executor = [this](Routine routine) {
        if (ICoroutineUpdater* dispatcher = MainthreadDispatcher()) {
            dispatcher->Commit(std::move(routine));
        }
    };
    auto readyFailed = [this](PurchaseRouter::PurchaseReadyError error, int code, const std::string& reason) {
        purchaseState = PurchaseFeatureState::ReadyFailed;
        if (ICoroutineUpdater* dispatcher = MainthreadDispatcher()) {
            // The status is passed by value into the coroutine, so a later reset of
            // purchaseErrorStatus does not change what this failure reports.
            dispatcher->Commit(OnPurchaseReadyFailed(error, code, reason, purchaseErrorStatus));
        }
    };
    auto headers = [this](const std::string& method, const std::string& url, SharedHeaders requestHeader,
                          const std::string& data) {
        // With no delegate installed the router's own headers go out unchanged.
        if (!httpRequestHeaderDelegate) {
            return requestHeader;
        }
        return httpRequestHeaderDelegate(method, url, std::move(requestHeader), HttpData(data));
    };
    auto responses = [this](const std::string& connectionId, const ResponseHeaders& responseHeader,
                            int httpCode, const HttpData& data, const std::string& errorReason,
                            PurchaseRouter::SucceededAction succeeded, PurchaseRouter::FailedAction failed) {
        // Adapts the router's three-argument failure callback to the delegate's four-argument one
        // and keeps the extra status aside. Only a status with an error is stored, so a later
        // plain failure does not erase it: after (true, false) and then (false, false),
        // inMaintenance stays true until the next Purchase or reload. It captures a copy of failed
        // because the branch below may move the original.
        FailedAction noted = [failed](const std::string& id, int code, const std::string& reason,
                                      KestroStatus status) {
            if (status.HasError()) {
                purchaseErrorStatus = status;
            }
            if (failed) {
                failed(id, code, reason);
            }
        };
        // The router's basic handler takes the three-argument callback and has no status to
        // report, so it gets failed directly instead of noted.
        if (!httpResponseHandlingDelegate) {
            PurchaseRouter::BasicResponseHandlingDelegate(connectionId, responseHeader, httpCode, data,
                                                          errorReason, std::move(succeeded),
                                                          std::move(failed));
            return;
        }
        httpResponseHandlingDelegate(connectionId, responseHeader, httpCode, data, errorReason,
                                     std::move(succeeded), std::move(noted));
    };
    // The lambdas hold a bare this, so the router must not call them after this Kestro is gone.
    // Assigning the new router releases this object's hold on the previous one.
    _purchaseRouter = PurchaseRouter::Create(
        executor, [this](const std::string& body) { return OnLoadProductsResponse(body); },
        [this](const std::string& productId) { return OnTicketRequest(productId); },
        [this](const std::string& ticketData) { return OnTicketResponse(ticketData); },
        [this] { purchaseState = PurchaseFeatureState::Ready; }, readyFailed,
        [this](const std::string& body) { onPaidPurchaseDoneInBackground(body); }, headers, responses);
}

std::vector<ProductInfo> Kestro::OnLoadProductsResponse(const std::string&) {
    // The products on sale are fixed in the client; the server's list is not read.
    return PurchaseSettings::IMMUTABLE_PURCHASE_ITEM_INFOS();
}

void Kestro::OnPurchaseReady() {}

Kestro::Routine Kestro::OnPurchaseReadyFailed(PurchaseRouter::PurchaseReadyError, int, std::string,
                                              KestroStatus) {
    // The co_return makes this a coroutine, so the caller gets a Routine it can commit even though
    // there is nothing to do.
    co_return;
}

std::string Kestro::OnTicketRequest(const std::string& choosedProductId) {
    return Item(choosedProductId).ToJson();
}

// The router needs only the ticket's Guid out of the server's JSON.
std::string Kestro::OnTicketResponse(const std::string& ticketData) {
    return Ticket::FromJson(ticketData).Guid;
}

// The body is not used; the shop service is merely told that a paid purchase completed, and
// nothing happens when none is registered.
void Kestro::onPaidPurchaseDoneInBackground(const std::string&) {
    if (auto shop = IShopService::Registered()) {
        shop->PaidPurchase();
    }
}

}  // namespace KestroFramework
