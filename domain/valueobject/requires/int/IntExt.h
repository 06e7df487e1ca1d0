#pragma once

#include <cstdint>

#include "domain/valueobject/requires/IMax.h"
#include "domain/valueobject/requires/IMin.h"
#include "domain/valueobject/requires/IValidator.h"
#include "domain/valueobject/requires/Require.h"

namespace VRDA::Domain::ValueObject::Requires::Int {

template <class T>
concept IIntValidator = IValidator<T, std::int32_t>;
template <class T>
concept IIntMax = IMax<T, std::int32_t>;
template <class T>
concept IIntMin = IMin<T, std::int32_t>;

namespace IntExt {

// Asks each validator in order and throws a plain error, without a message, at the first that
// rejects value. With no validators every value passes.
template <IIntValidator... Validators>
constexpr void Require(std::int32_t value, const Validators&... validators) {
    detail::Require(value, validators...);
}

// The sequence form.
template <class Range>
requires IIntValidator<detail::RangeElement<Range>>
void Require(std::int32_t value, const Range& validators) {
    detail::RequireAll(value, validators);
}

// True when some validator, asked in order, finds value above its upper bound; false for none.
template <IIntMax... Validators>
constexpr bool IsMax(std::int32_t value, const Validators&... validators) {
    return detail::IsMax(value, validators...);
}

// True when some validator, asked in order, finds value below its lower bound; false for none.
template <IIntMin... Validators>
constexpr bool IsMin(std::int32_t value, const Validators&... validators) {
    return detail::IsMin(value, validators...);
}

}  // namespace IntExt
}  // namespace VRDA::Domain::ValueObject::Requires::Int
