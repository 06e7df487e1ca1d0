#pragma once

#include <functional>
#include <string>

namespace VRDA::Infrastructure::Repository {

// The app framework's store purchase, as the shop repository uses it: whether a purchase can start
// now, and starting one. The framework reserves, pays and reports the purchase to the game server
// itself and answers through one of the two callbacks, on the main thread; when it refuses to start
// it calls neither.
class IStorePurchase {
public:
    // The game server's grant reply, unchanged.
    using Done = std::function<void(const std::string& response)>;
    // purchaseErrorCode: the framework's purchase error (9: the player cancelled in the store);
    // httpErrorCode: the HTTP status of a failed shop request, else 0 or -1.
    using Failed =
        std::function<void(const std::string& purchaseId, int purchaseErrorCode, int httpErrorCode)>;

    virtual ~IStorePurchase() = default;

    virtual bool IsReady() const = 0;
    virtual void Purchase(const std::string& purchaseId, const std::string& productId, Done done,
                          Failed failed) = 0;
};

}  // namespace VRDA::Infrastructure::Repository
