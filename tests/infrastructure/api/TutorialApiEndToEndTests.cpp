#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/api/TutorialApi.h"
#include "tests/support/api/FacadeTest.h"

// The tutorial of the sample world: the real story and tutorial repositories over the fake game
// server, the save file in memory and the sample master and resource data.
namespace VRDA::Infrastructure::Api {
namespace {

using HowToPlayType = Data::Tutorial::TutorialHowToPlayData::Type;

class TutorialApiEndToEndTest : public Tests::Support::Api::FacadeTest {
protected:
    TutorialApiEndToEndTest() {
        OpenSampleMaster();
        for (const char* path : {"/story/list/1", "/story/list/11", "/story/list/21", "/story/list/31"}) {
            server.Reply(path, R"({"activates":[]})");
        }
    }
};

TEST_F(TutorialApiEndToEndTest, TheSampleEventPagesAreDueOnceAndTheTutorialQuestionIsAnswered) {
    TutorialApi api;
    const auto first = Await(api.GetTutorialHowToPlayData(HowToPlayType::OutbreakEvent));
    ASSERT_TRUE(first.IsSuccess()) << first.ErrorCode();
    EXPECT_TRUE(first.Data()->IsFirstTransition());
    EXPECT_EQ(first.Data()->TitleList().size(), 3u);
    EXPECT_EQ(first.Data()->HowToPlayDictionary().Keys(),
              (std::vector<std::string>{"tutorial_17_01", "tutorial_17_02", "tutorial_17_03"}));
    EXPECT_EQ(first.Data()->HowToPlayDictionary().At("tutorial_17_01"),
              "イベントの遊び方です。\nページ1をご覧ください。");
    EXPECT_FALSE(
        Await(api.GetTutorialHowToPlayData(HowToPlayType::OutbreakEvent)).Data()->IsFirstTransition());
    EXPECT_TRUE(Await(api.GetTutorialHowToPlayData(HowToPlayType::Gacha)).Data()->IsFirstTransition());

    // The sample prologue holds the tutorial episode, which the server has not opened yet.
    const auto pending = Await(api.IsTutorial());
    ASSERT_TRUE(pending.IsSuccess()) << pending.ErrorCode();
    EXPECT_TRUE(pending.Data());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
