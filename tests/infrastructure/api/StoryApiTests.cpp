/*
 * Drives the story facade through its main, side, card and event screens and through finishing an
 * episode. Master rows say which chapters and episodes exist, the fake server's list replies say
 * which are opened and read, and the resource rows supply pictures and scripts; the facade joins
 * the three. The fixture begins with empty lists, and a test replaces the reply for the kind it is
 * about before calling the facade. FinishNovel is checked in both directions, by the request body
 * sent and by the rewards and captions returned.
 */
#include "infrastructure/api/StoryApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "domain/album/AlbumCardFactory.h"
#include "domain/album/Results.h"
#include "domain/playablefighter/Results.h"
#include "infrastructure/repository/CardRepository.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/album/MockAlbumRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/EventSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/StoryKindSets.h"
#include "tests/support/repository/sets/StorySets.h"

// The story screens over the real story, card and event repositories, the fake game server and the
// story sets; the player's fighters and the album are stand-ins.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Sets = Tests::Support::Repository::Sets;
namespace Story = Data::Story;
using ::testing::_;
using ::testing::NiceMock;

// Each kind of story has its own path, so a test can open episodes of one kind while the others
// stay empty.
constexpr const char* MAIN_LIST = "/story/list/1";
constexpr const char* SIDE_LIST = "/story/list/11";
constexpr const char* CARD_LIST = "/story/list/21";
constexpr const char* EVENT_LIST = "/story/list/31";

// An unlocked episode of a list reply, read to its end when finished.
std::string Unlocked(int storyId, bool finished) {
    // A null finish_at marks an episode that is opened but unread: Unlocked(10102, false) leads to
    // the state NewUnlocked, Unlocked(10101, true) to plain Unlocked. An episode with no row at
    // all is locked.
    return R"({"story_id":)" + std::to_string(storyId) +
           R"(,"create_at":"2019-10-01 10:00:00","finish_at":)" +
           (finished ? R"("2019-10-02 10:00:00")" : "null") + "}";
}

// Puts a comma before each row except the first. No rows give {"activates":[]}, which means that
// nothing is opened.
std::string ListReply(const std::vector<std::string>& rows) {
    std::string json;
    for (const auto& row : rows) {
        json += (json.empty() ? "" : ",") + row;
    }
    return R"({"activates":[)" + json + "]}";
}

// Every chapter picture the sets name and the scripts of every episode but 10201, each made from
// its code.
std::string Resources() {
    std::string sql;
    // The code is spliced into each column with a prefix of its own, so "0101" gives button_0101,
    // bg_0101 and title_0101, and a test can tell from the value which column was read.
    for (const char* chapter : {"0101", "0102", "0201", "1101", "1102", "2101", "2102", "2103", "0901"}) {
        sql += std::string(
                   "INSERT INTO m_story_chapter_image (resource_code, chapter_button, chapter_back_ground, "
                   "chapter_title) VALUES ('chapter_") +
               chapter + "', 'button_" + chapter + "', 'bg_" + chapter + "', 'title_" + chapter + "');\n";
    }
    // The gap at "010201" must stay: it is what makes the list of chapter 102 fault in a test
    // below.
    for (const char* story :
         {"010101", "010102", "010103", "110101", "110102", "110201", "210201", "090101", "090102"}) {
        sql += std::string("INSERT INTO m_story_script (resource_code, script_name) VALUES ('story_") +
               story + "', 'script_" + story + "');\n";
    }
    // Fighter 1 has two pictures, fighter 2 one, fighter 3 none.
    sql +=
        "INSERT INTO m_character_image (character_id, chara_up_face, chara_up_body_01_shadow) VALUES "
        "(1, 'face_1a', 'body_1a'), (2, 'face_2', 'body_2'), (1, 'face_1b', 'body_1b');\n";
    // The awakened row is inserted before the plain one on purpose for the check: the before and
    // after pictures must be told apart by the awakening column and not by row order.
    sql +=
        "INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, transparent_image) "
        "VALUES "
        "('card_0302', 1, 't', 'icon_0302_a', 'cut_0302_a'), ('card_0302', 0, 't', 'icon_0302', "
        "'cut_0302');\n";
    // Event 2 has pictures too, so its absence from the expected event list is not due to a
    // missing row here.
    sql +=
        "INSERT INTO m_event_image (resource_code, event_banner_min, event_top, event_top_back_ground, "
        "event_logo) "
        "VALUES ('event_0001', 'min_1', 'top_1', 'tbg_1', 'logo_1'), ('event_0002', 'min_2', 'top_2', "
        "'tbg_2', "
        "'logo_2'), ('event_0003', 'min_3', 'top_3', 'tbg_3', 'logo_3');\n";
    return sql;
}

