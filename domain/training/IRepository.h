#pragma once

#include <memory>
#include <vector>

#include "domain/event/EventId.h"
#include "domain/fighter/FighterId.h"
#include "domain/system/IResult.h"
#include "domain/team/TeamNumber.h"
#include "domain/training/FinishResult.h"
#include "domain/training/ITraining.h"
#include "domain/training/Results.h"
#include "domain/training/TrainingId.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Training {

// The training runs at the server and the run in progress on the device.
class IRepository {
public:
    virtual ~IRepository() = default;

    // The run in progress held by the cache: every call answers the same instance.
    virtual Platform::Task<System::IResult<std::shared_ptr<ITraining>>> Fetch() = 0;
    // The server starts the run, which becomes the run in progress.
    virtual Platform::Task<System::IResult<std::shared_ptr<ITraining>>> Start(TrainingId trainingId,
                                                                              Team::TeamNumber teamNum) = 0;
    // Tells the server one more target of the run in progress is broken; the event id it answers (0
    // for none, else an intruder event was triggered).
    virtual Platform::Task<System::IResult<Event::EventId>> Progress() = 0;
    // Abandons the run in progress at the server and forgets it; the id it had.
    virtual Platform::Task<System::IResult<TrainingId>> Retire() = 0;
    // Finishes the run in progress at the server.
    virtual Platform::Task<System::IResult<FinishResult>> Finish(TrainingId trainingId) = 0;
    // Suspends on the device only: the listed training of that id, cancelled, becomes the run in progress.
    virtual Platform::Task<System::IResult<std::shared_ptr<ITraining>>> Suspend(TrainingId trainingId) = 0;
    // The current list of trainings, which also replaces the cached list.
    virtual Platform::Task<System::IResult<GetTraingListInfoResult>> GetTraingListInfo() = 0;
    // Rebuilds the suspended run from the server; it becomes the run in progress.
    virtual Platform::Task<System::IResult<std::shared_ptr<ITraining>>> Resume(TrainingId trainingId) = 0;
    // The entry of the run in progress.
    virtual Platform::Task<System::IResult<std::vector<Fighter::FighterId>>> GetTrainingFighters() = 0;
    // Stores the playback-speed flag; answers the stored value.
    virtual Platform::Task<System::IResult<bool>> SetTrainingSpeed(bool isFaster) = 0;
    virtual Platform::Task<System::IResult<bool>> GetTrainingSpeed() = 0;
};

}  // namespace VRDA::Domain::Training
