#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "domain/training/ICache.h"
#include "domain/training/IRepository.h"
#include "infrastructure/db/master/Training.h"
#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/savedata/SaveDataConnection.h"

namespace VRDA::Infrastructure::Repository {

// Today's trainings, the run of one of them (started, saved, suspended, resumed, retired, finished)
// and the player's choice of fast playback. The list and the current run live in the training cache.
class TrainingRepository {
public:
    TrainingRepository() = delete;

    // The finish reply's overflow flags mean "sent to the present box" only with this value.
    static constexpr std::int32_t OVERFLOW = 1;
    static constexpr std::int32_t REWARD_ITEM = 1;
    static constexpr std::int32_t REWARD_CARD = 2;

    class TrainingRepositoryImpl;

    // The process-wide repository over the training cache, the signed game-server client and the save
    // file, made on first use.
    static Domain::Training::IRepository& Instance();
};

class TrainingRepository::TrainingRepositoryImpl final : public Domain::Training::IRepository {
public:
    using TrainingPtr = std::shared_ptr<Domain::Training::ITraining>;

    TrainingRepositoryImpl(Domain::Training::ICache& cache, Networking::IHttpClient& httpClient,
                           SaveData::ISaveDataConnection& saveDataConnection)
        : m_cache(cache), m_httpClient(httpClient), m_saveDataConnection(saveDataConnection) {}

    // The current training, or success holding null.
    Platform::Task<Domain::System::IResult<TrainingPtr>> Fetch() override;
    // Only on the training's weekday by the game clock; on another day it answers 21010001 and sends
    // nothing. A training without a master row throws. Once the server has started the run, the run
    // is the current training, also when no list of this process shows the training.
    Platform::Task<Domain::System::IResult<TrainingPtr>> Start(Domain::Training::TrainingId trainingId,
                                                               Domain::Team::TeamNumber teamNum) override;
    // Without a current training these answer the unexpected failure and send nothing.
    Platform::Task<Domain::System::IResult<Domain::Event::EventId>> Progress() override;
    Platform::Task<Domain::System::IResult<Domain::Training::TrainingId>> Retire() override;
    // Settles the current training, whatever id is given; the training stays current.
    Platform::Task<Domain::System::IResult<Domain::Training::FinishResult>> Finish(
        Domain::Training::TrainingId trainingId) override;
    // On the device only: the listed training, cancelled, becomes current.
    Platform::Task<Domain::System::IResult<TrainingPtr>> Suspend(
        Domain::Training::TrainingId trainingId) override;
    // Replaces the cached list. A listed training without a master row, or a state, type or
    // difficulty outside its table, throws.
    Platform::Task<Domain::System::IResult<Domain::Training::GetTraingListInfoResult>> GetTraingListInfo()
        override;
    // The listed training started again with the server's run; a broken count outside 0 to 10 throws.
    Platform::Task<Domain::System::IResult<TrainingPtr>> Resume(
        Domain::Training::TrainingId trainingId) override;
    Platform::Task<Domain::System::IResult<std::vector<Domain::Fighter::FighterId>>> GetTrainingFighters()
        override;
    Platform::Task<Domain::System::IResult<bool>> SetTrainingSpeed(bool isFaster) override;
    Platform::Task<Domain::System::IResult<bool>> GetTrainingSpeed() override;

private:
    static Domain::Training::State ConvertDomainClearState(std::int32_t clearState);
    static Domain::Training::TrainingType ConvertDomainTrainingType(std::int32_t trainingType);
    static Domain::Training::Difficulty::IType ConvertDomainDifficulty(std::int32_t difficulty);
    // The display training of a master row, as the list shows it.
    static TrainingPtr CreateDisplay(const DB::Master::Training& row, Domain::Training::State status,
                                     Domain::Training::TrainingType trainingType, bool isOngoing);

    Domain::Training::ICache& m_cache;
    Networking::IHttpClient& m_httpClient;
    SaveData::ISaveDataConnection& m_saveDataConnection;
};

}  // namespace VRDA::Infrastructure::Repository
