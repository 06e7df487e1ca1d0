/*
 * Checks the training start record and the conversions that turn domain rewards, difficulties,
 * states, attacks and events into view values. The main point is how each conversion treats a
 * number it does not know: some return a None value, the attack conversion falls back to Strong,
 * and the reward and event conversions throw. Callers have to be ready for the matching behaviour,
 * so moving a conversion from one style to another changes what they must handle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/training/EventTypeEx.h"
#include "infrastructure/data/training/ListInfoData.h"
#include "infrastructure/data/training/TrainingExt.h"
#include "infrastructure/data/training/TrainingProgressData.h"
#include "infrastructure/data/training/TrainingResultData.h"
#include "infrastructure/data/training/TrainingStartData.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Training;
using VRDA::Infrastructure::DB::ResourceConstants;

// The shorter constructor goes straight from the remaining enemies to the sound map and sets both
// drop totals to 0. The longer one, for a resumed run, puts items and then cards in between: 7
// enemies left, 4 items, 1 card.
TEST(TrainingStartDataTest, AStartingRunHasDroppedNothing) {
    const TrainingStartData start(List<TrainingStartData::FighterData>{}, 10,
                                  ResourceConstants::Fight::EffectSeMap(), "training_bg_gym");
    EXPECT_EQ(start.RemainEnemyNum(), 10);
    EXPECT_EQ(start.DropItemTotal(), 0);
    EXPECT_EQ(start.DropCardTotal(), 0);
    EXPECT_EQ(start.EffectSeMap(), ResourceConstants::Fight::EffectSeMap());

    const TrainingStartData resumed(List<TrainingStartData::FighterData>{}, 7, 4, 1,
                                    ResourceConstants::Fight::EffectSeMap(), "training_bg_gym");
    EXPECT_EQ(resumed.DropItemTotal(), 4);
    EXPECT_EQ(resumed.DropCardTotal(), 1);
}

TEST(RewardTypeEXTest, OnlyItemsAndCardsHaveACategory) {
    using VRDA::Domain::Reward::Type;
    EXPECT_EQ(RewardTypeEX::Convert(Type::Item), ResultRewardData::Category::Item);
    EXPECT_EQ(RewardTypeEX::Convert(Type::Card), ResultRewardData::Category::Card);
    // The other reward types have no category to show, and the numbers 0 and 9 are refused in the
    // same way, so a caller must filter rewards before converting them.
    for (std::int32_t type : {3, 4, 5, 6, 7, 8, 0, 9}) {
        EXPECT_THROW(RewardTypeEX::Convert(static_cast<Type>(type)), Platform::InvalidOperationException)
            << type;
    }
}

// The key rises with difficulty from 0 to 3. An unknown difficulty gets the label None and the key
// -1, which is below every valid key and so comes first in ascending order.
TEST(TrainingExtTest, DifficultyLabelAndOrderingKey) {
    using Difficulty = VRDA::Domain::Training::Difficulty;
    const struct {
        Difficulty::IType domain;
        TrainingData::Difficulty view;
        std::int32_t key;
    } cases[] = {
        {Difficulty::Easy, TrainingData::Difficulty::Easy, 0},
        {Difficulty::Normal, TrainingData::Difficulty::Normal, 1},
        {Difficulty::Hard, TrainingData::Difficulty::Hard, 2},
        {Difficulty::Expart, TrainingData::Difficulty::Expart, 3},
        {static_cast<Difficulty::IType>(4), TrainingData::Difficulty::None, -1},
        {static_cast<Difficulty::IType>(-1), TrainingData::Difficulty::None, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrainingExt::Convert(c.domain), c.view) << static_cast<int>(c.domain);
        EXPECT_EQ(TrainingExt::ConvertToInt(c.domain), c.key) << static_cast<int>(c.domain);
    }
}

TEST(TrainingExtTest, ClearStateAndAttackType) {
    using State = VRDA::Domain::Training::State;
    const std::pair<std::int32_t, TrainingData::ClearState> states[] = {
        {0, TrainingData::ClearState::New},     {1, TrainingData::ClearState::NoLabel},
        {2, TrainingData::ClearState::Cleared}, {3, TrainingData::ClearState::None},
        {7, TrainingData::ClearState::None},
    };
    for (const auto& [number, view] : states) {
        // Convert is overloaded for difficulty and state, so the cast to State also selects which
        // conversion runs.
        EXPECT_EQ(TrainingExt::Convert(static_cast<State>(number)), view) << number;
    }

    using Attack = VRDA::Domain::Training::AttackType;
    using View = TrainingAttackData::AttackType;
    // Only 0 and 1 have their own normal attack. The rest of the numbers tried, even 5 and -1,
    // become Strong, so a bad value shows as a strong attack and raises no error.
    const std::pair<std::int32_t, View> attacks[] = {
        {0, View::Normal1}, {1, View::Normal2}, {2, View::Strong}, {5, View::Strong}, {-1, View::Strong},
    };
    for (const auto& [number, view] : attacks) {
        EXPECT_EQ(TrainingAttackData::AttackTypeExt::Convert(static_cast<Attack>(number)), view) << number;
    }
}

TEST(EventTypeExTest, BannerKindOfTheTwoEventTypes) {
    using EventType = VRDA::Domain::Event::EventType;
    EXPECT_EQ(EventTypeEx::Convert(EventType::ChallengerEvent), EventBannerData::Event::ChallengerEvent);
    EXPECT_EQ(EventTypeEx::Convert(EventType::DropEvent), EventBannerData::Event::DropEvent);
    // Unlike the attack conversion, this one has no fallback banner: both other numbers tried
    // raise an exception.
    for (std::int32_t type : {0, 3}) {
        EXPECT_THROW(EventTypeEx::Convert(static_cast<EventType>(type)), Platform::InvalidOperationException)
            << type;
    }
}

}  // namespace
