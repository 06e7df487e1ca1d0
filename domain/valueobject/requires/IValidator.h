#pragma once

#include <concepts>

namespace VRDA::Domain::ValueObject::Requires {

// Accepts or rejects a value. Validators are small structures checked at compile time.
template <class T, class Value>
concept IValidator = requires(const T& validator, Value value) {
    { validator.Validate(value) } -> std::same_as<bool>;
};

}  // namespace VRDA::Domain::ValueObject::Requires
