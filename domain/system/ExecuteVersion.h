#pragma once

#include <cstdint>
#include <string>

namespace VRDA::Domain::System {

// The client's version, sent with every game-server request as "X-Client-App-Version".
class ExecuteVersion {
public:
    // The one object of the process, made on first use.
    static const ExecuteVersion& Instance();

    // "2019.10.31.00": year, month, day and build count joined by ".".
    std::string Value() const;

    ExecuteVersion(const ExecuteVersion&) = delete;
    ExecuteVersion& operator=(const ExecuteVersion&) = delete;

private:
    ExecuteVersion() = default;

    static constexpr std::int32_t YEAR = 2019;
    static constexpr std::int32_t MONTH = 10;
    static constexpr std::int32_t DAY = 31;
    static constexpr std::int32_t BUILD_COUNT = 0;
};

namespace detail {
// The year in at least four digits, the others in at least two: widths are minimums, not limits.
std::string VersionText(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t buildCount);
}  // namespace detail

}  // namespace VRDA::Domain::System
