/*
 * Checks how the home facade turns a domain home into display data by joining cards, voice lines
 * and banners with image and voice rows. Mocked home and present box repositories are registered
 * under their repository names, so the facades created in the tests reach them through their use
 * cases. Small builders derive codes and texts from an id, and those codes must match the rows
 * inserted in SetUp for a join to succeed. Repository failures come back as error responses,
 * whereas missing rows fault the task.
 */
#include "infrastructure/api/MypageApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "domain/mypage/IMypage.h"
#include "domain/presentbox/IPresentBox.h"
#include "platform/core/Settings.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/mypage/MockMypageRepository.h"
#include "tests/support/fakes/presentbox/MockPresentBoxRepository.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Home = Domain::Mypage;
namespace Box = Domain::PresentBox;
using Data::Mypage::BannerData;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using Tests::Support::Api::StandIn;

// The game clock is fixed here, so the day counts expected from the due dates do not depend on
// when the tests run.
const Platform::DateTime HOME_NOW(2019, 10, 31, 12, 0, 0);

Home::Voice Line(std::int32_t id) {
    return Home::Voice(Domain::Voice::VoiceId(id), Home::VoiceText("line " + std::to_string(id)),
                       Domain::ResourceCode("voice_" + std::to_string(id)));
}

Home::Card Card(std::int32_t id, Domain::Card::Rarity::IType rarity, Domain::MyCard::ImageDisplayState shown,
                std::vector<Home::Voice> voices = {}) {
    return Home::Card(Domain::Card::CardId(id), Domain::Fighter::FighterId(1), rarity,
                      Domain::Card::Name("fighter " + std::to_string(id)),
                      Domain::PlayableFighter::Friendship(0), shown, std::move(voices),
                      Domain::ResourceCode("card_" + std::to_string(id)));
}

// The transition id is ten times the banner id, so a test can tell which of the two reached the
// place id. Every banner shares the one image code that has a row.
Home::Banner Banner(std::int32_t id, Home::BannerType type, std::string page = "") {
    return Home::Banner(Home::BannerId(id), type, Home::PageUrl(std::move(page)), Home::TransitionId(10 * id),
                        Domain::ResourceCode("banner"));
}

std::shared_ptr<const Home::IMypage> HomeOf(std::vector<Home::Card> cards, std::vector<Home::Banner> banners,
                                            std::vector<Home::Badge> badges = {}, bool presentNotice = false,
                                            std::vector<Home::PopUp> popUps = {}) {
    // The factory takes the pop-ups before the badges, the reverse of this helper's own
    // parameters.
    return Home::MypageFactory::Create(std::move(cards), std::move(banners), std::move(popUps),
                                       std::move(badges), presentNotice, true);
}

// Only the due date varies, since the receive limit is all these presents are used for. The gift
// is null and there is no receive time, so the present still counts as waiting.
std::shared_ptr<const Box::IPresentBox<Box::IPresent>> Present(std::optional<Platform::DateTime> expireAt) {
    return Box::PresentBoxFactory<>::Create(Box::PresentBoxId(1), Domain::Reward::Quantity(1), nullptr,
                                            Box::Description(""), Box::AcquiredAt(HOME_NOW),
                                            Box::ExpireAt(expireAt), Box::ReceivedAt(std::nullopt));
}

class MypageApiTest : public Tests::Support::Api::FacadeTest {
protected:
    void SetUp() override {
        SetGameTime(HOME_NOW);
        // Card 1 has a row for both awakening stages, but card 2 only for stage 0, so showing card
        // 2 in its later stage finds no thumbnail. The image names differ by column and stage,
        // which lets a test see exactly which cell was picked.
        OpenData(
            {},
            "INSERT INTO m_mypage_banner_image (resource_code, image) VALUES ('banner', 'banner_img');"
            "INSERT INTO m_fighter_voice (resource_code, voice) VALUES ('voice_1', 'v1.ogg'), "
            "('voice_2', 'v2.ogg');"
            "INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, "
            "transparent_image, ssr_mypage_image, ssr_still_image) VALUES "
            "('card_1', 0, '', '', 'clear_1', 'ssr_1', ''), ('card_1', 1, '', '', 'clear_1a', 'ssr_1a', ''), "
            "('card_2', 0, '', '', 'clear_2', 'ssr_2', '');");
    }