class StoryApiTest : public Tests::Support::Api::FacadeTest {
protected:
    // The body runs after the members below have been constructed, so the mocks and the name store
    // are ready when the fighters are built.
    StoryApiTest() {
        OpenData(Tests::Support::Repository::MasterFixture()
                     .With(Sets::Fighters())
                     .With(Sets::Items())
                     .With(Sets::Cards())
                     .With(Sets::Events())
                     .With(Sets::Stories())
                     .With(Sets::StoryKinds()),
                 Resources());
        // Later than the October 2019 times that Unlocked() writes, so those episodes lie in the
        // past of the game clock.
        SetGameTime(Platform::DateTime(2019, 11, 1, 12, 0, 0));
        // The default is a player who has opened nothing. A test's own Reply for one of these
        // paths takes its place.
        for (const char* path : {MAIN_LIST, SIDE_LIST, CARD_LIST, EVENT_LIST}) {
            server.Reply(path, ListReply({}));
        }
        // The lambda keeps a copy of the result, and with it shared ownership of the three
        // fighters, after the constructor has returned.
        Domain::PlayableFighter::FetchFightersResult fetched;
        fetched.SetFighters({Fighter(1), Fighter(2), Fighter(3)});
        ON_CALL(fighters, FetchFighters()).WillByDefault([fetched] { return Answers::Ok(fetched); });
    }

    // Builds a mock whose values follow from its id: the rank is id + 4, so fighter 2 has rank 6,
    // and fighter 2 alone is the partner. The const cast is needed because WithId returns a
    // pointer to const, while ON_CALL here sets up further answers.
    std::shared_ptr<const Domain::PlayableFighter::IFighter> Fighter(std::int32_t id) {
        auto fighter = std::const_pointer_cast<Tests::Support::MockPlayableFighter>(
            Tests::Support::MockPlayableFighter::WithId(id, 0, 0, 0, id + 4));
        // The mock returns references to its names, so the names must stay where they are. Each
        // has its own heap allocation: when the vector grows it moves the pointers, not the names.
        // Storing the names directly in the vector would leave earlier references dangling.
        const auto* name =
            names.emplace_back(std::make_unique<Domain::Fighter::Name>("first " + std::to_string(id))).get();
        const auto* full =
            names.emplace_back(std::make_unique<Domain::Fighter::Name>("full " + std::to_string(id))).get();
        ON_CALL(*fighter, Name()).WillByDefault(::testing::ReturnRef(*name));
        ON_CALL(*fighter, FullName()).WillByDefault(::testing::ReturnRef(*full));
        ON_CALL(*fighter, IsPartner()).WillByDefault(::testing::Return(id == 2));
        return fighter;
    }

    // Declared before the mocks, so the names are destroyed after the repository mock that keeps
    // the fighters.
    std::vector<std::unique_ptr<Domain::Fighter::Name>> names;
    NiceMock<Tests::Support::MockPlayableFighterRepository> fighters;
    NiceMock<Tests::Support::MockAlbumRepository> album;
    Tests::Support::Api::StandIn<Domain::PlayableFighter::IRepository> fighterStandIn{"FighterRepository",
                                                                                      fighters};
    Tests::Support::Api::StandIn<Domain::Album::IRepository> albumStandIn{"AlbumRepository", album};
    StoryApi api;
};

