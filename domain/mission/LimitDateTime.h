#pragma once

#include "domain/system/Datetime.h"
#include "domain/system/NonLimit.h"
#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Mission {

// A mission's deadline; the open-end date means none.
struct LimitDateTime final : ValueObject::OneValue<LimitDateTime, ::Platform::DateTime> {
    using OneValue::OneValue;

    // False for the open-end date 9999-12-31 23:59:59: no deadline to show.
    bool Exists() const { return Value() != System::NonLimit::Value(); }
    // True once the deadline lies strictly before the game clock's now.
    bool IsTimeout() const { return Value() < System::Datetime::Now(); }
};

}  // namespace VRDA::Domain::Mission
