/*
 * Reads the player's fighters and partner from the game server, joins them with master rows, and
 * handles partner changes, taps and the lines a fighter can say. FetchFighters is the base of the
 * lookups: FindById and FindByIds both call it and search its result, so each lookup costs the
 * full set of requests. Calls that need several sources create all their tasks, wait for them
 * together and only then decode the replies. Server failures are passed on as failure results,
 * while a null fighter or an unknown id throws. The tap history in the cache is the only state the
 * methods change on the device.
 */
#include "infrastructure/repository/FighterRepository.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "domain/playablefighter/TapVoiceFactory.h"
#include "domain/system/Datetime.h"
#include "domain/system/NonLimit.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/ConfigEx.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/VoiceeEx.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/db/master/FighterExt.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/net/endpoint/Fighter.h"
#include "infrastructure/protocol/Fighter/FighterFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/FighterCache.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace PlayableFighter = Domain::PlayableFighter;
namespace Messages = Networking::API::Protocol::Fighter;
namespace EndPoint = Networking::API::EndPoint;
using Domain::Fighter::FighterId;
using Domain::System::IResult;
using Domain::System::Result;
using Networking::WebRequestExt;
using Impl = FighterRepository::FighterRepositoryImpl;
using VoiceRows = std::vector<std::shared_ptr<const DB::Master::Voice>>;

// Accepts the text only when all of it is one number that fits 32 bits. "50" gives 50, while an
// empty text, "50 " or "+50" gives nullopt, because from_chars skips no blanks, takes no plus
// sign, and the end check refuses leftovers.
std::optional<std::int32_t> ParseRankLimit(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The category goes into the path as its number, so mypage is sent as 1 and ac as 2. Renumbering
// the enum changes the requests.
std::string VoicePath(FighterRepository::VoiceCategory category, FighterId id) {
    return EndPoint::Fighter::Voice(std::to_string(static_cast<std::int32_t>(category)), id.Value());
}

// The voice ids on offer in one category: the current rows that need no activation, in row order,
// then the server's activations, each id once.
std::vector<std::int32_t> OfferedIds(const VoiceRows& rows, const Messages::FighterVoiceGetResponse& reply) {
    // Rows 5, 6 and 5, where 6 needs an activation, followed by activations 6 and 5 give the ids
    // 5, 6. Without the activation, 6 would not be offered at all.
    std::vector<std::int32_t> ids;
    std::unordered_set<std::int32_t> taken;
    for (const auto& row : rows) {
        // The release type is tested before the insert, so a row that waits for activation does
        // not mark its id as taken and the server can still add it below.
        if (row->RequiredActivate ==
                static_cast<std::int32_t>(FighterRepository::VoiceReleaseType::unnecessary) &&
            taken.insert(row->VoiceId).second) {
            ids.push_back(row->VoiceId);
        }
    }
    // A reply without activations counts as an empty list, which leaves just the rows that need
    // none.
    for (const auto& activate :
         reply.Activates.value_or(std::vector<Messages::FighterVoiceGetResponse::ActivateGetResponse>{})) {
        if (taken.insert(activate.VoiceId).second) {
            ids.push_back(activate.VoiceId);
        }
    }
    return ids;
}

PlayableFighter::VoiceData ToVoiceData(const DB::Master::Voice& row) {
    return PlayableFighter::VoiceData(PlayableFighter::Serif(row.DisplayVoiceText()),
                                      PlayableFighter::FaceId(row.FaceId),
                                      Domain::ResourceCode(row.ResourceCode), row.StartAt, row.EndAt);
}

// Turns a response into its message unchanged, or into a failure result that the caller has to
// check before it reads the value.
template <class Message>
IResult<Message> Decode(const Platform::Net::WebResponse& response) {
    return WebRequestExt::DeserializeBody<Message>(response, ServerCall::Identity{});
}

}  // namespace

