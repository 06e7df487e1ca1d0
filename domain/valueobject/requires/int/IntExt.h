#pragma once

#include <cstdint>

#include "domain/valueobject/requires/IValidator.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::ValueObject::Requires::Int {

template <class T>
concept IIntValidator = IValidator<T, std::int32_t>;

namespace IntExt {

// Asks each validator in order and throws a plain error, without a message, at the first that
// rejects value. With no validators every value passes.
template <IIntValidator... Validators>
constexpr void Require([[maybe_unused]] std::int32_t value, const Validators&... validators) {
    if (!(validators.Validate(value) && ...)) {
        throw Platform::Exception();
    }
}

// The sequence form.
template <class Range>
    requires IIntValidator<std::remove_cvref_t<decltype(*std::begin(std::declval<const Range&>()))>>
void Require(std::int32_t value, const Range& validators) {
    for (const auto& validator : validators) {
        if (!validator.Validate(value)) {
            throw Platform::Exception();
        }
    }
}

}  // namespace IntExt
}  // namespace VRDA::Domain::ValueObject::Requires::Int
