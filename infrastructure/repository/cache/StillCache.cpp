#include "infrastructure/repository/cache/StillCache.h"

#include <string>
#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/cache/RunNow.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository::Cache {

namespace {

using Domain::System::IResult;
using Domain::System::Result;

}  // namespace

StillCache::StillCacheImpl& StillCache::Instance() {
    static LazyInstance<StillCacheImpl> instance("StillCache",
                                                 [] { return std::make_shared<StillCacheImpl>(); });
    return instance.Get();
}

Platform::Task<IResult<Domain::Still::CStoreResult>> StillCache::StillCacheImpl::Store(
    std::vector<Still> stills) {
    return RunNow<Domain::Still::CStoreResult>([&] {
        m_isStored = false;
        m_cache.Clear();
        for (auto& still : stills) {
            if (!still) {
                throw Platform::ArgumentNullException("the still list holds no still");
            }
            const Domain::Still::StillId id = still->Id();
            if (m_cache.Find(id) != nullptr) {
                throw Platform::ArgumentException("still " + std::to_string(id.Value()) + " is listed twice");
            }
            m_cache.Add(id, std::move(still));
        }
        m_isStored = true;
        Domain::Still::CStoreResult result;
        result.SetStills(m_cache.Values());
        return Result::Success(std::move(result));
    });
}

Platform::Task<IResult<StillCache::StillCacheImpl::Still>> StillCache::StillCacheImpl::FindById(
    Domain::Still::StillId id) {
    if (m_isStored) {
        if (const Still* found = m_cache.Find(id)) {
            return Platform::Tasks::FromResult(Result::Success(*found));
        }
    }
    return Platform::Tasks::FromResult(Result::Unexpected<Still>());
}

Platform::Task<IResult<Domain::Still::CFetchAllResult>> StillCache::StillCacheImpl::FetchAll() {
    if (!m_isStored) {
        return Platform::Tasks::FromResult(Result::Unexpected<Domain::Still::CFetchAllResult>());
    }
    Domain::Still::CFetchAllResult result;
    result.SetStills(m_cache.Values());
    return Platform::Tasks::FromResult(Result::Success(std::move(result)));
}

Platform::Task<IResult<StillCache::StillCacheImpl::Still>> StillCache::StillCacheImpl::Update(Still still) {
    return RunNow<Still>([&] {
        if (!m_isStored) {
            return Result::Unexpected<Still>();
        }
        if (!still) {
            throw Platform::ArgumentNullException("still");
        }
        m_cache.Set(still->Id(), still);
        return Result::Success(std::move(still));
    });
}

void StillCache::StillCacheImpl::Dispose() {
    m_cache.Clear();
    m_isStored = false;
}

}  // namespace VRDA::Infrastructure::Repository::Cache
