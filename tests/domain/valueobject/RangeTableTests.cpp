/*
 * Runs one table of value types through the same two checks: values inside the range come back
 * unchanged, and values outside it throw a plain exception without a message. IntCase and
 * FloatCase build a row from a type and its bounds, wrapping the constructor in a function so that
 * unrelated types fit in one list. The single test then walks the table row by row. A further
 * range-checked type needs only a new row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "domain/card/Level.h"
#include "domain/card/SpSkillId.h"
#include "domain/card/passiveskill/Level.h"
#include "domain/crystal/Quantity.h"
#include "domain/event/Point.h"
#include "domain/event/Quantity.h"
#include "domain/event/Rank.h"
#include "domain/fight/fighter/Damage.h"
#include "domain/fight/team/HP.h"
#include "domain/fighter/HP.h"
#include "domain/fightstar/Quantity.h"
#include "domain/music/Seq.h"
#include "domain/mycard/Level.h"
#include "domain/player/FP.h"
#include "domain/player/MonthOfBirthday.h"
#include "domain/player/Rank.h"
#include "domain/player/TP.h"
#include "domain/possessionitem/Quantity.h"
#include "domain/settings/Volume.h"
#include "domain/sns/FighterId.h"
#include "domain/story/ChapterNumber.h"
#include "domain/story/Seq.h"
#include "domain/system/BatteryLevel.h"
#include "domain/team/TeamNumber.h"
#include "domain/training/BrokeCount.h"

namespace VRDA::Domain {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr float kFloatMax = std::numeric_limits<float>::max();
// The smallest positive float. Just above zero it must be accepted and just below it refused,
// which shows that the lower bound is exactly zero with no tolerance.
constexpr double kTiny = std::numeric_limits<float>::denorm_min();

// One range-checked type: the values it must accept and those it must refuse.
struct RangeCase {
    std::string name;
    // A double holds each 32-bit integer and each float exactly, so integer and float rows can
    // share one value type without rounding.
    std::vector<double> accepted;
    std::vector<double> refused;
    std::function<double(double)> make;  // constructs the type and answers its Value()
};

// Tests both bounds and their outer neighbours. For 1 to 100 it accepts 1 and 100 and refuses 0,
// 101 and the smallest integer; for 0 to the largest integer it refuses -1 and the smallest
// integer.
template <class T>
RangeCase IntCase(std::string name, std::int32_t min, std::int32_t max) {
    std::vector<double> refused;
    // Below the smallest integer there is no neighbour to try: the value would not fit when cast
    // back to 32 bits, and such a cast is undefined.
    if (min > std::numeric_limits<std::int32_t>::min()) {
        refused.push_back(static_cast<double>(min) - 1);
    }
    // The same holds above the largest integer, so types without a real upper limit get no upper
    // refusal.
    if (max < kIntMax) {
        refused.push_back(static_cast<double>(max) + 1);
    }
    // Added whatever the bounds are, so this helper suits only types whose minimum lies above the
    // smallest integer.
    refused.push_back(std::numeric_limits<std::int32_t>::min());
    return {std::move(name), {double(min), double(max)}, refused, [](double value) {
                return double(T(static_cast<std::int32_t>(value)).Value());
            }};
}

// Has no bounds to pass: it fits only types that accept zero up to the largest float and refuse
// negatives, NaN and both infinities.
template <class T>
RangeCase FloatCase(std::string name) {
    return {std::move(name),
            {0.0, kTiny, 0.5, kFloatMax},
            {-0.5, -kTiny, std::nan(""), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity()},
            [](double value) { return double(T(static_cast<float>(value)).Value()); }};
}

// The bounds are written out here instead of being read from the types, so changing a type's range
// fails the test until its row is changed too.
std::vector<RangeCase> RangeTable() {
    return {
        IntCase<Card::Level>("Card.Level", 1, 100),
        IntCase<Card::PassiveSkill::Level>("Card.PassiveSkill.Level", 0, 3),
        IntCase<Card::SpecialSkillId>("Card.SpecialSkillId", 1, 3),
        IntCase<MyCard::Level>("MyCard.Level", 0, 100),
        IntCase<FightStar::Quantity>("FightStar.Quantity", 0, kIntMax),
        IntCase<Crystal::Quantity>("Crystal.Quantity", 0, kIntMax),
        IntCase<PossessionItem::Quantity>("PossessionItem.Quantity", 0, kIntMax),
        IntCase<Player::Rank>("Player.Rank", 1, 200),
        IntCase<Player::FP>("Player.FP", 0, 10),
        IntCase<Player::TP>("Player.TP", 0, 400),
        IntCase<Player::MonthOfBirthday>("Player.MonthOfBirthday", 1, 12),
        IntCase<Settings::Volume>("Settings.Volume", 0, 10),
        IntCase<Sns::FighterId>("Sns.FighterId", 100, 120),
        IntCase<Story::ChapterNumber>("Story.ChapterNumber", 0, 4),
        IntCase<Story::Seq>("Story.Seq", 0, kIntMax),
        IntCase<Music::Seq>("Music.Seq", 1, kIntMax),
        IntCase<Team::TeamNumber>("Team.TeamNumber", 1, 4),
        IntCase<Training::BrokeCount>("Training.BrokeCount", 0, 10),
        IntCase<Event::Point>("Event.Point", 0, kIntMax),
        IntCase<Event::Quantity>("Event.Quantity", 0, kIntMax),
        IntCase<Event::Rank>("Event.Rank", 0, kIntMax),
        IntCase<System::BatteryLevel>("System.BatteryLevel", 1, 100),
        FloatCase<Fighter::HP>("Fighter.HP"),
        FloatCase<Fight::Team::HP>("Fight.Team.HP"),
        FloatCase<Fight::Fighter::Damage>("Fight.Fighter.Damage"),
    };
}

TEST(RangeTableTest, EveryCheckedTypeKeepsItsBoundsAndRefusesWhatLiesOutside) {
    for (const auto& rangeCase : RangeTable()) {
        SCOPED_TRACE(rangeCase.name);
        for (double value : rangeCase.accepted) {
            // The value is converted to the type's width and back, so equality also shows that
            // nothing was clamped or rounded.
            EXPECT_EQ(rangeCase.make(value), value);
        }
        for (double value : rangeCase.refused) {
            SCOPED_TRACE(value);
            // Caught by hand instead of with EXPECT_THROW, because the exception itself is
            // inspected.
            try {
                rangeCase.make(value);
                // Records a failure and carries on, so one wrong bound does not hide the rows
                // after it.
                ADD_FAILURE() << "accepted";
            } catch (const Platform::Exception& error) {
                // The handler also catches derived exceptions; comparing the dynamic type rules
                // those out.
                EXPECT_EQ(typeid(error), typeid(Platform::Exception)) << "a plain error";
                EXPECT_FALSE(error.HasMessage());
            }
        }
    }
}

}  // namespace
}  // namespace VRDA::Domain
