/*
 * Assembles the home screen from two server replies, the master data and the save file, and
 * records which news the player has read. The two replies are awaited first and the local sources
 * after them; then the cards, banners, pop-ups and badges are each filtered and handed to one
 * factory call. A single reading of the game clock decides what is playable, running and already
 * read within one home request. The favourite cards of the separate card request go through the
 * same conversion as those of the home screen. The read list links two calls: saving a read pop-up
 * writes the ids that the next home request leaves out.
 */
#include "infrastructure/repository/MypageRepository.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/card/Rarity.h"
#include "domain/mypage/IMypage.h"
#include "domain/system/Datetime.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/VoiceeEx.h"
#include "infrastructure/db/master/MypageBanner.h"
#include "infrastructure/net/MypageNewsHttpClient.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/net/endpoint/MyPage.h"
#include "infrastructure/protocol/MyPage/MyPageFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace Mypage = Domain::Mypage;
namespace Messages = Networking::API::Protocol::MyPage;
using Domain::System::IResult;
using Domain::System::Result;
using Networking::API::EndPoint::MyPage;
using Impl = MypageRepository::MypageRepositoryImpl;
using Characters = std::vector<Messages::CharacterGetResponse>;

// The home lines of one card's fighter at now: the server's unlocked ids, then the playable lines
// that need no unlocking, each id once, kept only while playable now.
std::vector<Mypage::Voice> VoicesOf(const DB::DatabaseHandle& master, Platform::DateTime now,
                                    const Messages::CharacterGetResponse& entry) {
    // Serves twice: as the source of the lines that need no unlocking, and as the filter that
    // every candidate must pass at the end.
    const auto playable =
        DB::Component::VoiceeEx::FetchMyPageVoice(master, now, Domain::Fighter::FighterId(entry.FighterId));
    // The vector keeps the order and the set rejects repeats. With unlocked ids 5, 9, 5 and
    // playable rows 3 (needs no unlocking), 5 and 7 (both need it), the candidates are 5, 9, 3; 9
    // is not playable now, so the result is 5, 3.
    std::vector<std::int32_t> candidates;
    std::unordered_set<std::int32_t> taken;
    for (const auto& unlocked :
         entry.Voices.value_or(std::vector<Messages::CharacterGetResponse::VoiceGetResponse>{})) {
        if (taken.insert(unlocked.VoiceId).second) {
            candidates.push_back(unlocked.VoiceId);
        }
    }
    for (const auto& row : playable) {
        // The unlock test comes first, so a line that still needs unlocking is never marked as
        // taken.
        if (row->RequiredActivate == 0 && taken.insert(row->VoiceId).second) {
            candidates.push_back(row->VoiceId);
        }
    }
    std::vector<Mypage::Voice> voices;
    for (const std::int32_t id : candidates) {
        const auto row = std::find_if(playable.begin(), playable.end(),
                                      [id](const auto& voice) { return voice->VoiceId == id; });
        if (row != playable.end()) {
            voices.emplace_back(Domain::Voice::VoiceId((*row)->VoiceId),
                                Mypage::VoiceText((*row)->DisplayVoiceText()),
                                Domain::ResourceCode((*row)->ResourceCode));
        }
    }
    return voices;
}

// The favourite cards in reply order; an entry without its master card, or whose card names a
// fighter the master data lacks, is left out.
std::vector<Mypage::Card> CardsOf(const DB::DatabaseHandle& master, Platform::DateTime now,
                                  const std::optional<Characters>& characters) {
    // Both tables are fetched once, before the loop, and searched again for each entry.
    const auto cards = DB::Component::CardExt::FetchCards(master);
    const auto fighters = DB::Component::FighterExt::FetchFighters(master);
    std::vector<Mypage::Card> result;
    for (const auto& entry : characters.value_or(Characters{})) {
        const auto card = std::find_if(cards->begin(), cards->end(),
                                       [&](const auto& row) { return row->CardId == entry.CardId; });
        if (card == cards->end()) {
            continue;
        }
        const auto fighter = std::find_if(fighters->begin(), fighters->end(), [&](const auto& row) {
            return row->FighterId == (*card)->FighterId;
        });
        if (fighter == fighters->end()) {
            continue;
        }
        // The displayed name is the fighter's full name, while rarity and resource code come from
        // the card row. Friendship and the displayed image come from the server's entry, whose
        // number is cast to the enum without a range check.
        result.emplace_back(
            Domain::Card::CardId((*card)->CardId), Domain::Fighter::FighterId((*card)->FighterId),
            Domain::Card::Rarity::CreateBy((*card)->Rarity), Domain::Card::Name((*fighter)->FullName),
            Domain::PlayableFighter::Friendship(entry.TotalFavoritePoints),
            static_cast<Domain::MyCard::ImageDisplayState>(entry.CardGraphic), VoicesOf(master, now, entry),
            Domain::ResourceCode((*card)->ResourceCode));
    }
    return result;
}