TEST_F(StoryApiTest, MainChaptersAndEpisodesShowTheirStateVoiceAndPictures) {
    using Lock = Story::ChapterData::LockState;
    using StoryLock = Story::StoryData::LockState;
    // One episode read and one opened but unread makes chapter 101 UnreadUnlocked. Chapter 102 has
    // no row in the reply and is expected as Locked, yet still listed.
    server.Reply(MAIN_LIST, ListReply({Unlocked(10101, true), Unlocked(10102, false)}));
    const auto chapters = Await(api.GetMainStoryChapterList());
    ASSERT_TRUE(chapters.IsSuccess()) << chapters.ErrorCode();
    std::vector<std::tuple<std::int32_t, Lock, std::string, std::string>> seen;
    for (const auto& chapter : chapters.Data()) {
        seen.emplace_back(chapter->ID(), chapter->State(), chapter->BgButtonImageResourceID(),
                          chapter->BgImageResourceID());
    }
    // Comparing the whole vector also catches an extra or missing chapter and a wrong order. The
    // outer parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(seen, (decltype(seen){{101, Lock::UnreadUnlocked, "button_0101", "bg_0101"},
                                    {102, Lock::Locked, "button_0102", "bg_0102"}}));
    EXPECT_EQ(chapters.Data()[0]->AreaName(), "港町ミナトベイ");

    const auto episodes = Await(api.GetMainStoryList(101));
    ASSERT_TRUE(episodes.IsSuccess()) << episodes.ErrorCode();
    std::vector<std::tuple<std::int32_t, StoryLock, bool, std::string>> stories;
    for (const auto& episode : episodes.Data()) {
        stories.emplace_back(episode->ID(), episode->State(), episode->IsFullVoice(),
                             episode->NovelScriptResourceID());
    }
    // The three states side by side: 10101 has a finish time, 10102 has none, and 10103 is not in
    // the reply. The locked episode still carries its script.
    EXPECT_EQ(stories, (decltype(stories){{10101, StoryLock::Unlocked, true, "script_010101"},
                                          {10102, StoryLock::NewUnlocked, true, "script_010102"},
                                          {10103, StoryLock::Locked, false, "script_010103"}}));
    EXPECT_EQ(episodes.Data()[1]->Name(), "最初の一撃");
}

TEST_F(StoryApiTest, AnEpisodeWithoutScriptFaultsItsList) {
    // Episode 10201 is the one without a script row. The main list is empty here, so the chapter
    // is locked, and the missing script faults the call all the same.
    EXPECT_NE(AwaitFault(api.GetMainStoryList(102)), nullptr);
}

