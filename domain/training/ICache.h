#pragma once

#include <memory>
#include <vector>

#include "domain/system/IResult.h"
#include "domain/training/ITraining.h"
#include "domain/training/Results.h"
#include "domain/training/TrainingId.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Training {

// The run in progress and the listed trainings by id.
class ICache {
public:
    virtual ~ICache() = default;

    // The training becomes the run in progress.
    virtual Platform::Task<System::IResult<std::shared_ptr<ITraining>>> Register(
        std::shared_ptr<ITraining> training) = 0;
    // The listed trainings replaced by these, keyed by id.
    virtual Platform::Task<System::IResult<CRegisterListResult>> RegisterList(
        std::vector<std::shared_ptr<ITraining>> trainings) = 0;
    // The listed training of that id, or a failure.
    virtual Platform::Task<System::IResult<std::shared_ptr<ITraining>>> FindById(TrainingId trainingid) = 0;
    virtual Platform::Task<System::IResult<CFetchAllResult>> FetchAll() = 0;
    // The run in progress; null when there is none.
    virtual Platform::Task<System::IResult<std::shared_ptr<ITraining>>> Load() = 0;
    // The id of the run in progress, which is then forgotten.
    virtual Platform::Task<System::IResult<TrainingId>> InitTraining() = 0;
};

}  // namespace VRDA::Domain::Training
