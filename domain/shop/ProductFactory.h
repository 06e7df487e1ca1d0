/*
 * Declares the static factory that turns a record of named values into a shared read-only product,
 * with the concrete class kept private behind IProduct.
 */
#pragma once

#include <memory>

#include "domain/shop/IProduct.h"

namespace VRDA::Domain::Shop {

class ProductFactory {
public:
    ProductFactory() = delete;

    // What a product is made of, named at the call: ProductFactory::Create({.id = ..., .platformProductId =
    // ...}).
    struct Fields {
        // Designated initializers must follow the declaration order, so reordering these members
        // breaks calls that name them.
        ProductId id;
        Shop::PlatformProductId platformProductId;
        Shop::Price price;
        Quantity paidQuantity;
        Quantity freeQuantity;
        Shop::SpecialMention specialMention;
        Shop::StartAt startAt;
        Shop::EndAt endAt;
        Shop::Seq seq;
        Shop::Stock stock;
        // Becomes false when a braced initializer leaves it out.
        bool isSpecial;
        Domain::ResourceCode resourceCode;
    };

    static std::shared_ptr<const IProduct> Create(Fields fields);

private:
    class ProductImpl;
};

}  // namespace VRDA::Domain::Shop
