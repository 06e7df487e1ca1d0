#pragma once

#include <utility>

#include "domain/fight/Position.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fight/FightResources.h"
#include "infrastructure/data/fight/PlayerFighter.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Data::Fight {

// Everything the playback needs to stage one fight: the fighters alive at the start, by position,
// and the fight's assets.
class FightData {
public:
    using PlayerFighterMap = Platform::OrderedMap<Domain::Fight::Position::IType, PlayerFighter>;
    using EnemyFighterMap = Platform::OrderedMap<Domain::Fight::Position::IType, EnemyFighter>;

    FightData(PlayerFighterMap playerFighters, EnemyFighterMap enemyFighters,
              Shared<Fight::FightResources> fightResources)
        : m_playerFighters(std::move(playerFighters)),
          m_enemyFighters(std::move(enemyFighters)),
          m_fightResources(std::move(fightResources)) {}
    virtual ~FightData() = default;

    const PlayerFighterMap& PlayerFighters() const noexcept { return m_playerFighters; }
    const EnemyFighterMap& EnemyFighters() const noexcept { return m_enemyFighters; }
    const Shared<Fight::FightResources>& FightResources() const noexcept { return m_fightResources; }

private:
    PlayerFighterMap m_playerFighters;
    EnemyFighterMap m_enemyFighters;
    Shared<Fight::FightResources> m_fightResources;
};

// A trespassing fight of an event.
class EventFightData final : public FightData {
public:
    EventFightData(PlayerFighterMap playerFighters, EnemyFighterMap enemyFighters,
                   Shared<Fight::FightResources> fightResources, bool isContinue)
        : FightData(std::move(playerFighters), std::move(enemyFighters), std::move(fightResources)),
          m_isContinue(isContinue) {}

    bool IsContinue() const noexcept { return m_isContinue; }

private:
    bool m_isContinue;
};

}  // namespace VRDA::Infrastructure::Data::Fight
