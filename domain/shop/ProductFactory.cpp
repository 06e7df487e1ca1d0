#include "domain/shop/ProductFactory.h"

#include <utility>

namespace VRDA::Domain::Shop {

class ProductFactory::ProductImpl final : public IProduct {
public:
    ProductImpl(ProductId id, Shop::PlatformProductId platformProductId, Shop::Price price,
                Quantity paidQuantity, Quantity freeQuantity, Shop::SpecialMention specialMention,
                Shop::StartAt startAt, Shop::EndAt endAt, Shop::Seq seq, Shop::Stock stock, bool isSpecial,
                Domain::ResourceCode resourceCode)
        : m_id(id),
          m_platformProductId(std::move(platformProductId)),
          m_price(price),
          m_paidQuantity(paidQuantity),
          m_freeQuantity(freeQuantity),
          m_specialMention(std::move(specialMention)),
          m_startAt(startAt),
          m_endAt(endAt),
          m_seq(seq),
          m_stock(stock),
          m_isSpecial(isSpecial),
          m_resourceCode(std::move(resourceCode)) {}

    ProductId Id() const override { return m_id; }
    const Shop::PlatformProductId& PlatformProductId() const override { return m_platformProductId; }
    Shop::Price Price() const override { return m_price; }
    Quantity PaidQuantity() const override { return m_paidQuantity; }
    Quantity FreeQuantity() const override { return m_freeQuantity; }
    const Shop::SpecialMention& SpecialMention() const override { return m_specialMention; }
    Shop::StartAt StartAt() const override { return m_startAt; }
    Shop::EndAt EndAt() const override { return m_endAt; }
    Shop::Seq Seq() const override { return m_seq; }
    Shop::Stock Stock() const override { return m_stock; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }
    bool IsSpecial() const override { return m_isSpecial; }

private:
    ProductId m_id;
    Shop::PlatformProductId m_platformProductId;
    Shop::Price m_price;
    Quantity m_paidQuantity;
    Quantity m_freeQuantity;
    Shop::SpecialMention m_specialMention;
    Shop::StartAt m_startAt;
    Shop::EndAt m_endAt;
    Shop::Seq m_seq;
    Shop::Stock m_stock;
    bool m_isSpecial;
    Domain::ResourceCode m_resourceCode;
};

std::shared_ptr<const IProduct> ProductFactory::Create(
    ProductId id, Shop::PlatformProductId platformProductId, Shop::Price price, Quantity paidQuantity,
    Quantity freeQuantity, Shop::SpecialMention specialMention, Shop::StartAt startAt, Shop::EndAt endAt,
    Shop::Seq seq, Shop::Stock stock, bool isSpecial, Domain::ResourceCode resourceCode) {
    return std::make_shared<const ProductImpl>(id, std::move(platformProductId), price, paidQuantity,
                                               freeQuantity, std::move(specialMention), startAt, endAt, seq,
                                               stock, isSpecial, std::move(resourceCode));
}

}  // namespace VRDA::Domain::Shop
