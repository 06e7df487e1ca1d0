#pragma once

#include <memory>
#include <vector>

#include "domain/fight/IFight.h"

namespace VRDA::Domain::Fight {

// Builds fights from the server's replies. None checks anything; every fight starts NotYet.
class FightFactory {
public:
    FightFactory() = delete;

    // A fight never played (New).
    static std::shared_ptr<const IFight> CreateNew(
        FightId id, Fight::FightHashKey key, Fight::Type type, std::shared_ptr<const Stage::IStage> stage,
        Player::FP consumedFp, Difficulty::IType difficultly, std::shared_ptr<const IPlayerTeam> playerTeam,
        std::shared_ptr<const IEnemyTeam> enemyTeam, Domain::Fighter::Rank recommendRank,
        Player::Exp playerAcquiredExp, PlayableFighter::Exp fighterAcquiredExp,
        PlayableFighter::Friendship fighterAcquiredFriendship, Fight::DayOfTheWeek dayType,
        std::vector<std::shared_ptr<const Item::IItem>> dropItems, Domain::ResourceCode resourceCode);
    // A fight played but not won (Incomplete).
    static std::shared_ptr<const IFight> CreateIncomplete(
        FightId id, Fight::FightHashKey key, Fight::Type type, std::shared_ptr<const Stage::IStage> stage,
        Player::FP consumedFp, Difficulty::IType difficultly, std::shared_ptr<const IPlayerTeam> playerTeam,
        std::shared_ptr<const IEnemyTeam> enemyTeam, Domain::Fighter::Rank recommendRank,
        Player::Exp playerAcquiredExp, PlayableFighter::Exp fighterAcquiredExp,
        PlayableFighter::Friendship fighterAcquiredFriendship, Fight::DayOfTheWeek dayType,
        std::vector<std::shared_ptr<const Item::IItem>> dropItems, Domain::ResourceCode resourceCode);
    // A fight won (Completed).
    static std::shared_ptr<const IFight> CreateCompleted(
        FightId id, Fight::FightHashKey key, Fight::Type type, std::shared_ptr<const Stage::IStage> stage,
        Player::FP consumedFp, Difficulty::IType difficultly, std::shared_ptr<const IPlayerTeam> playerTeam,
        std::shared_ptr<const IEnemyTeam> enemyTeam, Domain::Fighter::Rank recommendRank,
        Player::Exp playerAcquiredExp, PlayableFighter::Exp fighterAcquiredExp,
        PlayableFighter::Friendship fighterAcquiredFriendship, Fight::DayOfTheWeek dayType,
        std::vector<std::shared_ptr<const Item::IItem>> dropItems, Domain::ResourceCode resourceCode);
    // A fight in the given clear state.
    static std::shared_ptr<const IFight> Create(
        FightId id, Fight::FightHashKey key, Fight::Type type, std::shared_ptr<const Stage::IStage> stage,
        Player::FP consumedFp, Fight::State status, Difficulty::IType difficultly,
        std::shared_ptr<const IPlayerTeam> playerTeam, std::shared_ptr<const IEnemyTeam> enemyTeam,
        Domain::Fighter::Rank recommendRank, Player::Exp playerAcquiredExp,
        PlayableFighter::Exp fighterAcquiredExp, PlayableFighter::Friendship fighterAcquiredFriendship,
        Fight::DayOfTheWeek dayType, std::vector<std::shared_ptr<const Item::IItem>> dropItems,
        Domain::ResourceCode resourceCode);

private:
    class FightImpl;
};

}  // namespace VRDA::Domain::Fight
