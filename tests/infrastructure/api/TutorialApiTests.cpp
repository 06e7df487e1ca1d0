/*
 * Checks how the tutorial facade answers while episode 1 is unopened, opened or finished, when the
 * chapter lacks it and when the server refuses the completion, and which how-to-play pages it
 * hands out. A test first calls Open, which loads the master and page data and stubs three story
 * lists, then sets a reply for MAIN_LIST if it asks about the tutorial itself, and last awaits the
 * facade. The page tests leave MAIN_LIST unset and work on the rows of PAGES and on the first-time
 * flag, which changes between two calls in one test.
 */
#include "infrastructure/api/TutorialApi.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/api/FacadeTest.h"
#include "tests/support/repository/sets/StorySets.h"

// The tutorial over the real story and tutorial repositories, the fake game server, the save file in
// memory and a small story part holding the tutorial chapter.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Sets = Tests::Support::Repository::Sets;
using Type = Data::Tutorial::TutorialHowToPlayData::Type;

constexpr const char* MAIN_LIST = "/story/list/1";

// Chapter 1 of part 1 with the given episodes (ids of its own numbering).
std::string TutorialChapter(const std::vector<int>& episodes) {
    std::string sql =
        "INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, fighter_id, card_id, "
        "caption, "
        "place_name, resource_code) VALUES (1, 1, 0, 0, 0, 'tutorial', '', 'chapter_0001');\n";
    // One number serves as story id, position, caption and resource code. The zeros of the code
    // are fixed, so id 2 gives 'story_000002', while a two-digit id would give a longer code.
    for (int id : episodes) {
        const std::string k = std::to_string(id);
        sql +=
            "INSERT INTO m_story (story_id, story_chapter_id, num, caption, has_character_song, "
            "resource_code, "
            "is_full_voice_download) VALUES (" +
            k + ", 1, " + k + ", 'episode " + k + "', 0, 'story_00000" + k + "', 0);\n";
        sql +=
            "INSERT INTO m_story_dependency (story_id, require_story_id, require_player_level, "
            "require_card_id, "
            "require_card_limit_break, require_fighter_rank, require_fighter_id, dependency_text) VALUES (" +
            k + ", 0, 1, 0, 0, 0, 0, '');\n";
    }
    return sql;
}

// The rows are pasted in unchanged, so several rows need their own commas between them.
std::string Activates(const std::string& rows) {
    return R"({"activates":[)" + rows + "]}";
}

// Kind 1 (training list): three pages stored out of order, the last caption with a written line
// break; kind 2 (fight list): two pages with one picture.
constexpr const char* PAGES = R"sql(
INSERT INTO m_tutorial_image (tutorial_type, sort_num, tutorial_title, image, caption) VALUES
  (1, 3, 'third', 'page_c', 'see\nthis'),
  (2, 1, 'fight one', 'same', 'first'),
  (1, 1, 'first', 'page_a', 'one'),
  (1, 2, 'second', 'page_b', 'two'),
  (2, 2, 'fight two', 'same', 'second');
)sql";

class TutorialApiTest : public Tests::Support::Api::FacadeTest {
protected:
    // Has to run before the facade is awaited. The episodes decide what can be found locally: {2}
    // leaves episode 1 out. MAIN_LIST gets no reply here, since its content is what the tests
    // vary.
    void Open(const std::vector<int>& episodes) {
        OpenData(
            Tests::Support::Repository::MasterFixture().With(Sets::Stories()).Sql(TutorialChapter(episodes)),
            PAGES);
        for (const char* path : {"/story/list/11", "/story/list/21", "/story/list/31"}) {
            server.Reply(path, Activates(""));
        }
    }

    TutorialApi api;
};

TEST_F(TutorialApiTest, AnUnopenedTutorialIsPendingUntilItIsCompleted) {
    Open({1, 2});
    server.ReplyOnce(MAIN_LIST, Activates(""));
    const auto pending = Await(api.IsTutorial());
    ASSERT_TRUE(pending.IsSuccess()) << pending.ErrorCode();
    EXPECT_TRUE(pending.Data());

    server.Reply("/story/finish",
                 R"({"is_first_time":1,"stories":[{"story_id":2}],"activates":{"musics":[],"stills":[]}})");
    // Both replies are in place before the completion starts. The list now shows episode 1 with a
    // finish time, where the one-time reply above had no row, so the second IsTutorial can turn
    // false.
    server.Reply(
        MAIN_LIST,
        Activates(R"({"story_id":1,"create_at":"2019-10-01 10:00:00","finish_at":"2019-10-02 10:00:00"})"));
    ASSERT_TRUE(Await(api.CompleteTutorial()).IsSuccess());
    // CompleteTutorial takes no argument: the episode id 1 and the empty choices are supplied by
    // the code under test.
    EXPECT_EQ(server.Last("/story/finish").body, R"({"story_id":1,"choices":[]})");
    const auto done = Await(api.IsTutorial());
    ASSERT_TRUE(done.IsSuccess()) << done.ErrorCode();
    EXPECT_FALSE(done.Data());
}

