/*
 * Binds the shared checks to float: a value passes when no validator, given as arguments or as a
 * sequence, rejects it.
 */
#pragma once

#include "domain/valueobject/requires/IValidator.h"
#include "domain/valueobject/requires/Require.h"

namespace VRDA::Domain::ValueObject::Requires::Float {

template <class T>
concept IFloatValidator = IValidator<T, float>;

namespace FloatExt {

// As IntExt::Require, for float values.
template <IFloatValidator... Validators>
constexpr void Require(float value, const Validators&... validators) {
    detail::Require(value, validators...);
}

// The sequence form; an empty sequence lets every value pass, NaN included.
template <class Range>
requires IFloatValidator<detail::RangeElement<Range>>
void Require(float value, const Range& validators) {
    detail::RequireAll(value, validators);
}

}  // namespace FloatExt
}  // namespace VRDA::Domain::ValueObject::Requires::Float
