/*
 * Creates the player's account, logs it in, and turns the server's login bonus grant into domain
 * bonuses. Create and Login use the client without authorization and take the credentials from, or
 * put them into, the save data; FetchLoginBonus uses the authorized client. For the bonuses,
 * Granted waits for both the reply and the master database, Bonuses chooses the presenting fighter
 * and joins the granted rewards with master rows, and Special builds the special ones. Master data
 * that does not fit the grant throws, whereas a failed create or login call comes back as a
 * failure result.
 */
#include "infrastructure/repository/LoginRepository.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/algorithm/ramdom/WeightListExt.h"
#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/login/LoginBonus.h"
#include "domain/system/Datetime.h"
#include "domain/system/Platform.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/SpLoginRewardEx.h"
#include "infrastructure/db/component/VoiceeEx.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/db/master/SpLoginReward.h"
#include "infrastructure/db/master/Voice.h"
#include "infrastructure/net/NotYetAuthorizedVRDAServerHttpClient.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/net/endpoint/Account.h"
#include "infrastructure/net/endpoint/LoginBonus.h"
#include "infrastructure/protocol/Account/AccountFormatters.h"
#include "infrastructure/protocol/LoginBonus/LoginBonusFormatters.h"
#include "infrastructure/protocol/Row/RewardRowExt.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "platform/async/Task.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace Login = Domain::Login;
namespace Master = DB::Master;
namespace Component = DB::Component;
namespace Protocol = Networking::API::Protocol;
namespace EndPoint = Networking::API::EndPoint;
using Impl = LoginRepository::LoginRepositoryImpl;
using Bonus = std::shared_ptr<const Login::ILoginBonus>;
using Grant = Protocol::LoginBonus::GrantPostResponse;

// The VoiceCategory whose lines can accompany the daily bonus.
constexpr std::int32_t DAILY_VOICE = 7;
// The VoiceCategory searched for the partner's line on the player's birthday.
constexpr std::int32_t BIRTHDAY_VOICE = 5;

// A hash or key missing from the record becomes empty text here; it does not throw.
Impl::LoginInfo InfoOf(const SaveData::Data& data) {
    return Login::LoginInfoFactory::Create(Login::UserIdHash(data.UserHash.value_or("")),
                                           Login::AuthKey(data.AuthKey.value_or("")));
}

// One of candidates, each with the same chance, drawn from the domain's random source; none of
// an empty list.
template <class T>
std::shared_ptr<const T> UniformPick(const std::vector<std::shared_ptr<const T>>& candidates) {
    std::vector<Domain::Algorithm::Ramdom::Weighted<std::shared_ptr<const T>>> weighted;
    weighted.reserve(candidates.size());
    for (const auto& candidate : candidates) {
        // Equal weights make the draw even: with three candidates each holds 1 of a total of 3.
        weighted.emplace_back(1, candidate);
    }
    return Domain::Algorithm::Ramdom::WeightListExt::GetRandom(weighted).Value();
}

// The first row in list order that predicate accepts. When none does it throws with what as the
// message, so callers use the answer without a null check. Callers build that message before the
// search, even when a row is found.
template <class Rows, class Predicate>
auto FirstOf(const Rows& rows, Predicate predicate, const std::string& what) {
    for (const auto& row : *rows) {
        if (predicate(*row)) {
            return row;
        }
    }
    throw Platform::InvalidOperationException(what);
}

// The voice's resource code when resource is true, else its display text. A missing voice gives
// empty text, which lets campaign and event bonuses come without one.
std::string TextOrEmpty(const std::shared_ptr<const Master::Voice>& voice, bool resource) {
    if (!voice) {
        return {};
    }
    return resource ? voice->ResourceCode : voice->DisplayVoiceText();
}

