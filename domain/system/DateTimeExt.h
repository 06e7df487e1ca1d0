#pragma once

#include "platform/core/DateTime.h"

namespace VRDA::Domain::System::DateTimeExt {

// startAt <= source <= endAt, both ends included. Only the instants are compared: the kinds of
// the three values play no part.
inline bool IsInRange(const ::Platform::DateTime& source, const ::Platform::DateTime& startAt,
                      const ::Platform::DateTime& endAt) {
    if (startAt > source) {
        return false;
    }
    return source <= endAt;
}

}  // namespace VRDA::Domain::System::DateTimeExt
