#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Event {

// The version of a ranking snapshot.
struct SnapshotVersion final : ValueObject::OneValue<SnapshotVersion, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
