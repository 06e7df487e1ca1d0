#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Exchange {

// One item an exchange offers.
class ExchangeItemData final {
public:
    enum class Limit : std::int32_t {
        None = 0,
        // A limited number of exchanges.
        Number = 1,
        // One exchange only.
        Once = 2,
    };

    // Without a limit.
    ExchangeItemData(std::int32_t id, std::string name, std::int32_t quantity, std::int32_t price,
                     std::string thumbnailId)
        : ExchangeItemData(id, std::move(name), quantity, price, std::move(thumbnailId), Limit::None, 0) {}
    ExchangeItemData(std::int32_t id, std::string name, std::int32_t quantity, std::int32_t price,
                     std::string thumbnailId, Limit limitType, std::int32_t stock)
        : m_id(id),
          m_name(std::move(name)),
          m_quantity(quantity),
          m_price(price),
          m_limitType(limitType),
          m_stock(stock),
          m_thumbnailResourseId(std::move(thumbnailId)) {}

    std::int32_t ID() const noexcept { return m_id; }
    const std::string& Name() const noexcept { return m_name; }
    // How many of the item one exchange gives.
    std::int32_t Quantity() const noexcept { return m_quantity; }
    // The points one exchange costs.
    std::int32_t Price() const noexcept { return m_price; }
    Limit LimitType() const noexcept { return m_limitType; }
    // The exchanges the limit still allows; not read without a limit.
    std::int32_t Stock() const noexcept { return m_stock; }
    const std::string& ThumbnailResourseID() const noexcept { return m_thumbnailResourseId; }

private:
    std::int32_t m_id;
    std::string m_name;
    std::int32_t m_quantity;
    std::int32_t m_price;
    Limit m_limitType;
    std::int32_t m_stock;
    std::string m_thumbnailResourseId;
};

}  // namespace VRDA::Infrastructure::Data::Exchange
