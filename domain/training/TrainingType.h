/*
 * Numbers the kinds of training; a value-initialised TrainingType is None.
 */
#pragma once

#include <cstdint>

namespace VRDA::Domain::Training {

enum class TrainingType : std::int32_t {
    None = 0,
    Daily = 1,
    Limited = 2,
};

}  // namespace VRDA::Domain::Training
