#pragma once

#include <iterator>
#include <type_traits>
#include <utility>

#include "platform/core/Exceptions.h"

// The shared body of IntExt, LongExt and FloatExt: each binds these to its own value type.
namespace VRDA::Domain::ValueObject::Requires::detail {

template <class Range>
using RangeElement = std::remove_cvref_t<decltype(*std::begin(std::declval<const Range&>()))>;

// Asks each validator in order; the first that rejects the value throws a plain error without
// a message. With no validators every value passes.
template <class Value, class... Validators>
constexpr void Require([[maybe_unused]] Value value, const Validators&... validators) {
    if (!(validators.Validate(value) && ...)) {
        throw ::Platform::Exception();
    }
}

template <class Value, class Range>
void RequireAll(Value value, const Range& validators) {
    for (const auto& validator : validators) {
        if (!validator.Validate(value)) {
            throw ::Platform::Exception();
        }
    }
}

// True at the first validator that reports the value above (IsMax) or below (IsMin) its bound.
template <class Value, class... Validators>
constexpr bool IsMax([[maybe_unused]] Value value, const Validators&... validators) {
    return (validators.IsMax(value) || ...);
}

template <class Value, class... Validators>
constexpr bool IsMin([[maybe_unused]] Value value, const Validators&... validators) {
    return (validators.IsMin(value) || ...);
}

}  // namespace VRDA::Domain::ValueObject::Requires::detail
