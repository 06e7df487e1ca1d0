#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/data/exchange/ExchangeItemData.h"
#include "platform/core/DateTime.h"

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

// The end of an event exchange as "M/d HH: mm" and "まで": "3/5 09: 07まで".
std::string LimitDateText(const Platform::DateTime& endDate);

// How many of the item the balance buys, no more than a limited item's stock; none at price 0.
std::int32_t MaxExchangeCount(const Infrastructure::Data::Exchange::ExchangeItemData& item,
                              std::int32_t point);

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
