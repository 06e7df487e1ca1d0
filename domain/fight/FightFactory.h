#pragma once

#include <memory>
#include <vector>

#include "domain/fight/IFight.h"

namespace VRDA::Domain::Fight {

// Builds fights from the server's replies. None checks anything; every fight starts NotYet.
class FightFactory {
public:
    FightFactory() = delete;

    // What a fight is made of, named at the call: FightFactory::CreateNew({.id = ..., .key = ...}).
    struct Fields {
        FightId id;
        Fight::FightHashKey key;
        Fight::Type type;
        std::shared_ptr<const Stage::IStage> stage;
        Player::FP consumedFp;
        // Only Create reads it; the other factories set their own.
        Fight::State status = Fight::State::New;
        Difficulty::IType difficultly;
        std::shared_ptr<const IPlayerTeam> playerTeam;
        std::shared_ptr<const IEnemyTeam> enemyTeam;
        Domain::Fighter::Rank recommendRank;
        Player::Exp playerAcquiredExp;
        PlayableFighter::Exp fighterAcquiredExp;
        PlayableFighter::Friendship fighterAcquiredFriendship;
        Fight::DayOfTheWeek dayType;
        std::vector<std::shared_ptr<const Item::IItem>> dropItems;
        Domain::ResourceCode resourceCode;
    };

    // A fight never played (New).
    static std::shared_ptr<const IFight> CreateNew(Fields fields);
    // A fight played but not won (Incomplete).
    static std::shared_ptr<const IFight> CreateIncomplete(Fields fields);
    // A fight won (Completed).
    static std::shared_ptr<const IFight> CreateCompleted(Fields fields);
    // A fight in the clear state of fields.status.
    static std::shared_ptr<const IFight> Create(Fields fields);

private:
    class FightImpl;
};

}  // namespace VRDA::Domain::Fight
