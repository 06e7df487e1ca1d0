/*
 * Builds the home screen's data and forwards its read confirmations to the use cases.
 * GetMypageInfo runs its own coroutine, Assemble, because it may need a second use case, the
 * present box, before Info can turn the domain data into view records; the other calls go through
 * FacadeFrame. The conversion joins banners, cards and voices to resource rows held in Tables, and
 * a join leaves an unmatched row empty so that the later conversion step decides to throw. Page
 * addresses pass through IsHttps or OpenablePage before they reach the view.
 */
#include "infrastructure/api/MypageApi.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "domain/presentbox/IPresentBox.h"
#include "domain/system/Datetime.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/repository/MypageRepository.h"
#include "infrastructure/repository/PresentBoxRepository.h"
#include "infrastructure/response/ErrorHandler.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "usecase/mypage/MypageUseCases.h"
#include "usecase/presentbox/PresentBoxUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace View = Data::Mypage;
namespace Home = Domain::Mypage;
using Repository::MypageRepository;
using Repository::PresentBoxRepository;
using InfoResponse = IMypageApi::Response<std::shared_ptr<const View::MypageInfoData>>;

constexpr const char* HTTPS = "https://";

// Searching backwards from position 0 can match only at the start, which makes this a prefix test,
// and it is case-sensitive. The length test rejects the bare scheme: its 8 characters are not more
// than 8, while one further character makes 9 and passes.
bool IsHttps(const std::string& address) {
    return address.rfind(HTTPS, 0) == 0 && address.size() > std::char_traits<char>::length(HTTPS);
}

// A page the home screen may open: an https address, or a path on the web-content host. Anything
// else from the server (another scheme, a bare host) is logged and left out.
std::string OpenablePage(std::string address, const char* what) {
    // The empty test has to come first, because front() on an empty string is undefined. An empty
    // address is returned without a warning, as it only means that there is no page.
    if (address.empty() || IsHttps(address) || address.front() == '/') {
        return address;
    }
    Platform::Log::Warning(std::string("home: a ") + what + " address that is not https is ignored");
    return {};
}

struct Tables {
    std::vector<DB::Resource::MypageBannerImage> banners;
    std::vector<DB::Resource::CardThumbnailImage> cards;
    std::vector<DB::Resource::FighterVoice> voices;
};

// Leaves the banner table empty: the favorite-card list has no use for it, and Info fills it in
// afterwards. The initializers follow the field order of Tables.
Tables ReadCardTables(Platform::Sqlite::Database& resource) {
    return {{},
            ResourceRows::All<DB::Resource::CardThumbnailImage>(resource),
            ResourceRows::All<DB::Resource::FighterVoice>(resource)};
}

// Gives one result per banner in the input order, matched or not. The image row is copied into the
// result, so the joined list does not depend on the table staying alive.
std::vector<MypageApi::LeftOuterJoinBannerOnImageResult> LeftOuterJoinBannerOnImage(
    const std::vector<Home::Banner>& banners, const std::vector<DB::Resource::MypageBannerImage>& images) {
    std::vector<MypageApi::LeftOuterJoinBannerOnImageResult> joined;
    joined.reserve(banners.size());
    for (const auto& banner : banners) {
        const auto* image = ResourceRows::FirstOrNull(
            images, [&](const auto& row) { return row.ResourceCode == banner.ResourceCode().Value(); });
        joined.push_back({banner, image ? std::optional(*image) : std::nullopt});
    }
    return joined;
}

std::vector<MypageApi::LeftOuterJoinCardOnImageResult> LeftOuterJoinCardOnImage(
    const std::vector<Home::Card>& cards, const std::vector<DB::Resource::CardThumbnailImage>& images) {
    std::vector<MypageApi::LeftOuterJoinCardOnImageResult> joined;
    joined.reserve(cards.size());
    for (const auto& card : cards) {
        // The resource code alone does not pick a card's picture, since rows also differ by
        // awakening. The display status is compared by its number: a status of value 1 matches
        // only a row of that code whose Awakening is 1.
        const auto awakening = static_cast<std::int32_t>(card.ImageDisplayStatus());
        const auto* image = ResourceRows::FirstOrNull(images, [&](const auto& row) {
            return row.ResourceCode == card.ResourceCode().Value() && row.Awakening == awakening;
        });
        joined.push_back({card, image ? std::optional(*image) : std::nullopt});
    }
    return joined;
}

