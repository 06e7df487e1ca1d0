/*
 * Exercises the home-page repository, which joins the game server's reply and a separate news
 * request with master data, the save file and the game clock. The fixture opens the master tables
 * and sets the clock to a morning. Tests then script the home reply with Home and the news with
 * ReplyNews before GetHome or a direct call awaits the outcome. News ids read on the current day
 * are kept in the save file and drop out of the pop-ups; SavePopupRead is the call that records
 * them. The favourite cards alone and the dialog confirmation use their own endpoints.
 */
#include "infrastructure/repository/MypageRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "domain/mypage/IMypage.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/MypageSets.h"
#include "tests/support/repository/sets/VoiceSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::Mypage::NoticeDialogType;
using Domain::Mypage::PopUpId;
using Domain::System::Handling::ErrorCode;
using Platform::DateTime;
using Ids = std::vector<std::int64_t>;

constexpr const char* HOME = "/myPage";
constexpr const char* VOICE = "/myPage/voice";
constexpr const char* CONFIRMED = "/myPage/confirmed";

// Card 101 of fighter 1 asking for lines 515, 512 and 511; card 999 unknown to the master data;
// card 201 of fighter 2 without lines.
constexpr const char* CHARACTERS =
    R"("characters":[{"fighter_id":1,"total_favorite_points":40,"card_id":101,"card_graphic":1,)"
    R"("voices":[{"voice_id":515},{"voice_id":512},{"voice_id":511}]},)"
    R"({"fighter_id":9,"total_favorite_points":0,"card_id":999,"card_graphic":0,"voices":[]},)"
    R"({"fighter_id":2,"total_favorite_points":3,"card_id":201,"card_graphic":0}])";

// Builds a whole home reply around CHARACTERS. The dialogs and badges are pasted in as raw JSON,
// so callers must pass complete arrays; by default the player is no beginner and has no badges.
std::string Home(const std::string& dialogs, int beginner = 0, const std::string& badges = "[]") {
    return std::string("{") + CHARACTERS + R"(,"notice_dialogs":)" + dialogs + R"(,"is_beginner":)" +
           std::to_string(beginner) + R"(,"badges":)" + badges + "}";
}

// Dialog 2 appears twice with opposite flags, so a reader that let the last entry win would give a
// different answer from one that stops at the first.
constexpr const char* BOTH_DIALOGS =
    R"([{"dialog":1,"require_check":1},{"dialog":2,"require_check":0,"last_checked_at":"2019-10-30 10:00:00"},)"
    R"({"dialog":3,"require_check":1},{"dialog":2,"require_check":1}])";

// News 11 for everyone, 12 for beginners, 13 for everyone.
constexpr const char* NEWS =
    R"({"news_list":[{"id":11,"sort_num":1,"type":0,"url":"https://web.example.test/n11"},)"
    R"({"id":12,"sort_num":2,"type":1,"url":"https://web.example.test/n12"},)"
    R"({"id":13,"sort_num":3,"type":0,"url":"https://web.example.test/n13"}]})";

// Keeps the card's own order, so comparing against a list checks the sequence of the lines as well
// as which ones are present.
std::vector<std::int32_t> VoiceIds(const Domain::Mypage::Card& card) {
    std::vector<std::int32_t> ids;
    for (const auto& voice : card.Voices()) {
        ids.push_back(voice.VoiceId().Value());
    }
    return ids;
}

// Keeps the order of the pop-ups too, which lets the tests see that the news order survives
// filtering.
Ids PopUpIds(const Domain::Mypage::IMypage& home) {
    Ids ids;
    for (const auto& popUp : home.PopUps()) {
        ids.push_back(popUp.PopUpId().Value());
    }
    return ids;
}

class MypageRepositoryTest : public RepositoryTest {
protected:
    void SetUp() override {
        OpenMaster({Sets::Fighters(), Sets::Cards(), Sets::Voices(), Sets::MypageBanners()});
        SetGameTime(DateTime(2019, 10, 31, 10, 0, 0));  // a morning
    }

    static std::string NewsUrl() {
        return std::string(WebBase) + "/content/wp-json/search/v1/news-for-mypage";
    }
    // News is scripted by its full address on the web fake, unlike the game server's replies,
    // which are keyed by path.
    void ReplyNews(Tests::Support::FakeReply reply) { server.Web()->Script(NewsUrl(), std::move(reply)); }