// Both ends of the period count: a banner is listed at exactly StartAt and at exactly EndAt. The
// order is that of the table read.
std::vector<Mypage::Banner> RunningBanners(const DB::DatabaseHandle& master, Platform::DateTime now) {
    std::vector<Mypage::Banner> banners;
    for (const auto& row : DB::Master::MypageBanner::Map().ReadAll(DB::Component::RequireDatabase(master))) {
        if (row.StartAt <= now && now <= row.EndAt) {
            banners.emplace_back(Mypage::BannerId(row.MypageBannerId),
                                 static_cast<Mypage::BannerType>(row.MypageBannerType),
                                 Mypage::PageUrl(row.WebUrl), Mypage::TransitionId(row.TransitionId),
                                 Domain::ResourceCode(row.ResourceCode));
        }
    }
    return banners;
}

// The news read on the game clock's day; none once that day has passed.
std::vector<std::int64_t> ReadToday(const SaveData::Data& saved, Platform::DateTime now) {
    // Compares calendar days, not elapsed time: news read at 23:50 counts as unread at 00:10. A
    // stamp from a later day is discarded as well, since any difference in date empties the list.
    if (saved.MypageNews.UpdateAt.Date() != now.Date()) {
        return {};
    }
    return saved.MypageNews.NewsIds.value_or(std::vector<std::int64_t>{});
}

// The first entry of the asked kind decides; a later entry of the same kind is not looked at.
bool RequiresCheck(const Messages::MyPageGetResponse& reply, Mypage::NoticeDialogType type) {
    for (const auto& dialog :
         reply.NoticeDialogs.value_or(std::vector<Messages::MyPageGetResponse::NoticeDialogGetResponse>{})) {
        if (dialog.Dialog == static_cast<std::int32_t>(type)) {
            return dialog.RequireCheck != 0;
        }
    }
    return false;
}

// Identity hands the decoded message on as it is, so callers get the whole reply and pick out its
// parts themselves.
template <class Message>
IResult<Message> Decode(const Platform::Net::WebResponse& response) {
    return Networking::WebRequestExt::DeserializeBody<Message>(response, ServerCall::Identity{});
}

}  // namespace

// The factory hands over references that the repository stores without owning, so the two clients
// and the save connection must live at least as long as it does.
Domain::Mypage::IRepository& MypageRepository::Instance() {
    static LazyInstance<Mypage::IRepository> instance("MypageRepository", [] {
        return std::make_shared<MypageRepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                                      Networking::MypageNewsHttpClient::Instance(),
                                                      SaveData::SaveDataConnection::Instance());
    });
    return instance.Get();
}

