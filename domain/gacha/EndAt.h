#pragma once

#include "domain/system/NonLimit.h"
#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Gacha {

// The end of a gacha group's period.
struct EndAt final : ValueObject::OneValue<EndAt, ::Platform::DateTime> {
    using OneValue::OneValue;

    // True when the period has no real end: the end is the open-end date 9999-12-31 23:59:59 or later.
    bool IsIndefinitePeriod() const { return Value() >= System::NonLimit::LimitLessDate(); }
};

}  // namespace VRDA::Domain::Gacha
