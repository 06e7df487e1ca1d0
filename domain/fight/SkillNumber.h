#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "domain/valueobject/Enumeration.h"

namespace VRDA::Domain::Fight {

// Which attack a fight fighter makes: its two normal attacks, its two skills, or a special skill.
// The fight only ever chooses SpecialSkill1 itself; the other two are handled alike. A skill
// pick from empty weights answers IType{} (0), which is no member: the fight refuses it.
struct SkillNumber {
    static constexpr std::int32_t NORMAL_ATTACK1 = 1;
    static constexpr std::int32_t NORMAL_ATTACK2 = 2;
    static constexpr std::int32_t SKILL1 = 3;
    static constexpr std::int32_t SKILL2 = 4;
    static constexpr std::int32_t SPECIAL_SKILL1 = 5;
    static constexpr std::int32_t SPECIAL_SKILL2 = 6;
    static constexpr std::int32_t SPECIAL_SKILL3 = 7;

    enum class IType : std::int32_t {
        Normal1 = NORMAL_ATTACK1,
        Normal2 = NORMAL_ATTACK2,
        Skill1 = SKILL1,
        Skill2 = SKILL2,
        SpecialSkill1 = SPECIAL_SKILL1,
        SpecialSkill2 = SPECIAL_SKILL2,
        SpecialSkill3 = SPECIAL_SKILL3,
    };
    using enum IType;

    static constexpr std::array Members{Normal1,       Normal2,       Skill1,       Skill2,
                                        SpecialSkill1, SpecialSkill2, SpecialSkill3};

    static constexpr std::int32_t Value(IType skill) noexcept {
        return ValueObject::Enumeration::Value(skill);
    }

    // The skills the server's attack entries of each kind of fighter are matched against, by
    // attack id: main and sub characters have all four, mobs the first normal attack only.
    static std::vector<IType> MainCharacterSkillMap() { return {Normal1, Normal2, Skill1, Skill2}; }
    static std::vector<IType> SubCharacterSkillMap() { return {Normal1, Normal2, Skill1, Skill2}; }
    static std::vector<IType> MobCharacterSkillMap() { return {Normal1}; }
};

}  // namespace VRDA::Domain::Fight