// Failures are passed on as they are, and no partial home screen is built from a single good
// reply.
Platform::Task<IResult<std::shared_ptr<const Mypage::IMypage>>> Impl::GetMypage() {
    using Answer = std::shared_ptr<const Mypage::IMypage>;
    Platform::Task<Platform::Net::WebResponse> home = m_httpClient.Get(MyPage::Mypage);
    Platform::Task<Platform::Net::WebResponse> news = m_mypageNewsHttpClient.Get(MyPage::News);
    Platform::Task<void> replies = Platform::Tasks::WhenAll(home, news);
    co_await replies;
    Platform::Task<DB::DatabaseHandle> master = DB::DBConnection::InstanceAsync();
    Platform::Task<SaveData::Data> loading = m_saveDataConnection.Load();
    Platform::Task<void> local = Platform::Tasks::WhenAll(master, loading);
    co_await local;
    // Result() is read only after the joint wait above has finished, so both values are ready.
    const DB::DatabaseHandle connection = master.Result();
    const SaveData::Data saved = loading.Result();

    const auto decoded = Decode<Messages::MyPageGetResponse>(home.Result());
    if (const auto* failure = decoded.AsFailure()) {
        co_return Result::Failure<Answer>(*failure);
    }
    const auto newsList = Decode<Messages::MyPageNewsGetResponse>(news.Result());
    if (const auto* failure = newsList.AsFailure()) {
        co_return Result::Failure<Answer>(*failure);
    }
    const Messages::MyPageGetResponse& reply = decoded.AsSuccess()->Result();
    // Taken once, after the replies have arrived, so that voices, banners and read news are judged
    // at the same moment even if midnight passes during the work.
    const Platform::DateTime now = Domain::System::Datetime::Now();

    auto cards = CardsOf(connection, now, reply.Characters);
    auto banners = RunningBanners(connection, now);

    const auto read = ReadToday(saved, now);
    std::vector<Mypage::PopUp> popUps;
    for (const auto& item : newsList.AsSuccess()->Result().NewsList.value_or(
             std::vector<Messages::MyPageNewsGetResponse::NewsGetResponse>{})) {
        // When IsBeginner is 1, news of every type qualifies; otherwise only type 0 does. An item
        // of type 2 is thus dropped for other players, and an item of type 0 stays unless its id
        // was read today.
        const bool shown = reply.IsBeginner == 1 || item.Type == 0;
        if (shown && std::find(read.begin(), read.end(), item.Id) == read.end()) {
            // An item without an address still becomes a pop-up, with an empty page address.
            popUps.emplace_back(Mypage::PopUpId(item.Id), Mypage::PageUrl(item.Url.value_or(std::string())));
        }
    }

    std::vector<Mypage::Badge> badges;
    for (const auto& badge :
         reply.Badges.value_or(std::vector<Messages::MyPageGetResponse::BadgeGetResponse>{})) {
        // A menu with a count of zero gets no badge at all, rather than a badge showing 0.
        if (badge.Count > 0) {
            badges.emplace_back(static_cast<Mypage::BadgeType>(badge.Menu), Mypage::BadgeCount(badge.Count));
        }
    }

    co_return Result::Success(Mypage::MypageFactory::Create(
        std::move(cards), std::move(banners), std::move(popUps), std::move(badges),
        RequiresCheck(reply, Mypage::NoticeDialogType::PresentDeletionNotice),
        RequiresCheck(reply, Mypage::NoticeDialogType::MissionCompleted)));
}

// Succeeds with true when the reply names the kind that was sent. The number is captured by value
// because the check runs on the reply, which can arrive after this function has returned.
Platform::Task<IResult<bool>> Impl::PostMyPageDialogConfirmed(Mypage::NoticeDialogType type) {
    const auto sentType = static_cast<std::int32_t>(type);
    return ServerCall::Post<Messages::MyPageConfirmedPostResponse>(
        m_httpClient, MyPage::MypageConfirmed, Messages::MyPageConfirmedPostRequest{sentType},
        [sentType](const Messages::MyPageConfirmedPostResponse& reply) { return reply.Dialog == sentType; });
}

// The converter needs card, fighter and voice rows, so the request is the variant that supplies
// the master database along with the reply.
Platform::Task<IResult<Mypage::MypageFavoriteCardsResult>> Impl::GetFavoriteCharactersInfo() {
    return ServerCall::GetWithMaster<Messages::MyPageVoiceGetResponse>(
        m_httpClient, MyPage::MyPageVoice,
        [](const Messages::MyPageVoiceGetResponse& reply, const DB::DatabaseHandle& master) {
            Mypage::MypageFavoriteCardsResult result;
            result.SetCards(CardsOf(master, Domain::System::Datetime::Now(), reply.Characters));
            return result;
        });
}

// Loads the whole record, replaces its news part and saves the record back, so the other settings
// in it are written again as loaded.
Platform::Task<IResult<Mypage::PopUpId>> Impl::SavePopupRead(Mypage::PopUpId id) {
    auto loading = m_saveDataConnection.Load();
    SaveData::Data data = co_await loading;
    const Platform::DateTime now = Domain::System::Datetime::Now();
    // Must run before the new stamp is set, since it compares the old one with today. If
    // yesterday's list was 4 and 8, reading 11 today stores only 11, and reading 12 after that
    // stores 11 and 12.
    auto read = ReadToday(data, now);
    if (std::find(read.begin(), read.end(), id.Value()) == read.end()) {
        read.push_back(id.Value());
    }
    data.MypageNews = SaveData::Data::MypageNewsData{now, std::move(read)};
    m_saveDataConnection.Save(data);
    co_return Result::Success(id);
}

}  // namespace VRDA::Infrastructure::Repository
