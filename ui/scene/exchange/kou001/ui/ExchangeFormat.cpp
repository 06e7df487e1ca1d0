/*
 * Formats an exchange's end date and works out how many of an item a balance can buy.
 */
#include "ui/scene/exchange/kou001/ui/ExchangeFormat.h"

#include <algorithm>
#include <cstdio>

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

std::string LimitDateText(const Platform::DateTime& endDate) {
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d %02d: %02d", endDate.Month(), endDate.Day(), endDate.Hour(),
                  endDate.Minute());
    return std::string(text) + "まで";
}

std::int32_t MaxExchangeCount(const Infrastructure::Data::Exchange::ExchangeItemData& item,
                              std::int32_t point) {
    using Limit = Infrastructure::Data::Exchange::ExchangeItemData::Limit;
    // Also keeps the division below from dividing by zero.
    if (item.Price() <= 0) {
        return 0;
    }
    // A negative balance counts as 0. A balance of 1000 at price 300 gives 3; a limited item with
    // stock 2 lowers that to 2.
    std::int32_t count = std::max(point, 0) / item.Price();
    if (item.LimitType() == Limit::Number || item.LimitType() == Limit::Once) {
        count = std::min(count, std::max(item.Stock(), 0));
    }
    return count;
}

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
