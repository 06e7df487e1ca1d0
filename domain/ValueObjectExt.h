#pragma once

#include <concepts>

#include "domain/IValueObject.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::ValueObjectExt {

// A value object over a date that can be compared with a date.
template <class T>
concept ComparableDateValue = IValueObject<T, ::Platform::DateTime> && requires(const T& value) {
    { value.CompareTo(::Platform::DateTime()) } -> std::same_as<int>;
};

// Negative, 0 or positive as self's instant is before, equal to or after that's; that may be
// absent, which throws an ArgumentException without a message. (Objects of other types do not
// get this far: they do not compile.)
template <IValueObject<::Platform::DateTime> Self, ComparableDateValue That>
int Compare(const Self& self, const That* that) {
    if (that == nullptr) {
        throw ::Platform::ArgumentException();
    }
    const auto order = self.Value() <=> that->Value();
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace VRDA::Domain::ValueObjectExt
