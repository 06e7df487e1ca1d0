#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of the shop.
class Shop {
public:
    Shop() = delete;

    static inline const std::string Product = "/shop/product/items";
    static inline const std::string CardCapacityExtend = "/shop/cardCapacity/extend";
    // Nothing sends it.
    static inline const std::string Grant = "/shop/product/grant";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
