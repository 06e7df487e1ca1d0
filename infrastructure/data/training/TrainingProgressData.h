#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/TrainingAttackData.h"

namespace VRDA::Infrastructure::Data::Training {

// One simulated turn of a training run.
class TrainingProgressData final {
public:
    TrainingProgressData(List<TrainingAttackData> attackDataList, std::int32_t remainingEnemyNum,
                         std::int32_t enemyHpMax, std::int32_t dropItemNum, std::int32_t dropCardNum)
        : m_attackDataList(std::move(attackDataList)),
          m_remainingEnemyNum(remainingEnemyNum),
          m_enemyHpMax(enemyHpMax),
          m_dropItemNum(dropItemNum),
          m_dropCardNum(dropCardNum) {}

    // The turn's attacks in order.
    const List<TrainingAttackData>& AttackDataList() const noexcept { return m_attackDataList; }
    // Targets still to break after the turn.
    std::int32_t RemainingEnemyNum() const noexcept { return m_remainingEnemyNum; }
    // A target's maximum HP.
    std::int32_t EnemyHpMax() const noexcept { return m_enemyHpMax; }
    // Items and cards dropped in this turn.
    std::int32_t DropItemNum() const noexcept { return m_dropItemNum; }
    std::int32_t DropCardNum() const noexcept { return m_dropCardNum; }

private:
    List<TrainingAttackData> m_attackDataList;
    std::int32_t m_remainingEnemyNum;
    std::int32_t m_enemyHpMax;
    std::int32_t m_dropItemNum;
    std::int32_t m_dropCardNum;
};

}  // namespace VRDA::Infrastructure::Data::Training
