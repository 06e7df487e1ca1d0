#pragma once

#include "infrastructure/api/ITrainingApi.h"

namespace VRDA::Infrastructure::Api {

class TrainingApi final : public ITrainingApi {
public:
    // The targets of one run.
    static constexpr std::int32_t MaxEnemyNum = 10;

    // An empty training list is an empty screen, not a fault; an event of a kind without a banner is
    // left out of the banners.
    Platform::Task<Response<std::shared_ptr<const Data::Training::ListInfoData>>> GetTrainingListInfoData()
        override;
    Platform::Task<Response<std::shared_ptr<const Data::Training::TrainingStartData>>> StartTraining(
        std::int32_t trainingId, std::int32_t teamNumber) override;
    Platform::Task<Response<std::shared_ptr<const Data::Training::TrainingProgressData>>> StartTurn(
        std::int32_t trainingId) override;
    // True when the server's answer names an event (the playback breaks off).
    Platform::Task<Response<std::int32_t>> EndTurn(std::int32_t trainingId) override;
    // The server has stored the finish by the time the result is built, so a missing picture or voice
    // row leaves that name empty instead of failing.
    Platform::Task<Response<std::shared_ptr<const Data::Training::TrainingResultData>>> FinishTraining(
        std::int32_t trainingId) override;
    Platform::Task<Response<std::shared_ptr<const Data::Training::TrainingStartData>>> ResumeTraining(
        std::int32_t trainingId) override;
    // Gives up the run the device holds, whatever id is given.
    Platform::Task<ResponseSimple> RetireTraining(std::int32_t trainingId) override;
    Platform::Task<ResponseSimple> SuspendTraining(std::int32_t trainingId) override;
    Platform::Task<Response<bool>> Save(bool isSpeedUp) override;
    // Any failure reads as "not faster".
    Platform::Task<Response<bool>> Load() override;
};

}  // namespace VRDA::Infrastructure::Api
