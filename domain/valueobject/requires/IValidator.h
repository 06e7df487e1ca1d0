#pragma once

#include <concepts>

namespace VRDA::Domain::ValueObject::Requires {

// Accepts or rejects a value. Validators are small structures checked at compile time; each names
// the one type it checks, so a validator of ints never passes for one of floats.
template <class T, class Value>
concept IValidator = std::same_as<typename T::ValueType, Value> && requires(const T& validator, Value value) {
    { validator.Validate(value) } -> std::same_as<bool>;
};

}  // namespace VRDA::Domain::ValueObject::Requires