// The same join for voice lines, on the resource code alone. A line without a sound row stays in
// the result, and FavoriteCard throws when it meets one.
std::vector<MypageApi::LeftOuterJoinVoiceOnFighterVoiceResult> LeftOuterJoinVoiceOnFighterVoice(
    const std::vector<Home::Voice>& voices, const std::vector<DB::Resource::FighterVoice>& rows) {
    std::vector<MypageApi::LeftOuterJoinVoiceOnFighterVoiceResult> joined;
    joined.reserve(voices.size());
    for (const auto& voice : voices) {
        const auto* row = ResourceRows::FirstOrNull(rows, [&](const auto& candidate) {
            return candidate.ResourceCode == voice.ResourceCode().Value();
        });
        joined.push_back({voice, row ? std::optional(*row) : std::nullopt});
    }
    return joined;
}

// Voices are converted before the picture is checked, so when both are missing the exception names
// the voice. A card without voices gets an empty speech list, which is not an error.
Data::Shared<View::FavoriteCardData> FavoriteCard(const MypageApi::LeftOuterJoinCardOnImageResult& joined,
                                                  const std::vector<DB::Resource::FighterVoice>& voices) {
    const Home::Card& card = joined.Card;
    Data::List<View::SpeechData> speeches;
    for (const auto& line : LeftOuterJoinVoiceOnFighterVoice(card.Voices(), voices)) {
        if (!line.FighterVoice) {
            throw Platform::InvalidOperationException(
                ResourceRows::Missing("FighterVoice", line.Voice.ResourceCode().Value()));
        }
        speeches.push_back(std::make_shared<const View::SpeechData>(
            line.Voice.VoiceId().Value(), line.Voice.VoiceText().Value(), line.FighterVoice->Voice));
    }
    if (!joined.CardThumbnailImage) {
        throw Platform::InvalidOperationException(ResourceRows::Missing(
            "CardThumbnailImage", card.ResourceCode().Value() + " at awakening " +
                                      std::to_string(static_cast<std::int32_t>(card.ImageDisplayStatus()))));
    }
    // The rarity chooses which column of the same row is shown, and the flag is passed on with it,
    // so picture and flag must come from the same test.
    const bool ssr = card.Rarity() == Domain::Card::Rarity::SSR;
    return std::make_shared<const View::FavoriteCardData>(
        card.CardId().Value(), card.Name().Value(), std::move(speeches),
        ssr ? joined.CardThumbnailImage->SsrMypageImage : joined.CardThumbnailImage->TransparentImage, ssr);
}

// Cards keep their order, and one card with a missing voice or picture row makes the whole list
// throw instead of being dropped.
Data::List<View::FavoriteCardData> FavoriteCards(const std::vector<Home::Card>& cards, const Tables& tables) {
    Data::List<View::FavoriteCardData> list;
    list.reserve(cards.size());
    for (const auto& joined : LeftOuterJoinCardOnImage(cards, tables.cards)) {
        list.push_back(FavoriteCard(joined, tables.voices));
    }
    return list;
}

// Takes the first badge of the type. Further badges of that type are ignored, not added up, and a
// type the server did not send counts as 0.
std::int32_t BadgeCount(const std::vector<Home::Badge>& badges, Home::BadgeType type) {
    const auto found = std::find_if(badges.begin(), badges.end(),
                                    [type](const Home::Badge& badge) { return badge.BadgeType() == type; });
    return found == badges.end() ? 0 : found->BadgeCount().Value();
}

// The earliest dated present's whole days left plus one, at least 3; 0 when no present is dated.
std::int32_t ReceiveLimit(const UseCase::PresentBox::PresentBoxInfos& boxes) {
    std::optional<Platform::DateTime> earliest;
    for (const auto& entry : boxes.PresentBoxs()) {
        if (!entry.Box()) {
            continue;
        }
        // Presents without an expiry date are passed over, so they neither shorten the limit nor
        // count as the earliest.
        const auto& expireAt = entry.Box()->ExpireAt().Value();
        if (expireAt && (!earliest || *expireAt < *earliest)) {
            earliest = *expireAt;
        }
    }
    if (!earliest) {
        return 0;
    }
    // With 6 days and 5 hours left, Days() is 6 and the limit is 7; with 10 hours left it is 0 + 1
    // = 1, raised to 3. A date already past also ends at 3, which keeps 0 free to mean that no
    // present is dated.
    const std::int32_t days = (*earliest - Domain::System::Datetime::Now()).Days();
    return std::max(days + 1, 3);
}

