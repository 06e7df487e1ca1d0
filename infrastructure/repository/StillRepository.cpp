/*
 * Builds the album's still list from the server's activations and the master stills, and keeps it
 * in the cache. FetchAll answers from the cache or goes through RefreshStill, which downloads,
 * converts with Stills and Build, and stores. FinishStill works on a cached entry: it looks it up,
 * posts the finish and writes the finished still back, so it depends on a list stored earlier.
 * Failures from the server or the cache are passed on as results, while master data that cannot be
 * mapped throws.
 */
#include "infrastructure/repository/StillRepository.h"

#include <optional>
#include <string>
#include <utility>

#include "domain/still/StillFactory.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/StillEx.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/StoryChapter.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Album.h"
#include "infrastructure/protocol/Album/AlbumFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/StillCache.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace StillDomain = Domain::Still;
namespace Messages = Networking::API::Protocol::Album;
namespace EndPoint = Networking::API::EndPoint;
using Domain::System::IResult;
using Domain::System::Result;
using Impl = StillRepository::StillRepositoryImpl;
using Activation = Messages::AlbumStillListGetResponse::ActivateGetResponse;
using MasterStill = DB::Master::Still;

// Turns one master row and its activation, if there is one, into a still. No activation means not
// owned and not new; an activation without FinishAt means owned and new; one with FinishAt means
// owned and no longer new.
Impl::Still Build(const MasterStill& still, const Activation* activation) {
    const StillDomain::StillId id(still.StillId);
    const StillDomain::Caption caption(still.DisplayCaption());
    const bool isPossession = activation != nullptr;
    const bool isNew = activation != nullptr && !activation->FinishAt;
    const Domain::ResourceCode resourceCode(still.ResourceCode);
    const Domain::Fighter::FighterId fighterId(still.FighterId);
    // An unknown number survives the cast, matches no case and reaches the throw after the switch,
    // since each case itself returns or throws.
    switch (static_cast<MasterStill::Category>(still.StillCategory)) {
        case MasterStill::Category::Main:
            return StillDomain::StillFactory::CreateMainStill(
                id, caption, fighterId, Domain::Story::ChapterNumber(still.StoryChapter->Chapter),
                Domain::Story::EpisodeNumber(still.Story->Num), isNew, isPossession, resourceCode);
        case MasterStill::Category::Fighter:
            return StillDomain::StillFactory::CreateFighterStill(id, caption, fighterId, isNew, isPossession,
                                                                 resourceCode);
        case MasterStill::Category::Card:
            return StillDomain::StillFactory::CreateCardStill(id, caption, fighterId, isNew, isPossession,
                                                              resourceCode);
        case MasterStill::Category::Event:
            // The Event row can be null, so the check turns that into an error naming the still
            // instead of a null dereference.
            if (!still.Event) {
                throw Platform::InvalidOperationException("event still " + std::to_string(still.StillId) +
                                                          " belongs to a chapter without event");
            }
            return StillDomain::StillFactory::CreateEventStill(
                id, caption, Domain::Event::EventId(still.Event->EventId),
                Domain::Event::EventName(still.Event->EventName), isNew, isPossession, resourceCode);
    }
    throw Platform::InvalidOperationException("still " + std::to_string(still.StillId) +
                                              " has the unknown category " +
                                              std::to_string(still.StillCategory));
}

// Every master still in sort order, once for each of its activations (in reply order) or once
// without one.
std::vector<Impl::Still> Stills(const Messages::AlbumStillListGetResponse& reply,
                                const DB::DatabaseHandle& connection) {
    static const std::vector<Activation> none;
    // Both arms are lvalues, so the reference binds to the reply's own list without a copy. An
    // absent list reads as empty, and every still is then built as not owned.
    const std::vector<Activation>& activations = reply.Activates ? *reply.Activates : none;
    std::vector<Impl::Still> stills;
    for (const auto& still : *DB::Component::StillEx::FetchStills(connection)) {
        // Stills 1, 2, 3 with activations for 3, 1, 3 give 1 owned, 2 not owned and 3 twice, four
        // entries in all.
        bool found = false;
        for (const auto& activation : activations) {
            if (activation.StillId == still->StillId) {
                found = true;
                stills.push_back(Build(*still, &activation));
            }
        }
        if (!found) {
            stills.push_back(Build(*still, nullptr));
        }
    }
    return stills;
}

}  // namespace

Domain::Still::IRepository& StillRepository::Instance() {
    static LazyInstance<StillDomain::IRepository> instance("StillRepository", [] {
        return std::make_shared<StillRepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                                     Cache::StillCache::Instance());
    });
    return instance.Get();
}

Platform::Task<IResult<StillDomain::FetchAllResult>> Impl::FetchAll(bool isClearCache) {
    StillDomain::FetchAllResult result;
    // A forced refresh does not ask the cache first. If the refresh fails, that failure is the
    // answer; an older stored list is not used in its place.
    if (isClearCache || !m_cache.IsStored()) {
        auto refreshed = RefreshStill();
        const auto stills = co_await refreshed;
        if (const auto* failure = stills.AsFailure()) {
            co_return Result::Failure<StillDomain::FetchAllResult>(*failure);
        }
        result.SetStills(stills.AsSuccess()->Result().Stills());
        co_return Result::Success(std::move(result));
    }
    auto fetched = m_cache.FetchAll();
    const auto stored = co_await fetched;
    if (const auto* failure = stored.AsFailure()) {
        co_return Result::Failure<StillDomain::FetchAllResult>(*failure);
    }
    result.SetStills(stored.AsSuccess()->Result().Stills());
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Impl::RefreshStillResult>> Impl::RefreshStill() {
    // Download and conversion run as one step with Stills as the converter. Store is reached only
    // when that step succeeded, so a failed request does not touch the cached list.
    auto sent = ServerCall::GetWithMaster<Messages::AlbumStillListGetResponse>(
        m_httpClient, EndPoint::Album::StillList, Stills);
    const auto built = co_await sent;
    if (const auto* failure = built.AsFailure()) {
        co_return Result::Failure<RefreshStillResult>(*failure);
    }
    auto stored = m_cache.Store(built.AsSuccess()->Result());
    const auto store = co_await stored;
    if (const auto* failure = store.AsFailure()) {
        co_return Result::Failure<RefreshStillResult>(*failure);
    }
    RefreshStillResult result;
    result.SetStills(store.AsSuccess()->Result().Stills());
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Impl::Still>> Impl::FinishStill(StillDomain::StillId stillId) {
    auto found = m_cache.FindById(stillId);
    const auto still = co_await found;
    // The failure test must come first, as the right side dereferences AsSuccess. A failed lookup
    // or a still that is no longer new is answered as found, without a request.
    if (still.IsFailure() || !still.AsSuccess()->Result()->IsNew()) {
        co_return still;
    }
    auto sent = ServerCall::Post<Messages::AlbumStillFinishPostResponse>(
        m_httpClient, EndPoint::Album::StillFinish, Messages::AlbumStillFinishPostRequest{stillId.Value()});
    const auto reply = co_await sent;
    // The cache is written only after the server accepted the finish. On a failed post the entry
    // stays new, so a later call sends it again.
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<Still>(*failure);
    }
    // Cached stills are shared as const, so the change of state comes back as a result of its own,
    // and the still in it goes to the cache.
    const auto finished = still.AsSuccess()->Result()->Finish();
    if (finished.IsFailure()) {
        co_return finished;
    }
    auto updated = m_cache.Update(finished.AsSuccess()->Result());
    const auto update = co_await updated;
    co_return update;
}

}  // namespace VRDA::Infrastructure::Repository