TEST_F(StoryApiTest, SideStoryFightersAreListedOncePerPictureAndNewByTheirOwnChapters) {
    // Fighter 1 has one episode read and one unread, fighter 2 only a read one. That is why
    // fighter 1 is new below and fighter 2 is not.
    server.Reply(SIDE_LIST,
                 ListReply({Unlocked(110101, true), Unlocked(110102, false), Unlocked(110201, true)}));
    const auto response = Await(api.GetSideStoryFighterList());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    std::vector<std::tuple<std::int32_t, bool, std::string, std::string>> seen;
    for (const auto& fighter : response.Data()) {
        seen.emplace_back(fighter->ID(), fighter->IsNew(), fighter->ImageResourseID(),
                          fighter->ButtonImageResourseID());
    }
    // Fighter 1 has two picture rows and appears twice, both times marked new. The rows were
    // inserted as 1a, 2, 1b, so the result is grouped by fighter and not in row order. Fighter 3
    // has no picture and is left out.
    EXPECT_EQ(seen, (decltype(seen){{1, true, "body_1a", "face_1a"},
                                    {1, true, "body_1b", "face_1b"},
                                    {2, false, "body_2", "face_2"}}));
    EXPECT_EQ(response.Data()[2]->FirstName(), "first 2");
    EXPECT_EQ(response.Data()[2]->FullName(), "full 2");
    // The rank follows from the fixture: 2 + 4 = 6.
    EXPECT_EQ(response.Data()[2]->Rank(), 6);
    EXPECT_TRUE(response.Data()[2]->IsPartner());

    const auto episodes = Await(api.GetSideStoryList(1));
    ASSERT_TRUE(episodes.IsSuccess()) << episodes.ErrorCode();
    ASSERT_EQ(episodes.Data().size(), 2u);
    EXPECT_EQ(episodes.Data()[1]->ID(), 110102);
    EXPECT_EQ(episodes.Data()[1]->ChapterName(), "ハヤトの朝");
    // The icon is taken from the chapter_title column, not from the button or background of the
    // same chapter.
    EXPECT_EQ(episodes.Data()[1]->ChapterIconResourceID(), "title_1101");
    EXPECT_EQ(episodes.Data()[1]->NovelScriptResourceID(), "script_110102");

    // Fighter 3 has no side chapter: its list is empty, not a fault.
    const auto none = Await(api.GetSideStoryList(3));
    ASSERT_TRUE(none.IsSuccess()) << none.ErrorCode();
    EXPECT_TRUE(none.Data().empty());
}

TEST_F(StoryApiTest, CardStoriesListOnlyHeldCardsWithTheirAwakening) {
    // Opens the one episode of card 302 without finishing it; both the card's IsNew flag and the
    // episode state at the end of the test depend on this row.
    server.Reply(CARD_LIST, ListReply({Unlocked(210201, false)}));
    const auto fighterList = Await(api.GetCardStoryFighterList());
    ASSERT_TRUE(fighterList.IsSuccess()) << fighterList.ErrorCode();
    // Fighter 3 has no picture; fighter 1's card chapter is unopened.
    ASSERT_EQ(fighterList.Data().size(), 3u);
    EXPECT_FALSE(fighterList.Data()[0]->IsNew());

    const auto held = Await(Repository::CardRepository::Instance().FindById(Domain::Card::CardId(302)));
    const auto notHeld = Await(Repository::CardRepository::Instance().FindById(Domain::Card::CardId(301)));
    // Both lookups must have succeeded, because their results are dereferenced when the album
    // cards are built.
    ASSERT_TRUE(held.IsSuccess() && notHeld.IsSuccess());
    Domain::Album::FetchAllAlbumCardsResult cards;
    // Two album entries that differ in their flags: card 301 with all three false is expected to
    // be left out, card 302 with the last two true is expected to be listed with an awakening
    // count of 1.
    cards.SetAlbumCards(
        {Domain::Album::AlbumCardFactory::Create(*notHeld.AsSuccess()->Result(),
                                                 Domain::Fighter::Name("ツバサ"), false, false, false),
         Domain::Album::AlbumCardFactory::Create(*held.AsSuccess()->Result(), Domain::Fighter::Name("ツバサ"),
                                                 false, true, true)});
    // Accepts any argument, so what the facade passes to the album is not checked here.
    ON_CALL(album, FetchAllAlbumCards(_)).WillByDefault([cards](auto) { return Answers::Ok(cards); });

    const auto response = Await(api.GetCardStoryCardList(3));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    ASSERT_EQ(response.Data().size(), 1u);
    const auto& card = *response.Data()[0];
    EXPECT_EQ(card.ID(), 302);
    EXPECT_EQ(card.UID(), 302);
    // The album entries were given only "ツバサ" as a name, so the full name after the bracketed card
    // title has to come from somewhere else.
    EXPECT_EQ(card.CrownName(), "［開幕記念］御影 ツバサ");
    EXPECT_EQ(card.Level(), 1);
    EXPECT_EQ(card.AwakeningCount(), 1);
    EXPECT_EQ(card.RarityType(), Data::Card::CardData::Rarity::SR);
    EXPECT_EQ(card.AttributeType(), Data::Card::CardData::Attribute::Strike);
    EXPECT_TRUE(card.IsNew());
    // Before is the row with awakening 0 and after the row with awakening 1, for the icon as well
    // as for the transparent image used as illustration.
    EXPECT_EQ(card.AwakeningBeforeIconResourceID(), "icon_0302");
    EXPECT_EQ(card.AwakeningAfterIconResourceID(), "icon_0302_a");
    EXPECT_EQ(card.AwakeningBeforeIllustResourceID(), "cut_0302");
    EXPECT_EQ(card.AwakeningAfterIllustResourceID(), "cut_0302_a");

    const auto episodes = Await(api.GetCardStoryList(302));
    ASSERT_TRUE(episodes.IsSuccess()) << episodes.ErrorCode();
    ASSERT_EQ(episodes.Data().size(), 1u);
    // The unread row for 210201 shows up here as NewUnlocked, in line with the card's IsNew flag
    // above.
    EXPECT_EQ(episodes.Data()[0]->State(), Story::StoryData::LockState::NewUnlocked);
}

