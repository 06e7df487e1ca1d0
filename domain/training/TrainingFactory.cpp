/*
 * Builds trainings and plays out the breaking of targets on the device. Create makes a training
 * from a full set of fields, and CreateDisplay makes a listed one without run data; Start then
 * turns a training into a run, BreakOneTarget advances it, and Cancel makes the suspended copy. A
 * break draws random attacks from the entry in rotation until the target's hit points are gone,
 * then commits the new count and rotation together. The broken count ties the parts together: it
 * picks the reward shown for the last target and limits which rewards the totals include.
 */
#include "domain/training/TrainingFactory.h"

#include <array>
#include <cstddef>
#include <utility>

#include "domain/algorithm/ramdom/WeightListExt.h"
#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/system/Result.h"
#include "domain/training/AttackCount.h"
#include "domain/training/BrokeCountExt.h"
#include "domain/training/EnemyHp.h"
#include "domain/training/TurnCount.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Training {
namespace {

// A target stands for at most this many passes over the entry; only an empty entry gets there.
constexpr std::int32_t MAX_PASS = 10;

// The two normal attacks carry the same weight, so they are equally likely; the strong one is
// drawn according to its own weight.
AttackType DrawAttackType() {
    using Algorithm::Ramdom::Weighted;
    const std::array weighteds{Weighted<AttackType>(TrainingFactory::NORMAL_WEIGHT, AttackType::Normal1),
                               Weighted<AttackType>(TrainingFactory::NORMAL_WEIGHT, AttackType::Normal2),
                               Weighted<AttackType>(TrainingFactory::STRONG_WEIGHT, AttackType::Strong)};
    return Algorithm::Ramdom::WeightListExt::GetRandom(weighteds).Value();
}

}  // namespace

// Each type DrawAttackType can return needs an entry here, because BreakOneTarget looks up the
// damage of whatever was drawn. The map is built once, on the first call, and the reference stays
// good for the rest of the program.
const Platform::OrderedMap<AttackType, Damage>& TrainingFactory::DamageMap() {
    static const Platform::OrderedMap<AttackType, Damage> map{
        {AttackType::Normal1, Damage(2)},
        {AttackType::Normal2, Damage(2)},
        {AttackType::Strong, Damage(5)},
    };
    return map;
}

// Only BreakOneTarget changes an instance that callers already hold. Start and Cancel edit a fresh
// copy before handing it out.
class TrainingFactory::TrainingImpl final : public ITraining {
public:
    explicit TrainingImpl(Fields fields) : m(std::move(fields)) {}

    TrainingId Id() const override { return m.id; }
    const std::optional<Training::Hash>& Hash() const override { return m.hash; }
    const Training::Name& Name() const override { return m.name; }
    Difficulty::IType Difficultly() const override { return m.difficultly; }
    Player::TP ConsumedTP() const override { return m.consumedTP; }
    State Status() const override { return m.status; }
    Training::TrainingType TrainingType() const override { return m.trainingType; }
    bool IsOngoing() const override { return m.isOngoing; }
    Player::Exp PlayerAcquiredExp() const override { return m.playerAcquiredExp; }
    PlayableFighter::Exp FighterAcquiredExp() const override { return m.fighterAcquiredExp; }
    PlayableFighter::Friendship FighterAcquiredFriendship() const override {
        return m.fighterAcquiredFriendship;
    }
    const std::optional<Team::TeamNumber>& TeamNumber() const override { return m.teamNumber; }
    const std::vector<Fighter::FighterId>& Entry() const override { return m.entry; }
    BrokeCount BreakedTargetCount() const override { return m.breakedTargetCount; }
    const std::vector<std::shared_ptr<const IReward>>& Rewards() const override { return m.rewards; }
    const Domain::ResourceCode& ResourceCode() const override { return m.resourceCode; }

    // With 2 targets broken and rewards holding 1, 0 and 3 items, the answer is 1: the third
    // reward is not reached yet.
    DropItemNum GetItemNum() const override {
        std::size_t count = 0;
        ForBrokenRewards([&](const IReward& reward) { count += reward.Items().size(); });
        return DropItemNum(static_cast<std::int32_t>(count));
    }

    DropCardNum GetCardNum() const override {
        std::size_t count = 0;
        ForBrokenRewards([&](const IReward& reward) { count += reward.Cards().size(); });
        return DropCardNum(static_cast<std::int32_t>(count));
    }

    // Targets are numbered from 1, so at a count of 0 there is normally no match and this throws;
    // ask after a break.
    std::shared_ptr<const ITurnDrop> CurrentTurnDrop() const override {
        const IReward* reward = FindReward(m.breakedTargetCount);
        if (reward == nullptr) {
            throw ::Platform::InvalidOperationException("Sequence contains no matching element");
        }
        return reward->ToTurnDrop();
    }

    System::IResult<std::shared_ptr<ITraining>> Start(Training::Hash hash, Team::TeamNumber teamNumber,
                                                      std::vector<Fighter::FighterId> entry,
                                                      std::vector<std::shared_ptr<const IReward>> rewards,
                                                      BrokeCount brokeCount) const override {
        // The copy's rotation begins at 0, so a resumed run with 5 targets broken still opens with
        // the first fighter of its entry.
        auto started = Copy();
        started->m.hash = std::move(hash);
        started->m.teamNumber = teamNumber;
        started->m.entry = std::move(entry);
        started->m.rewards = std::move(rewards);
        started->m.breakedTargetCount = brokeCount;
        started->m.isOngoing = true;
        return System::Result::Success(std::shared_ptr<ITraining>(std::move(started)));
    }

