/*
 * Counts down from two as the state advances, so First, with one break made, leaves 2 - 1 = 1.
 */
#include "infrastructure/data/card/LimitBreakExt.h"

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Data::Card {

std::int32_t LimitBreakExt::GetRemainCount(Domain::MyCard::LimitBreakState state) {
    switch (state) {
        case Domain::MyCard::LimitBreakState::None:
            return 2;
        case Domain::MyCard::LimitBreakState::First:
            return 1;
        case Domain::MyCard::LimitBreakState::Second:
            return 0;
        // Stops a value outside the three handled states from passing as a count.
        default:
            throw Platform::InvalidOperationException();
    }
}

}  // namespace VRDA::Infrastructure::Data::Card