Domain::PlayableFighter::IRepository& FighterRepository::Instance() {
    static LazyInstance<PlayableFighter::IRepository> instance("FighterRepository", [] {
        return std::make_shared<FighterRepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                                       Cache::FighterCache::Instance());
    });
    return instance.Get();
}

// Joins the server's list with the master fighters and marks the partner. Both requests and the
// database handle have to be ready before any of them is read.
Platform::Task<IResult<PlayableFighter::FetchFightersResult>> Impl::FetchFighters() {
    Platform::Task<Platform::Net::WebResponse> list = m_httpClient.Get(EndPoint::Fighter::List);
    Platform::Task<Platform::Net::WebResponse> favorite = m_httpClient.Get(EndPoint::Fighter::Favorite);
    Platform::Task<DB::DatabaseHandle> master = DB::DBConnection::InstanceAsync();
    Platform::Task<void> all = Platform::Tasks::WhenAll(list, favorite, master);
    // The Result calls below read finished tasks, so this wait has to stay ahead of them.
    co_await all;
    const DB::DatabaseHandle connection = master.Result();

    // Failures are answered in a fixed order: the list, then the rank limit, then the partner. A
    // failed partner reply therefore fails the whole call even when the list was good.
    const auto fighters = Decode<Messages::FighterListGetResponse>(list.Result());
    if (const auto* failure = fighters.AsFailure()) {
        co_return Result::Failure<PlayableFighter::FetchFightersResult>(*failure);
    }
    const auto rankLimit = ParseRankLimit(
        DB::Component::ConfigEx::GetConfig(connection, DB::Master::ConfigKeys::FIGHTER_RANK_LIMIT).Value);
    if (!rankLimit) {
        co_return Result::Unexpected<PlayableFighter::FetchFightersResult>();
    }
    // The GET reply carries only the id that the POST reply carries too.
    const auto partner = Decode<Messages::FighterFavoritePostResponse>(favorite.Result());
    if (const auto* failure = partner.AsFailure()) {
        co_return Result::Failure<PlayableFighter::FetchFightersResult>(*failure);
    }
    const std::int32_t partnerId = partner.AsSuccess()->Result().FighterId;

    const auto masterFighters = DB::Component::FighterExt::FetchFighters(connection);
    std::vector<Fighter> playable;
    // The outer loop runs over the reply, which keeps the server's order. A reply without a
    // fighter list gives an empty success, not a failure.
    for (const auto& owned : fighters.AsSuccess()->Result().Fighters.value_or(
             std::vector<Messages::FighterListGetResponse::FighterGetResponse>{})) {
        for (const auto& row : *masterFighters) {
            if (row->FighterId == owned.FighterId) {
                // The partner flag comes from comparing ids, so a partner id that is not in the
                // list simply leaves every fighter unmarked.
                playable.push_back(DB::Master::FighterExt::Convert(
                    *row, owned.TotalExp, static_cast<std::int64_t>(owned.FavoritePoint), *rankLimit,
                    row->FighterId == partnerId));
            }
        }
    }
    PlayableFighter::FetchFightersResult result;
    result.SetFighters(std::move(playable));
    co_return Result::Success(std::move(result));
}

// Server failures come back as a result, but an id the player does not own throws, so callers
// should pass only ids known to be in the list.
Platform::Task<IResult<Impl::Fighter>> Impl::FindById(FighterId id) {
    auto fetched = FetchFighters();
    const auto all = co_await fetched;
    if (const auto* failure = all.AsFailure()) {
        co_return Result::Failure<Fighter>(*failure);
    }
    for (const auto& fighter : all.AsSuccess()->Result().Fighters()) {
        if (fighter->Id() == id) {
            co_return Result::Success(fighter);
        }
    }
    throw Platform::InvalidOperationException("the player has no fighter " + std::to_string(id.Value()));
}