TEST_F(StoryApiTest, EventsTakeTheirBannerAndUnreadFlagFromTheirOwnChapters) {
    // Opens one episode of event 1 and leaves it unread, which is what sets that event's unread
    // flag.
    server.Reply(EVENT_LIST, ListReply({Unlocked(90101, false)}));
    const auto response = Await(api.GetEventStoryEventList());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    std::vector<std::tuple<std::int32_t, std::string, std::string, std::string, bool>> seen;
    for (const auto& event : response.Data()) {
        seen.emplace_back(event->ID(), event->BannerResourceID(), event->ImageResourceID(),
                          event->ImageLogoResourceID(), event->IsUnread());
    }
    // Event 3 has no story chapter, so no banner.
    EXPECT_EQ(seen, (decltype(seen){{1, "button_0901", "top_1", "logo_1", true},
                                    {3, "", "top_3", "logo_3", false}}));
    const auto episodes = Await(api.GetEventStoryList(1));
    ASSERT_TRUE(episodes.IsSuccess()) << episodes.ErrorCode();
    ASSERT_EQ(episodes.Data().size(), 2u);
    // The second episode, 90102, has no row in the reply; its message says what opens it.
    EXPECT_EQ(episodes.Data()[1]->ConditionMessage(), "イベント開催中に解放");
}

// The second argument is one or more JSON members without a leading or trailing comma, since both
// commas are added here. An empty string would leave two commas in a row and break the JSON.
std::string ReadReply(int isFirstTime, const std::string& rest) {
    return R"({"is_first_time":)" + std::to_string(isFirstTime) + "," + rest +
           R"(,"activates":{"musics":[],"stills":[]}})";
}

// Only the quantity varies between rewards; the facade shows it as Crystal().
std::string RewardRow(int quantity) {
    return R"({"reward_type":1,"reward_id":1001,"reward_quantity":)" + std::to_string(quantity) + "}";
}