    // Replaces the whole save with fresh credentials plus this read record, so nothing from an
    // earlier loop round carries over.
    void ReadNews(DateTime at, Ids ids) {
        auto data = Credentials();
        data.MypageNews = SaveData::Data::MypageNewsData{at, std::move(ids)};
        save.Save(data);
    }

    // Throws after recording the failure because ASSERT macros cannot be used in a function that
    // returns a value; the exception keeps the test from going on with a null home.
    std::shared_ptr<const Domain::Mypage::IMypage> GetHome() {
        const auto result = Await(MypageRepository::Instance().GetMypage());
        if (!result.AsSuccess()) {
            ADD_FAILURE() << "the home data failed";
            throw std::runtime_error("no home data");
        }
        return result.AsSuccess()->Result();
    }
};

TEST_F(MypageRepositoryTest, HomeJoinsCardsWithTheirLinesOfTheHourAndKeepsTheRest) {
    // Two of the four badges carry counts of 0 and -1, and neither may come out. The remaining two
    // keep the order in which the server sent them.
    server.Reply(HOME, Home(BOTH_DIALOGS, 0,
                            R"([{"menu":5,"count":2},{"menu":1,"count":0},{"menu":6,"count":-1},)"
                            R"({"menu":3,"count":1}])"));
    ReplyNews(Tests::Support::FakeReply::Ok(NEWS));

    const auto home = GetHome();

    // Three characters are sent, but card 999 has no master row and is left out without failing
    // the rest.
    ASSERT_EQ(home->Cards().size(), 2u);
    const auto& first = home->Cards()[0];
    EXPECT_EQ(first.CardId().Value(), 101);
    EXPECT_EQ(first.FighterId().Value(), 1);
    EXPECT_EQ(first.Rarity(), Domain::Card::Rarity::SSR);
    EXPECT_EQ(first.Name().Value(), "天城 ハヤト");
    EXPECT_EQ(first.Friendship().Value(), 40);
    EXPECT_EQ(first.ImageDisplayStatus(), Domain::MyCard::ImageDisplayState::After);
    EXPECT_EQ(first.ResourceCode().Value(), "card_0101");
    // The server's 515 and 511 first (512 is a daytime line), then the open lines that need no
    // unlocking; 516 waits for an unlock, 518 is out of its period.
    EXPECT_EQ(VoiceIds(first), (std::vector<std::int32_t>{515, 511, 517, 700}));
    EXPECT_EQ(first.Voices()[0].VoiceText().Value(), "line 515");
    EXPECT_EQ(first.Voices()[0].ResourceCode().Value(), "v_515");
    // Card 201 moves up to index 1 once 999 is dropped. Its entry has no voices key at all, which
    // must read as an empty list.
    EXPECT_EQ(home->Cards()[1].CardId().Value(), 201);
    EXPECT_TRUE(home->Cards()[1].Voices().empty());

    // A banner at its very end is still shown; table (key) order, no sort.
    ASSERT_EQ(home->Banners().size(), 2u);
    EXPECT_EQ(home->Banners()[0].BannerId().Value(), 3);
    EXPECT_EQ(home->Banners()[0].BannerType(), Domain::Mypage::BannerType::Campaign);
    EXPECT_EQ(home->Banners()[0].PageUrl().Value(), "https://web.example.test/3");
    EXPECT_EQ(home->Banners()[0].TransitionId().Value(), 30);
    EXPECT_EQ(home->Banners()[0].ResourceCode().Value(), "banner_3");
    EXPECT_EQ(home->Banners()[1].BannerId().Value(), 7);

    ASSERT_EQ(home->Badges().size(), 2u);
    EXPECT_EQ(home->Badges()[0].BadgeType(), Domain::Mypage::BadgeType::PresentBox);
    EXPECT_EQ(home->Badges()[0].BadgeCount().Value(), 2);
    EXPECT_EQ(home->Badges()[1].BadgeType(), Domain::Mypage::BadgeType::CardStory);

    // The first entry of each kind decides.
    EXPECT_TRUE(home->IsNoticeWithPresentDisappear());
    // Dialog 2 comes first with require_check 0, and its later entry with 1 must not turn this
    // flag on.
    EXPECT_FALSE(home->IsNoticeWithClearedMission());

    // The player is no beginner here, so item 12, of type 1, is filtered out.
    EXPECT_EQ(PopUpIds(*home), (Ids{11, 13}));
    EXPECT_EQ(home->PopUps()[0].PageUrl().Value(), "https://web.example.test/n11");
}

