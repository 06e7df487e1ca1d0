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

AttackType DrawAttackType() {
    using Algorithm::Ramdom::Weighted;
    const std::array weighteds{Weighted<AttackType>(TrainingFactory::NORMAL_WEIGHT, AttackType::Normal1),
                               Weighted<AttackType>(TrainingFactory::NORMAL_WEIGHT, AttackType::Normal2),
                               Weighted<AttackType>(TrainingFactory::STRONG_WEIGHT, AttackType::Strong)};
    return Algorithm::Ramdom::WeightListExt::GetRandom(weighteds).Value();
}

}  // namespace

const Platform::OrderedMap<AttackType, Damage>& TrainingFactory::DamageMap() {
    static const Platform::OrderedMap<AttackType, Damage> map{
        {AttackType::Normal1, Damage(2)},
        {AttackType::Normal2, Damage(2)},
        {AttackType::Strong, Damage(5)},
    };
    return map;
}

class TrainingFactory::TrainingImpl final : public ITraining {
public:
    TrainingImpl(TrainingId id, std::optional<Training::Hash> hash, Training::Name name,
                 Difficulty::IType difficultly, Player::TP consumedTP, State status,
                 Training::TrainingType trainingType, bool isOngoing, Player::Exp playerAcquiredExp,
                 PlayableFighter::Exp fighterAcquiredExp,
                 PlayableFighter::Friendship fighterAcquiredFriendship,
                 std::optional<Team::TeamNumber> teamNumber, std::vector<Fighter::FighterId> entry,
                 BrokeCount breakedTargetCount, std::vector<std::shared_ptr<const IReward>> rewards,
                 Domain::ResourceCode resourceCode)
        : m_id(id),
          m_hash(std::move(hash)),
          m_name(std::move(name)),
          m_difficultly(difficultly),
          m_consumedTP(consumedTP),
          m_status(status),
          m_trainingType(trainingType),
          m_isOngoing(isOngoing),
          m_playerAcquiredExp(playerAcquiredExp),
          m_fighterAcquiredExp(fighterAcquiredExp),
          m_fighterAcquiredFriendship(fighterAcquiredFriendship),
          m_teamNumber(teamNumber),
          m_entry(std::move(entry)),
          m_breakedTargetCount(breakedTargetCount),
          m_rewards(std::move(rewards)),
          m_resourceCode(std::move(resourceCode)) {}