// Fetches the list once for all ids. An id given twice yields the same fighter twice, and an empty
// argument still makes the requests before it answers with an empty result.
Platform::Task<IResult<PlayableFighter::FindByIdsResult>> Impl::FindByIds(std::vector<FighterId> ids) {
    auto fetched = FetchFighters();
    const auto all = co_await fetched;
    if (const auto* failure = all.AsFailure()) {
        co_return Result::Failure<PlayableFighter::FindByIdsResult>(*failure);
    }
    std::vector<Fighter> found;
    for (const FighterId id : ids) {
        for (const auto& fighter : all.AsSuccess()->Result().Fighters()) {
            if (fighter->Id() == id) {
                found.push_back(fighter);
                // Stops at the first match so that one requested id adds at most one fighter.
                break;
            }
        }
    }
    PlayableFighter::FindByIdsResult result;
    result.SetFighters(std::move(found));
    co_return Result::Success(std::move(result));
}

// Asks only for the partner id and skips the list and the master data, so the id is not checked
// against the fighters the player owns.
Platform::Task<IResult<FighterId>> Impl::GetPartnerFighterId() {
    return ServerCall::Get<Messages::FighterFavoriteGetResponse>(
        m_httpClient, EndPoint::Fighter::Favorite,
        [](const Messages::FighterFavoriteGetResponse& reply) { return FighterId(reply.FighterId); });
}

// Returns the id the server confirms in its reply, not the id of the argument. The null check
// comes first because the request body is built from the fighter's id.
Platform::Task<IResult<FighterId>> Impl::RegisterPartnerFighter(Fighter fighter) {
    if (!fighter) {
        throw Platform::ArgumentNullException("fighter");
    }
    auto sent = ServerCall::Post<Messages::FighterFavoritePostResponse>(
        m_httpClient, EndPoint::Fighter::Favorite,
        Messages::FighterFavoritePostRequest{fighter->Id().Value()},
        [](const Messages::FighterFavoritePostResponse& reply) { return FighterId(reply.FighterId); });
    const auto registered = co_await sent;
    co_return registered;
}

// The parameter has no name because it is not read, so even a null fighter is accepted here,
// unlike in RegisterPartnerFighter. The post has an empty body, and the id returned is the one in
// the reply.
Platform::Task<IResult<FighterId>> Impl::UnRegisterPartnerFighter(Fighter) {
    Platform::Task<Platform::Net::WebResponse> sent =
        m_httpClient.Post(EndPoint::Fighter::FavoriteRemove, std::string());
    const Platform::Net::WebResponse response = co_await sent;
    co_return WebRequestExt::DeserializeBody<Messages::FighterFavoriteRemovePostResponse>(
        response,
        [](const Messages::FighterFavoriteRemovePostResponse& reply) { return FighterId(reply.FighterId); });
}

// Runs in three steps: refresh the cached history and get its count, send the tap, then store the
// times the server returns. A failure in one step ends the call with that failure.
Platform::Task<IResult<PlayableFighter::Friendship>> Impl::TapFighter(FighterId fighterId) {
    auto refreshed = m_cacheRepository.RefreshTapHistory();
    const auto kept = co_await refreshed;
    if (const auto* failure = kept.AsFailure()) {
        co_return Result::Failure<PlayableFighter::Friendship>(*failure);
    }
    // With two taps held the third is still sent; with three held the answer is a success of 0. A
    // caller cannot tell this 0 from a tap that the server answered with no change.
    if (kept.AsSuccess()->Result() >= FighterRepository::TAP_LIMIT) {
        co_return Result::Success(PlayableFighter::Friendship(0));
    }
    auto sent = ServerCall::Post<Messages::FighterInteractionTapPostResponse>(
        m_httpClient, EndPoint::Fighter::InteractionTap,
        Messages::FighterInteractionTapPostRequest{fighterId.Value()});
    const auto reply = co_await sent;
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<PlayableFighter::Friendship>(*failure);
    }
    const auto& tap = reply.AsSuccess()->Result();
    std::vector<::Platform::DateTime> times;
    // The server's whole list of tap times is handed to the cache, so the device does not add its
    // own time. A reply without times passes an empty list.
    for (const auto& time : tap.InteractionTapTimes.value_or(
             std::vector<Messages::FighterInteractionTapPostResponse::InteractionTapTimePostResponse>{})) {
        times.push_back(time.TapAt);
    }
    auto registered = m_cacheRepository.RegistTapHistory(std::move(times));
    const auto held = co_await registered;
    // By now the server has answered the tap, so a failure here concerns only the stored history,
    // yet it is what the caller gets in place of the points.
    if (const auto* failure = held.AsFailure()) {
        co_return Result::Failure<PlayableFighter::Friendship>(*failure);
    }
    co_return Result::Success(
        PlayableFighter::Friendship(static_cast<std::int64_t>(tap.Fighter.FavoritePointChange)));
}

