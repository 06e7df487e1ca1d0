/*
 * Describes one hit of a training break as an immutable value: who struck, with which attack, and
 * what the target had left. AttackTurnFactory::Create builds it from finished values and returns
 * it through the interface. No damage is computed here, so the caller passes hit points already
 * reduced: a fresh target of 6 hit for 2 is recorded with 4.
 */
#pragma once

#include <memory>

#include "domain/fighter/FighterId.h"
#include "domain/training/AttackType.h"
#include "domain/training/EnemyHp.h"
#include "domain/training/TurnCount.h"

namespace VRDA::Domain::Training {

// One hit of a training break.
class IAttackTurn {
public:
    virtual ~IAttackTurn() = default;

    virtual Fighter::FighterId AttackerFighterID() const = 0;
    // Qualified with Training because the method names AttackType and EnemyHp hide the types
    // inside the class.
    virtual Training::AttackType AttackType() const = 0;
    // The target's hit points after this hit.
    virtual Training::EnemyHp EnemyHp() const = 0;
};

class AttackTurnFactory {
public:
    AttackTurnFactory() = delete;

    // A hit; it also keeps the number of its target, which the interface does not show.
    class AttackTurnImpl final : public IAttackTurn {
    public:
        AttackTurnImpl(TurnCount count, Fighter::FighterId attackFighterId, Training::AttackType attackType,
                       Training::EnemyHp enemyHp) noexcept
            : m_count(count),
              m_attackFighterId(attackFighterId),
              m_attackType(attackType),
              m_enemyHp(enemyHp) {}

        // Not part of IAttackTurn, so code holding the pointer from Create must cast to
        // AttackTurnImpl to read it.
        TurnCount Count() const noexcept { return m_count; }
        Fighter::FighterId AttackerFighterID() const override { return m_attackFighterId; }
        Training::AttackType AttackType() const override { return m_attackType; }
        Training::EnemyHp EnemyHp() const override { return m_enemyHp; }

    private:
        TurnCount m_count;
        Fighter::FighterId m_attackFighterId;
        Training::AttackType m_attackType;
        // A value below 1 marks the hit that broke the target, as EnemyHp::IsBroke tests.
        Training::EnemyHp m_enemyHp;
    };

    static std::shared_ptr<const IAttackTurn> Create(TurnCount count, Fighter::FighterId attackFighterId,
                                                     Training::AttackType attackType,
                                                     Training::EnemyHp enemyHp) {
        return std::make_shared<const AttackTurnImpl>(count, attackFighterId, attackType, enemyHp);
    }
};

}  // namespace VRDA::Domain::Training
