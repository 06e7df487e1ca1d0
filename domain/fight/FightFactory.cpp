#include "domain/fight/FightFactory.h"

#include <utility>

#include "domain/fight/FightSimulation.h"
#include "domain/system/Result.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Fight {

class FightFactory::FightImpl final : public IFight {
public:
    struct Fields {
        FightId id;
        Fight::FightHashKey fightHashKey;
        Fight::Type type;
        std::shared_ptr<const Stage::IStage> stage;
        Player::FP consumedFp;
        Fight::State status;
        Difficulty::IType difficultly;
        std::shared_ptr<const IPlayerTeam> playerTeam;
        std::shared_ptr<const IEnemyTeam> enemyTeam;
        Domain::Fighter::Rank recommendRank;
        Player::Exp playerAcquiredExp;
        PlayableFighter::Exp fighterAcquiredExp;
        PlayableFighter::Friendship fighterAcquiredFriendship;
        Fight::DayOfTheWeek dayType;
        Fight::MatchState matchStatus;
        std::vector<std::shared_ptr<const Item::IItem>> dropItems;
        Domain::ResourceCode resourceCode;
    };

    explicit FightImpl(Fields fields) : m(std::move(fields)) {}

    FightId Id() const override { return m.id; }
    Fight::Type Type() const override { return m.type; }
    const Fight::FightHashKey& FightHashKey() const override { return m.fightHashKey; }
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
    Fight::MatchState MatchStatus() const override { return m.matchStatus; }

    System::IResult<std::shared_ptr<const IFight>> Start(
        std::shared_ptr<const IPlayerTeam> playerTeam) const override {
        Fields next = m;
        next.playerTeam = std::move(playerTeam);
        next.status = KeptIfCompleted();
        next.matchStatus = MatchState::Ongoing;
        return Answer(std::move(next));
    }

    System::IResult<std::shared_ptr<const IFight>> MakePlayerWin(
        std::vector<std::shared_ptr<const Item::IItem>> acquiredItems) const override {
        Fields next = m;
        next.status = State::Completed;
        next.dropItems = std::move(acquiredItems);
        next.matchStatus = MatchState::PlayerWon;
        return Answer(std::move(next));
    }

    System::IResult<std::shared_ptr<const IFight>> MakeEnemyWin() const override {
        Fields next = m;
        next.status = KeptIfCompleted();
        next.matchStatus = MatchState::EnemyWon;
        return Answer(std::move(next));
    }

    System::IResult<std::vector<AttackResult>> GetAttackResults() const override {
        if (!m.playerTeam || !m.enemyTeam) {
            throw Platform::NullReferenceException("a fight needs both teams");
        }
        return FightSimulation::GetAttackResults(*m.playerTeam, *m.enemyTeam);
    }

private:
    // A fight once completed stays completed; any other becomes incomplete.
    Fight::State KeptIfCompleted() const {
        return m.status == State::Completed ? State::Completed : State::Incomplete;
    }
    static System::IResult<std::shared_ptr<const IFight>> Answer(Fields fields) {
        return System::Result::Success(
            std::shared_ptr<const IFight>(std::make_shared<const FightImpl>(std::move(fields))));
    }

    Fields m;
};

std::shared_ptr<const IFight> FightFactory::Create(
    FightId id, Fight::FightHashKey key, Fight::Type type, std::shared_ptr<const Stage::IStage> stage,
    Player::FP consumedFp, Fight::State status, Difficulty::IType difficultly,
    std::shared_ptr<const IPlayerTeam> playerTeam, std::shared_ptr<const IEnemyTeam> enemyTeam,
    Domain::Fighter::Rank recommendRank, Player::Exp playerAcquiredExp,
    PlayableFighter::Exp fighterAcquiredExp, PlayableFighter::Friendship fighterAcquiredFriendship,
    Fight::DayOfTheWeek dayType, std::vector<std::shared_ptr<const Item::IItem>> dropItems,
    Domain::ResourceCode resourceCode) {
    return std::make_shared<const FightImpl>(FightImpl::Fields{
        id, std::move(key), type, std::move(stage), consumedFp, status, difficultly, std::move(playerTeam),
        std::move(enemyTeam), recommendRank, playerAcquiredExp, fighterAcquiredExp, fighterAcquiredFriendship,
        dayType, MatchState::NotYet, std::move(dropItems), std::move(resourceCode)});
}

