#pragma once

#include <cstdint>

#include "domain/training/TrainingId.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::Training::detail {

// The protocols of the use cases on one training, all of one shape: Create keeps the raw id.
// Training ids take any number, so the conversion always succeeds.
struct TrainingIdProtocolClass {
    static ValueProtocol<Domain::Training::TrainingId, std::int32_t> Create(std::int32_t trainingId) {
        return ValueProtocol<Domain::Training::TrainingId, std::int32_t>(trainingId);
    }
};

}  // namespace VRDA::UseCase::Training::detail
