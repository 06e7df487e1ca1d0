/*
 * Asks the server for the player's header and profile, turns the replies into domain objects with
 * the help of master data, and posts recoveries and profile changes. Reads go through
 * ServerCall::GetWithMaster, which is handed BuildPlayer or BuildUserInfo as the converter. A
 * header read ends in the player cache, which GetTPFPInfo answers from and the recoveries fall
 * back on; profiles are not cached. Each change is posted first, stops there if the post is
 * refused, and is followed by a fresh read. What a failed second read means is decided in
 * PlayerAfterRecovery, RefreshAfterChange and the two crystal recoveries.
 */
#include "infrastructure/repository/PlayerRepository.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "domain/crystal/CrystalFactory.h"
#include "domain/fightstar/FightStarFactory.h"
#include "domain/mycard/LeaderCardFactory.h"
#include "domain/player/GaugeExt.h"
#include "domain/player/PlayerFactory.h"
#include "domain/player/RecoveryTimer.h"
#include "domain/player/UserInfoFactory.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ConfigEx.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Item.h"
#include "infrastructure/net/endpoint/RecoveryByCrystal.h"
#include "infrastructure/net/endpoint/User.h"
#include "infrastructure/protocol/Item/ItemFormatters.h"
#include "infrastructure/protocol/User/UserFormatters.h"
#include "infrastructure/protocol/UserActionPoint/UserActionPointFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/PlayerRankRow.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/PlayerCache.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace Player = Domain::Player;
namespace Protocol = Networking::API::Protocol;
namespace EndPoint = Networking::API::EndPoint;
using Impl = PlayerRepository::PlayerRepositoryImpl;

// A recovery item used: what is left of the item and the points it gave, with the player read
// again once the server has answered.
template <class R, class Points, class ReadPlayer, class SetPoints>
Platform::Task<IResult<R>> RecoveryByItem(Networking::IHttpClient* client, Domain::Item::ItemId itemId,
                                          ReadPlayer readPlayer, SetPoints setPoints) {
    // The request carries only the item id, and both gauges use the same path; Points and
    // setPoints merely decide how the reply's number is typed and which field of the result takes
    // it. The callables are parameters by value, so the coroutine frame keeps them across the
    // awaits, but the client and whatever they capture must outlive the task.
    Protocol::Item::UseRecoveryItemPostRequest request;
    request.ItemId = itemId.Value();
    auto using_ = ServerCall::Post<Protocol::Item::UseRecoveryItemPostResponse>(
        *client, EndPoint::Item::Recovery, request);
    const auto used = co_await using_;
    if (const auto* failure = used.AsFailure()) {
        co_return Result::Failure<R>(*failure);
    }
    const auto& reply = used.AsSuccess()->Result();
    // Both values exist only in this reply: the header read that follows brings neither the item's
    // remaining count nor the points it gave.
    const Domain::PossessionItem::Quantity left(reply.Item.TotalQuantity);
    const Points points(reply.Result);
    auto reading = readPlayer();
    const auto read = co_await reading;
    // The item is already used up at this point, so a caller must not take this failure to mean
    // that it was kept.
    if (const auto* failure = read.AsFailure()) {
        co_return Result::Failure<R>(*failure);
    }
    R result;
    result.SetItemQuantity(left);
    result.SetPlayer(read.AsSuccess()->Result());
    setPoints(result, points);
    co_return Result::Success(std::move(result));
}

std::int32_t ConfigSeconds(const DB::DatabaseHandle& connection, std::string_view key) {
    // Kept in a local because from_chars works on raw pointers into the text, which must stay
    // valid until stop has been compared with end.
    const std::string value = DB::Component::ConfigEx::GetConfig(connection, key).Value;
    std::int32_t seconds = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, seconds);
    // The whole text has to be the number. "300" gives 300; "300s" stops at the s, so stop differs
    // from end and it throws; a number past 32 bits sets error and throws too.
    if (value.empty() || error != std::errc() || stop != end) {
        throw Platform::FormatException(std::string(key) + " is not a number: \"" + value + "\"");
    }
    return seconds;
}