Bonus Special(const Grant::SpecialBonusListPostResponse& entry, const Master::SpecialLoginReward& row,
              const Master::Fighter& partner, const DB::DatabaseHandle& connection) {
    // The entry's fields are copied into a RewardRow because that is the form RewardRowExt
    // converts.
    Protocol::Row::RewardRow reward;
    reward.RewardType = entry.RewardType;
    reward.RewardId = entry.RewardId;
    reward.RewardQuantity = entry.RewardQuantity;
    const auto bonus = Protocol::Row::RewardRowExt::Convert(reward);
    const Domain::ResourceCode rewardCode(row.Item->ResourceCode);
    const Login::LoginBonusId id(entry.LoginBonusId);
    const Domain::ResourceCode resourceCode(row.ResourceCode);
    namespace Player = Domain::Player;
    switch (row.LoginBonusType) {
        // The player's birthday, presented by the partner. The date is taken from the current day,
        // not from the row or the save data: on 14 March the bonus carries month 3 and day 14.
        case 1: {
            const auto today = Domain::System::Datetime::Now();
            const auto voices = Component::VoiceeEx::FetchVoices(connection);
            const auto voice = FirstOf(
                voices,
                [&](const Master::Voice& v) {
                    // The row gives only a voice number; whose line it is depends on the partner,
                    // so the fighter and the category must match as well.
                    return v.FighterId == partner.FighterId && v.VoiceCategory == BIRTHDAY_VOICE &&
                           v.FighterVoiceId == row.FighterVoiceId;
                },
                "the partner has no birthday line " + std::to_string(row.FighterVoiceId));
            return Login::LoginBonus::BirthdayLoginBonus(
                bonus, rewardCode, id,
                Player::Birthday::RegisteredBirthday(Player::MonthOfBirthday(today.Month()),
                                                     Player::DayOfBirthday(today.Day())),
                Domain::Fighter::FighterId(partner.FighterId), Domain::Fighter::Name(partner.FullName), true,
                Domain::PlayableFighter::Serif(voice->DisplayVoiceText()),
                Domain::ResourceCode(voice->ResourceCode), resourceCode);
        }
        // A fighter's birthday. The fighter is the one the row names, not the partner, and the
        // date is the day the row's period starts: a StartAt of 7 July gives month 7 and day 7.
        // The flag after the name is false here and true for the player's birthday.
        case 2: {
            const auto fighters = Component::FighterExt::FetchFighters(connection);
            const auto fighter = FirstOf(
                fighters, [&](const Master::Fighter& f) { return f.FighterId == row.FighterId; },
                "the birthday fighter " + std::to_string(row.FighterId) + " is not in the master data");
            // Checked because this case reads the voice directly, without TextOrEmpty.
            if (!row.Voice) {
                throw Platform::InvalidOperationException("the fighter's birthday bonus " +
                                                          std::to_string(row.LoginBonusId) + " has no voice");
            }
            return Login::LoginBonus::BirthdayLoginBonus(
                bonus, rewardCode, id,
                Player::Birthday::RegisteredBirthday(Player::MonthOfBirthday(row.StartAt.Month()),
                                                     Player::DayOfBirthday(row.StartAt.Day())),
                Domain::Fighter::FighterId(fighter->FighterId), Domain::Fighter::Name(fighter->RomanName),
                false, Domain::PlayableFighter::Serif(row.Voice->DisplayVoiceText()),
                Domain::ResourceCode(row.Voice->ResourceCode), resourceCode);
        }
        // A campaign bonus carries the row's whole period, start and end, where the birthday cases
        // keep only a month and a day.
        case 3:
            return Login::LoginBonus::CampaignLoginBonus(
                bonus, rewardCode, id, Domain::Campaign::StartAt(row.StartAt),
                Domain::Campaign::EndAt(row.EndAt),
                Domain::PlayableFighter::Serif(TextOrEmpty(row.Voice, false)),
                Domain::ResourceCode(TextOrEmpty(row.Voice, true)), resourceCode);
        // Built like the campaign case, with the period typed as an event's.
        case 4:
            return Login::LoginBonus::EventLoginBonus(
                bonus, rewardCode, id, Domain::Event::StartAt(row.StartAt), Domain::Event::EndAt(row.EndAt),
                Domain::PlayableFighter::Serif(TextOrEmpty(row.Voice, false)),
                Domain::ResourceCode(TextOrEmpty(row.Voice, true)), resourceCode);
        // A type without a case throws instead of being skipped, so a new LoginBonusType in the
        // master data needs a case here first.
        default:
            throw Platform::InvalidOperationException("the special login bonus type " +
                                                      std::to_string(row.LoginBonusType) + " is unknown");
    }
}

