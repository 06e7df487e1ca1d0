#include "infrastructure/repository/cache/TrainingCache.h"

#include <string>
#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/cache/RunNow.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository::Cache {

namespace {

namespace Training = Domain::Training;
using Domain::System::IResult;
using Domain::System::Result;
using TrainingPtr = std::shared_ptr<Training::ITraining>;

}  // namespace

TrainingCache::TrainingCacheImpl& TrainingCache::Instance() {
    static LazyInstance<TrainingCacheImpl> instance("TrainingCache",
                                                    [] { return std::make_shared<TrainingCacheImpl>(); });
    return instance.Get();
}

Platform::Task<IResult<TrainingPtr>> TrainingCache::TrainingCacheImpl::Register(TrainingPtr training) {
    m_trainingCache = std::move(training);
    return Platform::Tasks::FromResult(Result::Success(m_trainingCache));
}

Platform::Task<IResult<Training::CRegisterListResult>> TrainingCache::TrainingCacheImpl::RegisterList(
    std::vector<TrainingPtr> trainings) {
    return RunNow<Training::CRegisterListResult>([&] {
        m_listCache.Clear();
        for (auto& training : trainings) {
            if (!training) {
                throw Platform::ArgumentNullException("the training list holds no training");
            }
            const Training::TrainingId id = training->Id();
            if (m_listCache.Find(id) != nullptr) {
                throw Platform::ArgumentException("training " + std::to_string(id.Value()) +
                                                  " is listed twice");
            }
            m_listCache.Add(id, std::move(training));
        }
        Training::CRegisterListResult result;
        result.SetTrainings(m_listCache.Values());
        return Result::Success(std::move(result));
    });
}

Platform::Task<IResult<TrainingPtr>> TrainingCache::TrainingCacheImpl::FindById(
    Training::TrainingId trainingid) {
    if (const TrainingPtr* training = m_listCache.Find(trainingid)) {
        return Platform::Tasks::FromResult(Result::Success(*training));
    }
    return Platform::Tasks::FromResult(Result::Unexpected<TrainingPtr>());
}

Platform::Task<IResult<Training::CFetchAllResult>> TrainingCache::TrainingCacheImpl::FetchAll() {
    Training::CFetchAllResult result;
    result.SetTrainings(m_listCache.Values());
    return Platform::Tasks::FromResult(Result::Success(std::move(result)));
}

Platform::Task<IResult<TrainingPtr>> TrainingCache::TrainingCacheImpl::Load() {
    return Platform::Tasks::FromResult(Result::Success(m_trainingCache));
}

Platform::Task<IResult<Training::TrainingId>> TrainingCache::TrainingCacheImpl::InitTraining() {
    return RunNow<Training::TrainingId>([&] {
        if (!m_trainingCache) {
            throw Platform::InvalidOperationException("there is no current training to clear");
        }
        const Training::TrainingId id = m_trainingCache->Id();
        m_trainingCache.reset();
        return Result::Success(id);
    });
}

void TrainingCache::TrainingCacheImpl::Dispose() {
    m_trainingCache.reset();
    m_listCache.Clear();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
