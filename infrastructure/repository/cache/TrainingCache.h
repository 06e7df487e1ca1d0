#pragma once

#include <memory>
#include <vector>

#include "domain/training/ICache.h"
#include "infrastructure/repository/cache/IDisposable.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The training feature's memory: the trainings of the last list by id, and the current training,
// the one whose run the device plays or last suspended. Nothing is written to the device.
class TrainingCache {
public:
    TrainingCache() = delete;

    class TrainingCacheImpl;

    // The process-wide cache, made on first use.
    static TrainingCacheImpl& Instance();
};

// Every operation runs on the caller's context and answers a finished task; callers await each one
// before starting the next.
class TrainingCache::TrainingCacheImpl final : public Domain::Training::ICache, public IDisposable {
public:
    // The current training is held by reference: the domain's break advances that very object.
    Platform::Task<Domain::System::IResult<std::shared_ptr<Domain::Training::ITraining>>> Register(
        std::shared_ptr<Domain::Training::ITraining> training) override;
    // Empties the list, then adds the trainings in order; a repeated id throws, leaving those added
    // before it.
    Platform::Task<Domain::System::IResult<Domain::Training::CRegisterListResult>> RegisterList(
        std::vector<std::shared_ptr<Domain::Training::ITraining>> trainings) override;
    // A training not in the list answers the unexpected failure.
    Platform::Task<Domain::System::IResult<std::shared_ptr<Domain::Training::ITraining>>> FindById(
        Domain::Training::TrainingId trainingid) override;
    Platform::Task<Domain::System::IResult<Domain::Training::CFetchAllResult>> FetchAll() override;
    // Success also without a current training: the answer then holds null.
    Platform::Task<Domain::System::IResult<std::shared_ptr<Domain::Training::ITraining>>> Load() override;
    // Forgets the current training and answers its id; without one it throws.
    Platform::Task<Domain::System::IResult<Domain::Training::TrainingId>> InitTraining() override;

    // Forgets the current training and empties the list.
    void Dispose() override;

private:
    std::shared_ptr<Domain::Training::ITraining> m_trainingCache;
    Platform::OrderedMap<Domain::Training::TrainingId, std::shared_ptr<Domain::Training::ITraining>>
        m_listCache;
};

}  // namespace VRDA::Infrastructure::Repository::Cache
