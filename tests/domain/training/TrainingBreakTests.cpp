/*
 * Drives a training run from start to its tenth broken target, and checks the counting types
 * beneath it. Listed builds a training, StartedRun starts it with entry fighters and rewards, and
 * Break breaks one target and hands back a copy of the run with the hits dealt. Attack choices
 * come from a scripted random source that must be installed before a target is broken, so each
 * script spells out the exact fight. Describe turns the hits into short strings, which lets a
 * whole fight be compared in one line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/system/handling/ErrorCode.h"
#include "domain/training/BrokeCountExt.h"
#include "domain/training/TrainingFactory.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Training {
namespace {

using Algorithm::Ramdom::ScopedRandomSourceOverride;
using Algorithm::Ramdom::ScriptedRandom;

// Fighter ids of the usual entry; their order in the entry is the order in which they attack.
constexpr std::int32_t A = 11;
constexpr std::int32_t B = 22;
constexpr std::int32_t C = 33;

// Draws of the weighted pick (1 to 85): these land on each attack.
constexpr std::int32_t N1 = 1;
// 36 and 71 are the lowest draws of their attacks: 1 to 35 gives Normal1, 36 to 70 Normal2 and 71
// to 85 Strong.
constexpr std::int32_t N2 = 36;
constexpr std::int32_t ST = 71;

// Reward n has Seq n and holds one card and one item, so each of the ten targets has exactly one
// drop and the drop counts are easy to predict.
std::vector<std::shared_ptr<const IReward>> TenRewards() {
    std::vector<std::shared_ptr<const IReward>> rewards;
    for (std::int32_t seq = 1; seq <= 10; ++seq) {
        rewards.push_back(
            RewardFactory::Create(RewardSeq(seq), {Card::CardId(100 + seq)}, {Item::ItemId(seq)}));
    }
    return rewards;
}

// The id is the only thing a caller can vary, which lets a test compare two trainings that differ
// in nothing else.
std::shared_ptr<ITraining> Listed(std::int32_t id = 7) {
    return TrainingFactory::CreateDisplay({
        .id = TrainingId(id),
        .titleName = Name("基礎トレーニング"),
        .difficultly = Difficulty::Normal,
        .consumedTP = Player::TP(10),
        .status = State::Incomplete,
        .trainingType = TrainingType::Daily,
        .isOngoing = false,
        .playerAcquiredExp = Player::Exp(100),
        .fighterAcquiredExp = PlayableFighter::Exp(50),
        .fighterAcquiredFriendship = PlayableFighter::Friendship(5),
        .breakedTargetCount = BrokeCount(0),
        .resourceCode = ResourceCode("training_7"),
    });
}

// Starts a fresh training with team 2 and hash "h-1". A non-zero broken count puts the run midway,
// as if that many targets had already been broken.
std::shared_ptr<ITraining> StartedRun(std::vector<std::int32_t> entry,
                                      std::vector<std::shared_ptr<const IReward>> rewards,
                                      std::int32_t broken = 0) {
    std::vector<Fighter::FighterId> ids;
    for (std::int32_t id : entry) {
        ids.emplace_back(id);
    }
    auto started = Listed()->Start(Hash("h-1"), Team::TeamNumber(2), std::move(ids), std::move(rewards),
                                   BrokeCount(broken));
    // A result is read like a sequence that holds its value, so this dereference relies on Start
    // having succeeded.
    return *started.begin();
}

// One hit as "attacker:type:hp", type N1, N2 or ST.
std::string Describe(const IAttackTurn& hit) {
    // Indexed by the numeric value of the attack type, so the order of these labels must follow
    // the enumerators' values.
    static const char* const types[] = {"N1", "N2", "ST"};
    return std::to_string(hit.AttackerFighterID().Value()) + ":" + types[static_cast<int>(hit.AttackType())] +
           ":" + std::to_string(hit.EnemyHp().Value());
}

std::vector<std::string> Describe(const ITraining::AttackTurns& hits) {
    std::vector<std::string> described;
    for (const auto& hit : hits) {
        described.push_back(Describe(*hit));
    }
    return described;
}

// Breaks one target and unwraps the result. EXPECT is used because gtest's ASSERT macros need a
// function that returns void; a failed break is recorded and an empty result returned, so that
// begin() is not dereferenced on a failure.
ITraining::BreakResult Break(ITraining& training) {
    const auto result = training.BreakOneTarget();
    EXPECT_TRUE(result.IsSuccess());
    return result.IsSuccess() ? *result.begin() : ITraining::BreakResult{};
}

// Checks for failure first, so that the error is read only from a failed result.
bool FailsUnexpected(const System::IResult<ITraining::BreakResult>& result) {
    return result.IsFailure() && result.AsFailure()->ErrorCode() == System::Handling::ErrorCode::E99999999;
}

TEST(TrainingBreakTest, TheTeamTakesTurnsUntilTheTargetBreaksAndTheRunAdvancesInPlace) {
    // Three normal hits of 2 take the target from 6 to 4, 2 and 0. One draw is used per hit, asked
    // for as the range 1 to 86 with the upper end excluded.
    ScriptedRandom draws({N1, N2, N1});
    // Declared after the script so that it is destroyed first, and the override ends while the
    // script still exists. The other tests keep the same order.
    ScopedRandomSourceOverride installed{draws};
    const auto run = StartedRun({A, B, C}, TenRewards());

    const auto [copy, hits] = Break(*run);
    EXPECT_EQ(Describe(hits), (std::vector<std::string>{"11:N1:4", "22:N2:2", "33:N1:0"}));
    // The count on a hit is the number of the target being fought, not the position of the hit, so
    // all hits of the first fight carry 1.
    for (const auto& hit : hits) {
        EXPECT_EQ(dynamic_cast<const AttackTurnFactory::AttackTurnImpl&>(*hit).Count(), TurnCount(1));
    }
    EXPECT_EQ(run->BreakedTargetCount(), BrokeCount(1));
    EXPECT_EQ(copy->BreakedTargetCount(), BrokeCount(1));
    // Pointers are compared here: the run advances itself and also answers a separate instance
    // with the same state.
    EXPECT_NE(copy, run);
    EXPECT_EQ(copy->Hash(), run->Hash());
    EXPECT_EQ(copy->Entry(), run->Entry());
    EXPECT_EQ(copy->Rewards(), run->Rewards());
    EXPECT_TRUE(copy->IsOngoing());
    // Every hit is one weighted pick over the three attacks' weights.
    EXPECT_EQ(draws.Asked(), (std::vector<std::pair<std::int32_t, std::int32_t>>(3, {1, 86})));
}

TEST(TrainingBreakTest, ARotationCarriesOverToTheNextTargetOfTheSameInstance) {
    // A Strong (6 -> 1) and B's hit (1 -> 0) break the first target; the next one starts with C.
    ScriptedRandom draws({ST, N2, N1, N1, N1, ST, N2});
    ScopedRandomSourceOverride installed{draws};
    const auto run = StartedRun({A, B, C}, TenRewards());

    EXPECT_EQ(Describe(Break(*run).second), (std::vector<std::string>{"11:ST:1", "22:N2:0"}));
    // The first fight ended with fighter 22, so 33 opens this one: 6 to 4, then 11 to 2 and 22 to
    // 0.
    const auto [copy, second] = Break(*run);
    EXPECT_EQ(Describe(second), (std::vector<std::string>{"33:N1:4", "11:N1:2", "22:N1:0"}));
    for (const auto& hit : second) {
        EXPECT_EQ(dynamic_cast<const AttackTurnFactory::AttackTurnImpl&>(*hit).Count(), TurnCount(2));
    }

    // The copy starts its own rotation at the first fighter, at the count it was given.
    EXPECT_EQ(Describe(Break(*copy).second), (std::vector<std::string>{"11:ST:1", "22:N2:0"}));
    // The copy was taken at 2 and its own break moves it to 3. The run stays at 2, which shows
    // that the two share no progress.
    EXPECT_EQ(copy->BreakedTargetCount(), BrokeCount(3));
    EXPECT_EQ(run->BreakedTargetCount(), BrokeCount(2));
    // The fights used 2, 3 and 2 draws, which is the whole script of seven.
    EXPECT_EQ(draws.Remaining(), 0U);
}

TEST(TrainingBreakTest, ALoneFighterDealsEveryHitAndHpNeverGoesBelowZero) {
    ScriptedRandom draws({N1, N2, ST, ST, ST});
    ScopedRandomSourceOverride installed{draws};
    const auto run = StartedRun({B}, TenRewards());

    // 6 -> 4 -> 2, then a Strong on 2 reports 0.
    EXPECT_EQ(Describe(Break(*run).second), (std::vector<std::string>{"22:N1:4", "22:N2:2", "22:ST:0"}));
    // The second target starts again at full hit points: 6 - 5 = 1, then the next Strong takes it
    // to 0.
    EXPECT_EQ(Describe(Break(*run).second), (std::vector<std::string>{"22:ST:1", "22:ST:0"}));
}

TEST(TrainingBreakTest, TheWeightedPickMapsItsDrawsOntoTheAttacks) {
    // Both ends of each attack's band, so a boundary shifted by one would show up.
    const std::pair<std::int32_t, AttackType> cases[] = {
        {1, AttackType::Normal1},  {35, AttackType::Normal1}, {36, AttackType::Normal2},
        {70, AttackType::Normal2}, {71, AttackType::Strong},  {85, AttackType::Strong},
    };
    for (const auto& [draw, type] : cases) {
        // Only the first draw is under test; the Strong hits after it finish the target. After a
        // normal hit, 4 - 5 stops at 0, and after a Strong, 1 - 5 does, so one follow-up is enough
        // and the last draw is spare.
        ScriptedRandom draws({draw, ST, ST});
        ScopedRandomSourceOverride installed{draws};
        const auto run = StartedRun({A}, TenRewards());
        const auto hits = Break(*run).second;
        // Guards the call to front() below, which is undefined on an empty list.
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front()->AttackType(), type) << draw;
    }
    EXPECT_EQ(TrainingFactory::DamageMap().At(AttackType::Normal1), Damage(2));
    EXPECT_EQ(TrainingFactory::DamageMap().At(AttackType::Normal2), Damage(2));
    EXPECT_EQ(TrainingFactory::DamageMap().At(AttackType::Strong), Damage(5));
}

TEST(TrainingBreakTest, TenTargetsBreakOneByOneAndAnEleventhIsRefusedUntouched) {
    // Two Strong hits break one target (6 to 1 to 0), so ten targets need twenty draws.
    std::vector<std::int32_t> script;
    for (int target = 0; target < 10; ++target) {
        script.insert(script.end(), {ST, ST});
    }
    ScriptedRandom draws(script);
    ScopedRandomSourceOverride installed{draws};
    const auto run = StartedRun({A, B, C}, TenRewards());

    for (std::int32_t expected = 1; expected <= 10; ++expected) {
        const auto [copy, hits] = Break(*run);
        EXPECT_EQ(run->BreakedTargetCount(), BrokeCount(expected));
        EXPECT_EQ(copy->BreakedTargetCount(), BrokeCount(expected));
        // Stops before hits[0] is read if the fight had another length.
        ASSERT_EQ(hits.size(), 2U);
        EXPECT_EQ(dynamic_cast<const AttackTurnFactory::AttackTurnImpl&>(*hits[0]).Count(),
                  TurnCount(expected));
        // The drop of the target just broken is there to show.
        EXPECT_EQ(copy->CurrentTurnDrop()->DropCardNum(), DropCardNum(1));
    }
    EXPECT_EQ(draws.Remaining(), 0U);

    // The count already stands at its maximum of 10, so there is no next target. The script is
    // used up as well, and the refusal must leave the count alone.
    const auto eleventh = run->BreakOneTarget();
    EXPECT_TRUE(FailsUnexpected(eleventh));
    EXPECT_EQ(run->BreakedTargetCount(), BrokeCount(10));
}

TEST(TrainingBreakTest, ABreakThatCannotBeWholeChangesNothing) {
    // No entry fighters: no hit can be dealt.
    {
        // The script is empty because the break has to fail without needing a draw.
        ScriptedRandom draws({});
        ScopedRandomSourceOverride installed{draws};
        const auto run = StartedRun({}, TenRewards(), 3);
        EXPECT_TRUE(FailsUnexpected(run->BreakOneTarget()));
        EXPECT_EQ(run->BreakedTargetCount(), BrokeCount(3));
    }
    // No drop for the target about to break: refused before anything is drawn, so the run stays
    // where the server has it and keeps its rotation.
    {
        auto rewards = TenRewards();
        rewards.erase(rewards.begin() + 1);  // the reward of target 2
        ScriptedRandom draws({ST, N2, ST, N2});
        ScopedRandomSourceOverride installed{draws};
        const auto run = StartedRun({A, B, C}, rewards);
        EXPECT_EQ(Describe(Break(*run).second), (std::vector<std::string>{"11:ST:1", "22:N2:0"}));
        // Target 2 is next and its reward is gone. The first fight used two of the four draws, and
        // the two still left afterwards show that the refusal came before any pick.
        EXPECT_TRUE(FailsUnexpected(run->BreakOneTarget()));
        EXPECT_EQ(run->BreakedTargetCount(), BrokeCount(1));
        EXPECT_EQ(draws.Remaining(), 2U);
        // With the count still at 1, the current drop is the reward of Seq 1, which holds one
        // item.
        EXPECT_EQ(run->CurrentTurnDrop()->DropItemNum(), DropItemNum(1));
    }
    // A suspended run (cancelled: no entry, nothing broken) is refused as well.
    {
        ScriptedRandom draws({});
        ScopedRandomSourceOverride installed{draws};
        // Starts at 4 broken targets, so the 0 checked below comes from Cancel and not from the
        // initial state.
        const auto suspended = *StartedRun({A, B, C}, TenRewards(), 4)->Cancel().begin();
        EXPECT_TRUE(FailsUnexpected(suspended->BreakOneTarget()));
        EXPECT_EQ(suspended->BreakedTargetCount(), BrokeCount(0));
    }
}

TEST(TrainingTest, DropCountsTakeTheFirstBrokenRewardsInTheOrderHeld) {
    // The Seq values are out of order on purpose, to tell counting by position in the list from
    // looking up by Seq.
    std::vector<std::shared_ptr<const IReward>> rewards{
        RewardFactory::Create(RewardSeq(9), {}, {Item::ItemId(1)}),
        RewardFactory::Create(RewardSeq(3), {Card::CardId(5), Card::CardId(6)}, {}),
        RewardFactory::Create(RewardSeq(1), {Card::CardId(7)}, {Item::ItemId(2), Item::ItemId(3)}),
        RewardFactory::Create(
            RewardSeq(2), {},
            {Item::ItemId(4), Item::ItemId(5), Item::ItemId(6), Item::ItemId(7), Item::ItemId(8)}),
    };
    const auto run = StartedRun({A}, rewards, 3);
    // The first three rewards in the list hold 1 + 0 + 2 = 3 items. Taking Seq 1 to 3 instead
    // would give 2 + 5 + 0 = 7.
    EXPECT_EQ(run->GetItemNum(), DropItemNum(3));
    // The same three rewards hold 0 + 2 + 1 = 3 cards.
    EXPECT_EQ(run->GetCardNum(), DropCardNum(3));

    // The drop of the last broken target is the reward of Seq 3, wherever it stands.
    const auto drop = run->CurrentTurnDrop();
    // Three targets are broken, so Seq 3 is looked up: the second entry in the list, with two
    // cards and no item.
    EXPECT_EQ(drop->DropCardNum(), DropCardNum(2));
    EXPECT_EQ(drop->DropItemNum(), DropItemNum(0));

    // Four broken targets ask for Seq 4, which no reward has, so the lookup throws instead of
    // answering an empty drop.
    EXPECT_THROW(StartedRun({A}, rewards, 4)->CurrentTurnDrop(), Platform::InvalidOperationException);
    EXPECT_EQ(StartedRun({A}, rewards, 0)->GetItemNum(), DropItemNum(0));
    // More broken targets than rewards count what there is.
    EXPECT_EQ(StartedRun({A}, rewards, 10)->GetItemNum(), DropItemNum(8));
}

TEST(TrainingTest, StartAndCancelAnswerCopiesAndKeepTheRest) {
    // Before a start there is no hash and no team number, and the entry and the rewards are empty.
    const auto listed = Listed();
    EXPECT_FALSE(listed->Hash().has_value());
    EXPECT_FALSE(listed->TeamNumber().has_value());
    EXPECT_TRUE(listed->Entry().empty());
    EXPECT_TRUE(listed->Rewards().empty());

    const auto run = StartedRun({A, B, C}, TenRewards(), 4);
    EXPECT_TRUE(run->IsOngoing());
    EXPECT_EQ(run->Hash()->Value(), "h-1");
    EXPECT_EQ(run->TeamNumber(), Team::TeamNumber(2));
    EXPECT_EQ(run->BreakedTargetCount(), BrokeCount(4));
    EXPECT_EQ(run->Name().Value(), "基礎トレーニング");
    EXPECT_EQ(run->ConsumedTP(), Player::TP(10));
    EXPECT_EQ(run->ResourceCode().Value(), "training_7");
    EXPECT_FALSE(listed->IsOngoing());

    // Cancelling clears the ongoing flag, the entry and the broken count, but keeps the hash, the
    // rewards and the team number. It answers a new training; the run it was called on still
    // counts 4 below.
    const auto cancelled = *run->Cancel().begin();
    EXPECT_FALSE(cancelled->IsOngoing());
    EXPECT_TRUE(cancelled->Entry().empty());
    EXPECT_EQ(cancelled->BreakedTargetCount(), BrokeCount(0));
    EXPECT_EQ(cancelled->Hash(), run->Hash());
    EXPECT_EQ(cancelled->Rewards(), run->Rewards());
    EXPECT_EQ(cancelled->TeamNumber(), run->TeamNumber());
    EXPECT_EQ(run->BreakedTargetCount(), BrokeCount(4));

    // One training whatever its run's state.
    EXPECT_TRUE(*cancelled == *listed);
    // Equal trainings have to hash alike for hashed containers to find them, even when one is
    // cancelled and the other was never started.
    EXPECT_EQ(cancelled->GetHashCode(), listed->GetHashCode());
    // Only the id differs here, and that alone makes the trainings unequal.
    EXPECT_FALSE(*listed == *Listed(8));
}

TEST(TrainingValuesTest, CountsTurnsAndHitPoints) {
    // 10 is the last count: 9 can still advance to it, while Next on 10 throws instead of staying
    // there.
    EXPECT_FALSE(BrokeCountExt::CanNext(BrokeCount(10)));
    EXPECT_TRUE(BrokeCountExt::CanNext(BrokeCount(9)));
    EXPECT_EQ(BrokeCountExt::Next(BrokeCount(9)), BrokeCount(10));
    EXPECT_THROW(BrokeCountExt::Next(BrokeCount(10)), Platform::Exception);
    EXPECT_THROW(BrokeCount(-1), Platform::Exception);
    EXPECT_THROW(BrokeCount(11), Platform::Exception);
    EXPECT_EQ(BrokeCountExt::Min(), BrokeCount(0));
    EXPECT_EQ(BrokeCountExt::Max(), BrokeCount(10));

    // A turn is the number of the target to fight next, one more than the broken count, and is
    // held at 10: 0 gives 1, 9 gives 10, and 10 gives 10 again.
    EXPECT_EQ(TurnCount(BrokeCount(0)), TurnCount(1));
    EXPECT_EQ(TurnCount(BrokeCount(9)), TurnCount(10));
    EXPECT_EQ(TurnCount(BrokeCount(10)), TurnCount(10));

    EXPECT_EQ(EnemyHp::Max(), EnemyHp(6));
    // Damage beyond what is left stops at zero: 2 - 5 gives 0 and not -3. A target counts as
    // broken only at 0.
    EXPECT_EQ(EnemyHp(2) - Damage(5), EnemyHp(0));
    EXPECT_EQ(EnemyHp(6) - Damage(2), EnemyHp(4));
    EXPECT_TRUE(EnemyHp(0).IsBroke());
    EXPECT_FALSE(EnemyHp(1).IsBroke());

    EXPECT_EQ(Difficulty::NameOf(Difficulty::Easy).Value(), "EASY");
    EXPECT_EQ(Difficulty::NameOf(Difficulty::Normal).Value(), "NORMAL");
    EXPECT_EQ(Difficulty::NameOf(Difficulty::Hard).Value(), "HARD");
    EXPECT_EQ(Difficulty::NameOf(Difficulty::Expart).Value(), "EXPART");
}

}  // namespace
}  // namespace VRDA::Domain::Training
