/*
 * Gathers the read-only data of a fight: its kind and stage, its cost, both teams and what the
 * player gains. IFight adds the state and the transitions on top of it. Getters that answer a
 * reference lend a member of the fight, so copy the value or keep the fight alive while using it.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/ResourceCode.h"
#include "domain/fight/FightHashKey.h"
#include "domain/fight/IEnemyTeam.h"
#include "domain/fight/IPlayerTeam.h"
#include "domain/fight/Type.h"
#include "domain/fight/stage/IStage.h"
#include "domain/fighter/Rank.h"
#include "domain/item/IItem.h"
#include "domain/playablefighter/Exp.h"
#include "domain/playablefighter/Friendship.h"
#include "domain/player/Exp.h"
#include "domain/player/FP.h"

namespace VRDA::Domain::Fight {

// What a weekday fight and an event's intruder fight have in common. The teams are set once the
// fight has started.
class IFightBase {
public:
    virtual ~IFightBase() = default;

    // The method hides the type of the same name inside the class, so the return type needs its
    // Fight:: prefix.
    virtual Fight::Type Type() const = 0;
    virtual const Fight::FightHashKey& FightHashKey() const = 0;
    virtual const std::shared_ptr<const Stage::IStage>& Stage() const = 0;
    virtual Player::FP ConsumedFp() const = 0;
    virtual const std::shared_ptr<const IPlayerTeam>& PlayerTeam() const = 0;
    virtual const std::shared_ptr<const IEnemyTeam>& EnemyTeam() const = 0;
    virtual Domain::Fighter::Rank RecommendRank() const = 0;
    virtual Player::Exp PlayerAcquiredExp() const = 0;
    virtual PlayableFighter::Exp FighterAcquiredExp() const = 0;
    virtual PlayableFighter::Friendship FighterAcquiredFriendship() const = 0;
    // After IFight::MakePlayerWin these are the acquired items.
    virtual const std::vector<std::shared_ptr<const Item::IItem>>& DropItems() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;
};

}  // namespace VRDA::Domain::Fight
