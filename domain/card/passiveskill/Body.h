#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card::PassiveSkill {

// A passive skill's description.
struct Body final : ValueObject::OneValue<Body, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card::PassiveSkill