// A gauge value of the server's, held to the gauge's range (the sum of two server numbers may
// also pass the int range).
template <class Gauge>
std::int32_t WithinRange(std::int64_t value) {
    // The clamp comes before the cast: the other way round, a large value could wrap into the
    // range and pass for a real one. If the top were 200, a maximum of 190 with an overflow of 30
    // would come in as 220 and leave as 200.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Player::GaugeLimits<Gauge>::MinValue,
                                                              Player::GaugeLimits<Gauge>::MaxValue));
}

// Throws when a recovery interval is not a number or when no rank row covers the experience, so a
// header is built whole or not at all.
Impl::PlayerPtr BuildPlayer(const Protocol::User::HeaderPostResponse& header,
                            const DB::DatabaseHandle& connection) {
    const std::int32_t tpSeconds = ConfigSeconds(connection, "AP_RECOVERY_SEC");
    const std::int32_t fpSeconds = ConfigSeconds(connection, "BP_RECOVERY_SEC");
    // Items and recoveries may fill a gauge past the top of its range, and the server keeps what
    // they gave: the timers read such a gauge at that top, so the header stays readable (a header
    // that throws here locks the player out of every later start).
    auto tpTimer = std::make_shared<const Player::TPRecoveryTimer>(
        tpSeconds, header.TP.RecoveryTime,
        WithinRange<Player::TP>(std::int64_t{header.TP.MaxPoint} + header.TP.Overflow));
    // The braces widen the first operand, so the sum is made in 64 bits and cannot overflow before
    // it is clamped. The timer gets the maximum plus the overflow; the plain maximum is clamped on
    // its own further down.
    auto fpTimer = std::make_shared<const Player::FPRecoveryTimer>(
        fpSeconds, header.FP.RecoveryTime,
        WithinRange<Player::FP>(std::int64_t{header.FP.MaxPoint} + header.FP.Overflow));

    // Has to stay a named local, since row points into this vector until the rank's values have
    // been read out.
    const auto ranks = ReadPlayerRanks(connection);
    const DB::Master::UserRank* row = FindPlayerRank(ranks, header.TotalExp);
    if (row == nullptr) {
        throw Platform::InvalidOperationException("no player rank holds the experience " +
                                                  std::to_string(header.TotalExp));
    }
    const DB::Master::UserRank& rank = *row;
    // The rank row gives the rank and its experience limits, the header everything else but the
    // intervals. With a row from 100 to 250 and a total of 180, the three Exp arguments are 180,
    // 250 and 100; they share one type, so swapping them would still compile.
    return Player::PlayerFactory::Create(
        Player::Rank(rank.Rank), Player::Exp(header.TotalExp), Player::Exp(rank.MaxExp),
        Player::Exp(rank.MinExp), std::move(tpTimer), std::move(fpTimer),
        Player::TP(WithinRange<Player::TP>(header.TP.MaxPoint)),
        Player::FP(WithinRange<Player::FP>(header.FP.MaxPoint)),
        Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(header.Crystal.Paid),
                                                Domain::Crystal::Quantity(header.Crystal.Free)),
        Domain::FightStar::FightStarFactory::Create(Domain::FightStar::Quantity(header.FightStar)));
}

