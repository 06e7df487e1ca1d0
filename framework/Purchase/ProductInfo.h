#pragma once

#include <string>
#include <vector>

namespace KestroFramework::Purchase {

// A store product as the purchase routers know it: the server's id, the id in the store, whether the
// server sells it to this player, and a display text.
struct ProductInfo {
    std::string productId;
    std::string platformProductId;
    bool isAvailableToThisPlayer = false;
    std::string info;

    ProductInfo() = default;
    ProductInfo(std::string productId, std::string platformProductId, bool isAvailableToThisPlayer,
                std::string info)
        : productId(std::move(productId)),
          platformProductId(std::move(platformProductId)),
          isAvailableToThisPlayer(isAvailableToThisPlayer),
          info(std::move(info)) {}

    bool operator==(const ProductInfo&) const = default;
};

// A list of products in one record.
struct ProductInfos {
    std::vector<ProductInfo> productInfos;
};

}  // namespace KestroFramework::Purchase
