/*
 * Describes a store product as a read-only interface whose identity is its id. Accessors named
 * like their types write those types with a namespace, since the bare name would mean the method.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/shop/EndAt.h"
#include "domain/shop/PlatformProductId.h"
#include "domain/shop/Price.h"
#include "domain/shop/ProductId.h"
#include "domain/shop/Quantity.h"
#include "domain/shop/Seq.h"
#include "domain/shop/SpMention.h"
#include "domain/shop/StartAt.h"
#include "domain/shop/Stock.h"

namespace VRDA::Domain::Shop {

// A premium-currency product bought through the device's store.
class IProduct : public IEntity<ProductId> {
public:
    virtual const Shop::PlatformProductId& PlatformProductId() const = 0;
    virtual Shop::Price Price() const = 0;
    // Paid units received.
    virtual Quantity PaidQuantity() const = 0;
    // Free units received as a bonus.
    virtual Quantity FreeQuantity() const = 0;
    virtual const Shop::SpecialMention& SpecialMention() const = 0;
    virtual Shop::StartAt StartAt() const = 0;
    virtual Shop::EndAt EndAt() const = 0;
    virtual Shop::Seq Seq() const = 0;
    virtual Shop::Stock Stock() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;
    virtual bool IsSpecial() const = 0;

    // Uses the id alone, matching operator==, so equal products hash alike.
    std::size_t GetHashCode() const { return std::hash<ProductId>{}(Id()); }
    // Two products with the same id are equal even if price or stock differ, so this comparison
    // cannot reveal that a product's data changed.
    friend bool operator==(const IProduct& left, const IProduct& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Shop
