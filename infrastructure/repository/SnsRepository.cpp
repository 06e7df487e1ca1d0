/*
 * Answers the messenger's queries by combining game-server replies with master data. The partner
 * list and one fighter's history hand the whole exchange to ServerCall::GetWithMaster and supply
 * just the conversion, which sees reply and master together. The stamp list needs master data
 * alone, while the message pattern opens the master first because the request it posts is built
 * from it. The HTTP client is the one thing these calls share.
 */
#include "infrastructure/repository/SnsRepository.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "domain/sns/FighterFactory.h"
#include "domain/system/Result.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Sns.h"
#include "infrastructure/protocol/Sns/SnsFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/SnsExt.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace Sns = Domain::Sns;
namespace Messages = Networking::API::Protocol::Sns;
using Domain::System::IResult;
using Domain::System::Result;
using Impl = SnsRepository::SnsRepositoryImpl;

}  // namespace

// The holder is a local static, so callers share one and the language makes its initialisation
// thread-safe.
Domain::Sns::IRepository& SnsRepository::Instance() {
    static LazyInstance<Sns::IRepository> instance("SnsRepository", [] {
        return std::make_shared<SnsRepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance());
    });
    return instance.Get();
}

Platform::Task<IResult<Sns::FetchSnsCharacterDataResult>> Impl::FetchSnsCharacterData() {
    return ServerCall::GetWithMaster<Messages::SnsIndexGetResponse>(
        m_httpClient, Networking::API::EndPoint::Sns::Index,
        [](const Messages::SnsIndexGetResponse& reply, const DB::DatabaseHandle& master) {
            const auto fighters = DB::Component::FighterExt::FetchFighters(master);
            std::vector<std::shared_ptr<const Sns::IFighter>> partners;
            // An absent id list reads as empty and gives no partners. Reply ids 5, 2 against
            // master rows 1, 2, 5 give partners 5, 2; the one equal to FavoriteFighterId is
            // flagged.
            for (const std::int32_t id : reply.FighterIds.value_or(std::vector<std::int32_t>{})) {
                for (const auto& row : *fighters) {
                    if (row->FighterId == id) {
                        partners.push_back(Sns::FighterFactory::Create(
                            Sns::FighterId(id), Sns::Name(row->FirstName), id == reply.FavoriteFighterId,
                            Sns::ResourceCode(row->ResourceCode)));
                    }
                }
            }
            Sns::FetchSnsCharacterDataResult result;
            result.SetFighters(std::move(partners));
            return result;
        });
}

Platform::Task<IResult<Sns::FetchSnsStampDataResult>> Impl::FetchSnsStampData() {
    auto connecting = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await connecting;
    co_return Result::Success(SnsExt::FetchStamps(master));
}

Platform::Task<IResult<Sns::FindSnsHistoryByFighterIdResult>> Impl::FindSnsHistoryByFighterId(
    Sns::FighterId fighterId) {
    // The fighter id is used up in building the endpoint before the task is returned, so the
    // conversion captures nothing and holds no reference to this call's locals.
    return ServerCall::GetWithMaster<Messages::SnsListGetResponse>(
        m_httpClient, Networking::API::EndPoint::Sns::List(fighterId.Value()),
        [](const Messages::SnsListGetResponse& reply, const DB::DatabaseHandle& master) {
            Sns::FindSnsHistoryByFighterIdResult result;
            result.SetHistories(SnsExt::ConvertHistories(
                master, reply.SnsHistories.value_or(std::vector<SnsExt::ListEntry>{})));
            return result;
        });
}

Platform::Task<IResult<Sns::GetFighterMessagePatternResult>> Impl::GetFighterMessagePattern(
    Sns::FighterId fighterId, Sns::StampId stampId) {
    auto connecting = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await connecting;
    // The speech is needed twice: its request goes to the server, and the same object later helps
    // ConvertAnswer turn the reply into histories.
    const SnsExt::Speech speech = SnsExt::CreateSpeech(master, fighterId, stampId);
    auto sent = ServerCall::Post<Messages::SnsSpeakPostResponse>(
        m_httpClient, Networking::API::EndPoint::Sns::Speak, speech.request);
    const auto reply = co_await sent;
    // AsFailure is null on success, so past this check AsSuccess can be dereferenced.
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<Sns::GetFighterMessagePatternResult>(*failure);
    }
    Sns::GetFighterMessagePatternResult result;
    result.SetHistories(SnsExt::ConvertAnswer(master, speech, reply.AsSuccess()->Result()));
    co_return Result::Success(std::move(result));
}

}  // namespace VRDA::Infrastructure::Repository
