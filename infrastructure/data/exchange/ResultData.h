#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeItemData.h"

namespace VRDA::Infrastructure::Data::Exchange {

// The result of one exchange.
class ResultData final {
public:
    enum class Caution : std::int32_t {
        None = 0,
        // The exchanged items went to the item box.
        SendToItemBox = 1,
    };

    ResultData(List<ExchangeItemData> itemList, std::int32_t point, Caution cautionType)
        : m_itemList(std::move(itemList)), m_point(point), m_cautionType(cautionType) {}

    // The exchange's items after the exchange.
    const List<ExchangeItemData>& ItemList() const noexcept { return m_itemList; }
    // The balance after the exchange.
    std::int32_t Point() const noexcept { return m_point; }
    Caution CautionType() const noexcept { return m_cautionType; }

private:
    List<ExchangeItemData> m_itemList;
    std::int32_t m_point;
    Caution m_cautionType;
};

}  // namespace VRDA::Infrastructure::Data::Exchange
