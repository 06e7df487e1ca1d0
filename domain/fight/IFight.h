#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/fight/AttackResult.h"
#include "domain/fight/DayOfTheWeek.h"
#include "domain/fight/Difficulty.h"
#include "domain/fight/FightId.h"
#include "domain/fight/IFightBase.h"
#include "domain/fight/MatchState.h"
#include "domain/fight/State.h"
#include "domain/system/IResult.h"

namespace VRDA::Domain::Fight {

// One fight of the fight list and, once started, one play of it. Immutable: every transition
// answers a new fight.
class IFight : public IEntity<FightId>, public IFightBase {
public:
    virtual Fight::State Status() const = 0;
    virtual Difficulty::IType Difficultly() const = 0;
    virtual Fight::DayOfTheWeek DayType() const = 0;
    virtual Fight::MatchState MatchStatus() const = 0;

    // The fight with the player's team: ongoing, and incomplete unless it was already completed.
    virtual System::IResult<std::shared_ptr<const IFight>> Start(
        std::shared_ptr<const IPlayerTeam> playerTeam) const = 0;
    // Won by the player: completed, with the items acquired as its drops.
    virtual System::IResult<std::shared_ptr<const IFight>> MakePlayerWin(
        std::vector<std::shared_ptr<const Item::IItem>> acquiredItems) const = 0;
    // Won by the enemy: incomplete unless it was already completed.
    virtual System::IResult<std::shared_ptr<const IFight>> MakeEnemyWin() const = 0;
    // The whole fight of the two teams, played on the device (FightSimulation::GetAttackResults).
    // The fight itself is left unchanged; each call plays a new fight.
    virtual System::IResult<std::vector<AttackResult>> GetAttackResults() const = 0;

    // The same fight: equal ids and equal hash keys.
    bool Equals(const IFight& other) const {
        return Id() == other.Id() && FightHashKey() == other.FightHashKey();
    }
    std::size_t GetHashCode() const { return std::hash<FightId>{}(Id()); }
    friend bool operator==(const IFight& left, const IFight& right) { return left.Equals(right); }
};

}  // namespace VRDA::Domain::Fight