    void Showing(std::shared_ptr<const Home::IMypage> home) {
        // The action keeps its own shared pointer, so the home outlives the caller's argument. A
        // later call overrides the earlier default, which lets a loop show one home after another.
        ON_CALL(homes, GetMypage()).WillByDefault([home] { return Answers::Ok(home); });
    }

    // The receive limit the home data answers when the box holds presents due at these dates.
    std::int32_t LimitFor(std::vector<std::optional<Platform::DateTime>> dates) {
        Box::FetchAllPresentBoxesResult box;
        Box::Entries entries;
        for (const auto& date : dates) {
            entries.push_back(Present(date));
        }
        box.SetPresentBoxes(std::move(entries));
        // The result is captured by value because the action may run after this local has been
        // changed or destroyed.
        ON_CALL(presents, FetchAllPresentBoxes()).WillByDefault([box] { return Answers::Ok(box); });
        ON_CALL(presents, GetHistoryList()).WillByDefault([] {
            return Answers::Ok(Box::PresentHistoryResult());
        });
        const auto response = Await(MypageApi().GetMypageInfo());
        EXPECT_TRUE(response.IsSuccess());
        // ASSERT macros need a void function, so a failed response is recorded above and answered
        // as -1, a value that no case expects, without reading its data.
        return response.IsSuccess() ? response.Data()->PresentRecieveLimit() : -1;
    }

    NiceMock<Tests::Support::MockMypageRepository> homes;
    NiceMock<Tests::Support::MockPresentBoxRepository> presents;
    StandIn<Home::IRepository> homeStandIn{"MypageRepository", homes};
    StandIn<Box::IRepository> presentStandIn{"PresentBoxRepository", presents};
};

TEST_F(MypageApiTest, TheHomeDataJoinsCardsLinesAndBannersWithTheirImages) {
    // The two cards take different image paths: an SSR card shown in its later stage and an SR
    // card in its first. The voice lines are given as 2 then 1 to show that their order is kept
    // rather than sorted by id.
    Showing(HomeOf(
        {Card(1, Domain::Card::Rarity::SSR, Domain::MyCard::ImageDisplayState::After, {Line(2), Line(1)}),
         Card(2, Domain::Card::Rarity::SR, Domain::MyCard::ImageDisplayState::Before)},
        {Banner(1, Home::BannerType::Gacha), Banner(2, Home::BannerType::DropEvent),
         Banner(3, Home::BannerType::IntrusionEvent),
         Banner(4, Home::BannerType::Campaign, "https://web.test/campaign")},
        {Home::Badge(Home::BadgeType::MainStory, Home::BadgeCount(9)),
         Home::Badge(Home::BadgeType::Mission, Home::BadgeCount(2)),
         Home::Badge(Home::BadgeType::Mission, Home::BadgeCount(5))},
        false, {Home::PopUp(Home::PopUpId(900), Home::PageUrl("/news/900"))}));
    // This home carries no present notice, so the box must not be read at all; the receive limit
    // of 0 and the absent caution below follow without it.
    EXPECT_CALL(presents, FetchAllPresentBoxes()).Times(0);

    const auto response = Await(MypageApi().GetMypageInfo());
    ASSERT_TRUE(response.IsSuccess());
    const auto& info = *response.Data();

    ASSERT_EQ(info.FighterList().size(), 2u);
    const auto& ssr = *info.FighterList()[0];
    // The After state selects the awakening 1 row and the SSR rarity selects its ssr_mypage_image
    // column, giving ssr_1a together with a background.
    EXPECT_EQ(std::make_tuple(ssr.ID(), ssr.FighterName(), ssr.ImageResourceID(), ssr.ExistsBg()),
              std::make_tuple(1, std::string("fighter 1"), std::string("ssr_1a"), true));
    ASSERT_EQ(ssr.SpeechList().size(), 2u);
    EXPECT_EQ(ssr.SpeechList()[0]->ID(), 2);
    EXPECT_EQ(ssr.SpeechList()[0]->Speech(), "line 2");
    EXPECT_EQ(ssr.SpeechList()[0]->VoiceResourceID(), "v2.ogg");
    EXPECT_TRUE(ssr.SpeechList()[0]->ExistsVoice());
    // An SR card uses the transparent image instead and reports no background.
    EXPECT_EQ(info.FighterList()[1]->ImageResourceID(), "clear_2");
    EXPECT_FALSE(info.FighterList()[1]->ExistsBg());

    using Row = std::tuple<BannerData::BannerType, std::int32_t, std::string, std::string>;
    std::vector<Row> banners;
    for (const auto& banner : info.BannerList()) {
        banners.emplace_back(banner->Type(), banner->PlaceID(), banner->PageUrl(),
                             banner->ThumbnailResourceID());
    }
    // In-game banners carry their transition id and no page, so banner 2 gives place 20. The
    // campaign banner is the other way round: it keeps its page and answers place 0, although its
    // transition id is 40.
    EXPECT_EQ(
        banners,
        (std::vector<Row>{{BannerData::BannerType::Gacha, 10, "", "banner_img"},
                          {BannerData::BannerType::DropEvent, 20, "", "banner_img"},
                          {BannerData::BannerType::IntrusionEvent, 30, "", "banner_img"},
                          {BannerData::BannerType::Campaign, 0, "https://web.test/campaign", "banner_img"}}));

    // Two mission badges are present, with counts 2 and 5; the first one is used, not their sum of
    // 7 or the larger count.
    EXPECT_EQ(info.MissionBadgeCount(), 2);
    EXPECT_EQ(info.PresentBadgeCount(), 0);
    EXPECT_EQ(info.SnsBadgeCount(), 0);
    EXPECT_TRUE(info.IsJustCleardMission());
    EXPECT_EQ(info.PresentRecieveLimit(), 0);
    EXPECT_FALSE(info.IsDisplayPresentCaution());
    EXPECT_EQ(info.PopupInformationList(),
              (std::vector<Data::Mypage::MypageInfoData::PopupInformation>{{900, "/news/900"}}));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(info.InformationURL().rfind("https://", 0), 0u);
    EXPECT_NE(info.InformationURL().find("/content/news"), std::string::npos);
}

