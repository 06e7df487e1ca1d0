#pragma once

#include <string>
#include <utility>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Card {

// One event special effect of a card.
class SpecialEffectData final {
public:
    SpecialEffectData(std::string name, std::string descript, Platform::DateTime endDate)
        : m_name(std::move(name)), m_descript(std::move(descript)), m_endDate(endDate) {}

    const std::string& Name() const noexcept { return m_name; }
    const std::string& Descript() const noexcept { return m_descript; }
    // When the event that grants the effect ends.
    Platform::DateTime EndDate() const noexcept { return m_endDate; }

private:
    std::string m_name;
    std::string m_descript;
    Platform::DateTime m_endDate;
};

}  // namespace VRDA::Infrastructure::Data::Card
