#pragma once

#include <map>
#include <vector>

#include "domain/sns/FighterId.h"
#include "domain/sns/ICache.h"
#include "infrastructure/protocol/Sns/SnsListGetResponse.h"
#include "infrastructure/protocol/Sns/SnsSpeakPostRequest.h"
#include "infrastructure/protocol/Sns/SnsSpeakPostResponse.h"
#include "infrastructure/repository/cache/IDisposable.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The conversations of the offline messenger, for the life of the process: never written to the
// device and left alone by the re-initialisation, so a conversation of one download screen is still
// there on the next one of the same run.
class LoadingSnsCache {
public:
    LoadingSnsCache() = delete;

    class LoadingSnsCacheImpl;

    // The process-wide cache, made on first use.
    static LoadingSnsCacheImpl& Instance();
};

// Both operations run on the caller's context and answer a finished task, so the map is never
// touched from two threads; a listed history is a copy that later sends leave as it is.
class LoadingSnsCache::LoadingSnsCacheImpl final : public Domain::Sns::ICache, public IDisposable {
public:
    // The most entries kept per fighter; older ones go first.
    static constexpr std::size_t maxHistoryNum = 50;

    // Stores every entry of the request, each at the device clock's now plus its delay, then trims
    // that fighter's history. A fighter id outside the messenger's range throws.
    Platform::Task<Domain::System::IResult<SnsSpeakPostResponse>> Speak(SnsSpeakPostRequest request) override;
    // The fighter's entries, oldest first; none for a fighter never written to.
    Platform::Task<Domain::System::IResult<SnsListGetResponse>> List(
        Domain::Sns::FighterId fighterId) override;
    void Dispose() override;

private:
    using Entry = Networking::API::Protocol::Sns::SnsListGetResponse::SnsHistoriesGetRequest;

    void DeleteHistory(std::vector<Entry>& entries);

    std::map<std::int32_t, std::vector<Entry>> m_histories;
};

}  // namespace VRDA::Infrastructure::Repository::Cache
