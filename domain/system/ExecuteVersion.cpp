/*
 * Turns the compile-time version constants into the dotted version text, built anew on each call
 * of Value.
 */
#include "domain/system/ExecuteVersion.h"

#include "platform/core/Format.h"

namespace VRDA::Domain::System {

const ExecuteVersion& ExecuteVersion::Instance() {
    static const ExecuteVersion version;
    return version;
}

std::string ExecuteVersion::Value() const {
    return detail::VersionText(YEAR, MONTH, DAY, BUILD_COUNT);
}

std::string detail::VersionText(std::int32_t year, std::int32_t month, std::int32_t day,
                                std::int32_t buildCount) {
    namespace Format = ::Platform::Text::Format;
    // Zero padding keeps short parts at a fixed width: 2020, 3, 7 and 12 give "2020.03.07.12".
    return Format::ToString(year, "0000") + "." + Format::ToString(month, "00") + "." +
           Format::ToString(day, "00") + "." + Format::ToString(buildCount, "00");
}

}  // namespace VRDA::Domain::System
