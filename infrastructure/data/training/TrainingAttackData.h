#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "domain/training/AttackType.h"

namespace VRDA::Infrastructure::Data::Training {

// One attack of a simulated turn.
class TrainingAttackData final {
public:
    enum class AttackType : std::int32_t { Normal1 = 0, Normal2 = 1, Strong = 2 };

    struct AttackTypeExt {
        // Normal1 and Normal2 keep their numbers; every other number is Strong.
        static AttackType Convert(Domain::Training::AttackType attack) noexcept {
            switch (attack) {
                case Domain::Training::AttackType::Normal1:
                    return AttackType::Normal1;
                case Domain::Training::AttackType::Normal2:
                    return AttackType::Normal2;
                default:
                    return AttackType::Strong;
            }
        }
    };

    // The attack type comes last.
    TrainingAttackData(std::int32_t attackerFighterId, std::string skillMessage, std::int32_t enemyHp,
                       AttackType attack)
        : m_attackerFighterId(attackerFighterId),
          m_attack(attack),
          m_skillMessage(std::move(skillMessage)),
          m_enemyHp(enemyHp) {}

    std::int32_t AttackerFighterID() const noexcept { return m_attackerFighterId; }
    AttackType Attack() const noexcept { return m_attack; }
    // The attacker's skill-start line.
    const std::string& SkillMessage() const noexcept { return m_skillMessage; }
    // The target's HP after the attack.
    std::int32_t EnemyHp() const noexcept { return m_enemyHp; }

private:
    std::int32_t m_attackerFighterId;
    AttackType m_attack;
    std::string m_skillMessage;
    std::int32_t m_enemyHp;
};

}  // namespace VRDA::Infrastructure::Data::Training