TEST_F(StoryApiTest, AFinishedSideStoryRanksItsRewardsByKindAndNamesTheOpenedEpisodes) {
    server.Reply(SIDE_LIST, ListReply({Unlocked(110101, false)}));
    // The two quantities differ, 10 for the episode and 50 for the chapter, so the amount alone
    // tells which reward ended up where.
    server.Reply("/story/finish",
                 ReadReply(1, R"("story_reward":)" + RewardRow(10) + R"(,"story_chapter_reward":)" +
                                  RewardRow(50) + R"(,"stories":[{"story_id":110102}])"));
    // Group 3 with choice 0 makes sure that an index of zero is sent and not treated as "no
    // choice".
    const auto response = Await(api.FinishNovel(110101, {Story::ChoiceData(1, 2), Story::ChoiceData(3, 0)}));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // The body is compared as text, so the order of the keys and of the choices counts as well.
    EXPECT_EQ(
        server.Last("/story/finish").body,
        R"({"story_id":110101,"choices":[{"group_index":1,"choice_index":2},{"group_index":3,"choice_index":0}]})");
    const auto& result = *response.Data();
    // A side story has no chapter clear: that reward is of no kind and goes first.
    std::vector<std::tuple<Story::RewardData::RewardType, std::int32_t>> rewards;
    for (const auto& reward : result.RewardDataList()) {
        rewards.emplace_back(reward->Type(), reward->Crystal());
        EXPECT_EQ(reward->Title(), "天城 ハヤト");
    }
    // The rewards are ordered by kind, with None ahead of ReadNovel, so the chapter's 50 comes
    // before the episode's 10.
    EXPECT_EQ(rewards, (decltype(rewards){{Story::RewardData::RewardType::None, 50},
                                          {Story::RewardData::RewardType::ReadNovel, 10}}));
    // For a side story the fighter's name takes the place that the chapter name has in a main
    // story caption, followed directly by the episode name.
    EXPECT_EQ(result.UnlockStoryNameList(),
              (std::vector<std::string>{"サイドストーリー\u3000天城 ハヤト朝練"}));
}

TEST_F(StoryApiTest, AMainChapterEndGivesTheReadingThenTheChapterClearUnderTheChapterCaption) {
    // Episode 10103 is the last unread one of chapter 101, so finishing it ends the chapter.
    server.Reply(MAIN_LIST,
                 ListReply({Unlocked(10101, true), Unlocked(10102, true), Unlocked(10103, false)}));
    // The chapter reward is written first in the reply while the reading reward is expected first
    // below, so the order cannot simply be taken from the text.
    server.Reply("/story/finish",
                 ReadReply(1, R"("story_chapter_reward":)" + RewardRow(50) + R"(,"story_reward":)" +
                                  RewardRow(10) + R"(,"stories":[])"));
    const auto response = Await(api.FinishNovel(10103, {}));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // Without choices the list is sent as an empty array; the key is not left out.
    EXPECT_EQ(server.Last("/story/finish").body, R"({"story_id":10103,"choices":[]})");
    const auto& rewards = response.Data()->RewardDataList();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->Type(), Story::RewardData::RewardType::ReadNovel);
    EXPECT_EQ(rewards[0]->Crystal(), 10);
    EXPECT_EQ(rewards[1]->Type(), Story::RewardData::RewardType::ChapterClear);
    EXPECT_EQ(rewards[1]->Crystal(), 50);
    // The title is the chapter's name, where a side story shows its fighter's name.
    EXPECT_EQ(rewards[1]->Title(), "第1章 出会いのリング");
    // The reply names no opened episodes, so there are no captions either.
    EXPECT_TRUE(response.Data()->UnlockStoryNameList().empty());
}

TEST_F(StoryApiTest, ARepeatedReadingGivesTwoEmptyListsAndARefusedOneTheErrorRow) {
    server.Reply(MAIN_LIST, ListReply({Unlocked(10101, true)}));
    // The reply still names 10102 as opened, but is_first_time is 0. The caption list must be
    // empty regardless, so the facade cannot just pass on what the reply names.
    server.Reply("/story/finish", ReadReply(0, R"("stories":[{"story_id":10102}])"));
    const auto again = Await(api.FinishNovel(10101, {}));
    ASSERT_TRUE(again.IsSuccess()) << again.ErrorCode();
    EXPECT_TRUE(again.Data()->RewardDataList().empty());
    EXPECT_TRUE(again.Data()->UnlockStoryNameList().empty());

    // Replaces the successful reply for the same path. The refusal must come back as a failed
    // response carrying both the code and the message, not as a fault.
    server.ReplyStatus("/story/finish", 400, R"({"error_code":11000000})");
    const auto refused = Await(api.FinishNovel(10101, {}));
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.ErrorCode(), RetryCode);
    EXPECT_EQ(refused.ErrorMessage(), RetryMessage);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