// Converts everything in one pass without suspending. Any missing banner, card or voice row throws
// and gives up the whole home screen, not just the entry concerned.
std::shared_ptr<const View::MypageInfoData> Info(const Home::IMypage& home, std::int32_t limit,
                                                 Platform::Sqlite::Database& resource) {
    Tables tables = ReadCardTables(resource);
    tables.banners = ResourceRows::All<DB::Resource::MypageBannerImage>(resource);
    Data::List<View::BannerData> banners;
    for (const auto& joined : LeftOuterJoinBannerOnImage(home.Banners(), tables.banners)) {
        banners.push_back(joined.ConvertToBannerData());
    }
    // A pop-up whose address is refused keeps its place in the list with an empty page, so its id
    // still reaches the view.
    std::vector<View::MypageInfoData::PopupInformation> popUps;
    for (const auto& popUp : home.PopUps()) {
        popUps.emplace_back(popUp.PopUpId().Value(), OpenablePage(popUp.PageUrl().Value(), "news"));
    }
    return std::make_shared<const View::MypageInfoData>(
        limit, MypageApi::InformationUrl(), std::move(banners), FavoriteCards(home.Cards(), tables),
        std::move(popUps), BadgeCount(home.Badges(), Home::BadgeType::Mission),
        BadgeCount(home.Badges(), Home::BadgeType::PresentBox), home.IsNoticeWithClearedMission(), 0);
}

// The home data, then the resource database, then (only when the server asks for the present
// notice) the present box, strictly in that order.
Platform::Task<InfoResponse> Assemble(std::unique_ptr<UseCase::Mypage::GetMypageUseCase> useCase) {
    // The coroutine owns the use case through its by-value parameter. A reference would dangle,
    // because GetMypageInfo returns as soon as the first await suspends.
    auto running = useCase->Execute(Domain::System::Protocol::Void());
    const auto result = co_await running;
    // A failed home read ends the call here, before the resource database or the present box is
    // touched.
    if (const auto* failure = result.AsFailure()) {
        auto failed = FacadeFrame::Fail<InfoResponse>(*failure);
        co_return co_await failed;
    }
    const auto home = result.AsSuccess()->Result();
    if (!home) {
        throw Platform::InvalidOperationException("the home data is empty");
    }
    // The handle stays in a local until the end, so the database remains held across the
    // present-box await and while Info reads from it.
    auto connecting = DB::ResourceDBConnection::InstanceAsync();
    const DB::DatabaseHandle resource = co_await connecting;
    if (!resource) {
        throw Platform::InvalidOperationException("the resource database is not open");
    }
    // The limit stays 0 in three cases: the server asks for no present notice, no present is
    // dated, or the box read fails with no error to show.
    std::int32_t limit = 0;
    if (home->IsNoticeWithPresentDisappear()) {
        UseCase::PresentBox::FetchPresentBoxesUseCase fetch(PresentBoxRepository::Instance());
        auto fetching = fetch.Execute(Domain::System::Protocol::Void());
        const auto boxes = co_await fetching;
        if (const auto* success = boxes.AsSuccess()) {
            limit = ReceiveLimit(success->Result());
        } else if (const auto* failure = boxes.AsFailure()) {
            auto handling =
                ErrorHandler::Instance().Handle(failure->ErrorCode(), Domain::System::Handling::Message());
            const auto handled = co_await handling;
            // The loop returns on its first turn, so only the first error record is reported. An
            // empty list skips the body and execution goes on to the success below.
            for (const auto& error : handled) {
                co_return InfoResponse::Failure(error->Type(), error->Id().Value(), error->Message().Value());
            }
            // No error to show: the home screen goes on without the present caution.
        }
    }
    co_return InfoResponse::Success(Info(*home, limit, *resource));
}

}  // namespace