// Absent names become empty strings, whereas a leader card without a master row throws, because
// its resource code can come from nowhere else.
Impl::UserInfo BuildUserInfo(const Protocol::User::UserProfileGetResponse& profile,
                             const DB::DatabaseHandle& connection) {
    const auto& user = profile.User;
    // Registered only when both halves are there: a month without a day counts as unregistered,
    // and then neither optional is dereferenced.
    const Player::Birthday birthday =
        user.AvartarBirthMonth && user.AvartarBirthDay
            ? Player::Birthday::RegisteredBirthday(Player::MonthOfBirthday(*user.AvartarBirthMonth),
                                                   Player::DayOfBirthday(*user.AvartarBirthDay))
            : Player::Birthday::UnregisteredBirthday();
    const auto cards = DB::Component::CardExt::FetchCards(connection);
    // Called without a default, FirstOrDefault gives a wrapper around the row pointer. That is why
    // the result is first tested for having a row and later dereferenced twice to reach
    // ResourceCode.
    const auto card = Platform::Seq::FirstOrDefault(
        *cards, [&](const auto& row) { return row->CardId == profile.LeaderCard.CardId; });
    if (!card) {
        throw Platform::InvalidOperationException(
            "the leader card " + std::to_string(profile.LeaderCard.CardId) + " is not in the master data");
    }
    auto leaderCard = Domain::MyCard::LeaderCardFactory::Create(
        Domain::Card::CardId(profile.LeaderCard.CardId),
        static_cast<Domain::MyCard::ImageDisplayState>(profile.LeaderCard.CardGraphic),
        Domain::ResourceCode((*card)->ResourceCode));
    return Player::UserInfoFactory::Create(
        Domain::Login::UserIdHash(user.UserHash.value_or("")), Player::Name(user.PlayerName.value_or("")),
        Player::Heroine(Player::HeroineLastName(user.AvartarNameSei.value_or("")),
                        Player::HeroineFirstName(user.AvartarNameMei.value_or(""))),
        Player::RegisterAt(user.CreateAt), birthday, Player::LoginDays(profile.TotalLoginDays),
        std::move(leaderCard));
}

// Makes log text such as "error 12: busy", or just "error 12" when the failure has no message. It
// is a template because Failure carries the type of the result it stands in for.
template <class T>
std::string Describe(const Domain::System::Failure<T>& failure) {
    return "error " + std::to_string(failure.ErrorCode().Value()) +
           (failure.Message().HasValue() ? ": " + failure.Message().Value() : std::string());
}

// A POST without a body (the client sends "{}").
template <class TResponse>
Platform::Task<IResult<TResponse>> PostEmpty(Networking::IHttpClient& client, std::string path) {
    // The path is a parameter by value, owned by the coroutine frame, and can be moved into the
    // request; the client is a reference and must live until the task ends.
    Platform::Task<Platform::Net::WebResponse> sent = client.Post(std::move(path), std::string());
    const Platform::Net::WebResponse response = co_await sent;
    co_return Networking::WebRequestExt::DeserializeBody<TResponse>(response, ServerCall::Identity{});
}

}  // namespace

// A failed read returns before Register is reached, so the cache keeps the player it held, and the
// recoveries count on that for their fallback. After a good read the answer is whatever Register
// gives, so a failure to store would show up here as well.
Platform::Task<IResult<Impl::PlayerPtr>> Impl::GetHeaderInfoRefresh() {
    auto reading = ServerCall::GetWithMaster<Protocol::User::HeaderPostResponse>(
        m_httpClient, EndPoint::User::Header, BuildPlayer);
    const auto read = co_await reading;
    if (const auto* failure = read.AsFailure()) {
        co_return Result::Failure<PlayerPtr>(*failure);
    }
    auto registering = m_cache.Register(read.AsSuccess()->Result());
    co_return co_await registering;
}

// Not a coroutine: it passes on the task of the cache or of the refresh. Only an empty cache costs
// a request; a held player is answered however long ago it was read.
Platform::Task<IResult<Impl::PlayerPtr>> Impl::GetTPFPInfo() {
    if (m_cache.IsStored()) {
        return m_cache.Load();
    }
    return GetHeaderInfoRefresh();
}

// Has three outcomes: a fresh header is passed on, a failed read with no player held is passed on
// as the failure, and a failed read with one held is logged and answered from the cache. The
// pointer recovery is used after an await, so its text must outlive the task, as the string
// literals at the calls do.
Platform::Task<IResult<Impl::PlayerPtr>> Impl::PlayerAfterRecovery(const char* recovery) {
    auto refreshing = GetHeaderInfoRefresh();
    const auto refreshed = co_await refreshing;
    const auto* failure = refreshed.AsFailure();
    if (failure == nullptr) {
        co_return refreshed;
    }
    if (!m_cache.IsStored()) {
        co_return refreshed;
    }
    Platform::Log::Warning(std::string("the header read after ") + recovery + " failed (" +
                           Describe(*failure) + "); the recovery stands, answered from the held header");
    auto loading = m_cache.Load();
    co_return co_await loading;
}

