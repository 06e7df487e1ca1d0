/*
 * Builds read-only shop products: Create moves a filled Fields record into a private class, and
 * each getter there reads one member of that record. No value is checked or changed on the way.
 */
#include "domain/shop/ProductFactory.h"

#include <utility>

namespace VRDA::Domain::Shop {

class ProductFactory::ProductImpl final : public IProduct {
public:
    explicit ProductImpl(Fields fields) : m(std::move(fields)) {}

    ProductId Id() const override { return m.id; }
    // The reference points into the product itself, so it is valid only while some shared_ptr
    // keeps the product alive.
    const Shop::PlatformProductId& PlatformProductId() const override { return m.platformProductId; }
    Shop::Price Price() const override { return m.price; }
    Quantity PaidQuantity() const override { return m.paidQuantity; }
    Quantity FreeQuantity() const override { return m.freeQuantity; }
    const Shop::SpecialMention& SpecialMention() const override { return m.specialMention; }
    Shop::StartAt StartAt() const override { return m.startAt; }
    Shop::EndAt EndAt() const override { return m.endAt; }
    Shop::Seq Seq() const override { return m.seq; }
    Shop::Stock Stock() const override { return m.stock; }
    const Domain::ResourceCode& ResourceCode() const override { return m.resourceCode; }
    bool IsSpecial() const override { return m.isSpecial; }

private:
    // The record is kept whole, so a new value needs a member in Fields and a getter, but no
    // constructor change.
    Fields m;
};

std::shared_ptr<const IProduct> ProductFactory::Create(Fields fields) {
    return std::make_shared<const ProductImpl>(std::move(fields));
}

}  // namespace VRDA::Domain::Shop
