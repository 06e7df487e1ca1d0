/*
 * Carries a team's support cards together with three rise values, stored exactly as the caller
 * passes them. Nothing here derives the values from the cards, so whoever builds the record must
 * keep the two in step.
 */
#pragma once

#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"

namespace VRDA::Infrastructure::Data::Fight {

// The support cards of a team and the rise they give, in percent.
class SupportInfoData final {
public:
    // The three floats go in the order HP, attack, agility; a swapped pair still compiles.
    SupportInfoData(List<Card::CardData> supportCardList, float hpUpRatio, float atkUpRatio, float agiUpRatio)
        : m_supportCardList(std::move(supportCardList)),
          m_hpUpRatio(hpUpRatio),
          m_atkUpRatio(atkUpRatio),
          m_agiUpRatio(agiUpRatio) {}

    const List<Card::CardData>& SupportCardList() const noexcept { return m_supportCardList; }
    float HpUpRatio() const noexcept { return m_hpUpRatio; }
    float AtkUpRatio() const noexcept { return m_atkUpRatio; }
    float AgiUpRatio() const noexcept { return m_agiUpRatio; }

private:
    List<Card::CardData> m_supportCardList;
    float m_hpUpRatio;
    float m_atkUpRatio;
    float m_agiUpRatio;
};

}  // namespace VRDA::Infrastructure::Data::Fight
