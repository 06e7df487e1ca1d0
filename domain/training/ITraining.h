#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/Exp.h"
#include "domain/playablefighter/Friendship.h"
#include "domain/player/Exp.h"
#include "domain/player/TP.h"
#include "domain/system/IResult.h"
#include "domain/team/TeamNumber.h"
#include "domain/training/BrokeCount.h"
#include "domain/training/Difficulty.h"
#include "domain/training/DropCardNum.h"
#include "domain/training/DropItemNum.h"
#include "domain/training/Hash.h"
#include "domain/training/IAttackTurn.h"
#include "domain/training/IReward.h"
#include "domain/training/Name.h"
#include "domain/training/State.h"
#include "domain/training/TrainingId.h"
#include "domain/training/TrainingType.h"

namespace VRDA::Domain::Training {

// A training: as the training list shows it, or as the run in progress.
//
// A listed training has no hash, no team number, no entry and no rewards. The run in progress is the
// one domain object that changes in place: BreakOneTarget raises the broken count of the very instance
// it is called on and moves its attacker rotation on, so the training cache keeps handing out the
// same instance and the next target continues where the last one ended. It is not locked: breaks of
// one run must not overlap. Every other operation answers a new instance.
class ITraining : public IEntity<TrainingId> {
public:
    using AttackTurns = std::vector<std::shared_ptr<const IAttackTurn>>;
    // The training after the break, and the hits in the order they were dealt.
    using BreakResult = std::pair<std::shared_ptr<ITraining>, AttackTurns>;

    // The run's key at the server; absent for a listed training.
    virtual const std::optional<Training::Hash>& Hash() const = 0;
    virtual const Training::Name& Name() const = 0;
    virtual Difficulty::IType Difficultly() const = 0;
    // The training points a start costs.
    virtual Player::TP ConsumedTP() const = 0;
    virtual State Status() const = 0;
    virtual Training::TrainingType TrainingType() const = 0;
    // Listed: the suspended run. In progress: from start or resume until suspension.
    virtual bool IsOngoing() const = 0;
    // What a finished run grants, for display.
    virtual Player::Exp PlayerAcquiredExp() const = 0;
    virtual PlayableFighter::Exp FighterAcquiredExp() const = 0;
    virtual PlayableFighter::Friendship FighterAcquiredFriendship() const = 0;
    // The training team of the run; absent for a listed training.
    virtual const std::optional<Team::TeamNumber>& TeamNumber() const = 0;
    // The run's fighters in team order; empty for a listed training and after a suspension.
    virtual const std::vector<Fighter::FighterId>& Entry() const = 0;
    // The targets broken so far.
    virtual BrokeCount BreakedTargetCount() const = 0;
    // The drops of every target of the run; empty for a listed training.
    virtual const std::vector<std::shared_ptr<const IReward>>& Rewards() const = 0;
    // The item ids, and the card ids, of the first BreakedTargetCount rewards in the order they are held.
    virtual DropItemNum GetItemNum() const = 0;
    virtual DropCardNum GetCardNum() const = 0;
    // The drop of the target broken last: the first reward whose Seq is BreakedTargetCount. Without
    // such a reward an InvalidOperationException (a broken invariant).
    virtual std::shared_ptr<const ITurnDrop> CurrentTurnDrop() const = 0;
    // The training's art.
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // A copy in progress with the server's run: new (count 0) or resumed (the server's count). The
    // rest is kept; never fails.
    virtual System::IResult<std::shared_ptr<ITraining>> Start(
        Training::Hash hash, Team::TeamNumber teamNumber, std::vector<Fighter::FighterId> entry,
        std::vector<std::shared_ptr<const IReward>> rewards, BrokeCount brokeCount) const = 0;
    // A copy of a suspended run: not ongoing, no entry, no broken target; hash, team, rewards and the
    // rest kept. Never fails.
    virtual System::IResult<std::shared_ptr<ITraining>> Cancel() const = 0;
    // Breaks the next target on the device: see TrainingFactory. Either the whole step happens (this
    // training one target further, its rotation moved on, a copy with the same count and the hits
    // answered) or nothing does (the unexpected failure, this training as it was).
    virtual System::IResult<BreakResult> BreakOneTarget() = 0;

    // The same training when the ids are equal, whatever the run's state.
    std::size_t GetHashCode() const { return std::hash<TrainingId>{}(Id()); }
    friend bool operator==(const ITraining& left, const ITraining& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Training
