/*
 * Answers messenger queries from the master database and an injected history cache, sending no
 * request to a server itself. Every query first awaits the master connection. The two conversation
 * queries then await the cache, pass its failure on, and let SnsExt turn the raw entries into
 * domain histories, which needs the master data again.
 */
#include "infrastructure/repository/LoadingSnsRepository.h"

#include <utility>
#include <vector>

#include "domain/sns/FighterFactory.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/SnsExt.h"
#include "infrastructure/repository/cache/LoadingSnsCache.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace Sns = Domain::Sns;
using Domain::System::IResult;
using Domain::System::Result;
using Impl = LoadingSnsRepository::LoadingSnsRepositoryImpl;

}  // namespace

Domain::Sns::IRepository& LoadingSnsRepository::Instance() {
    // The static holds only the holder object; the factory, and with it the cache's Instance(),
    // runs at the first Get and again after a reset.
    static LazyInstance<Sns::IRepository> instance("LoadingSnsRepository", [] {
        return std::make_shared<LoadingSnsRepositoryImpl>(Cache::LoadingSnsCache::Instance());
    });
    return instance.Get();
}

Platform::Task<IResult<Sns::FetchSnsCharacterDataResult>> Impl::FetchSnsCharacterData() {
    auto connecting = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await connecting;
    std::vector<std::shared_ptr<const Sns::IFighter>> fighters;
    for (const auto& row : *DB::Component::FighterExt::FetchFighters(master)) {
        // The false is the partner flag, the same for each fighter here.
        fighters.push_back(Sns::FighterFactory::Create(Sns::FighterId(row->FighterId),
                                                       Sns::Name(row->FirstName), false,
                                                       Sns::ResourceCode(row->ResourceCode)));
    }
    Sns::FetchSnsCharacterDataResult result;
    result.SetFighters(std::move(fighters));
    co_return Result::Success(std::move(result));
}

// Reads master data only, so there is no cache failure to pass on.
Platform::Task<IResult<Sns::FetchSnsStampDataResult>> Impl::FetchSnsStampData() {
    auto connecting = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await connecting;
    co_return Result::Success(SnsExt::FetchStamps(master));
}

Platform::Task<IResult<Sns::FindSnsHistoryByFighterIdResult>> Impl::FindSnsHistoryByFighterId(
    Sns::FighterId fighterId) {
    auto connecting = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await connecting;
    auto listing = m_cache.List(fighterId);
    const auto listed = co_await listing;
    if (const auto* failure = listed.AsFailure()) {
        co_return Result::Failure<Sns::FindSnsHistoryByFighterIdResult>(*failure);
    }
    Sns::FindSnsHistoryByFighterIdResult result;
    // A listing without histories counts as an empty conversation, not as a failure: the player
    // then sees a fighter who has not been written to yet.
    result.SetHistories(SnsExt::ConvertHistories(
        master, listed.AsSuccess()->Result().SnsHistories.value_or(std::vector<SnsExt::ListEntry>{})));
    co_return Result::Success(std::move(result));
}

// Sends one stamp to a fighter and answers the histories that result from it.
Platform::Task<IResult<Sns::GetFighterMessagePatternResult>> Impl::GetFighterMessagePattern(
    Sns::FighterId fighterId, Sns::StampId stampId) {
    auto connecting = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await connecting;
    // Kept for the whole call, since it is used twice: its request goes to the cache, and the
    // speech itself is needed again to convert the reply.
    const SnsExt::Speech speech = SnsExt::CreateSpeech(master, fighterId, stampId);
    auto speaking = m_cache.Speak(speech.request);
    const auto reply = co_await speaking;
    // The reply can be converted only once it is known to be a success; AsSuccess is not checked
    // below.
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<Sns::GetFighterMessagePatternResult>(*failure);
    }
    Sns::GetFighterMessagePatternResult result;
    result.SetHistories(SnsExt::ConvertAnswer(master, speech, reply.AsSuccess()->Result()));
    co_return Result::Success(std::move(result));
}

}  // namespace VRDA::Infrastructure::Repository
