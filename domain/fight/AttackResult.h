#pragma once

#include <string>
#include <utility>
#include <vector>

#include "domain/fight/Attacker.h"
#include "domain/fight/DamageInfo.h"
#include "domain/fight/Positioning.h"
#include "domain/fight/SkillNumber.h"

namespace VRDA::Domain::Fight {

// One action of a fight, as the playback screen replays it. The simulation fixes what happened;
// the fight facade adds how to draw it with SetAttackEffectData.
class AttackResult {
public:
    AttackResult(Fight::Attacker attacker, Fight::SkillNumber::IType skillNumber,
                 std::vector<DamageInfo> damages, bool isSingle, bool isLastAttack)
        : m_attacker(attacker),
          m_skillNumber(skillNumber),
          m_damages(std::move(damages)),
          m_isSingle(isSingle),
          m_isLastAttack(isLastAttack) {}

    const Fight::Attacker& Attacker() const noexcept { return m_attacker; }
    Fight::SkillNumber::IType SkillNumber() const noexcept { return m_skillNumber; }
    // One per opponent hit, in the order they were hit.
    const std::vector<DamageInfo>& Damages() const noexcept { return m_damages; }
    // True when one target was chosen; false when every alive opponent was attacked.
    bool IsSingle() const noexcept { return m_isSingle; }
    Fight::Positioning Positioning() const noexcept { return m_positioning; }
    const std::string& EffectAnimationName() const noexcept { return m_effectAnimationName; }
    float Scale() const noexcept { return m_scale; }
    // True when this action decided the fight.
    bool IsLastAttack() const noexcept { return m_isLastAttack; }

    void SetAttackEffectData(Fight::Positioning positioning, std::string effectAnimationName, float scale) {
        m_positioning = positioning;
        m_effectAnimationName = std::move(effectAnimationName);
        m_scale = scale;
    }

    friend bool operator==(const AttackResult&, const AttackResult&) = default;

private:
    Fight::Attacker m_attacker;
    Fight::SkillNumber::IType m_skillNumber;
    std::vector<DamageInfo> m_damages;
    bool m_isSingle;
    Fight::Positioning m_positioning = Fight::Positioning::Character;
    std::string m_effectAnimationName;
    float m_scale = 1.0F;
    bool m_isLastAttack;
};

}  // namespace VRDA::Domain::Fight
