#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeData.h"
#include "infrastructure/data/exchange/ExchangeItemData.h"

namespace VRDA::Infrastructure::Data::Exchange {

// The items of one exchange.
class ExchangeItemListInfoData final {
public:
    ExchangeItemListInfoData(List<ExchangeItemData> itemList, ExchangeData::ConsumePoint consumePointType,
                             std::int32_t point)
        : m_itemList(std::move(itemList)), m_consumePointType(consumePointType), m_point(point) {}

    const List<ExchangeItemData>& ItemList() const noexcept { return m_itemList; }
    ExchangeData::ConsumePoint ConsumePointType() const noexcept { return m_consumePointType; }
    // The player's balance of that point.
    std::int32_t Point() const noexcept { return m_point; }

private:
    List<ExchangeItemData> m_itemList;
    ExchangeData::ConsumePoint m_consumePointType;
    std::int32_t m_point;
};

}  // namespace VRDA::Infrastructure::Data::Exchange
