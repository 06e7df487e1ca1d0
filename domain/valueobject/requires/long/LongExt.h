/*
 * Binds the shared checks to 64-bit values; a validator whose ValueType differs, such as the int
 * Length, is turned away at compile time.
 */
#pragma once

#include <cstdint>

#include "domain/valueobject/requires/IValidator.h"
#include "domain/valueobject/requires/Require.h"

namespace VRDA::Domain::ValueObject::Requires::Long {

template <class T>
concept ILongValidator = IValidator<T, std::int64_t>;

namespace LongExt {

// As IntExt::Require, for 64-bit values.
template <ILongValidator... Validators>
constexpr void Require(std::int64_t value, const Validators&... validators) {
    detail::Require(value, validators...);
}

// The sequence form; it stops at the first rejecting element, and an empty sequence passes.
template <class Range>
requires ILongValidator<detail::RangeElement<Range>>
void Require(std::int64_t value, const Range& validators) {
    detail::RequireAll(value, validators);
}

}  // namespace LongExt
}  // namespace VRDA::Domain::ValueObject::Requires::Long