    TrainingId Id() const override { return m_id; }
    const std::optional<Training::Hash>& Hash() const override { return m_hash; }
    const Training::Name& Name() const override { return m_name; }
    Difficulty::IType Difficultly() const override { return m_difficultly; }
    Player::TP ConsumedTP() const override { return m_consumedTP; }
    State Status() const override { return m_status; }
    Training::TrainingType TrainingType() const override { return m_trainingType; }
    bool IsOngoing() const override { return m_isOngoing; }
    Player::Exp PlayerAcquiredExp() const override { return m_playerAcquiredExp; }
    PlayableFighter::Exp FighterAcquiredExp() const override { return m_fighterAcquiredExp; }
    PlayableFighter::Friendship FighterAcquiredFriendship() const override {
        return m_fighterAcquiredFriendship;
    }
    const std::optional<Team::TeamNumber>& TeamNumber() const override { return m_teamNumber; }
    const std::vector<Fighter::FighterId>& Entry() const override { return m_entry; }
    BrokeCount BreakedTargetCount() const override { return m_breakedTargetCount; }
    const std::vector<std::shared_ptr<const IReward>>& Rewards() const override { return m_rewards; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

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

    std::shared_ptr<const ITurnDrop> CurrentTurnDrop() const override {
        const IReward* reward = FindReward(m_breakedTargetCount);
        if (reward == nullptr) {
            throw ::Platform::InvalidOperationException("Sequence contains no matching element");
        }
        return reward->ToTurnDrop();
    }

    System::IResult<std::shared_ptr<ITraining>> Start(Training::Hash hash, Team::TeamNumber teamNumber,
                                                      std::vector<Fighter::FighterId> entry,
                                                      std::vector<std::shared_ptr<const IReward>> rewards,
                                                      BrokeCount brokeCount) const override {
        auto started = Copy();
        started->m_hash = std::move(hash);
        started->m_teamNumber = teamNumber;
        started->m_entry = std::move(entry);
        started->m_rewards = std::move(rewards);
        started->m_breakedTargetCount = brokeCount;
        started->m_isOngoing = true;
        return System::Result::Success(std::shared_ptr<ITraining>(std::move(started)));
    }

    System::IResult<std::shared_ptr<ITraining>> Cancel() const override {
        auto cancelled = Copy();
        cancelled->m_isOngoing = false;
        cancelled->m_entry.clear();
        cancelled->m_breakedTargetCount = BrokeCountExt::Min();
        return System::Result::Success(std::shared_ptr<ITraining>(std::move(cancelled)));
    }

    System::IResult<BreakResult> BreakOneTarget() override {
        // Everything that can refuse the break is read before anything is drawn or changed, so a
        // refused break leaves the run exactly as it was: the client never gets a target ahead of
        // the server, and the drop of the target it reports is always there to show.
        if (!BrokeCountExt::CanNext(m_breakedTargetCount)) {
            return System::Result::Unexpected<BreakResult>();
        }
        const BrokeCount before = m_breakedTargetCount;
        const BrokeCount after = BrokeCountExt::Next(before);
        if (FindReward(after) == nullptr) {
            return System::Result::Unexpected<BreakResult>();
        }

        const TurnCount turn(before);
        const std::size_t places = m_entry.size();
        AttackCount counter = m_attackCount;
        EnemyHp hp = EnemyHp::Max();
        AttackTurns hits;
        for (std::int32_t pass = 0; !hp.IsBroke(); ++pass) {
            if (pass > MAX_PASS) {
                return System::Result::Unexpected<BreakResult>();
            }
            for (std::size_t place = 0; place < places && !hp.IsBroke(); ++place) {
                const Fighter::FighterId attacker =
                    m_entry[static_cast<std::size_t>(counter.Value()) % places];
                counter.Increment();
                const AttackType attackType = DrawAttackType();
                hp = hp - DamageMap().At(attackType);
                hits.push_back(AttackTurnFactory::Create(turn, attacker, attackType, hp));
            }
        }

        m_breakedTargetCount = after;
        m_attackCount = counter;
        return System::Result::Success(BreakResult(std::shared_ptr<ITraining>(Copy()), std::move(hits)));
    }

private:
    // A copy of every field, with its own attack counter starting at 0.
    std::shared_ptr<TrainingImpl> Copy() const {
        auto copy = std::make_shared<TrainingImpl>(*this);
        copy->m_attackCount = AttackCount();
        return copy;
    }

    const IReward* FindReward(const BrokeCount& seq) const {
        for (const auto& reward : m_rewards) {
            if (reward && reward->Seq().Value() == seq.Value()) {
                return reward.get();
            }
        }
        return nullptr;
    }

    template <class Visit>
    void ForBrokenRewards(Visit visit) const {
        const auto broken = static_cast<std::size_t>(m_breakedTargetCount.Value());
        for (std::size_t index = 0; index < broken && index < m_rewards.size(); ++index) {
            if (m_rewards[index]) {
                visit(*m_rewards[index]);
            }
        }
    }

    TrainingId m_id;
    std::optional<Training::Hash> m_hash;
    Training::Name m_name;
    Difficulty::IType m_difficultly;
    Player::TP m_consumedTP;
    State m_status;
    Training::TrainingType m_trainingType;
    bool m_isOngoing;
    Player::Exp m_playerAcquiredExp;
    PlayableFighter::Exp m_fighterAcquiredExp;
    PlayableFighter::Friendship m_fighterAcquiredFriendship;
    std::optional<Team::TeamNumber> m_teamNumber;
    std::vector<Fighter::FighterId> m_entry;
    BrokeCount m_breakedTargetCount;
    std::vector<std::shared_ptr<const IReward>> m_rewards;
    Domain::ResourceCode m_resourceCode;
    AttackCount m_attackCount;
};

std::shared_ptr<ITraining> TrainingFactory::Create(
    TrainingId id, std::optional<Training::Hash> hash, Training::Name name, Difficulty::IType difficultly,
    Player::TP consumedTP, State status, Training::TrainingType trainingType, bool isOngoing,
    Player::Exp playerAcquiredExp, PlayableFighter::Exp fighterAcquiredExp,
    PlayableFighter::Friendship fighterAcquiredFriendship, std::optional<Team::TeamNumber> teamNumber,
    std::vector<Fighter::FighterId> entry, BrokeCount breakedTargetCount,
    std::vector<std::shared_ptr<const IReward>> rewards, Domain::ResourceCode resourceCode) {
    return std::make_shared<TrainingImpl>(
        id, std::move(hash), std::move(name), difficultly, consumedTP, status, trainingType, isOngoing,
        playerAcquiredExp, fighterAcquiredExp, fighterAcquiredFriendship, teamNumber, std::move(entry),
        breakedTargetCount, std::move(rewards), std::move(resourceCode));
}

std::shared_ptr<ITraining> TrainingFactory::CreateDisplay(
    TrainingId id, Training::Name titleName, Difficulty::IType difficultly, Player::TP consumedTP,
    State status, Training::TrainingType trainingType, bool isOngoing, Player::Exp playerAcquiredExp,
    PlayableFighter::Exp fighterAcquiredExp, PlayableFighter::Friendship fighterAcquiredFriendship,
    BrokeCount breakedTargetCount, Domain::ResourceCode resourceCode) {
    return Create(id, std::nullopt, std::move(titleName), difficultly, consumedTP, status, trainingType,
                  isOngoing, playerAcquiredExp, fighterAcquiredExp, fighterAcquiredFriendship, std::nullopt,
                  {}, breakedTargetCount, {}, std::move(resourceCode));
}

}  // namespace VRDA::Domain::Training
