#pragma once

#include <concepts>

namespace VRDA::Domain::ValueObject::Requires {

// Tells whether a value lies below a lower bound.
template <class T, class Value>
concept IMin = std::same_as<typename T::ValueType, Value> && requires(const T& validator, Value value) {
    { validator.IsMin(value) } -> std::same_as<bool>;
};

}  // namespace VRDA::Domain::ValueObject::Requires
