#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// The key the server issues for one run and expects back with every progress, retire and finish report.
struct Hash final : ValueObject::OneValue<Hash, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
