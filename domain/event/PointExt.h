#pragma once

#include "domain/event/Point.h"
#include "domain/valueobject/CheckedArithmetic.h"

template <>
inline constexpr bool VRDA::Domain::ValueObject::CheckedArithmetic::IsAmount<VRDA::Domain::Event::Point> =
    true;

namespace VRDA::Domain::Event {

// The sum of two points is checked again: past the int range it raises the points' plain error.
using ValueObject::CheckedArithmetic::Operators::operator+;

}  // namespace VRDA::Domain::Event