// The bonuses come out in a fixed order: daily, total login, then the special ones in the order of
// the grant. Each part is optional, and a grant with none of them gives an empty list.
Login::FetchLoginBonusResult Bonuses(const Grant& grant, const DB::DatabaseHandle& connection) {
    const auto fighters = Component::FighterExt::FetchFighters(connection);
    const auto voices = Component::VoiceeEx::FetchVoices(connection);
    const auto items = Component::ItemEx::FetchItems(connection);

    std::shared_ptr<const Master::Fighter> partner;
    // A FighterId of 0 means the grant names no partner, and any master fighter may present, drawn
    // evenly. A nonzero id has to be in the master data.
    if (grant.FighterId != 0) {
        partner = FirstOf(
            fighters, [&](const Master::Fighter& f) { return f.FighterId == grant.FighterId; },
            "the partner " + std::to_string(grant.FighterId) + " is not in the master data");
    } else {
        partner = UniformPick(*fighters);
    }

    std::vector<Bonus> bonuses;
    if (grant.Daily) {
        // partner is null only when the grant names none and the master data lists no fighters.
        if (!partner) {
            throw Platform::InvalidOperationException("there is no fighter to present the daily bonus");
        }
        std::vector<std::shared_ptr<const Master::Voice>> lines;
        for (const auto& voice : *voices) {
            // Lines with a nonzero RequiredActivate are left out, so the draw below never picks
            // one.
            if (voice->FighterId == partner->FighterId && voice->VoiceCategory == DAILY_VOICE &&
                voice->RequiredActivate == 0) {
                lines.push_back(voice);
            }
        }
        // Drawn anew on each conversion, so the same partner can greet with different lines.
        const auto voice = UniformPick(lines);
        if (!voice) {
            throw Platform::InvalidOperationException("the partner " + std::to_string(partner->FighterId) +
                                                      " has no daily line");
        }
        // The reward row has no picture of its own; the resource code comes from the master item
        // with the same id.
        const auto item = FirstOf(
            items, [&](const Master::Item& i) { return i.ItemId == grant.Daily->RewardId; },
            "the daily reward " + std::to_string(grant.Daily->RewardId) + " is not a master item");
        bonuses.push_back(Login::LoginBonus::DailyLoginBonus(
            Protocol::Row::RewardRowExt::Convert(*grant.Daily), Domain::ResourceCode(item->ResourceCode),
            Domain::Fighter::FighterId(partner->FighterId),
            Domain::PlayableFighter::Serif(voice->DisplayVoiceText()),
            Domain::ResourceCode(voice->ResourceCode)));
    }
    if (grant.TotalLogin) {
        const auto item = FirstOf(
            items, [&](const Master::Item& i) { return i.ItemId == grant.TotalLogin->RewardId; },
            "the total-login reward " + std::to_string(grant.TotalLogin->RewardId) + " is not a master item");
        // The day count belongs to the grant, not to the reward. This bonus also shows the item's
        // name, and it involves neither partner nor voice.
        bonuses.push_back(Login::LoginBonus::TotalLoginBonus(
            Protocol::Row::RewardRowExt::Convert(*grant.TotalLogin), Domain::ResourceCode(item->ResourceCode),
            Login::TotalLoginDays(grant.TotalLoginDays), Domain::Item::Name(item->ItemName)));
    }
    if (grant.SpecialBonusList && !grant.SpecialBonusList->empty()) {
        // Fetched only when the grant lists special bonuses, and once for all entries.
        const auto specials = Component::SpecialLoginRewardEx::FetchSpecialLoginBonuses(connection);
        for (const auto& entry : *grant.SpecialBonusList) {
            for (const auto& row : *specials) {
                // Must come before the comparison below, which reads the item's id. It applies to
                // each row reached, whether or not the row belongs to this entry.
                if (!row->Item) {
                    throw Platform::InvalidOperationException(
                        "the special login bonus " + std::to_string(row->LoginBonusId) + " names no item");
                }
                // Both ids must agree, as rows may share a bonus id and differ in reward. An entry
                // for bonus 12 with reward 300 takes the row 12/300 and passes over 12/301. An
                // entry that matches no row adds nothing.
                if (row->LoginBonusId != entry.LoginBonusId || row->Item->ItemId != entry.RewardId) {
                    continue;
                }
                // Type 1 takes its name and its line from the partner.
                if (row->LoginBonusType == 1 && !partner) {
                    throw Platform::InvalidOperationException(
                        "there is no fighter for the player's birthday");
                }
                bonuses.push_back(Special(entry, *row, *partner, connection));
            }
        }
    }
    Login::FetchLoginBonusResult result;
    result.SetLoginBonuses(std::move(bonuses));
    return result;
}

