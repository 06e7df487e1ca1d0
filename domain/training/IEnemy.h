#pragma once

#include <memory>

#include "domain/training/EnemyHp.h"
#include "domain/training/EnemyNumMax.h"

namespace VRDA::Domain::Training {

// How many targets a run has and how strong each is.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual Training::EnemyNumMax EnemyNumMax() const = 0;
    virtual EnemyHp EnemyHpMax() const = 0;
};

class EnemyFactory {
public:
    EnemyFactory() = delete;

    static std::shared_ptr<const IEnemy> Create(Training::EnemyNumMax enemyNumMax, EnemyHp enemyHpMax);

private:
    class EnemyImpl;
};

}  // namespace VRDA::Domain::Training
