/*
 * Provides the immutable IEnemy, which pairs the number of targets in a run with their maximum hit
 * points, both stored without checks.
 */
#include "domain/training/IEnemy.h"

namespace VRDA::Domain::Training {

class EnemyFactory::EnemyImpl final : public IEnemy {
public:
    EnemyImpl(Training::EnemyNumMax enemyNumMax, EnemyHp enemyHpMax) noexcept
        : m_enemyNumMax(enemyNumMax), m_enemyHpMax(enemyHpMax) {}

    Training::EnemyNumMax EnemyNumMax() const override { return m_enemyNumMax; }
    EnemyHp EnemyHpMax() const override { return m_enemyHpMax; }

private:
    // The type is qualified because the getter of the same name hides it inside this class.
    Training::EnemyNumMax m_enemyNumMax;
    EnemyHp m_enemyHpMax;
};

std::shared_ptr<const IEnemy> EnemyFactory::Create(Training::EnemyNumMax enemyNumMax, EnemyHp enemyHpMax) {
    return std::make_shared<const EnemyImpl>(enemyNumMax, enemyHpMax);
}

}  // namespace VRDA::Domain::Training