    System::IResult<std::shared_ptr<ITraining>> Cancel() const override {
        auto cancelled = Copy();
        cancelled->m.isOngoing = false;
        // With no fighters left, BreakOneTarget cannot land a hit on this copy and answers the
        // failure.
        cancelled->m.entry.clear();
        cancelled->m.breakedTargetCount = BrokeCountExt::Min();
        return System::Result::Success(std::shared_ptr<ITraining>(std::move(cancelled)));
    }

    System::IResult<BreakResult> BreakOneTarget() override {
        // Everything that can refuse the break is read before anything is drawn or changed, so a
        // refused break leaves the run exactly as it was: the client never gets a target ahead of
        // the server, and the drop of the target it reports is always there to show.
        if (!BrokeCountExt::CanNext(m.breakedTargetCount)) {
            return System::Result::Unexpected<BreakResult>();
        }
        const BrokeCount before = m.breakedTargetCount;
        const BrokeCount after = BrokeCountExt::Next(before);
        // Looks for the target about to fall, not the last one: at a count of 2 a reward with Seq
        // 3 must exist. This is what lets CurrentTurnDrop find its reward after the break.
        if (FindReward(after) == nullptr) {
            return System::Result::Unexpected<BreakResult>();
        }

        // Taken from the count before the break, so all hits on one target carry the same turn.
        const TurnCount turn(before);
        const std::size_t places = m.entry.size();
        // The counter and the hit points are worked on as locals, so the failure at the pass limit
        // also leaves the members untouched.
        AttackCount counter = m_attackCount;
        EnemyHp hp = EnemyHp::Max();
        AttackTurns hits;
        for (std::int32_t pass = 0; !hp.IsBroke(); ++pass) {
            if (pass > MAX_PASS) {
                return System::Result::Unexpected<BreakResult>();
            }
            // An empty entry skips this loop, which also keeps the remainder below from dividing
            // by zero. The hit points are tested again before each hit, so nobody strikes a target
            // already broken.
            for (std::size_t place = 0; place < places && !hp.IsBroke(); ++place) {
                // With 3 fighters and the counter at 4, 4 % 3 picks place 1, then places 2 and 0
                // follow. The place variable only limits the pass; the counter chooses the
                // attacker.
                const Fighter::FighterId attacker =
                    m.entry[static_cast<std::size_t>(counter.Value()) % places];
                counter.Increment();
                const AttackType attackType = DrawAttackType();
                // Subtracted before the hit is recorded, so each hit carries the points left after
                // it and the last one shows the broken target.
                hp = hp - DamageMap().At(attackType);
                hits.push_back(AttackTurnFactory::Create(turn, attacker, attackType, hp));
            }
        }

        // Both members must be written before Copy runs, or the answered training would lag one
        // target behind. That copy restarts its rotation, so later breaks belong on this instance
        // if the attacker order is to continue.
        m.breakedTargetCount = after;
        m_attackCount = counter;
        return System::Result::Success(BreakResult(std::shared_ptr<ITraining>(Copy()), std::move(hits)));
    }

private:
    // A copy of every field, with its own attack counter starting at 0.
    std::shared_ptr<TrainingImpl> Copy() const {
        // The reward pointers are copied, not the rewards: both trainings share the same const
        // objects.
        auto copy = std::make_shared<TrainingImpl>(*this);
        copy->m_attackCount = AttackCount();
        return copy;
    }

    // Matches by number, not by position, so the list may be in any order; null entries are
    // skipped and the first match wins. The pointer is borrowed from the reward list and must not
    // outlive it.
    const IReward* FindReward(const BrokeCount& seq) const {
        for (const auto& reward : m.rewards) {
            if (reward && reward->Seq().Value() == seq.Value()) {
                return reward.get();
            }
        }
        return nullptr;
    }

    // Goes by position, unlike FindReward, so the totals rely on the rewards being held in target
    // order. A null entry is passed over but still uses up its place, and a count beyond the list
    // stops at its end.
    template <class Visit>
    void ForBrokenRewards(Visit visit) const {
        const auto broken = static_cast<std::size_t>(m.breakedTargetCount.Value());
        for (std::size_t index = 0; index < broken && index < m.rewards.size(); ++index) {
            if (m.rewards[index]) {
                visit(*m.rewards[index]);
            }
        }
    }

    Fields m;
    // Counts the hits dealt on this instance across targets; it is what makes the next target
    // start with the fighter after the last attacker.
    AttackCount m_attackCount;
};

std::shared_ptr<ITraining> TrainingFactory::Create(Fields fields) {
    return std::make_shared<TrainingImpl>(std::move(fields));
}

// Without rewards both item and card totals are 0 whatever the broken count, and BreakOneTarget is
// refused until Start supplies a run.
std::shared_ptr<ITraining> TrainingFactory::CreateDisplay(DisplayFields fields) {
    return Create({
        .id = fields.id,
        .hash = std::nullopt,
        .name = std::move(fields.titleName),
        .difficultly = fields.difficultly,
        .consumedTP = fields.consumedTP,
        .status = fields.status,
        .trainingType = fields.trainingType,
        .isOngoing = fields.isOngoing,
        .playerAcquiredExp = fields.playerAcquiredExp,
        .fighterAcquiredExp = fields.fighterAcquiredExp,
        .fighterAcquiredFriendship = fields.fighterAcquiredFriendship,
        .teamNumber = std::nullopt,
        .entry = {},
        .breakedTargetCount = fields.breakedTargetCount,
        .rewards = {},
        .resourceCode = std::move(fields.resourceCode),
    });
}

}  // namespace VRDA::Domain::Training
