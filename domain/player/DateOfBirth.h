/*
 * Pairs a date with a flag telling whether it was registered. The factory functions set both
 * together, and comparisons look only at the date.
 */
#pragma once

#include <compare>
#include <cstdint>

#include "platform/core/DateTime.h"

namespace VRDA::Domain::Player {

// A date of birth that may not be registered yet. Equality and order go by the date alone.
class DateOfBirth {
public:
    enum class State : std::int32_t {
        Unregistered = 0,
        Registered = 1,
    };

    // Holds a default DateTime as its date. A registered date with that same value compares equal
    // to it, so use IsRegistered to tell them apart.
    static DateOfBirth UnregisteredBirthday() noexcept { return DateOfBirth(State::Unregistered, {}); }
    static DateOfBirth RegisteredDateOfBirth(::Platform::DateTime value) noexcept {
        return DateOfBirth(State::Registered, value);
    }

    bool IsRegistered() const noexcept { return m_state == State::Registered; }
    ::Platform::DateTime Value() const noexcept { return m_value; }

    int CompareTo(const DateOfBirth& that) const noexcept { return CompareTo(that.m_value); }
    int CompareTo(::Platform::DateTime that) const noexcept {
        const auto order = m_value <=> that;
        // Turns the ordering into -1, 0 or 1: a date in 1990 compared with one in 2000 gives -1,
        // the reverse gives 1.
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }

    friend bool operator==(const DateOfBirth& left, const DateOfBirth& right) noexcept {
        return left.m_value == right.m_value;
    }

private:
    DateOfBirth(State state, ::Platform::DateTime value) noexcept : m_state(state), m_value(value) {}

    State m_state;
    ::Platform::DateTime m_value;
};

}  // namespace VRDA::Domain::Player
