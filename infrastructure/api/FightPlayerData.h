#pragma once

#include <memory>
#include <string>
#include <vector>

#include "domain/fight/IEnemyFighter.h"
#include "domain/fight/IFightBase.h"
#include "infrastructure/api/FightApi.h"
#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "infrastructure/data/fight/FightData.h"
#include "platform/sqlite/Database.h"

namespace VRDA::Infrastructure::Api {

// The starting values of a started fight's fighters and the enemy details of a listed fight, shared
// by the fight start and the trespassing fight of events.
class FightPlayerData {
public:
    FightPlayerData() = delete;

    // The alive player fighters that have a card at their position, keyed by that position.
    static Data::Fight::FightData::PlayerFighterMap PlayerFighters(const Domain::Fight::IFightBase& fight,
                                                                   const FightApi::Cards& cards,
                                                                   Platform::Sqlite::Database& resource);
    // The alive enemy fighters, keyed by their own position.
    static Data::Fight::FightData::EnemyFighterMap EnemyFighters(const Domain::Fight::IFightBase& fight,
                                                                 Platform::Sqlite::Database& resource);
    // One enemy of a fight's list, alive or not, with the given pictures. A special-skill scope
    // without a label throws.
    static std::shared_ptr<const Data::Fight::EnemyFighterDetailData> EnemyDetail(
        const Domain::Fight::IEnemyFighter& enemy, std::string iconResourceId, std::string imageResourceId);
};

}  // namespace VRDA::Infrastructure::Api