TEST_F(MypageRepositoryTest, NewsSendsTheBasicCredentialsAndGoesOutWithTheHomeRequest) {
    // Holding the home reply keeps that request open, so a news request seen in the meantime
    // cannot have waited for its answer.
    server.Hold(HOME, Home(BOTH_DIALOGS));
    ReplyNews(Tests::Support::FakeReply::Ok(NEWS));

    auto task = MypageRepository::Instance().GetMypage();
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 1 && server.Web()->Requests().size() == 2; }));
    const auto requests = server.Web()->Requests();
    // The two requests may go out in either order, so the news one is picked by its address.
    const auto news = requests[0].url == NewsUrl() ? requests[0] : requests[1];
    EXPECT_EQ(news.url, NewsUrl());
    EXPECT_EQ(news.headers.Get("Authorization").value_or(""),
              "Basic bmV3cy11c2VyOm5ld3MtcGE6c3M=");  // news-user:news-pa:ss
    EXPECT_EQ(news.headers.Size(), 1u);
    // The held reply must be let go before the await, or the task could not finish.
    server.Release(HOME);
    EXPECT_TRUE(Await(task).AsSuccess());
}

TEST_F(MypageRepositoryTest, PopUpsByBeginnerFlagTypeAndTodaysReads) {
    struct Case {
        const char* name;
        int beginner;
        DateTime readAt;
        Ids read;
        Ids expected;
    };
    // The two times lie on either side of midnight, just under and just over ten hours before the
    // fixture's clock. The calendar day therefore decides whether a read still counts, not a full
    // 24 hours.
    const DateTime today(2019, 10, 31, 0, 0, 5);
    const DateTime yesterday(2019, 10, 30, 23, 59, 59);
    // In the third case a beginner would see 11, 12 and 13; today's reads of 13 and 12 leave only
    // 11.
    const std::vector<Case> cases{
        {"not a beginner: type 0 only", 0, DateTime::MinValue(), {}, {11, 13}},
        {"a beginner: every type", 1, DateTime::MinValue(), {}, {11, 12, 13}},
        {"read today: dropped", 1, today, {13, 12}, {11}},
        {"read yesterday: shown again", 0, yesterday, {11, 13}, {11, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadNews(c.readAt, c.read);
        server.Reply(HOME, Home(BOTH_DIALOGS, c.beginner));
        ReplyNews(Tests::Support::FakeReply::Ok(NEWS));
        EXPECT_EQ(PopUpIds(*GetHome()), c.expected);
    }
    // An empty news list is a success with no pop-ups. The home reply of the last case is still in
    // force.
    ReplyNews(Tests::Support::FakeReply::Ok(R"({"news_list":[]})"));
    EXPECT_TRUE(GetHome()->PopUps().empty());
}

TEST_F(MypageRepositoryTest, HomeWithoutNoticeEntriesGivesFalseFlags) {
    // Only dialog 1 is sent, so neither kind behind the two flags has an entry, and a missing
    // entry must mean false.
    server.Reply(HOME, Home(R"([{"dialog":1,"require_check":1}])"));
    ReplyNews(Tests::Support::FakeReply::Ok(NEWS));
    const auto home = GetHome();
    EXPECT_FALSE(home->IsNoticeWithPresentDisappear());
    EXPECT_FALSE(home->IsNoticeWithClearedMission());
}

TEST_F(MypageRepositoryTest, EitherFailureFailsTheWholeHomeTheGameServersFirst) {
    // Both requests fail here, and the game server's code must win over the news request's network
    // error.
    server.ReplyStatus(HOME, 503, R"({"error_code":"10000000","message":"maintenance"})");
    ReplyNews(Tests::Support::FakeReply::NetworkError());
    auto result = Await(MypageRepository::Instance().GetMypage());
    ASSERT_TRUE(result.AsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E10000000);

    // The home reply is good now while the news reply still fails, so the news error alone must
    // sink the whole result.
    server.Reply(HOME, Home(BOTH_DIALOGS));
    result = Await(MypageRepository::Instance().GetMypage());
    ASSERT_TRUE(result.AsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000000);

    // A refused news login has an error code of its own, distinct from the network failure above.
    ReplyNews(Tests::Support::FakeReply::Status(401));
    result = Await(MypageRepository::Instance().GetMypage());
    ASSERT_TRUE(result.AsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000011);
}

TEST_F(MypageRepositoryTest, CardOfAnUnknownRarityFaults) {
    // Opens the master data again in place of SetUp's, with a rarity outside the known values on a
    // card the reply names. The task is expected to fault, not to end in an ordinary failure
    // result.
    OpenMaster(MasterFixture()
                   .With(Sets::Fighters())
                   .With(Sets::Cards())
                   .With(Sets::Voices())
                   .Sql("UPDATE m_card SET rarity = 7 WHERE card_id = 201"));
    server.Reply(VOICE, std::string("{") + CHARACTERS + "}");
    EXPECT_TRUE(AwaitFault(MypageRepository::Instance().GetFavoriteCharactersInfo()));
}

TEST_F(MypageRepositoryTest, FavouriteCardsAloneFollowTheVoiceBandOfTheGameClock) {
    // This endpoint's reply holds the characters alone, with no dialogs, badges or beginner flag.
    server.Reply(VOICE, std::string("{") + CHARACTERS + "}");
    SetGameTime(DateTime(2019, 10, 31, 13, 0, 0));  // daytime: now 512 plays and 511 does not
    const auto result = Await(MypageRepository::Instance().GetFavoriteCharactersInfo());
    ASSERT_TRUE(result.AsSuccess());
    const auto& cards = result.AsSuccess()->Result().Cards();
    ASSERT_EQ(cards.size(), 2u);
    // The same reply gave 515 and 511 in the morning. Only the line tied to the hour changes, and
    // the server's lines still come before the added 517 and 700.
    EXPECT_EQ(VoiceIds(cards[0]), (std::vector<std::int32_t>{515, 512, 517, 700}));
    EXPECT_EQ(server.Last(VOICE).method, Platform::Net::HttpMethod::Get);
}

TEST_F(MypageRepositoryTest, ConfirmationIsTrueOnlyWhenTheServerEchoesTheKind) {
    // Replies are used up in this order: the first echoes the kind that was sent, the second
    // answers 1 to a different kind.
    server.ReplyOnce(CONFIRMED, R"({"dialog":3})");
    server.ReplyOnce(CONFIRMED, R"({"dialog":1})");
    auto confirmed = Await(
        MypageRepository::Instance().PostMyPageDialogConfirmed(NoticeDialogType::PresentDeletionNotice));
    EXPECT_EQ(server.Last(CONFIRMED).body, R"({"dialog":3})");
    ASSERT_TRUE(confirmed.AsSuccess());
    EXPECT_TRUE(confirmed.AsSuccess()->Result());
    confirmed =
        Await(MypageRepository::Instance().PostMyPageDialogConfirmed(NoticeDialogType::MissionCompleted));
    ASSERT_TRUE(confirmed.AsSuccess());
    // The request itself succeeded; a mismatched echo shows only in the value.
    EXPECT_FALSE(confirmed.AsSuccess()->Result());
}

TEST_F(MypageRepositoryTest, SavePopupReadRecordsOnceADayOnTheGameClockAndNothingElse) {
    // The other fields are filled as well, so that a save which lost or reset one of them would
    // fail the final comparison.
    auto data = Credentials();
    data.Volume = {3, 4, 5};
    data.IsFightFaster = true;
    data.Tutorial = std::vector<SaveData::Data::TutorialType>{};
    data.SetAssetBundleVersion("2019.10.01.00");
    // Dated the day before the fixture's clock, so ids 1 and 2 must vanish at the first save. The
    // list then runs {21}, {21, 22} and stays there when 21 comes again.
    data.MypageNews = SaveData::Data::MypageNewsData{DateTime(2019, 10, 30, 9, 0, 0), Ids{1, 2}};
    save.Save(data);

    // Yesterday's reads start again; the same id twice is stored once.
    for (const std::int64_t id : {21, 22, 21}) {
        const auto saved = Await(MypageRepository::Instance().SavePopupRead(PopUpId(id)));
        ASSERT_TRUE(saved.AsSuccess());
        EXPECT_EQ(saved.AsSuccess()->Result(), PopUpId(id));
    }

    const auto stored = save.Load().Result();  // the fake's load ends on a worker thread
    auto expected = data;
    expected.MypageNews = SaveData::Data::MypageNewsData{DateTime(2019, 10, 31, 10, 0, 0), Ids{21, 22}};
    EXPECT_EQ(stored.MypageNews.NewsIds, expected.MypageNews.NewsIds);
    EXPECT_EQ(stored.MypageNews.UpdateAt.Date(), DateTime(2019, 10, 31, 0, 0, 0).Date());
    // Only the day was checked above, so the stored time is copied over before the whole records
    // are compared; every other field still has to match.
    expected.MypageNews.UpdateAt = stored.MypageNews.UpdateAt;
    EXPECT_EQ(stored, expected);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
