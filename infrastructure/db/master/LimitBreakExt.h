#pragma once

#include <cstdint>

#include "domain/mycard/LimitBreakState.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::DB::Master {

class LimitBreakExt {
public:
    LimitBreakExt() = delete;

    // The limit_break step of the m_card_limit_break rows that price the limit break to this
    // state: 0 for First, 1 for Second (and for None, which a card never limit-breaks to).
    static std::int32_t ConvertToInt(Domain::MyCard::LimitBreakState source) {
        switch (source) {
            case Domain::MyCard::LimitBreakState::None:
                return 1;
            case Domain::MyCard::LimitBreakState::First:
                return 0;
            case Domain::MyCard::LimitBreakState::Second:
                return 1;
            default:
                throw Platform::InvalidOperationException("unknown limit-break state");
        }
    }
};

}  // namespace VRDA::Infrastructure::DB::Master
