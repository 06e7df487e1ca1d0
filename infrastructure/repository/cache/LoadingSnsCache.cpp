/*
 * Keeps one chat history per fighter id in a map. Speak stamps the entries of a request with their
 * time, appends them, echoes them in its reply and trims the history; List answers what is left.
 */
#include "infrastructure/repository/cache/LoadingSnsCache.h"

#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"

namespace VRDA::Infrastructure::Repository::Cache {

namespace {
using Domain::System::IResult;
using Domain::System::Result;
using Impl = LoadingSnsCache::LoadingSnsCacheImpl;
}  // namespace

LoadingSnsCache::LoadingSnsCacheImpl& LoadingSnsCache::Instance() {
    static LazyInstance<LoadingSnsCacheImpl> instance("LoadingSnsCache",
                                                      [] { return std::make_shared<LoadingSnsCacheImpl>(); });
    return instance.Get();
}

Platform::Task<IResult<Impl::SnsSpeakPostResponse>> Impl::Speak(SnsSpeakPostRequest request) {
    // Built before the map is touched, so an id that throws here leaves no history behind.
    const Domain::Sns::FighterId fighterId(request.FighterId);
    std::vector<Entry>& stored = m_histories[fighterId.Value()];
    SnsSpeakPostResponse reply{request.FighterId,
                               std::vector<SnsSpeakPostResponse::SnsHistoriesGetRequest>{}};
    for (const auto& entry :
         request.SnsHistories.value_or(std::vector<SnsSpeakPostRequest::SnsHistoriesGetRequest>{})) {
        const Platform::DateTime at = Platform::DateTime::Now().AddSeconds(entry.ResponseSeconds);
        stored.push_back(Entry{entry.SnsSpeakerType, entry.SnsStampId, entry.SnsFighterResponseId, at});
        reply.SnsHistories->push_back(
            {entry.SnsSpeakerType, entry.SnsStampId, entry.SnsFighterResponseId, at});
    }
    // Trimming comes after the reply is filled, so the reply holds each entry of the request, even
    // one trimmed at once.
    DeleteHistory(stored);
    return Platform::Tasks::FromResult(Result::Success(std::move(reply)));
}

Platform::Task<IResult<Impl::SnsListGetResponse>> Impl::List(Domain::Sns::FighterId fighterId) {
    // Uses find rather than the subscript, so that asking about an unknown fighter does not add an
    // empty history to the map.
    const auto found = m_histories.find(fighterId.Value());
    SnsListGetResponse reply{fighterId.Value(),
                             found == m_histories.end() ? std::vector<Entry>{} : found->second};
    return Platform::Tasks::FromResult(Result::Success(std::move(reply)));
}

void Impl::Dispose() {
    m_histories.clear();
}

void Impl::DeleteHistory(std::vector<Entry>& entries) {
    // With 53 entries the first 3, the earliest added, are erased. The check also keeps the
    // unsigned subtraction from wrapping when there are fewer than 50.
    if (entries.size() > maxHistoryNum) {
        entries.erase(entries.begin(),
                      entries.begin() + static_cast<std::ptrdiff_t>(entries.size() - maxHistoryNum));
    }
}

}  // namespace VRDA::Infrastructure::Repository::Cache