TEST_F(MypageApiTest, TheEarliestDatedPresentGivesTheReceiveLimit) {
    // The present notice is set because the box is read for the limit only when the home carries
    // it.
    Showing(HomeOf({}, {}, {}, true));
    // A limit is the number of whole days between now and the due date, plus one: 71 hours hold 2
    // whole days and give 3, while exactly 3 days give 4. A date two days past also gives 3, so
    // the direction does not matter. Undated presents are skipped, 0 means that none is dated, and
    // with dates 10 and 4 days ahead the nearer one gives 5.
    const std::vector<std::tuple<const char*, std::vector<std::optional<Platform::DateTime>>, std::int32_t>>
        cases{
            {"no dated present", {std::nullopt, std::nullopt}, 0},
            {"due in 2 days 23 hours", {HOME_NOW.AddHours(71)}, 3},
            {"due in exactly 3 days", {HOME_NOW.AddDays(3)}, 4},
            {"due in 10 days", {HOME_NOW.AddDays(10)}, 11},
            {"two days past", {HOME_NOW.AddDays(-2)}, 3},
            {"the earlier of two counts", {HOME_NOW.AddDays(10), std::nullopt, HOME_NOW.AddDays(4)}, 5},
        };
    for (const auto& [name, dates, limit] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LimitFor(dates), limit);
    }
}

TEST_F(MypageApiTest, AFailedBoxReadFailsTheHomeDataWithItsErrorRecord) {
    // Without the notice the box would not be read and its failure could not reach the response.
    Showing(HomeOf({}, {}, {}, true));
    ON_CALL(presents, FetchAllPresentBoxes()).WillByDefault([] {
        return Answers::Fail<Box::FetchAllPresentBoxesResult>(Domain::System::Handling::Code(RetryCode));
    });
    const auto response = Await(MypageApi().GetMypageInfo());
    ASSERT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorCode(), RetryCode);
    // The mock supplies only a code, so the message has to be looked up from it on the way out.
    EXPECT_EQ(response.ErrorMessage(), std::optional<std::string>(RetryMessage));
}

