#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/fight/EnemyFighterDetailData.h"

namespace VRDA::Infrastructure::Data::Fight {

// One fight of the day's list.
class FightInfoData final {
public:
    enum class Difficulty : std::int32_t { None = 0, Easy = 1, Normal = 2, Hard = 3, Expart = 4 };
    enum class State : std::int32_t { None = 0, Locked = 1, New = 2, NotClear = 3, Cleared = 4 };

    FightInfoData(std::int32_t fightId, std::int32_t rank, std::int32_t hp, std::int32_t hpMax,
                  std::int32_t requiredFp, Card::CardData::Attribute attribute, Difficulty difficultyType,
                  State clearState, List<EnemyFighterDetailData> enemyFighterList, std::int32_t sortOrder)
        : m_fightId(fightId),
          m_rank(rank),
          m_hp(hp),
          m_hpMax(hpMax),
          m_requiredFp(requiredFp),
          m_attribute(attribute),
          m_difficultyType(difficultyType),
          m_clearState(clearState),
          m_enemyFighterList(std::move(enemyFighterList)),
          m_sortOrder(sortOrder) {}

    std::int32_t FightID() const noexcept { return m_fightId; }
    // The recommended rank.
    std::int32_t Rank() const noexcept { return m_rank; }
    // The enemy team's current and maximum total HP, truncated.
    std::int32_t Hp() const noexcept { return m_hp; }
    std::int32_t HpMax() const noexcept { return m_hpMax; }
    std::int32_t RequiredFP() const noexcept { return m_requiredFp; }
    // The stage attribute.
    Card::CardData::Attribute Attribute() const noexcept { return m_attribute; }
    Difficulty DifficultyType() const noexcept { return m_difficultyType; }
    State ClearState() const noexcept { return m_clearState; }
    // Enemy leader, second and third.
    const List<EnemyFighterDetailData>& EnemyFighterList() const noexcept { return m_enemyFighterList; }
    // The domain difficulty's number (Easy 0 to Expart 3), kept apart from DifficultyType; the list
    // shows fights in ascending order of it.
    std::int32_t SortOrder() const noexcept { return m_sortOrder; }

private:
    std::int32_t m_fightId;
    std::int32_t m_rank;
    std::int32_t m_hp;
    std::int32_t m_hpMax;
    std::int32_t m_requiredFp;
    Card::CardData::Attribute m_attribute;
    Difficulty m_difficultyType;
    State m_clearState;
    List<EnemyFighterDetailData> m_enemyFighterList;
    std::int32_t m_sortOrder;
};

}  // namespace VRDA::Infrastructure::Data::Fight
