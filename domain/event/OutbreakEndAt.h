#pragma once

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Event {

// The end of an intruder fight; ordered against plain dates.
struct OutbreakEndAt final : ValueObject::OneValue<OutbreakEndAt, ::Platform::DateTime> {
    using OneValue::OneValue;

    friend bool operator<(const OutbreakEndAt& left, const ::Platform::DateTime& right) {
        return left.Value() < right;
    }
    friend bool operator>(const OutbreakEndAt& left, const ::Platform::DateTime& right) {
        return left.Value() > right;
    }
};

}  // namespace VRDA::Domain::Event
