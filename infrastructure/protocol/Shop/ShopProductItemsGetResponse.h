#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Shop {

// Reply of GET "/shop/product/items": the premium-currency products on sale. Its keys are camel case.
struct ShopProductItemsGetResponse {
    struct ProductInfosGetRequest {
        std::optional<std::string> ProductId;  // a master shop product id, as decimal text
        std::optional<std::string> PlatformProductId;
        bool IsAvailableToThisPlayer = false;  // the protocol's one JSON boolean
        std::optional<std::string> Info;

        bool operator==(const ProductInfosGetRequest&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"productId", &ProductInfosGetRequest::ProductId},
                ::Platform::Json::Field{"platformProductId", &ProductInfosGetRequest::PlatformProductId},
                ::Platform::Json::Field{"isAvailableToThisPlayer",
                                        &ProductInfosGetRequest::IsAvailableToThisPlayer},
                ::Platform::Json::Field{"info", &ProductInfosGetRequest::Info}};
        }
    };

    std::optional<std::vector<ProductInfosGetRequest>> ProductInfos;

    bool operator==(const ShopProductItemsGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"productInfos", &ShopProductItemsGetResponse::ProductInfos}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Shop
