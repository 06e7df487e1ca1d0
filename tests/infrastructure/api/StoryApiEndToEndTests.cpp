/*
 * Follows one reader through the sample world's first chapter: list the chapters, list the
 * episodes, finish the first episode and see the second one open. The fake server's replies play
 * the part of the player's progress, so each has to be in place before the call that depends on
 * it. The state expected at the end comes from the second list reply.
 */
#include <gtest/gtest.h>

#include <string>

#include "infrastructure/api/StoryApi.h"
#include "tests/support/api/FacadeTest.h"

// The main story of the sample world through the story facade: the real story repository over the
// fake game server and the sample master and resource data.
namespace VRDA::Infrastructure::Api {
namespace {

class StoryApiEndToEndTest : public Tests::Support::Api::FacadeTest {
protected:
    // Gives the other three story lists an empty reply. The main list, "/story/list/1", is left to
    // the test, which changes it halfway through.
    StoryApiEndToEndTest() {
        OpenSampleMaster();
        SetGameTime(Platform::DateTime(2025, 6, 2, 12, 0, 0, Platform::DateTimeKind::Local));
        for (const char* path : {"/story/list/11", "/story/list/21", "/story/list/31"}) {
            server.Reply(path, R"({"activates":[]})");
        }
    }
};

TEST_F(StoryApiEndToEndTest, TheFirstSampleChapterIsListedReadAndOpensItsNextEpisode) {
    StoryApi api;
    // This one reply serves both the chapter list and the episode list after it; the next reply
    // for the path is set only once the episodes have been read.
    server.ReplyOnce(
        "/story/list/1",
        R"({"activates":[{"story_id":10101,"create_at":"2025-06-01 10:00:00","finish_at":null}]})");
    const auto chapters = Await(api.GetMainStoryChapterList());
    ASSERT_TRUE(chapters.IsSuccess()) << chapters.ErrorCode();
    // The prologue holding the opening tutorial comes first.
    ASSERT_GE(chapters.Data().size(), 2u);
    EXPECT_EQ(chapters.Data()[0]->ID(), 1);
    EXPECT_EQ(chapters.Data()[1]->ID(), 101);
    EXPECT_EQ(chapters.Data()[1]->State(), Data::Story::ChapterData::LockState::UnreadUnlocked);
    EXPECT_EQ(chapters.Data()[1]->BgButtonImageResourceID(), "chapter_0101_button");

    const auto episodes = Await(api.GetMainStoryList(101));
    ASSERT_TRUE(episodes.IsSuccess()) << episodes.ErrorCode();
    ASSERT_EQ(episodes.Data().size(), 3u);
    EXPECT_EQ(episodes.Data()[0]->State(), Data::Story::StoryData::LockState::NewUnlocked);
    EXPECT_FALSE(episodes.Data()[0]->NovelScriptResourceID().empty());
    EXPECT_TRUE(episodes.Data()[0]->IsFullVoice());

    server.Reply(
        "/story/finish",
        R"({"is_first_time":1,"story_reward":{"reward_type":1,"reward_id":1001,"reward_quantity":5},)"
        R"("stories":[{"story_id":10102}],"activates":{"musics":[],"stills":[]}})");
    // The progress after reading: 10101 now has a finish time and 10102 has appeared without one.
    // It is set before FinishNovel, so any later request for the list gets the new state.
    server.Reply(
        "/story/list/1",
        R"({"activates":[{"story_id":10101,"create_at":"2025-06-01 10:00:00","finish_at":"2025-06-02 12:00:00"},)"
        R"({"story_id":10102,"create_at":"2025-06-02 12:00:00","finish_at":null}]})");
    const auto finished = Await(api.FinishNovel(10101, {Data::Story::ChoiceData(0, 1)}));
    ASSERT_TRUE(finished.IsSuccess()) << finished.ErrorCode();
    ASSERT_EQ(finished.Data()->RewardDataList().size(), 1u);
    EXPECT_EQ(finished.Data()->RewardDataList()[0]->Type(), Data::Story::RewardData::RewardType::ReadNovel);
    EXPECT_EQ(finished.Data()->RewardDataList()[0]->Crystal(), 5);
    // The caption is the story kind, a full-width space, the chapter name and the episode name,
    // with nothing between the last two. The escape keeps the full-width space from being mistaken
    // for an ordinary one.
    EXPECT_EQ(finished.Data()->UnlockStoryNameList(),
              (std::vector<std::string>{"メインストーリー\u3000第1章 出会いのリング最初の一撃"}));

    const auto after = Await(api.GetMainStoryList(101));
    ASSERT_TRUE(after.IsSuccess()) << after.ErrorCode();
    // Once finished, the first episode goes from NewUnlocked to Unlocked, and the second takes
    // over NewUnlocked.
    EXPECT_EQ(after.Data()[0]->State(), Data::Story::StoryData::LockState::Unlocked);
    EXPECT_EQ(after.Data()[1]->State(), Data::Story::StoryData::LockState::NewUnlocked);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
