#pragma once

#include <memory>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/event/FightLevel.h"
#include "domain/event/OutbreakEndAt.h"
#include "domain/fight/FightId.h"
#include "domain/fight/IFightBase.h"
#include "domain/fight/MatchState.h"

namespace VRDA::Domain::Event {

// An intruder fight of an event, which may take several attempts; the server keeps its state between
// them.
class IOutbreakFight : public IEntity<Fight::FightId>, public Fight::IFightBase {
public:
    virtual Event::FightLevel FightLevel() const = 0;
    virtual OutbreakEndAt EndAt() const = 0;
    virtual Fight::MatchState MatchStatus() const = 0;
};

class OutbreakFightFactory {
public:
    OutbreakFightFactory() = delete;

    // What it is made of, named at the call: OutbreakFightFactory::CreateNew({.id = ..., .key = ...}).
    struct Fields {
        Fight::FightId id;
        Fight::FightHashKey key;
        Fight::Type type;
        std::shared_ptr<const Fight::Stage::IStage> stage;
        Player::FP consumedFp;
        std::shared_ptr<const Fight::IPlayerTeam> playerTeam;
        std::shared_ptr<const Fight::IEnemyTeam> enemyTeam;
        Domain::Fighter::Rank recommendRank;
        Event::FightLevel fightLevel;
        Player::Exp playerAcquiredExp;
        PlayableFighter::Exp fighterAcquiredExp;
        PlayableFighter::Friendship fighterAcquiredFriendship;
        OutbreakEndAt endAt;
        std::vector<std::shared_ptr<const Item::IItem>> dropItems;
        Domain::ResourceCode resourceCode;
    };

    // A new intruder fight: not yet played.
    static std::shared_ptr<const IOutbreakFight> CreateNew(Fields fields);

private:
    class OutbreakFightImpl;
};

}  // namespace VRDA::Domain::Event
