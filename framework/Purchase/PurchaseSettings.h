#pragma once

#include <string>
#include <vector>

#include "framework/Purchase/ProductInfo.h"

namespace KestroFramework::Purchase {

// Addresses, names and limits of the store purchase. The shop addresses are the game server's API
// base setting with the endpoint's path appended.
class PurchaseSettings {
public:
    PurchaseSettings() = delete;

    static std::string PURCHASE_URL_READY();
    static constexpr const char* PURCHASE_CONNECTIONID_READY_PREFIX = "purchase_ready_";
    static std::string PURCHASE_URL_TICKET();
    static constexpr const char* PURCHASE_CONNECTIONID_TICKET_PREFIX = "purchase_start_";
    static std::string PURCHASE_URL_PURCHASE();
    static constexpr const char* PURCHASE_CONNECTIONID_PURCHASE_PREFIX = "purchase_succeeded_";
    static std::string PURCHASE_URL_PAID();
    static constexpr const char* PURCHASE_CONNECTIONID_PAID_PREFIX = "purchase_paid_";
    static std::string PURCHASE_URL_CANCEL();
    static constexpr const char* PURCHASE_CONNECTIONID_CANCEL_PREFIX = "purchase_cancelled_";

    // Seconds; every shop request passes it to the connection.
    static constexpr double TIMEOUT_SEC = 10.0;
    // Getting ready is never retried.
    static constexpr int PEADY_MAX_RETRY_COUNT = 3;
    // How many times a failed buy report is sent again.
    static constexpr int PURCHASED_MAX_RETRY_COUNT = 3;

    // The products on sale, whatever the server's list says, in this order.
    static const std::vector<ProductInfo>& IMMUTABLE_PURCHASE_ITEM_INFOS();

    // The API base with path appended, one "/" between them.
    static std::string ShopUrl(const std::string& path);
};

}  // namespace KestroFramework::Purchase
