#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Card {

// What the level-up dialog offers.
class StrengtheningInfoData final {
public:
    // One level the card can be raised to.
    class ParameterData final {
    public:
        ParameterData(std::int32_t level, float effectValue, std::int32_t requireFightStar)
            : m_level(level), m_effectValue(effectValue), m_requireFightStar(requireFightStar) {}

        std::int32_t Level() const noexcept { return m_level; }
        // The special skill's power at that level in percent, with the tenth the card's skill text
        // shows (134.5), so that the preview and the detail after the level-up read alike.
        float EffectValue() const noexcept { return m_effectValue; }
        // The fight stars the level-up to that level costs.
        std::int32_t RequireFightStar() const noexcept { return m_requireFightStar; }

    private:
        std::int32_t m_level;
        float m_effectValue;
        std::int32_t m_requireFightStar;
    };

    StrengtheningInfoData(List<ParameterData> parameterList, std::int32_t fightStar)
        : m_parameterList(std::move(parameterList)), m_fightStar(fightStar) {}

    const List<ParameterData>& ParameterList() const noexcept { return m_parameterList; }
    // The fight stars the player holds.
    std::int32_t FightStar() const noexcept { return m_fightStar; }

private:
    List<ParameterData> m_parameterList;
    std::int32_t m_fightStar;
};

}  // namespace VRDA::Infrastructure::Data::Card
