/*
 * Describes one purchasable product, either unlimited or with a remaining count. Each public
 * constructor stands for one of these cases and delegates to the private one, adding the matching
 * IsInfinite value. RemainNum therefore has a meaning only together with IsInfinite.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Shop {

// One product of the premium-currency shop.
class ProductData final {
public:
    // Unlimited purchases: RemainNum stays 0.
    ProductData(std::int32_t id, std::int32_t sortOrder, std::int32_t quantity, std::int32_t price,
                bool isSpecial, std::string specialMention, std::string thumbnailId)
        : ProductData(id, sortOrder, quantity, price, 0, true, isSpecial, std::move(specialMention),
                      std::move(thumbnailId)) {}
    // Limited purchases; the shop facade passes the product's stock.
    ProductData(std::int32_t id, std::int32_t sortOrder, std::int32_t quantity, std::int32_t price,
                std::int32_t remainNum, bool isSpecial, std::string specialMention, std::string thumbnailId)
        : ProductData(id, sortOrder, quantity, price, remainNum, false, isSpecial, std::move(specialMention),
                      std::move(thumbnailId)) {}

    // Sent back to buy the product.
    std::int32_t ID() const noexcept { return m_id; }
    std::int32_t SortOrder() const noexcept { return m_sortOrder; }
    // Premium currency granted: the bought part plus the free part.
    std::int32_t Quantity() const noexcept { return m_quantity; }
    std::int32_t Price() const noexcept { return m_price; }
    // Purchases still allowed; at 0 the shop refuses the purchase.
    std::int32_t RemainNum() const noexcept { return m_remainNum; }
    // Check this before RemainNum, because 0 occurs in both cases: an unlimited product has
    // RemainNum 0 and true here, a limited one with no purchases left has RemainNum 0 and false.
    bool IsInfinite() const noexcept { return m_isInfinite; }
    bool IsSpecial() const noexcept { return m_isSpecial; }
    const std::string& SpecialMention() const noexcept { return m_specialMention; }
    const std::string& ThumbnailResourseID() const noexcept { return m_thumbnailResourseId; }

private:
    // Reached only through the two public constructors, which keeps remainNum and isInfinite
    // consistent: an unlimited product is always stored with 0. The public overloads are told
    // apart by the extra remainNum argument, eight arguments against seven.
    ProductData(std::int32_t id, std::int32_t sortOrder, std::int32_t quantity, std::int32_t price,
                std::int32_t remainNum, bool isInfinite, bool isSpecial, std::string specialMention,
                std::string thumbnailId)
        : m_id(id),
          m_sortOrder(sortOrder),
          m_quantity(quantity),
          m_price(price),
          m_remainNum(remainNum),
          m_isInfinite(isInfinite),
          m_isSpecial(isSpecial),
          m_specialMention(std::move(specialMention)),
          m_thumbnailResourseId(std::move(thumbnailId)) {}

    // The fields stand in the order of the initializer list above; members are initialized in
    // declaration order, so move both together.
    std::int32_t m_id;
    std::int32_t m_sortOrder;
    std::int32_t m_quantity;
    std::int32_t m_price;
    std::int32_t m_remainNum;
    bool m_isInfinite;
    bool m_isSpecial;
    std::string m_specialMention;
    std::string m_thumbnailResourseId;
};

}  // namespace VRDA::Infrastructure::Data::Shop
