#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "domain/training/Damage.h"
#include "domain/training/ITraining.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Domain::Training {

// Builds trainings and holds the rule of the training break.
//
// A break (ITraining::BreakOneTarget) fails with the unexpected failure, changing nothing, when ten
// targets are broken already, when the run holds no drop for the target about to break (the drop the
// screen shows next), or when the run has no entry fighters. Otherwise a fresh target of 6 HP is hit
// until it breaks: the fighters of the entry take turns by the run's attack counter, each hit's
// attack drawn by weight (Normal1 35, Normal2 35, Strong 15) and dealing its DamageMap damage, the HP
// never going below 0. The run's count then goes one up and its counter keeps the value it reached;
// the copy answered has the same count and a counter of 0.
class TrainingFactory {
public:
    TrainingFactory() = delete;

    // Normal1 and Normal2 deal 2, Strong 5.
    static const Platform::OrderedMap<AttackType, Damage>& DamageMap();

    static constexpr std::int32_t NORMAL_WEIGHT = 35;
    static constexpr std::int32_t STRONG_WEIGHT = 15;

    // What a training is made of, named at the call: TrainingFactory::Create({.id = ..., .hash = ...}).
    struct Fields {
        TrainingId id;
        std::optional<Training::Hash> hash;
        Training::Name name;
        Difficulty::IType difficultly;
        Player::TP consumedTP;
        State status;
        Training::TrainingType trainingType;
        bool isOngoing;
        Player::Exp playerAcquiredExp;
        PlayableFighter::Exp fighterAcquiredExp;
        PlayableFighter::Friendship fighterAcquiredFriendship;
        std::optional<Team::TeamNumber> teamNumber;
        std::vector<Fighter::FighterId> entry;
        BrokeCount breakedTargetCount;
        std::vector<std::shared_ptr<const IReward>> rewards;
        Domain::ResourceCode resourceCode;
    };

    static std::shared_ptr<ITraining> Create(Fields fields);

    // A training of the training list: no hash, team, entry or rewards.
    struct DisplayFields {
        TrainingId id;
        Training::Name titleName;
        Difficulty::IType difficultly;
        Player::TP consumedTP;
        State status;
        Training::TrainingType trainingType;
        bool isOngoing;
        Player::Exp playerAcquiredExp;
        PlayableFighter::Exp fighterAcquiredExp;
        PlayableFighter::Friendship fighterAcquiredFriendship;
        BrokeCount breakedTargetCount;
        Domain::ResourceCode resourceCode;
    };

    static std::shared_ptr<ITraining> CreateDisplay(DisplayFields fields);

private:
    class TrainingImpl;
};

}  // namespace VRDA::Domain::Training