Platform::Task<IResult<PlayableFighter::GetFighterRelationshipInfoDataResult>>
Impl::GetFighterRelationshipInfoData(FighterId id) {
    // The two categories are asked for separately, as the voice path names one category per
    // request.
    Platform::Task<Platform::Net::WebResponse> ac = m_httpClient.Get(VoicePath(VoiceCategory::ac, id));
    Platform::Task<Platform::Net::WebResponse> mypage =
        m_httpClient.Get(VoicePath(VoiceCategory::mypage, id));
    Platform::Task<DB::DatabaseHandle> master = DB::DBConnection::InstanceAsync();
    Platform::Task<void> all = Platform::Tasks::WhenAll(ac, mypage, master);
    co_await all;
    const DB::DatabaseHandle connection = master.Result();

    // Read once, so that both categories are picked for the same moment.
    const ::Platform::DateTime now = Domain::System::Datetime::Now();
    const VoiceRows mypageRows = DB::Component::VoiceeEx::FetchMyPageVoice(connection, now, id);
    const VoiceRows acRows = DB::Component::VoiceeEx::FetchAcVoice(connection, now, id);

    const auto acReply = Decode<Messages::FighterVoiceGetResponse>(ac.Result());
    if (const auto* failure = acReply.AsFailure()) {
        co_return Result::Failure<PlayableFighter::GetFighterRelationshipInfoDataResult>(*failure);
    }
    const auto mypageReply = Decode<Messages::FighterVoiceGetResponse>(mypage.Result());
    if (const auto* failure = mypageReply.AsFailure()) {
        co_return Result::Failure<PlayableFighter::GetFighterRelationshipInfoDataResult>(*failure);
    }

    // An id offered in both categories stays twice: each offer plays its own lines.
    std::vector<std::int32_t> ids = OfferedIds(acRows, acReply.AsSuccess()->Result());
    const std::vector<std::int32_t> mypageIds = OfferedIds(mypageRows, mypageReply.AsSuccess()->Result());
    ids.insert(ids.end(), mypageIds.begin(), mypageIds.end());

    std::vector<PlayableFighter::VoiceData> serif;
    std::vector<PlayableFighter::VoiceData> specialSerif;
    // A row counts as permanent only when its end equals this value exactly; any other end,
    // however far away, puts the line among the special ones.
    const ::Platform::DateTime permanent = Domain::System::NonLimit::Value();
    // Rows are searched per id, so an activated id without a current row in either list adds no
    // line.
    for (const std::int32_t voiceId : ids) {
        for (const VoiceRows* rows : {&mypageRows, &acRows}) {
            for (const auto& row : *rows) {
                if (row->VoiceId != voiceId) {
                    continue;
                }
                (row->EndAt == permanent ? serif : specialSerif).push_back(ToVoiceData(*row));
            }
        }
    }
    PlayableFighter::GetFighterRelationshipInfoDataResult result;
    result.SetTapVoice(PlayableFighter::TapVoiceFactory::Create(std::move(serif), std::move(specialSerif)));
    co_return Result::Success(std::move(result));
}

}  // namespace VRDA::Infrastructure::Repository
