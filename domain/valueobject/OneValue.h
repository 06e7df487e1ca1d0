#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "domain/valueobject/requires/float/FloatExt.h"
#include "domain/valueobject/requires/float/Length.h"
#include "domain/valueobject/requires/int/IntExt.h"
#include "domain/valueobject/requires/int/Length.h"
#include "domain/valueobject/requires/int/Quantity.h"

// The one template behind the one-value types of the domain. A value type is one line:
//
//     struct Level final : ValueObject::OneValue<Level, std::int32_t, ValueObject::IntLength<1, 100>> {
//         using OneValue::OneValue;
//     };
//
// Its only constructor runs the check before anything is stored (a plain Platform::Exception
// without a message when the value is out of range), Value() answers what it holds, and two
// values are equal when they are of the same type and hold equal values. A value never equals
// a bare number or a value of another type holding the same number: such a comparison does
// not compile. std::hash is the hash of the held value.
namespace VRDA::Domain::ValueObject {

namespace detail {
struct OneValueMark {};
}  // namespace detail

// Accepts every value.
struct Unchecked {
    template <class T>
    static constexpr void Check(const T&) noexcept {}
};

// Min <= value <= Max through Int::Length.
template <std::int32_t Min, std::int32_t Max>
struct IntLength {
    static constexpr void Check(std::int32_t value) {
        Requires::Int::IntExt::Require(value, Requires::Int::Length(Min, Max));
    }
};

// Min <= value <= Max through Int::Quantity.
template <std::int32_t Min, std::int32_t Max>
struct IntQuantity {
    static constexpr void Check(std::int32_t value) {
        Requires::Int::IntExt::Require(value, Requires::Int::Quantity(Min, Max));
    }
};

// 0 <= value <= the largest finite float through Float::Length: negative values, NaN and the
// infinities are rejected. (Float bounds cannot be template arguments on every compiler we
// build with, so this range has a name of its own.)
struct FloatNonNegative {
    static constexpr void Check(float value) {
        Requires::Float::FloatExt::Require(value,
                                           Requires::Float::Length(0.0F, std::numeric_limits<float>::max()));
    }
};

template <class Derived, class T, class Check = Unchecked>
class OneValue : public detail::OneValueMark {
public:
    using ValueType = T;
    // Small values are answered by copy, texts and other large ones by reference.
    using ValueReturn = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 16, T, const T&>;

    constexpr explicit OneValue(T value) : m_value((Check::Check(value), std::move(value))) {}

    constexpr ValueReturn Value() const noexcept { return m_value; }

    friend constexpr bool operator==(const Derived& a, const Derived& b) { return a.Value() == b.Value(); }

private:
    T m_value;
};

// A one-value type that is also ordered by its value (the date-valued ones).
template <class Derived, class T, class Check = Unchecked>
class ComparableValue : public OneValue<Derived, T, Check> {
public:
    using OneValue<Derived, T, Check>::OneValue;

    // Negative, 0 or positive as this value is before, equal to or after other's.
    constexpr int CompareTo(const Derived& other) const noexcept { return CompareTo(other.Value()); }
    constexpr int CompareTo(const T& other) const noexcept {
        const auto order = this->Value() <=> other;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }

    friend constexpr auto operator<=>(const Derived& a, const Derived& b) noexcept {
        return a.Value() <=> b.Value();
    }
};

template <class T>
concept IsOneValue = std::is_base_of_v<detail::OneValueMark, T> && requires {
    typename T::ValueType;
};

}  // namespace VRDA::Domain::ValueObject

template <class T>
requires VRDA::Domain::ValueObject::IsOneValue<T>
struct std::hash<T> {
    std::size_t operator()(const T& value) const noexcept {
        return std::hash<typename T::ValueType>{}(value.Value());
    }
};