// The points come from the post's reply, the other values from a header. It does not use
// PlayerAfterRecovery, whose answer does not tell a fresh header from a held one; here the
// difference matters, because only a fresh one can supply the crystal balance.
Platform::Task<IResult<Player::RecoveryTPByCrystalResult>> Impl::RecoveryTpByCrystal() {
    auto recovering = PostEmpty<Protocol::UserActionPoint::RecoveryAPPostResponse>(
        m_httpClient, EndPoint::RecoveryByCrystal::RecoveryTP);
    const auto recovered = co_await recovering;
    if (const auto* failure = recovered.AsFailure()) {
        co_return Result::Failure<Player::RecoveryTPByCrystalResult>(*failure);
    }
    const Player::TP points(recovered.AsSuccess()->Result().Result);
    // Noted before the refresh, so that only a player held before the read can stand in for a
    // failed one.
    const bool held = m_cache.IsStored();
    auto refreshing = GetHeaderInfoRefresh();
    const auto refreshed = co_await refreshing;
    if (const auto* player = refreshed.AsSuccess()) {
        const auto& fresh = player->Result();
        co_return Result::Success(Player::RecoveryTPByCrystalResult(fresh->Crystal(), points, fresh->TP(),
                                                                    fresh->MaxTP(), fresh->RecoveryTimeTP()));
    }
    const auto* failure = refreshed.AsFailure();
    if (!held) {
        co_return Result::Failure<Player::RecoveryTPByCrystalResult>(*failure);
    }
    Platform::Log::Warning("the header read after a TP recovery failed (" + Describe(*failure) +
                           "); the recovery stands, answered from the held header without a balance");
    auto loading = m_cache.Load();
    const auto loaded = co_await loading;
    const auto& player = loaded.AsSuccess()->Result();
    // The held header may predate the recovery, so its balance is withheld: null means unknown,
    // and a reader must test for it. The gauge is given as held with the points beside it, not
    // added: 20 held and 50 recovered are reported as 20 and 50, not as 70.
    co_return Result::Success(Player::RecoveryTPByCrystalResult(nullptr, points, player->TP(),
                                                                player->MaxTP(), player->RecoveryTimeTP()));
}

// Takes the same steps as RecoveryTpByCrystal, so a change to the fallback in one belongs in the
// other. The result's arguments are ordered differently, though: here the gauge comes before the
// recovered points, and no maximum is passed.
Platform::Task<IResult<Player::RecoveryFPByCrystalResult>> Impl::RecoveryFpByCrystal() {
    auto recovering = PostEmpty<Protocol::UserActionPoint::RecoveryBPPostResponse>(
        m_httpClient, EndPoint::RecoveryByCrystal::RecoveryFP);
    const auto recovered = co_await recovering;
    if (const auto* failure = recovered.AsFailure()) {
        co_return Result::Failure<Player::RecoveryFPByCrystalResult>(*failure);
    }
    const Player::FP points(recovered.AsSuccess()->Result().Result);
    const bool held = m_cache.IsStored();
    auto refreshing = GetHeaderInfoRefresh();
    const auto refreshed = co_await refreshing;
    if (const auto* player = refreshed.AsSuccess()) {
        const auto& fresh = player->Result();
        co_return Result::Success(Player::RecoveryFPByCrystalResult(fresh->Crystal(), fresh->FP(), points,
                                                                    fresh->RecoveryTimeFP()));
    }
    // From here on the post has been accepted and only the header read has failed.
    const auto* failure = refreshed.AsFailure();
    if (!held) {
        co_return Result::Failure<Player::RecoveryFPByCrystalResult>(*failure);
    }
    Platform::Log::Warning("the header read after an FP recovery failed (" + Describe(*failure) +
                           "); the recovery stands, answered from the held header without a balance");
    auto loading = m_cache.Load();
    const auto loaded = co_await loading;
    const auto& player = loaded.AsSuccess()->Result();
    co_return Result::Success(
        Player::RecoveryFPByCrystalResult(nullptr, player->FP(), points, player->RecoveryTimeFP()));
}

