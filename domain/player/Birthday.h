#pragma once

#include <cstddef>
#include <cstdint>

#include "domain/player/DayOfBirthday.h"
#include "domain/player/MonthOfBirthday.h"

namespace VRDA::Domain::Player {

// The player's birthday, month and day, once registered. Two birthdays are equal when their month
// and day are; the state takes no part.
class Birthday {
public:
    enum class State : std::int32_t {
        Unregistered = 0,
        Registered = 1,
    };

    // The one unregistered birthday: month and day hold 0, a month no registered birthday can have.
    static const Birthday& UnregisteredBirthday();
    static Birthday RegisteredBirthday(MonthOfBirthday month, DayOfBirthday day) noexcept {
        return Birthday(State::Registered, month, day);
    }

    bool IsRegistered() const noexcept { return m_state == State::Registered; }
    MonthOfBirthday Month() const noexcept { return m_month; }
    DayOfBirthday Day() const noexcept { return m_day; }

    std::size_t GetHashCode() const noexcept;

    friend bool operator==(const Birthday& left, const Birthday& right) noexcept {
        return left.m_month == right.m_month && left.m_day == right.m_day;
    }

private:
    Birthday(State state, MonthOfBirthday month, DayOfBirthday day) noexcept
        : m_state(state), m_month(month), m_day(day) {}

    State m_state;
    MonthOfBirthday m_month;
    DayOfBirthday m_day;
};

}  // namespace VRDA::Domain::Player
