#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Event {

// The intruder fight, as its party set-up shows it and the event fight screen starts it.
class TrespassingFightData final {
public:
    TrespassingFightData(std::int32_t fightId, std::int32_t level, std::int32_t rank, std::int32_t hp,
                         std::int32_t hpMax, std::int32_t requireFp, Card::CardData::Attribute attribute,
                         Platform::DateTime endDate, List<Fight::EnemyFighterDetailData> enemyFighterList)
        : m_fightId(fightId),
          m_level(level),
          m_rank(rank),
          m_hp(hp),
          m_hpMax(hpMax),
          m_requireFp(requireFp),
          m_attribute(attribute),
          m_endDate(endDate),
          m_enemyFighterList(std::move(enemyFighterList)) {}

    // Sent back to start the fight.
    std::int32_t FightID() const noexcept { return m_fightId; }
    std::int32_t Level() const noexcept { return m_level; }
    // The recommended rank.
    std::int32_t Rank() const noexcept { return m_rank; }
    // The enemy team's remaining and maximum hit points, truncated toward zero.
    std::int32_t Hp() const noexcept { return m_hp; }
    std::int32_t HpMax() const noexcept { return m_hpMax; }
    // Fight stamina the fight consumes.
    std::int32_t RequireFP() const noexcept { return m_requireFp; }
    // The stage's attribute.
    Card::CardData::Attribute Attribute() const noexcept { return m_attribute; }
    // When the intruder fight ends.
    Platform::DateTime EndDate() const noexcept { return m_endDate; }
    // Leader, second, third.
    const List<Fight::EnemyFighterDetailData>& EnemyFighterList() const noexcept {
        return m_enemyFighterList;
    }

private:
    std::int32_t m_fightId;
    std::int32_t m_level;
    std::int32_t m_rank;
    std::int32_t m_hp;
    std::int32_t m_hpMax;
    std::int32_t m_requireFp;
    Card::CardData::Attribute m_attribute;
    Platform::DateTime m_endDate;
    List<Fight::EnemyFighterDetailData> m_enemyFighterList;
};

}  // namespace VRDA::Infrastructure::Data::Event
