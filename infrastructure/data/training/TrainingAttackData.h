#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Training {

// One attack of a simulated turn.
class TrainingAttackData final {
public:
    enum class AttackType : std::int32_t { Normal1 = 0, Normal2 = 1, Strong = 2 };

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
