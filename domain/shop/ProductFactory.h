#pragma once

#include <memory>

#include "domain/shop/IProduct.h"

namespace VRDA::Domain::Shop {

class ProductFactory {
public:
    ProductFactory() = delete;

    static std::shared_ptr<const IProduct> Create(ProductId id, Shop::PlatformProductId platformProductId,
                                                  Shop::Price price, Quantity paidQuantity,
                                                  Quantity freeQuantity, Shop::SpecialMention specialMention,
                                                  Shop::StartAt startAt, Shop::EndAt endAt, Shop::Seq seq,
                                                  Shop::Stock stock, bool isSpecial,
                                                  Domain::ResourceCode resourceCode);

private:
    class ProductImpl;
};

}  // namespace VRDA::Domain::Shop
