/*
 * Answers the fixed open-end date from function-local statics, each built on first use and
 * returned by copy.
 */
#include "domain/system/NonLimit.h"

namespace VRDA::Domain::System {

::Platform::DateTime NonLimit::Value() {
    static const ::Platform::DateTime value(YEAR, MONTH, DAY, HOUR, MIN, SEC,
                                            ::Platform::DateTimeKind::Unspecified);
    return value;
}

::Platform::DateTime NonLimit::LimitLessDate() {
    static const ::Platform::DateTime limitLessDate = Value();
    return limitLessDate;
}

}  // namespace VRDA::Domain::System
