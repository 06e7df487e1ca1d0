/*
 * Passes store purchases on to the app framework's static purchase calls, behind an interface that
 * keeps framework types away from the caller.
 */
#include "infrastructure/repository/ShopStorePurchase.h"

#include <memory>
#include <utility>

#include "framework/Kestro.h"
#include "infrastructure/repository/LazyInstance.h"

namespace VRDA::Infrastructure::Repository {

using KestroFramework::Kestro;

bool ShopStorePurchase::ShopStorePurchaseImpl::IsReady() const {
    return Kestro::Purchase_IsReady();
}

void ShopStorePurchase::ShopStorePurchaseImpl::Purchase(const std::string& purchaseId,
                                                        const std::string& productId, Done done,
                                                        Failed failed) {
    // The success callback goes through unchanged. The failure callback is wrapped: only the
    // purchase id and the purchase and HTTP error codes are handed on. It is moved into the
    // lambda, which thus owns it for as long as the framework keeps the lambda, and an empty one
    // is skipped.
    Kestro::Purchase(purchaseId, productId, std::move(done),
                     [failed = std::move(failed)](const std::string& id, Kestro::ErrorCodes codes,
                                                  const std::string&, KestroFramework::KestroStatus) {
                         if (failed) {
                             failed(id, codes.purchaseErrorCode, codes.httpErrorCode);
                         }
                     });
}

IStorePurchase& ShopStorePurchase::Instance() {
    static LazyInstance<IStorePurchase> instance("ShopStorePurchase",
                                                 [] { return std::make_shared<ShopStorePurchaseImpl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
