/*
 * Implements both team factories on one template, so the player's and the enemy's side add up HP
 * and list fighters alike. Create only stores the three pointers. A missing fighter surfaces
 * later, when a total or the list of living fighters is asked for, and those are worked out anew
 * on each call.
 */
#include "domain/fight/EnemyTeamFactory.h"
#include "domain/fight/PlayerTeamFactory.h"

#include <utility>

#include "domain/fighter/HPExt.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Fight {
namespace {

// Turns a null slot into an exception before it is dereferenced. The slot getters and Fighters
// bypass it and hand out a null pointer as it is.
template <class TFighter>
const TFighter& Member(const std::shared_ptr<const TFighter>& fighter) {
    if (!fighter) {
        throw Platform::NullReferenceException("a fight team needs three fighters");
    }
    return *fighter;
}

// The team behaviour both sides share; Interface is IPlayerTeam or IEnemyTeam.
template <class Interface>
class TeamImpl : public Interface {
public:
    using typename Interface::FighterPtr;

    TeamImpl(FighterPtr leader, FighterPtr second, FighterPtr third)
        : m_leader(std::move(leader)), m_second(std::move(second)), m_third(std::move(third)) {}

    const FighterPtr& Leader() const override { return m_leader; }
    const FighterPtr& Second() const override { return m_second; }
    const FighterPtr& Third() const override { return m_third; }

    // Each partial sum is hit points again, so each passes the range check.
    Team::HP MaxHP() const override {
        // Adds leader and second first, then third: 100, 80 and 60 give 180, then 240.
        const Domain::Fighter::HP sum =
            Member(m_leader).MaxHp() + Member(m_second).MaxHp() + Member(m_third).MaxHp();
        // Fighter HP and team HP are separate types, so the raw number is wrapped again.
        return Team::HP(sum.Value());
    }
    // A beaten fighter still takes part with its 0: 100, 0 and 40 give 140.
    Team::HP HP() const override {
        const Domain::Fighter::HP sum = Member(m_leader).HP() + Member(m_second).HP() + Member(m_third).HP();
        return Team::HP(sum.Value());
    }

    // With HP of 100, 0 and 40 this answers leader and third; with all at 0 it answers an empty
    // list.
    std::vector<FighterPtr> AliveFighters() const override {
        std::vector<FighterPtr> alive;
        // Listing addresses avoids copying the three shared pointers just to loop over them, and
        // sets the team order of the result.
        for (const FighterPtr* fighter : {&m_leader, &m_second, &m_third}) {
            if (Domain::Fighter::IsAlive(Member(*fighter).HP())) {
                alive.push_back(*fighter);
            }
        }
        return alive;
    }
    // Has three entries whatever their HP, so an index here matches the slot.
    std::vector<FighterPtr> Fighters() const override { return {m_leader, m_second, m_third}; }

private:
    // Fighters are immutable and a hit answers a new copy, so a team goes on showing the fighters
    // it was built with; changed ones need a new team.
    FighterPtr m_leader;
    FighterPtr m_second;
    FighterPtr m_third;
};

class PlayerTeamImpl final : public TeamImpl<IPlayerTeam> {
public:
    PlayerTeamImpl(Domain::Team::TeamNumber teamNumber, FighterPtr leader, FighterPtr second,
                   FighterPtr third)
        : TeamImpl(std::move(leader), std::move(second), std::move(third)), m_teamNumber(teamNumber) {}

    Domain::Team::TeamNumber TeamNumber() const override { return m_teamNumber; }

private:
    Domain::Team::TeamNumber m_teamNumber;
};

// Inherits the three-fighter constructor, as this side has no value of its own to store.
class EnemyTeamImpl final : public TeamImpl<IEnemyTeam> {
public:
    using TeamImpl::TeamImpl;
};

}  // namespace

std::shared_ptr<const IPlayerTeam> PlayerTeamFactory::Create(Domain::Team::TeamNumber teamNumber,
                                                             std::shared_ptr<const IPlayerFighter> leader,
                                                             std::shared_ptr<const IPlayerFighter> second,
                                                             std::shared_ptr<const IPlayerFighter> third) {
    return std::make_shared<const PlayerTeamImpl>(teamNumber, std::move(leader), std::move(second),
                                                  std::move(third));
}

std::shared_ptr<const IEnemyTeam> EnemyTeamFactory::Create(std::shared_ptr<const IEnemyFighter> leader,
                                                           std::shared_ptr<const IEnemyFighter> second,
                                                           std::shared_ptr<const IEnemyFighter> third) {
    return std::make_shared<const EnemyTeamImpl>(std::move(leader), std::move(second), std::move(third));
}

}  // namespace VRDA::Domain::Fight
