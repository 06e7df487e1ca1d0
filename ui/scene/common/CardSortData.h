#pragma once

#include <cstdint>

#include "ui/shell/defines/GameConfig.h"

namespace VRDA::UI::Scene::Common {

// How a card list is ordered: the key, and the direction the screen flips with a button of its own.
class CardSortData {
public:
    using SortTypes = Defines::GameConfig::SortType;
    enum class OrderType : std::int32_t { ASCENDING = 0, DESCENDING = 1 };

    CardSortData(SortTypes sortType, OrderType order) : m_sortType(sortType), m_order(order) {}

    SortTypes SortType() const noexcept { return m_sortType; }
    void SetSortType(SortTypes sortType) noexcept { m_sortType = sortType; }
    OrderType Order() const noexcept { return m_order; }
    void SetOrder(OrderType order) noexcept { m_order = order; }

    void ChangeOrder() noexcept {
        m_order = m_order == OrderType::ASCENDING ? OrderType::DESCENDING : OrderType::ASCENDING;
    }

private:
    SortTypes m_sortType;
    OrderType m_order;
};

}  // namespace VRDA::UI::Scene::Common
