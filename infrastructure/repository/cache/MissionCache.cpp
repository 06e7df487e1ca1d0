/*
 * Keeps a list of missions in an insertion-ordered map, behind a flag that says a whole list is in
 * place. Store refills the map and raises the flag last; the finds and FetchAll answer an
 * unexpected result while it is down, so a partly filled map is not served. Dispose empties the
 * map and lowers the flag, after which a new Store is needed before reads succeed.
 */
#include "infrastructure/repository/cache/MissionCache.h"

#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository::Cache {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
using Impl = MissionCache::MissionCacheImpl;

template <class Record>
IResult<Record> Holding(std::vector<Impl::Mission> missions) {
    Record record;
    record.SetMissions(std::move(missions));
    return Result::Success(std::move(record));
}

}  // namespace

Platform::Task<IResult<Domain::Mission::CFetchAllResult>> Impl::FetchAll() {
    if (!m_isStore) {
        co_return Result::Unexpected<Domain::Mission::CFetchAllResult>();
    }
    co_return Holding<Domain::Mission::CFetchAllResult>(m_cache.Values());
}

Platform::Task<IResult<Domain::Mission::CStoreResult>> Impl::Store(std::vector<Mission> missions) {
    // Lowered before the map is touched: a throw in the loop then leaves the flag down, and the
    // missions already added stay unread.
    m_isStore = false;
    m_cache.Clear();
    for (auto& mission : missions) {
        if (!mission) {
            throw Platform::ArgumentNullException("mission");
        }
        // The id is taken first because the move in the next call may empty the pointer.
        const auto id = mission->Id();
        m_cache.Add(id, std::move(mission));
    }
    m_isStore = true;
    co_return Holding<Domain::Mission::CStoreResult>(m_cache.Values());
}

Platform::Task<IResult<Impl::Mission>> Impl::FindById(Domain::Mission::MissionId id) {
    const Mission* held = m_isStore ? m_cache.Find(id) : nullptr;
    if (held == nullptr) {
        co_return Result::Unexpected<Impl::Mission>();
    }
    co_return Result::Success(*held);
}

Platform::Task<IResult<Domain::Mission::CFindByIdsResult>> Impl::FindByIds(
    std::vector<Domain::Mission::MissionId> ids) {
    if (!m_isStore) {
        co_return Result::Unexpected<Domain::Mission::CFindByIdsResult>();
    }
    std::vector<Impl::Mission> found;
    for (const auto& id : ids) {
        const Impl::Mission* held = m_cache.Find(id);
        // One id not held refuses the whole request: with 1 and 2 held, asking for 1 and 3 answers
        // unexpected, not a list of one. An empty list of ids succeeds with no missions.
        if (held == nullptr) {
            co_return Result::Unexpected<Domain::Mission::CFindByIdsResult>();
        }
        found.push_back(*held);
    }
    co_return Holding<Domain::Mission::CFindByIdsResult>(std::move(found));
}

void Impl::Dispose() {
    m_isStore = false;
    m_cache.Clear();
}

Impl& MissionCache::Instance() {
    static LazyInstance<Impl> instance("MissionCache", [] { return std::make_shared<Impl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
