#pragma once

#include "domain/system/handling/Code.h"

namespace VRDA::Domain::System::Handling {

// The named error codes; each holds the number its eight digits spell.
struct ErrorCode {
    static constexpr Code E99999999{99999999};
};

}  // namespace VRDA::Domain::System::Handling