// The lambda captures this, so the repository must outlive the returned task. Its text ends up in
// the warning that PlayerAfterRecovery logs.
Platform::Task<IResult<Player::RecoveryTPByUseItemResult>> Impl::RecoveryTPByItem(
    Domain::Item::ItemId itemId) {
    return RecoveryByItem<Player::RecoveryTPByUseItemResult, Player::TP>(
        &m_httpClient, itemId, [this] { return PlayerAfterRecovery("a TP recovery item"); },
        [](Player::RecoveryTPByUseItemResult& result, Player::TP points) { result.SetRecoveryTp(points); });
}

// Differs from the TP version only in the result type, the points type and the setter, so the
// shared steps belong in RecoveryByItem.
Platform::Task<IResult<Player::RecoveryFPByUseItemResult>> Impl::RecoveryFPByItem(
    Domain::Item::ItemId itemId) {
    return RecoveryByItem<Player::RecoveryFPByUseItemResult, Player::FP>(
        &m_httpClient, itemId, [this] { return PlayerAfterRecovery("an FP recovery item"); },
        [](Player::RecoveryFPByUseItemResult& result, Player::FP points) { result.SetRecoveryFp(points); });
}

// Passes a failure on as it is; softening one after an accepted change is left to
// RefreshAfterChange.
Platform::Task<IResult<Impl::UserInfo>> Impl::RefreshUser() {
    auto reading = ServerCall::GetWithMaster<Protocol::User::UserProfileGetResponse>(
        m_httpClient, EndPoint::User::Profile, BuildUserInfo);
    co_return co_await reading;
}

Platform::Task<IResult<Impl::UserInfo>> Impl::GetUserInfo() {
    return RefreshUser();
}

// Both branches answer a success, which is why RenamePlayer may read AsSuccess() without a test.
// With a null fallback that success holds no profile, so callers of the renames and of
// RegisterBirthDay have to test the pointer as well as the result. The text behind change must
// outlive the task.
Platform::Task<IResult<Impl::UserInfo>> Impl::RefreshAfterChange(const char* change, UserInfo fallback) {
    auto refreshing = RefreshUser();
    const auto refreshed = co_await refreshing;
    if (const auto* failure = refreshed.AsFailure()) {
        Platform::Log::Warning(std::string("the profile read after ") + change + " failed (" +
                               Describe(*failure) + "); the change stands");
        co_return Result::Success(std::move(fallback));
    }
    co_return refreshed;
}

Platform::Task<IResult<Impl::UserInfo>> Impl::Register(UserInfo userInfo) {
    // Thrown inside the coroutine, so a null userInfo faults the task before any request is sent.
    if (!userInfo) {
        throw Platform::ArgumentNullException("userInfo");
    }
    // All three go out, one after the other, before any reply is read: a rejected name does not
    // keep the heroine's names from being registered.
    Protocol::User::UserPlayerNamePostRequest name;
    name.PlayerName = userInfo->Name().Value();
    Protocol::User::UserAvatarFirstNamePostRequest first;
    first.AvatarNameMei = userInfo->HeroineInfo().FirstName().Value();
    Protocol::User::UserAvatarLastNamePostRequest last;
    last.AvatarNameSei = userInfo->HeroineInfo().LastName().Value();

    auto naming = ServerCall::Post<Protocol::User::UserPlayerNamePostResponse>(
        m_httpClient, EndPoint::User::PlayerName, name);
    const auto named = co_await naming;
    auto firstNaming = ServerCall::Post<Protocol::User::UserAvatarFirstNamePostResponse>(
        m_httpClient, EndPoint::User::AvatarFirstName, first);
    const auto firstNamed = co_await firstNaming;
    auto lastNaming = ServerCall::Post<Protocol::User::UserAvatarLastNamePostResponse>(
        m_httpClient, EndPoint::User::AvatarLastName, last);
    const auto lastNamed = co_await lastNaming;
    // Checked in the order of sending, so of several refusals the first is answered. Names the
    // server accepted stay registered even then: nothing here takes them back, and a caller that
    // tries again sends all three once more.
    if (const auto* failure = named.AsFailure()) {
        co_return Result::Failure<UserInfo>(*failure);
    }
    if (const auto* failure = firstNamed.AsFailure()) {
        co_return Result::Failure<UserInfo>(*failure);
    }
    if (const auto* failure = lastNamed.AsFailure()) {
        co_return Result::Failure<UserInfo>(*failure);
    }
    // The names have already been read out of userInfo, so it can be given away here to serve as
    // the answer if the profile read fails.
    auto refreshing = RefreshAfterChange("the registration", std::move(userInfo));
    co_return co_await refreshing;
}

