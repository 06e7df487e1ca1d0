#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Card {

// One passive skill of a card as the skill rows of the detail views show it.
class SkillData final {
public:
    // The kind of effect. The converters yield None to MaxHpDown only; the rest are display kinds no
    // converter yields.
    enum class Type : std::int32_t {
        None = 0,
        AtkUp = 1,
        AtkDown = 2,
        AgiUp = 3,
        AgiDown = 4,
        MaxHpUp = 5,
        MaxHpDown = 6,
        DefUp = 7,
        DefDown = 8,
        SpecialSkillCharge = 9,
        SpecialSkillAddUp = 10,
        SpecialSkillAddDown = 11,
        SpecialSkillEffectUp = 12,
        SpecialSkillEffectDown = 13,
    };

    SkillData(std::int32_t level, std::string descript, Type skillType, bool isActive,
              std::string iconResourceId)
        : m_level(level),
          m_descript(std::move(descript)),
          m_skillType(skillType),
          m_isActive(isActive),
          m_iconResourceId(std::move(iconResourceId)) {}

    std::int32_t Level() const noexcept { return m_level; }
    const std::string& Descript() const noexcept { return m_descript; }
    Type SkillType() const noexcept { return m_skillType; }
    // The skill is in effect for this card.
    bool IsActive() const noexcept { return m_isActive; }
    const std::string& IconResourceID() const noexcept { return m_iconResourceId; }

private:
    std::int32_t m_level;
    std::string m_descript;
    Type m_skillType;
    bool m_isActive;
    std::string m_iconResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Card
