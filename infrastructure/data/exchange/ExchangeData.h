#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Exchange {

// One exchange on the exchange menu.
class ExchangeData final {
public:
    // What the exchange takes as payment.
    enum class ConsumePoint : std::int32_t { FightStar = 0, EventPoint = 1 };

    ExchangeData(std::int32_t id, bool isEvent, std::string name, std::string descript,
                 Platform::DateTime exchangeStartDate, Platform::DateTime exchangeEndDate,
                 ConsumePoint consumePointType)
        : m_id(id),
          m_isEvent(isEvent),
          m_name(std::move(name)),
          m_descript(std::move(descript)),
          m_exchangeStartDate(exchangeStartDate),
          m_exchangeEndDate(exchangeEndDate),
          m_consumePointType(consumePointType) {}

    std::int32_t ID() const noexcept { return m_id; }
    bool IsEvent() const noexcept { return m_isEvent; }
    const std::string& Name() const noexcept { return m_name; }
    const std::string& Descript() const noexcept { return m_descript; }
    Platform::DateTime ExchangeStartDate() const noexcept { return m_exchangeStartDate; }
    Platform::DateTime ExchangeEndDate() const noexcept { return m_exchangeEndDate; }
    ConsumePoint ConsumePointType() const noexcept { return m_consumePointType; }

private:
    std::int32_t m_id;
    bool m_isEvent;
    std::string m_name;
    std::string m_descript;
    Platform::DateTime m_exchangeStartDate;
    Platform::DateTime m_exchangeEndDate;
    ConsumePoint m_consumePointType;
};

}  // namespace VRDA::Infrastructure::Data::Exchange