// Takes the tasks by value, so the coroutine owns them while it is suspended.
Platform::Task<IResult<Login::FetchLoginBonusResult>> Granted(Platform::Task<Platform::Net::WebResponse> sent,
                                                              Platform::Task<DB::DatabaseHandle> master) {
    // Result is read from both tasks below, so both must have finished first.
    Platform::Task<void> both = Platform::Tasks::WhenAll(sent, master);
    co_await both;
    const DB::DatabaseHandle connection = master.Result();
    // connection is a local of this coroutine, so the reference stays valid while the body is
    // converted.
    co_return Networking::WebRequestExt::DeserializeBody<Grant>(
        sent.Result(), [&connection](const Grant& grant) { return Bonuses(grant, connection); });
}

}  // namespace

// Looks only at the save data; whether the server knows the account is not asked.
Platform::Task<IResult<bool>> Impl::Exists() {
    co_return Result::Success(SaveData::SaveDataConnection::Exists());
}

Platform::Task<IResult<Impl::LoginInfo>> Impl::Create() {
    // With a save present the stored credentials are answered and no request goes out, so calling
    // Create twice does not make a second account.
    if (SaveData::SaveDataConnection::Exists()) {
        auto loading = m_savedataConnenction.Load();
        const SaveData::Data stored = co_await loading;
        co_return Result::Success(InfoOf(stored));
    }
    Protocol::Account::UserCreatePostRequest request;
    request.Platform = Domain::System::Platform::Number;
    auto creating = ServerCall::Post<Protocol::Account::UserCreatePostResponse>(
        m_notAuthHttpClient, EndPoint::Account::CreateUser, request);
    const auto created = co_await creating;
    // Nothing has been saved at this point, so after a failure the next Create asks the server
    // again.
    if (const auto* failure = created.AsFailure()) {
        co_return Result::Failure<LoginInfo>(*failure);
    }
    const auto& reply = created.AsSuccess()->Result();
    // Only the user id and the key come from the reply; the other fields get starting values,
    // among them an empty tutorial list.
    const SaveData::Data record(reply.UserId, reply.AuthKey, std::vector<SaveData::Data::TutorialType>{},
                                false, false, true, std::nullopt, Platform::DateTime::MinValue(),
                                std::nullopt);
    // The answer is built from what Save returns, after the record has been handed over for
    // saving.
    co_return Result::Success(InfoOf(m_savedataConnenction.Save(record)));
}

// Unlike Create, this does not ask Exists first: it goes straight to loading the record.
Platform::Task<IResult<Impl::LoginInfo>> Impl::Login() {
    auto loading = m_savedataConnenction.Load();
    const SaveData::Data stored = co_await loading;
    Protocol::Account::LoginPostRequest request;
    // The hash from the save record is what the server receives as the user id.
    request.UserId = stored.UserHash;
    request.AuthKey = stored.AuthKey;
    auto logging = ServerCall::Post<Protocol::Account::LoginPostResponse>(m_notAuthHttpClient,
                                                                          EndPoint::Account::Login, request);
    const auto logged = co_await logging;
    if (const auto* failure = logged.AsFailure()) {
        co_return Result::Failure<LoginInfo>(*failure);
    }
    // The reply decides only between success and failure; the credentials answered are the ones
    // loaded above.
    co_return Result::Success(InfoOf(stored));
}

// Not a coroutine itself: it obtains the request's task and the database's task before either is
// awaited, then moves both into Granted.
Platform::Task<IResult<Login::FetchLoginBonusResult>> Impl::FetchLoginBonus() {
    Platform::Task<Platform::Net::WebResponse> sent =
        m_authHttpClient.Post(EndPoint::LoginBonus::Grant, std::string());
    return Granted(std::move(sent), DB::DBConnection::InstanceAsync());
}

Login::IRepository& LoginRepository::Instance() {
    // Two clients are handed over because creating and logging in happen before authorization,
    // while the bonus grant needs it.
    static LazyInstance<Login::IRepository> instance("LoginRepository", [] {
        return std::make_shared<Impl>(Networking::NotYetAuthorizedVRDAServerHttpClient::Instance(),
                                      Networking::VRDAServerHttpClientWithAuth::Instance(),
                                      SaveData::SaveDataConnection::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
