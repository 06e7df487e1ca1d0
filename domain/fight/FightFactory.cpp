/*
 * Represents a fight as a record of fields plus the state of its match, and never alters either
 * once made. Start, MakePlayerWin and MakeEnemyWin copy the record, change a few fields and return
 * a new fight inside a success result. They do not look at the current match state, so the order
 * of these calls is up to the caller. The attacks are not stored but worked out from the two teams
 * on request.
 */
#include "domain/fight/FightFactory.h"

#include <utility>

#include "domain/fight/FightSimulation.h"
#include "domain/system/Result.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Fight {

class FightFactory::FightImpl final : public IFight {
public:
    FightImpl(Fields fields, Fight::MatchState matchStatus)
        : m(std::move(fields)), m_matchStatus(matchStatus) {}

    FightId Id() const override { return m.id; }
    Fight::Type Type() const override { return m.type; }
    const Fight::FightHashKey& FightHashKey() const override { return m.key; }
    const std::shared_ptr<const Stage::IStage>& Stage() const override { return m.stage; }
    Player::FP ConsumedFp() const override { return m.consumedFp; }
    const std::shared_ptr<const IPlayerTeam>& PlayerTeam() const override { return m.playerTeam; }
    const std::shared_ptr<const IEnemyTeam>& EnemyTeam() const override { return m.enemyTeam; }
    Domain::Fighter::Rank RecommendRank() const override { return m.recommendRank; }
    Player::Exp PlayerAcquiredExp() const override { return m.playerAcquiredExp; }
    PlayableFighter::Exp FighterAcquiredExp() const override { return m.fighterAcquiredExp; }
    PlayableFighter::Friendship FighterAcquiredFriendship() const override {
        return m.fighterAcquiredFriendship;
    }
    const std::vector<std::shared_ptr<const Item::IItem>>& DropItems() const override { return m.dropItems; }
    const Domain::ResourceCode& ResourceCode() const override { return m.resourceCode; }
    Fight::State Status() const override { return m.status; }
    Difficulty::IType Difficultly() const override { return m.difficultly; }
    Fight::DayOfTheWeek DayType() const override { return m.dayType; }
    Fight::MatchState MatchStatus() const override { return m_matchStatus; }

    // The given team replaces the one from the factory, and the enemy team stays as it was.
    System::IResult<std::shared_ptr<const IFight>> Start(
        std::shared_ptr<const IPlayerTeam> playerTeam) const override {
        Fields next = m;
        next.playerTeam = std::move(playerTeam);
        // Starting already counts as played: New turns Incomplete here, before there is an
        // outcome, while a fight won earlier keeps Completed during a replay.
        next.status = KeptIfCompleted();
        return Answer(std::move(next), MatchState::Ongoing);
    }

    System::IResult<std::shared_ptr<const IFight>> MakePlayerWin(
        std::vector<std::shared_ptr<const Item::IItem>> acquiredItems) const override {
        Fields next = m;
        next.status = State::Completed;
        // The acquired items replace the record's drop items; they are not added to them.
        next.dropItems = std::move(acquiredItems);
        return Answer(std::move(next), MatchState::PlayerWon);
    }

    // Leaves the drop items alone. Losing a replay of a Completed fight leaves it Completed;
    // losing a New one gives Incomplete.
    System::IResult<std::shared_ptr<const IFight>> MakeEnemyWin() const override {
        Fields next = m;
        next.status = KeptIfCompleted();
        return Answer(std::move(next), MatchState::EnemyWon);
    }

    System::IResult<std::vector<AttackResult>> GetAttackResults() const override {
        // The factories accept null teams, so both are checked before they are dereferenced below.
        if (!m.playerTeam || !m.enemyTeam) {
            throw Platform::NullReferenceException("a fight needs both teams");
        }
        // The simulation runs again on each call, as no result is kept here.
        return FightSimulation::GetAttackResults(*m.playerTeam, *m.enemyTeam);
    }

private:
    // A fight once completed stays completed; any other becomes incomplete.
    Fight::State KeptIfCompleted() const {
        return m.status == State::Completed ? State::Completed : State::Incomplete;
    }
    static System::IResult<std::shared_ptr<const IFight>> Answer(Fields fields,
                                                                 Fight::MatchState matchStatus) {
        // The pointer is converted to the interface type first, so the result holds an IFight and
        // not the private implementation.
        return System::Result::Success(
            std::shared_ptr<const IFight>(std::make_shared<const FightImpl>(std::move(fields), matchStatus)));
    }

    Fields m;
    // Kept apart from Fields, so a caller of the factory cannot choose it: Create passes NotYet,
    // and the three transitions set the later states.
    Fight::MatchState m_matchStatus;
};

std::shared_ptr<const IFight> FightFactory::Create(Fields fields) {
    return std::make_shared<const FightImpl>(std::move(fields), MatchState::NotYet);
}

std::shared_ptr<const IFight> FightFactory::CreateNew(Fields fields) {
    fields.status = State::New;
    return Create(std::move(fields));
}

std::shared_ptr<const IFight> FightFactory::CreateIncomplete(Fields fields) {
    fields.status = State::Incomplete;
    return Create(std::move(fields));
}

std::shared_ptr<const IFight> FightFactory::CreateCompleted(Fields fields) {
    fields.status = State::Completed;
    return Create(std::move(fields));
}

}  // namespace VRDA::Domain::Fight
