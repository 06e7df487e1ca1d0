/*
 * Turns a domain fight into the plain fighter records that the fight screens read. The two map
 * builders walk the alive fighters of one side, take current values from the domain object and key
 * each record by position. Buff records need the resource database, which is why both builders
 * take it. Both builders require a fight whose teams exist and throw otherwise, while the enemy
 * detail works from a single enemy and needs no team.
 */
#include "infrastructure/api/FightPlayerData.h"

#include <utility>

#include "domain/fight/IEnemyTeam.h"
#include "domain/fight/IPlayerFighter.h"
#include "domain/fight/IPlayerTeam.h"
#include "domain/fighter/HPExt.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/db/resource/ResourceConstants.h"

namespace VRDA::Infrastructure::Api {
namespace {

// A template because player and enemy fighters are separate types that both offer Buff().
template <class Fighter>
std::shared_ptr<const Data::Fight::BuffData> Buff(const Fighter& fighter,
                                                  Platform::Sqlite::Database& resource) {
    const auto& buff = fighter.Buff();
    // The domain buff status is cast straight to the record's enum, so the two enums must keep
    // matching numeric values. Reordering one of them would show the wrong status without a
    // compile error.
    return FightApi::CreateBuffData(static_cast<Data::Fight::BuffData::BuffStatus>(buff.GetBuffStatus()),
                                    buff, resource);
}

}  // namespace

Data::Fight::FightData::PlayerFighterMap FightPlayerData::PlayerFighters(
    const Domain::Fight::IFightBase& fight, const FightApi::Cards& cards,
    Platform::Sqlite::Database& resource) {
    Data::Fight::FightData::PlayerFighterMap fighters;
    if (!fight.PlayerTeam()) {
        throw Platform::InvalidOperationException("the fight has not started: no player team");
    }
    for (const auto& fighter : fight.PlayerTeam()->AliveFighters()) {
        const auto* card = cards.Find(fighter->Position());
        // Two cases are skipped here: no entry at the position, and an entry that holds no card.
        // With alive fighters at three positions and a card at two of them, the map gets two
        // records.
        if (!card || !*card) {
            continue;
        }
        // Attribute and rarity come from the card, while HP, buff and power come from the fighter
        // itself.
        fighters.Add(
            fighter->Position(),
            Data::Fight::PlayerFighter(Data::Card::CardExt::Convert((*card)->Attribute()),
                                       Data::Card::CardExt::Convert((*card)->Rarity()),
                                       Domain::Fighter::IntValue(fighter->HP()), Buff(*fighter, resource),
                                       static_cast<std::int32_t>(fighter->Power().Value())));
    }
    return fighters;
}

Data::Fight::FightData::EnemyFighterMap FightPlayerData::EnemyFighters(const Domain::Fight::IFightBase& fight,
                                                                       Platform::Sqlite::Database& resource) {
    Data::Fight::FightData::EnemyFighterMap fighters;
    if (!fight.EnemyTeam()) {
        throw Platform::InvalidOperationException("the fight has not started: no enemy team");
    }
    for (const auto& fighter : fight.EnemyTeam()->AliveFighters()) {
        fighters.Add(fighter->Position(), Data::Fight::EnemyFighter(Domain::Fighter::IntValue(fighter->HP()),
                                                                    Buff(*fighter, resource)));
    }
    return fighters;
}

std::shared_ptr<const Data::Fight::EnemyFighterDetailData> FightPlayerData::EnemyDetail(
    const Domain::Fight::IEnemyFighter& enemy, std::string iconResourceId, std::string imageResourceId) {
    // The picture names arrive by value and are moved on, as they are not needed here afterwards.
    return std::make_shared<const Data::Fight::EnemyFighterDetailData>(
        enemy.FullName().Value(), enemy.Rank().Value(), Domain::Fighter::IntValue(enemy.HP()),
        enemy.Attack().Value(), enemy.Agility().Value(),
        DB::ResourceConstants::Fight::SpecialSkillScopeName(enemy.SpecialSkillScope()),
        std::move(iconResourceId), std::move(imageResourceId));
}

}  // namespace VRDA::Infrastructure::Api