// Trailing slashes are cut so that joining the path does not double them. A setting holding only
// the scheme loses both its slashes here and then fails the https test, which gives an empty
// result.
std::string MypageApi::InformationUrl() {
    std::string host = Platform::Settings::Instance().Get(Platform::AppSettings::WEB_BASE_URL);
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    if (!IsHttps(host)) {
        Platform::Log::Warning("home: the web-content host is not https; the news page is not offered");
        return {};
    }
    return host + "/content/news";
}

// The image is checked before the type, so a banner that lacks its row throws for the row even
// when its type is unknown as well.
Data::Shared<View::BannerData> MypageApi::LeftOuterJoinBannerOnImageResult::ConvertToBannerData() const {
    if (!MypageBannerImage) {
        throw Platform::InvalidOperationException(
            ResourceRows::Missing("MypageBannerImage", Banner.ResourceCode().Value()));
    }
    const std::int32_t id = Banner.BannerId().Value();
    const std::string& image = MypageBannerImage->Image;
    // Gacha and the two event kinds carry this transition id. A campaign banner carries a page
    // address in its place and leaves the id unused.
    const std::int32_t place = Banner.TransitionId().Value();
    switch (Banner.BannerType()) {
        case Home::BannerType::Gacha:
            return std::make_shared<const View::GachaBannerData>(id, place, image);
        case Home::BannerType::DropEvent:
            return std::make_shared<const View::DropEventBannerData>(id, place, image);
        case Home::BannerType::IntrusionEvent:
            return std::make_shared<const View::IntrusionEventBannerData>(id, place, image);
        case Home::BannerType::Campaign:
            // A refused address leaves the campaign banner in the list with an empty page; only a
            // missing image or an unknown type throws.
            return std::make_shared<const View::CampaignBannerData>(
                id, OpenablePage(Banner.PageUrl().Value(), "banner"), image);
        default:
            throw Platform::InvalidOperationException(
                "banner " + std::to_string(id) + " has the unknown type " +
                std::to_string(static_cast<std::int32_t>(Banner.BannerType())));
    }
}

// The use case is created before the coroutine starts, so an exception from that step would leave
// this method directly. Catching it and returning a faulted task lets callers handle failures in
// one place, at the await.
Platform::Task<MypageApi::Response<std::shared_ptr<const View::MypageInfoData>>> MypageApi::GetMypageInfo() {
    try {
        return Assemble(std::make_unique<UseCase::Mypage::GetMypageUseCase>(MypageRepository::Instance()));
    } catch (...) {
        return Platform::Tasks::FromException<InfoResponse>(std::current_exception());
    }
}

// Uses the same card conversion as the home screen, with cards from a different use case. The
// temporary tables last until FavoriteCards has built its list.
Platform::Task<MypageApi::Response<Data::List<View::FavoriteCardData>>> MypageApi::GetFavoriteCardList() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Mypage::GetCharacterVoicestUseCase>(
                MypageRepository::Instance());
        },
        Domain::System::Protocol::Void(),
        [](const Home::MypageFavoriteCardsResult& result, Platform::Sqlite::Database& resource) {
            return FavoriteCards(result.Cards(), ReadCardTables(resource));
        });
}

// Shares its use case with ReadPresentCaution; the notice type in the protocol is what tells the
// server-side notice of completed missions from the deletion notice.
Platform::Task<MypageApi::ResponseSimple> MypageApi::ReadMissionNotification() {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<UseCase::Mypage::ReadNotificationUseCase>(MypageRepository::Instance());
        },
        UseCase::Mypage::MyPageConfimedProtocol::Create(Home::NoticeDialogType::MissionCompleted));
}

Platform::Task<MypageApi::ResponseSimple> MypageApi::ReadPresentCaution() {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<UseCase::Mypage::ReadNotificationUseCase>(MypageRepository::Instance());
        },
        UseCase::Mypage::MyPageConfimedProtocol::Create(Home::NoticeDialogType::PresentDeletionNotice));
}

// RunSimple takes no converter, so nothing is read from the resource database for this call or for
// the two confirmations above.
Platform::Task<MypageApi::ResponseSimple> MypageApi::ReadInfomation(std::int64_t id) {
    return FacadeFrame::RunSimple(
        [] { return std::make_unique<UseCase::Mypage::SavePopUpReadUseCase>(MypageRepository::Instance()); },
        UseCase::Mypage::SavePopUpReadProtocol::Create(id));
}

}  // namespace VRDA::Infrastructure::Api
