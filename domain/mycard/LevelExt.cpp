/*
 * Adds up the cost of each level left behind and converts the checked sum to a quantity.
 */
#include "domain/mycard/LevelExt.h"

#include "domain/valueobject/CheckedArithmetic.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::MyCard::LevelExt {

FightStar::Quantity CalculateRequiredFightStarFor(const Level& current, const Level& after) {
    if (after.Value() < current.Value()) {
        throw Platform::ArgumentOutOfRangeException();
    }
    std::int64_t total = 0;
    // From 79 to 81 this adds 1570 and 1908, giving 3478; level 81 itself is not paid.
    for (std::int32_t level = current.Value(); level < after.Value(); ++level) {
        total += CostOf(level);
    }
    return ValueObject::CheckedArithmetic::From64<FightStar::Quantity>(total);
}

}  // namespace VRDA::Domain::MyCard::LevelExt
