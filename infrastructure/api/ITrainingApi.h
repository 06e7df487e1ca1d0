/*
 * Abstract asynchronous calls that carry a training run from start through its turns to the
 * result. Starting takes a training and a team; later calls name the run by training id alone.
 * StartTurn and EndTurn bracket a turn, and a run can also be suspended, resumed or retired.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/training/ListInfoData.h"
#include "infrastructure/data/training/TrainingProgressData.h"
#include "infrastructure/data/training/TrainingResultData.h"
#include "infrastructure/data/training/TrainingStartData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The training screens: the list, a run's life from start to result, and the playback speed.
class ITrainingApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;

    virtual ~ITrainingApi() = default;

    virtual Platform::Task<Response<std::shared_ptr<const Data::Training::ListInfoData>>>
    GetTrainingListInfoData() = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Training::TrainingStartData>>> StartTraining(
        std::int32_t trainingId, std::int32_t teamNumber) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Training::TrainingProgressData>>> StartTurn(
        std::int32_t trainingId) = 0;
    // The event whose intruder broke into the run with this report, 0 for none.
    virtual Platform::Task<Response<std::int32_t>> EndTurn(std::int32_t trainingId) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Training::TrainingResultData>>>
    FinishTraining(std::int32_t trainingId) = 0;
    // Answers with the same type as StartTraining, so a resumed run can enter the screen by the
    // same path as a new one. No team number is passed again.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Training::TrainingStartData>>> ResumeTraining(
        std::int32_t trainingId) = 0;
    virtual Platform::Task<ResponseSimple> RetireTraining(std::int32_t trainingId) = 0;
    virtual Platform::Task<ResponseSimple> SuspendTraining(std::int32_t trainingId) = 0;
    // Save and Load have the same signatures as in IFightApi; a class that derived from both
    // interfaces and overrode them once would serve both with that one body.
    virtual Platform::Task<Response<bool>> Save(bool isSpeedUp) = 0;
    virtual Platform::Task<Response<bool>> Load() = 0;
};

}  // namespace VRDA::Infrastructure::Api
