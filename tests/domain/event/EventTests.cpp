/*
 * Tests events, their point rewards and the timed intruder fights. An active event picks its next
 * reward from the points it is given and reads the game clock to tell whether an intruder fight is
 * on, so those tests run on a fixture whose clock they can move. The remaining tests cover the
 * checked number values, equality by id and the starting state of a new fight.
 */
#include <gtest/gtest.h>

#include <limits>

#include "domain/event/IEvent.h"
#include "domain/event/IOutbreakFight.h"
#include "domain/event/PointExt.h"
#include "domain/system/Datetime.h"
#include "platform/core/Exceptions.h"
#include "tests/domain/GameClockFixture.h"

namespace VRDA::Domain::Event {
namespace {

// Only the required points and the name vary; the name tells the tests which reward was picked
// when two require the same points.
PointReward Requiring(std::int32_t require, const char* name) {
    return PointReward(Domain::Reward::Type::Item, RewardName(name), Quantity(1), ResourceCode("item"),
                       Point(require), false);
}

// The clock comes from the base fixture. Active fills in the fixed parts of an event, and leaving
// out outbreakEnd means that there is no intruder fight.
struct EventTest : Testing::GameClockFixture {
    static std::shared_ptr<const IActiveEvent> Active(
        std::int32_t nextPoint, std::vector<PointReward> rewards,
        std::optional<OutbreakEndAt> outbreakEnd = std::nullopt) {
        return ActiveEventFactory::Create(EventId(4), StartAt(Platform::DateTime(2019, 10, 1)),
                                          EndAt(Platform::DateTime(2019, 11, 30)), EventType::ChallengerEvent,
                                          Rank(12), Point(800), Point(nextPoint), outbreakEnd,
                                          std::move(rewards), ResourceCode("event_4"));
    }
};

TEST_F(EventTest, TheNextPointRewardIsTheOneOfNextPointOrTheHighestOnceAllAreReached) {
    // The list is unsorted and holds 300 twice, so the highest reward is not the last one, and the
    // tie shows which of two equals wins.
    const std::vector<PointReward> rewards{Requiring(100, "a"), Requiring(500, "b"), Requiring(300, "c"),
                                           Requiring(300, "d")};
    // A next point of 0 means that all rewards are reached, and the one requiring the most, 500,
    // is given.
    EXPECT_EQ(Active(0, rewards)->NextPointReward().RewardName().Value(), "b");
    // Both "c" and "d" require 300; the earlier one in the list is returned.
    EXPECT_EQ(Active(300, rewards)->NextPointReward().RewardName().Value(), "c");
    EXPECT_EQ(Active(100, rewards)->NextPointReward().RewardName().Value(), "a");
    // The points must match a reward exactly: 200 is not rounded up to 300. An empty list throws
    // too, as it has no highest reward to fall back on.
    EXPECT_THROW(Active(200, rewards)->NextPointReward(), Platform::InvalidOperationException);
    EXPECT_THROW(Active(0, {})->NextPointReward(), Platform::InvalidOperationException);
}

TEST_F(EventTest, AnIntruderFightIsOnOnlyUntilItsEndByTheGameClock) {
    const auto now = System::Datetime::Now();
    const Platform::TimeSpan second(0, 0, 1);
    EXPECT_FALSE(Active(0, {})->ExistsOutbreak());
    // The end is exclusive, so a fight whose end equals the current time is already over.
    EXPECT_FALSE(Active(0, {}, OutbreakEndAt(now))->ExistsOutbreak());
    EXPECT_FALSE(Active(0, {}, OutbreakEndAt(now - second))->ExistsOutbreak());

    const auto running = Active(0, {}, OutbreakEndAt(now + second));
    EXPECT_TRUE(running->ExistsOutbreak());
    // The same object changes its answer once the clock reaches the end, so the state is worked
    // out at each call and must not be cached by callers.
    Advance(second);
    EXPECT_FALSE(running->ExistsOutbreak());
}

TEST(EventValuesTest, PointsAreNeverNegativeAndTheirSumIsChecked) {
    EXPECT_EQ(Point(0).Value(), 0);
    // The constructor rejects negative numbers, so an existing Point, Rank or Quantity is at least
    // 0.
    EXPECT_THROW(Point(-1), Platform::Exception);
    EXPECT_THROW(Rank(-1), Platform::Exception);
    EXPECT_THROW(Quantity(-1), Platform::Exception);
    EXPECT_EQ(Point(2) + Point(3), Point(5));
    // A sum above the largest 32-bit value throws and does not wrap round to a negative number.
    EXPECT_THROW(Point(std::numeric_limits<std::int32_t>::max()) + Point(1), Platform::Exception);

    const OutbreakEndAt end(Platform::DateTime(2019, 11, 1));
    EXPECT_TRUE(end > Platform::DateTime(2019, 10, 31));
    EXPECT_TRUE(end < Platform::DateTime(2019, 11, 2));
    // Both comparisons are strict, so an equal time is not later.
    EXPECT_FALSE(end > Platform::DateTime(2019, 11, 1));
}

TEST(EventEntityTest, AnActiveEventEqualsThePlainEventOfItsId) {
    const auto plain = EventFactory::Create(EventId(4), StartAt(Platform::DateTime(2019, 10, 1)),
                                            EndAt(Platform::DateTime(2019, 11, 30)), EventType::DropEvent,
                                            ResourceCode("event_4"));
    // Type, rank and resource code play no part in equality; only the id 4 is shared on purpose.
    const auto active = ActiveEventFactory::Create(
        EventId(4), StartAt(Platform::DateTime(2019, 10, 1)), EndAt(Platform::DateTime(2019, 11, 30)),
        EventType::ChallengerEvent, Rank(0), Point(0), Point(0), std::nullopt, {}, ResourceCode("x"));
    EXPECT_TRUE(*plain == *active);
    // Equality is tested from both sides because the operands are of different kinds, and it has
    // to be symmetric.
    EXPECT_TRUE(*active == *plain);
    EXPECT_EQ(plain->GetHashCode(), active->GetHashCode());
    EXPECT_FALSE(*plain == *EventFactory::Create(EventId(5), StartAt(Platform::DateTime()),
                                                 EndAt(Platform::DateTime()), EventType::DropEvent,
                                                 ResourceCode("event_4")));
}

TEST(OutbreakFightTest, ANewIntruderFightIsNotYetPlayed) {
    // The description has no field for a match state, so the factory supplies it. The stage and
    // both teams may be null at creation.
    const auto fight = OutbreakFightFactory::CreateNew({
        .id = Fight::FightId(9),
        .key = Fight::FightHashKey("k"),
        .type = Fight::Type::OutbreakBattle,
        .stage = nullptr,
        .consumedFp = Player::FP(2),
        .playerTeam = nullptr,
        .enemyTeam = nullptr,
        .recommendRank = Fighter::Rank(10),
        .fightLevel = FightLevel(3),
        .playerAcquiredExp = Player::Exp(100),
        .fighterAcquiredExp = PlayableFighter::Exp(50),
        .fighterAcquiredFriendship = PlayableFighter::Friendship(5),
        .endAt = OutbreakEndAt(Platform::DateTime(2019, 11, 1)),
        .dropItems = {},
        .resourceCode = ResourceCode("ob_9"),
    });
    // NotYet is the state that CreateNew gives by itself.
    EXPECT_EQ(fight->MatchStatus(), Fight::MatchState::NotYet);
    EXPECT_EQ(fight->Id(), Fight::FightId(9));
    EXPECT_EQ(fight->FightLevel(), FightLevel(3));
    EXPECT_EQ(fight->Type(), Fight::Type::OutbreakBattle);
    EXPECT_EQ(fight->EndAt().Value(), Platform::DateTime(2019, 11, 1));
}

}  // namespace
}  // namespace VRDA::Domain::Event