TEST_F(TutorialApiTest, AnOpenedButUnreadTutorialIsPending) {
    Open({1});
    // A create time with a null finish time means opened but not finished, which still counts as
    // pending. The finished row in the test above differs from this one in finish_at alone.
    server.Reply(MAIN_LIST,
                 Activates(R"({"story_id":1,"create_at":"2019-10-01 10:00:00","finish_at":null})"));
    const auto pending = Await(api.IsTutorial());
    ASSERT_TRUE(pending.IsSuccess()) << pending.ErrorCode();
    EXPECT_TRUE(pending.Data());
}

TEST_F(TutorialApiTest, AChapterWithoutTheTutorialEpisodeIsAFailureWithoutCodeOrText) {
    // The chapter exists but holds episode 2 alone, so the failure comes from the local master
    // data although the server answers normally.
    Open({2});
    server.Reply(MAIN_LIST, Activates(""));
    const auto response = Await(api.IsTutorial());
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorType(), Infrastructure::Response::ErrorType::None);
    EXPECT_EQ(response.ErrorCode(), 0);
    // Title and message hold an empty text, which is not the same as an optional without a value:
    // has_value() is true for both.
    EXPECT_EQ(response.ErrorTitle(), std::optional<std::string>(""));
    EXPECT_EQ(response.ErrorMessage(), std::optional<std::string>(""));
    EXPECT_FALSE(response.Data());
}

TEST_F(TutorialApiTest, ARefusedCompletionIsTheErrorRowsFailure) {
    Open({1});
    server.Reply(MAIN_LIST, Activates(""));
    // The refusal arrives as an HTTP 400 with an error code in its body, and the facade has to
    // turn it into a failed response instead of a fault.
    server.ReplyStatus("/story/finish", 400, R"({"error_code":11000000})");
    const auto response = Await(api.CompleteTutorial());
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorCode(), RetryCode);
}

TEST_F(TutorialApiTest, PagesComeInPageOrderEveryTimeAndAreDueOnlyTheFirstTime) {
    Open({1});
    // The first pass records the kind as shown, so the second gets the same pages with the flag
    // down.
    for (bool first : {true, false}) {
        const auto response = Await(api.GetTutorialHowToPlayData(Type::TrainingList));
        ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
        const auto& data = *response.Data();
        EXPECT_EQ(data.IsFirstTransition(), first);
        EXPECT_EQ(data.TitleList(), (std::vector<std::string>{"first", "second", "third"}));
        std::vector<std::pair<std::string, std::string>> pages;
        // Walking Keys() and looking each key up checks the order as well as the pairs: pages
        // stored as 3, 1, 2 must come out as 1, 2, 3.
        for (const auto& key : data.HowToPlayDictionary().Keys()) {
            pages.emplace_back(key, data.HowToPlayDictionary().At(key));
        }
        // PAGES is a raw string, so its caption holds a backslash followed by an n. The text
        // expected here holds a real line break, so the conversion happens on the way out.
        EXPECT_EQ(pages, (std::vector<std::pair<std::string, std::string>>{
                             {"page_a", "one"}, {"page_b", "two"}, {"page_c", "see\nthis"}}));
    }
}

// PAGES has no row for this kind, yet the answer is a success with empty lists, and the second
// call finds the flag down.
TEST_F(TutorialApiTest, AKindWithoutPagesIsStillRecordedAsShown) {
    Open({1});
    const auto first = Await(api.GetTutorialHowToPlayData(Type::Mission));
    ASSERT_TRUE(first.IsSuccess()) << first.ErrorCode();
    EXPECT_TRUE(first.Data()->IsFirstTransition());
    EXPECT_TRUE(first.Data()->TitleList().empty());
    EXPECT_TRUE(first.Data()->HowToPlayDictionary().Empty());
    EXPECT_FALSE(Await(api.GetTutorialHowToPlayData(Type::Mission)).Data()->IsFirstTransition());
}

// The picture is the dictionary key, so the two pages collide. The page with sort_num 1 wins and
// the title of the second is dropped with it, which keeps titles and pages equal in number.
TEST_F(TutorialApiTest, OfTwoPagesWithOnePictureTheFirstIsKept) {
    Open({1});
    const auto response = Await(api.GetTutorialHowToPlayData(Type::FightList));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    EXPECT_EQ(response.Data()->TitleList(), (std::vector<std::string>{"fight one"}));
    EXPECT_EQ(response.Data()->HowToPlayDictionary().Keys(), (std::vector<std::string>{"same"}));
    EXPECT_EQ(response.Data()->HowToPlayDictionary().At("same"), "first");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
