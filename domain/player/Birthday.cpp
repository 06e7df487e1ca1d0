#include "domain/player/Birthday.h"

#include <bit>
#include <functional>
#include <type_traits>

namespace VRDA::Domain::Player {

namespace {

// The month 0 of the unregistered birthday is the zero value of the month type, which its checked
// constructor cannot make; it is built from the bits of that value instead.
MonthOfBirthday UnsetMonth() noexcept {
    static_assert(sizeof(MonthOfBirthday) == sizeof(std::int32_t) &&
                  std::is_trivially_copyable_v<MonthOfBirthday>);
    return std::bit_cast<MonthOfBirthday>(std::int32_t{0});
}

}  // namespace

const Birthday& Birthday::UnregisteredBirthday() {
    static const Birthday unregistered(State::Unregistered, UnsetMonth(), DayOfBirthday(0));
    return unregistered;
}

std::size_t Birthday::GetHashCode() const noexcept {
    const std::size_t month = std::hash<std::int32_t>{}(m_month.Value());
    const std::size_t day = std::hash<std::int32_t>{}(m_day.Value());
    return month * 31 + day;
}

}  // namespace VRDA::Domain::Player
