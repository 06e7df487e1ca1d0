/*
 * Builds the shop endpoint addresses from the API base setting, read anew on each call, and holds
 * the fixed product table.
 */
#include "framework/Purchase/PurchaseSettings.h"

#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"

namespace KestroFramework::Purchase {

std::string PurchaseSettings::ShopUrl(const std::string& path) {
    std::string base = Platform::Settings::Instance().Get(Platform::AppSettings::API_BASE_URL);
    // Strips every trailing slash, since each path brings its own leading one: "host//" with
    // "/shop/product/buy" gives "host/shop/product/buy". An empty base leaves just the path.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base + path;
}

std::string PurchaseSettings::PURCHASE_URL_READY() {
    return ShopUrl("/shop/product/items");
}

std::string PurchaseSettings::PURCHASE_URL_TICKET() {
    return ShopUrl("/shop/product/reserve");
}

std::string PurchaseSettings::PURCHASE_URL_PURCHASE() {
    return ShopUrl("/shop/product/buy");
}

std::string PurchaseSettings::PURCHASE_URL_PAID() {
    return ShopUrl("/shop/product/paid");
}

std::string PurchaseSettings::PURCHASE_URL_CANCEL() {
    return ShopUrl("/shop/product/cancel");
}

const std::vector<ProductInfo>& PurchaseSettings::IMMUTABLE_PURCHASE_ITEM_INFOS() {
    // Built once, on the first call, so the returned reference stays valid for later callers. Ids
    // are not in numeric order: "8" sits between "2" and "3".
    static const std::vector<ProductInfo> infos{
        {"1", "201910_g_t001", true, "計12個"},          {"2", "201910_g_t004", true, "計55個"},
        {"8", "201910_g_t004s1", true, "1回限定 100個"}, {"3", "201910_g_t009", true, "計125個"},
        {"4", "201910_g_t020", true, "計285個"},         {"5", "201910_g_t035", true, "計510個"},
        {"6", "201910_g_t050", true, "計740個"},         {"7", "201910_g_t054", true, "計1050個"},
    };
    return infos;
}

}  // namespace KestroFramework::Purchase
