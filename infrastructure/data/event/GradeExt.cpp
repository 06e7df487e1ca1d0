/*
 * Converts a domain grade to the view's medal by number, so both enumerations must keep the same
 * numbering.
 */
#include "infrastructure/data/event/GradeExt.h"

#include <cstdint>

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Data::Event {

EventRewardData::RankingRewardData::Grade GradeExt::Convert(Domain::Event::Grade grade) {
    const auto value = static_cast<std::int32_t>(grade);
    // Checked before the cast, since static_cast would let 0 or 5 through as an unnamed grade.
    if (value < 1 || value > 4) {
        throw Platform::InvalidOperationException();
    }
    return static_cast<EventRewardData::RankingRewardData::Grade>(value);
}

}  // namespace VRDA::Infrastructure::Data::Event
