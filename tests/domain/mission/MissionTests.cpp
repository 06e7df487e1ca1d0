/*
 * Checks when a mission's reward may be received, how rewards report their quantity and how
 * category numbers map to attributes. The mission tests run on the fixture's game clock, which
 * stands still until Advance moves it, so deadlines can be tested to the second. Reward and
 * attribute tests need no clock and use the plain TEST form.
 */
#include <gtest/gtest.h>

#include "domain/mission/IMission.h"
#include "domain/system/NonLimit.h"
#include "platform/core/Exceptions.h"
#include "tests/domain/GameClockFixture.h"

namespace VRDA::Domain::Mission {
namespace {

struct MissionTest : Testing::GameClockFixture {
    // Only the four inputs that decide CanReceive vary; the id, attribute, title and reward are
    // fixed because the expected answers do not depend on them.
    static std::shared_ptr<const IMission> Make(State state, Platform::DateTime limit, std::int32_t achieved,
                                                std::int32_t desired) {
        return MissionFactory::Create(
            MissionId(1), Attribute::Daily, Title("トレーニングを3回クリア"), state,
            Reward::Item(RewardType::Item, Name("TP回復薬"), ResourceCode("item_5001"), Item::ItemId(5001),
                         PossessionItem::Quantity(3)),
            LimitDateTime(limit), Achievement(achieved), Achievement(desired));
    }
};

TEST_F(MissionTest, CanReceiveOnlyACompletedMissionInTimeWhoseTargetIsReached) {
    // Every limit in the table is an offset from this one reading. The first row, whose limit
    // equals now, passes only because the clock has not moved by the time CanReceive is asked.
    const auto now = System::Datetime::Now();
    const auto second = Platform::TimeSpan(0, 0, 1);
    struct Case {
        State state;
        Platform::DateTime limit;
        std::int32_t achieved;
        std::int32_t desired;
        bool canReceive;
    };
    // Each refusal breaks one condition while the others hold: a limit one second past, progress
    // of 4 out of 5, or a state other than Completed. The deadline is inclusive, progress beyond
    // the target (6 out of 5) still counts, and the NonLimit value never blocks.
    const Case cases[] = {
        {State::Completed, now, 5, 5, true},
        {State::Completed, now - second, 5, 5, false},
        {State::Completed, now + second, 6, 5, true},
        {State::Completed, now + second, 4, 5, false},
        {State::Completed, System::NonLimit::Value(), 5, 5, true},
        {State::Received, now + second, 5, 5, false},
        {State::Incomplete, now + second, 5, 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Make(c.state, c.limit, c.achieved, c.desired)->CanReceive(), c.canReceive)
            << static_cast<int>(c.state) << " " << c.achieved << "/" << c.desired << " " << c.limit;
    }

    // The deadline is read against the game clock when asked, not when the mission was made.
    const auto mission = Make(State::Completed, now + second, 5, 5);
    // The limit is one second after now. Advancing by two seconds puts the clock one second past
    // it, so the same object changes its answer.
    EXPECT_TRUE(mission->CanReceive());
    Advance(Platform::TimeSpan(0, 0, 2));
    EXPECT_FALSE(mission->CanReceive());
}

TEST_F(MissionTest, TheOpenEndDateIsNoDeadlineAndNeverTimesOut) {
    // NonLimit marks the absence of a deadline, so Exists() is false for it. A real limit equal to
    // the current time exists but has not timed out yet, which matches the inclusive first row of
    // the table above.
    const LimitDateTime open(System::NonLimit::Value());
    EXPECT_FALSE(open.Exists());
    EXPECT_FALSE(open.IsTimeout());
    const LimitDateTime real(System::Datetime::Now());
    EXPECT_TRUE(real.Exists());
    EXPECT_FALSE(real.IsTimeout());
}

TEST(MissionRewardTest, CardsAndVoicesCountOnceWhileItemsShowTheirQuantity) {
    const auto item = Reward::Item(RewardType::Item, Name("TP回復薬"), ResourceCode("item_5001"),
                                   Item::ItemId(5001), PossessionItem::Quantity(3));
    EXPECT_EQ(item->Quantity(), Quantity(3));
    EXPECT_TRUE(item->IsDisplayQuantity());
    EXPECT_EQ(item->ItemId(), Item::ItemId(5001));

    // The card is handed a quantity of 3 but reports UnCountable and hides the number, whereas the
    // item above keeps its 3 and shows it.
    const auto card = Reward::Card(RewardType::Card, Name("カード"), ResourceCode("card_0101"),
                                   Card::CardId(101), Quantity(3));
    EXPECT_EQ(card->Quantity(), Quantity(Reward::UnCountable));
    EXPECT_FALSE(card->IsDisplayQuantity());
    EXPECT_EQ(card->CardId(), Card::CardId(101));

    const auto voice = Reward::Voice(RewardType::Voice, Fighter::FighterId(2), Voice::VoiceId(31),
                                     Name("ボイス"), ResourceCode("v_031"));
    EXPECT_EQ(voice->Quantity(), Quantity(1));
    EXPECT_FALSE(voice->IsDisplayQuantity());
    EXPECT_EQ(voice->FighterId(), Fighter::FighterId(2));
    EXPECT_EQ(voice->VoiceId(), Voice::VoiceId(31));
    EXPECT_EQ(voice->RewardType(), RewardType::Voice);

    // Amounts of the other kinds convert to a reward quantity.
    const Quantity fromCrystal = Crystal::Quantity(50);
    // Copy initialization compiles only with an implicit conversion, so making that conversion
    // explicit would break these lines.
    const Quantity fromFightStar = FightStar::Quantity(1200);
    EXPECT_EQ(fromCrystal, Quantity(50));
    EXPECT_EQ(fromFightStar, Quantity(1200));
}

// Numbers 1 and 4 are accepted, while their outer neighbours 0 and 5 throw instead of falling back
// to a default category.
TEST(MissionAttributeTest, CreateByAnswersTheCategoryWithItsNameOrRefusesAsInvalidOperation) {
    EXPECT_EQ(Attribute::CreateBy(1), Attribute::Begginer);
    EXPECT_EQ(Attribute::CreateBy(4), Attribute::Event);
    EXPECT_EQ(Attribute::NameOf(Attribute::Begginer).Value(), "初心者");
    EXPECT_EQ(Attribute::NameOf(Attribute::Daily).Value(), "デイリー");
    EXPECT_EQ(Attribute::NameOf(Attribute::Main).Value(), "メイン");
    EXPECT_EQ(Attribute::NameOf(Attribute::CreateBy(4)).Value(), "イベント");
    EXPECT_THROW(Attribute::CreateBy(0), Platform::InvalidOperationException);
    EXPECT_THROW(Attribute::CreateBy(5), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Domain::Mission
