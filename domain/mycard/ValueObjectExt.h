#pragma once

#include "domain/mycard/LimitBreakState.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::MyCard::ValueObjectExt {

// The next limit-break state; Second stays Second. A number outside 0 to 2 raises an
// invalid-operation error.
inline LimitBreakState IncrementLimitBreakeStatus(LimitBreakState source) {
    switch (source) {
        case LimitBreakState::None:
            return LimitBreakState::First;
        case LimitBreakState::First:
        case LimitBreakState::Second:
            return LimitBreakState::Second;
        default:
            throw Platform::InvalidOperationException();
    }
}

}  // namespace VRDA::Domain::MyCard::ValueObjectExt