Platform::Task<IResult<Impl::UserInfo>> Impl::RenamePlayer(Player::Name name) {
    Protocol::User::UserPlayerNamePostRequest request;
    request.PlayerName = name.Value();
    auto renaming = ServerCall::Post<Protocol::User::UserPlayerNamePostResponse>(
        m_httpClient, EndPoint::User::PlayerName, request);
    const auto renamed = co_await renaming;
    if (const auto* failure = renamed.AsFailure()) {
        co_return Result::Failure<UserInfo>(*failure);
    }
    // Only the new name is at hand, not a whole profile, so there is nothing to fall back on but
    // null.
    auto refreshing = RefreshAfterChange("a rename", nullptr);
    const auto refreshed = co_await refreshing;
    const auto& profile = refreshed.AsSuccess()->Result();
    // Null means that the rename was accepted but the profile could not be read; calling Rename on
    // it would dereference null, so the empty success is returned as it is.
    if (!profile) {
        co_return refreshed;
    }
    // The new name is applied once more to the profile just read. The heroine renames do without
    // this step and return the profile as the server gave it.
    co_return profile->Rename(std::move(name));
}

Platform::Task<IResult<Impl::UserInfo>> Impl::RenameAvatarFirstName(Player::HeroineFirstName name) {
    Protocol::User::UserAvatarFirstNamePostRequest request;
    request.AvatarNameMei = name.Value();
    auto renaming = ServerCall::Post<Protocol::User::UserAvatarFirstNamePostResponse>(
        m_httpClient, EndPoint::User::AvatarFirstName, request);
    const auto renamed = co_await renaming;
    // A refused name ends here, before any profile read, and the server's failure reaches the
    // caller unchanged.
    if (const auto* failure = renamed.AsFailure()) {
        co_return Result::Failure<UserInfo>(*failure);
    }
    auto refreshing = RefreshAfterChange("a heroine rename", nullptr);
    co_return co_await refreshing;
}

// Sends the last name alone; the first name has its own request and path, so changing both takes
// two calls, and either may fail without the other.
Platform::Task<IResult<Impl::UserInfo>> Impl::RenameAvatarLastName(Player::HeroineLastName name) {
    Protocol::User::UserAvatarLastNamePostRequest request;
    request.AvatarNameSei = name.Value();
    auto renaming = ServerCall::Post<Protocol::User::UserAvatarLastNamePostResponse>(
        m_httpClient, EndPoint::User::AvatarLastName, request);
    const auto renamed = co_await renaming;
    if (const auto* failure = renamed.AsFailure()) {
        co_return Result::Failure<UserInfo>(*failure);
    }
    auto refreshing = RefreshAfterChange("a heroine rename", nullptr);
    co_return co_await refreshing;
}

// Only month and day are sent. The answer is the profile read back afterwards, not the birthday
// passed in, so a failed read leaves a success with a null profile.
Platform::Task<IResult<Impl::UserInfo>> Impl::RegisterBirthDay(Player::Birthday birthDay) {
    Protocol::User::UserBirthDayRequest request;
    request.AvatarBirthMonth = birthDay.Month().Value();
    request.AvatarBirthDay = birthDay.Day().Value();
    auto registering = ServerCall::Post<Protocol::User::UserBirthDayResponse>(
        m_httpClient, EndPoint::User::BirthDay, request);
    const auto registered = co_await registering;
    if (const auto* failure = registered.AsFailure()) {
        co_return Result::Failure<UserInfo>(*failure);
    }
    auto refreshing = RefreshAfterChange("the birthday", nullptr);
    co_return co_await refreshing;
}

// The local static is set up on the first call and shared by later ones. The implementation keeps
// plain references to the client and the cache, so both must outlive it.
Player::IRepository& PlayerRepository::Instance() {
    static LazyInstance<Player::IRepository> instance("PlayerRepository", [] {
        return std::make_shared<Impl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                      Cache::PlayerCache::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
