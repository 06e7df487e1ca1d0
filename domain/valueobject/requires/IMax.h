#pragma once

#include <concepts>

namespace VRDA::Domain::ValueObject::Requires {

// Tells whether a value lies above an upper bound.
template <class T, class Value>
concept IMax = std::same_as<typename T::ValueType, Value> && requires(const T& validator, Value value) {
    { validator.IsMax(value) } -> std::same_as<bool>;
};

}  // namespace VRDA::Domain::ValueObject::Requires
