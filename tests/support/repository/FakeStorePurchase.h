#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "infrastructure/repository/IStorePurchase.h"
#include "infrastructure/repository/InstanceResets.h"

namespace VRDA::Tests::Support::Repository {

// The app framework's store purchase for the shop repository's tests, standing in for
// ShopStorePurchase::Instance() while it lives (make it before the shop repository). The store is
// ready once IsReady has been asked readyAfterChecks times (0: at once; never while never is set).
// Each purchase is recorded with its callbacks; the test answers it with Succeed or Fail, as often
// as it likes, or lets answerAtOnce answer it inside Purchase.
class FakeStorePurchase final : public Infrastructure::Repository::IStorePurchase {
public:
    struct Started {
        std::string purchaseId;
        std::string productId;
        Done done;
        Failed failed;
    };

    FakeStorePurchase() { SetStandIn(this); }
    ~FakeStorePurchase() override { SetStandIn(nullptr); }
    FakeStorePurchase(const FakeStorePurchase&) = delete;
    FakeStorePurchase& operator=(const FakeStorePurchase&) = delete;

    bool IsReady() const override {
        ++readyChecks;
        return !never && readyChecks > readyAfterChecks;
    }
    void Purchase(const std::string& purchaseId, const std::string& productId, Done done,
                  Failed failed) override {
        started.push_back({purchaseId, productId, std::move(done), std::move(failed)});
        if (answerAtOnce) {
            answerAtOnce(started.back());
        }
    }

    void Succeed(const std::string& response, std::size_t index = 0) { started.at(index).done(response); }
    void Fail(int purchaseErrorCode, std::size_t index = 0, int httpErrorCode = 0) {
        Started& purchase = started.at(index);
        purchase.failed(purchase.purchaseId, purchaseErrorCode, httpErrorCode);
    }

    int readyAfterChecks = 0;
    bool never = false;
    std::function<void(Started&)> answerAtOnce;
    mutable int readyChecks = 0;
    std::vector<Started> started;

private:
    static void SetStandIn(Infrastructure::Repository::IStorePurchase* object) {
        Infrastructure::Repository::InstanceResets::SetStandIn(
            "ShopStorePurchase", typeid(Infrastructure::Repository::IStorePurchase), object);
    }
};

}  // namespace VRDA::Tests::Support::Repository