TEST_F(MypageApiTest, MissingImagesAndUnknownBannersFaultTheTask) {
    // Each home breaks a single lookup and is otherwise valid: a banner type with no counterpart,
    // an image code without a row, card 2 in the stage it has no row for, and voice_3, which was
    // never inserted.
    const std::vector<std::pair<const char*, std::shared_ptr<const Home::IMypage>>> cases{
        {"an unknown banner type", HomeOf({}, {Banner(1, Home::BannerType::None)})},
        {"a banner without its image",
         HomeOf({}, {Home::Banner(Home::BannerId(1), Home::BannerType::Gacha, Home::PageUrl(""),
                                  Home::TransitionId(1), Domain::ResourceCode("unknown"))})},
        {"a card without the thumbnail of its stage",
         HomeOf({Card(2, Domain::Card::Rarity::SR, Domain::MyCard::ImageDisplayState::After)}, {})},
        {"a line without its voice",
         HomeOf({Card(1, Domain::Card::Rarity::SR, Domain::MyCard::ImageDisplayState::Before, {Line(3)})},
                {})},
    };
    for (const auto& [name, home] : cases) {
        SCOPED_TRACE(name);
        Showing(home);
        // Any captured exception counts here; its type and text are not compared.
        EXPECT_TRUE(AwaitFault(MypageApi().GetMypageInfo()));
    }
}

TEST_F(MypageApiTest, PagesThatAreNotHttpsAreLeftOut) {
    Showing(HomeOf({}, {Banner(1, Home::BannerType::Campaign, "http://web.test/campaign")}, {}, false,
                   {Home::PopUp(Home::PopUpId(1), Home::PageUrl("javascript:alert(1)"))}));
    Tests::Support::TempDirectory folder;
    std::ofstream(folder / "settings.toml") << "[web]\nbase_url = \"http://pages.test\"\n";
    // The second source names a path that is not created in the folder, so the base address comes
    // from the first one. Folder, settings and override are declared in this order so that the
    // override ends before the settings it refers to are destroyed.
    Platform::Settings settings(Platform::Settings::Sources{folder / "settings.toml", folder / "none.toml"});
    Platform::ScopedSettingsOverride scope(settings);

    const auto response = Await(MypageApi().GetMypageInfo());
    ASSERT_TRUE(response.IsSuccess());
    // A page with another scheme is emptied, but its banner or pop-up stays in the list, which is
    // why the first elements can still be read. The news address is built on the configured base,
    // so a plain http base empties it too.
    EXPECT_EQ(response.Data()->BannerList()[0]->PageUrl(), "");
    EXPECT_EQ(response.Data()->PopupInformationList()[0].second, "");
    EXPECT_EQ(response.Data()->InformationURL(), "");
}

TEST_F(MypageApiTest, TheFavouriteCardsAloneAndTheReadsAskTheirUseCases) {
    Home::MypageFavoriteCardsResult favourites;
    favourites.SetCards(
        {Card(1, Domain::Card::Rarity::SR, Domain::MyCard::ImageDisplayState::Before, {Line(1)})});
    ON_CALL(homes, GetFavoriteCharactersInfo()).WillByDefault([favourites] {
        return Answers::Ok(favourites);
    });
    const auto cards = Await(MypageApi().GetFavoriteCardList());
    ASSERT_TRUE(cards.IsSuccess());
    ASSERT_EQ(cards.Data().size(), 1u);
    EXPECT_EQ(cards.Data()[0]->ImageResourceID(), "clear_1");

    // Each read must reach the repository exactly once with its own dialog type. One is scripted
    // to succeed and the other to fail, so swapping the two types would show in the responses
    // below.
    EXPECT_CALL(homes, PostMyPageDialogConfirmed(Home::NoticeDialogType::MissionCompleted))
        .WillOnce(Return(Answers::Ok(true)));
    EXPECT_CALL(homes, PostMyPageDialogConfirmed(Home::NoticeDialogType::PresentDeletionNotice))
        .WillOnce(Return(Answers::Fail<bool>(Domain::System::Handling::Code(RetryCode))));
    EXPECT_CALL(homes, SavePopupRead(Home::PopUpId(900))).WillOnce(Return(Answers::Ok(Home::PopUpId(900))));
    EXPECT_TRUE(Await(MypageApi().ReadMissionNotification()).IsSuccess());
    EXPECT_EQ(Await(MypageApi().ReadPresentCaution()).ErrorCode(), RetryCode);
    EXPECT_TRUE(Await(MypageApi().ReadInfomation(900)).IsSuccess());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