std::shared_ptr<const IFight> FightFactory::CreateNew(
    FightId id, Fight::FightHashKey key, Fight::Type type, std::shared_ptr<const Stage::IStage> stage,
    Player::FP consumedFp, Difficulty::IType difficultly, std::shared_ptr<const IPlayerTeam> playerTeam,
    std::shared_ptr<const IEnemyTeam> enemyTeam, Domain::Fighter::Rank recommendRank,
    Player::Exp playerAcquiredExp, PlayableFighter::Exp fighterAcquiredExp,
    PlayableFighter::Friendship fighterAcquiredFriendship, Fight::DayOfTheWeek dayType,
    std::vector<std::shared_ptr<const Item::IItem>> dropItems, Domain::ResourceCode resourceCode) {
    return Create(id, std::move(key), type, std::move(stage), consumedFp, State::New, difficultly,
                  std::move(playerTeam), std::move(enemyTeam), recommendRank, playerAcquiredExp,
                  fighterAcquiredExp, fighterAcquiredFriendship, dayType, std::move(dropItems),
                  std::move(resourceCode));
}

std::shared_ptr<const IFight> FightFactory::CreateIncomplete(
    FightId id, Fight::FightHashKey key, Fight::Type type, std::shared_ptr<const Stage::IStage> stage,
    Player::FP consumedFp, Difficulty::IType difficultly, std::shared_ptr<const IPlayerTeam> playerTeam,
    std::shared_ptr<const IEnemyTeam> enemyTeam, Domain::Fighter::Rank recommendRank,
    Player::Exp playerAcquiredExp, PlayableFighter::Exp fighterAcquiredExp,
    PlayableFighter::Friendship fighterAcquiredFriendship, Fight::DayOfTheWeek dayType,
    std::vector<std::shared_ptr<const Item::IItem>> dropItems, Domain::ResourceCode resourceCode) {
    return Create(id, std::move(key), type, std::move(stage), consumedFp, State::Incomplete, difficultly,
                  std::move(playerTeam), std::move(enemyTeam), recommendRank, playerAcquiredExp,
                  fighterAcquiredExp, fighterAcquiredFriendship, dayType, std::move(dropItems),
                  std::move(resourceCode));
}

std::shared_ptr<const IFight> FightFactory::CreateCompleted(
    FightId id, Fight::FightHashKey key, Fight::Type type, std::shared_ptr<const Stage::IStage> stage,
    Player::FP consumedFp, Difficulty::IType difficultly, std::shared_ptr<const IPlayerTeam> playerTeam,
    std::shared_ptr<const IEnemyTeam> enemyTeam, Domain::Fighter::Rank recommendRank,
    Player::Exp playerAcquiredExp, PlayableFighter::Exp fighterAcquiredExp,
    PlayableFighter::Friendship fighterAcquiredFriendship, Fight::DayOfTheWeek dayType,
    std::vector<std::shared_ptr<const Item::IItem>> dropItems, Domain::ResourceCode resourceCode) {
    return Create(id, std::move(key), type, std::move(stage), consumedFp, State::Completed, difficultly,
                  std::move(playerTeam), std::move(enemyTeam), recommendRank, playerAcquiredExp,
                  fighterAcquiredExp, fighterAcquiredFriendship, dayType, std::move(dropItems),
                  std::move(resourceCode));
}

}  // namespace VRDA::Domain::Fight
