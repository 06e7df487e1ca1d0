#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/core/Exceptions.h"

// Enumeration classes: a closed set of numbered members. Each is a struct holding an
// `enum class IType`, made visible in the struct so members read `Attribute::Strike`, the list
// of its members in declaration order, and a checked CreateBy:
//
//     struct Attribute {
//         enum class IType : std::int32_t { None = 0, Strike = 1, ... };
//         using enum IType;
//         static constexpr std::array Members{None, Strike, ...};
//         static IType CreateBy(std::int32_t value) { return ValueObject::Enumeration::CreateBy(value,
//         Members); }
//     };
//
// Descriptive values of a member (names, colours, ...) are functions of IType in the struct,
// each a switch whose `default:` calls Enumeration::Unknown(). A feature whose unknown numbers
// raise another error names it: CreateBy<Platform::InvalidOperationException>(value, Members).
namespace VRDA::Domain::ValueObject::Enumeration {

template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::int32_t Value(Enum member) noexcept {
    return static_cast<std::int32_t>(member);
}

// The first member, in declaration order, whose number is value; throws Error (by default a
// plain error without a message) when there is none.
template <class Error = ::Platform::Exception, class Enum, std::size_t N>
constexpr Enum CreateBy(std::int32_t value, const std::array<Enum, N>& members) {
    for (Enum member : members) {
        if (Value(member) == value) {
            return member;
        }
    }
    throw Error();
}

// For the default branch of a switch over the members: a number no member has.
template <class Error = ::Platform::Exception>
[[noreturn]] void Unknown() {
    throw Error();
}

}  // namespace VRDA::Domain::ValueObject::Enumeration
