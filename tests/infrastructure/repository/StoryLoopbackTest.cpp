// A first reading over the real transport: the signed client on curl against a server on
// 127.0.0.1, with the refreshes the reading causes.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "tests/infrastructure/repository/StoryRepositoryTest.h"
#include "tests/support/net/LoopbackHttpServer.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

// Takes the repository and master helpers from the story fixture, but its requests go to this HTTP
// server once the test has installed the curl client.
class StoryLoopbackTest : public StoryRepositoryTest {
protected:
    Tests::Support::LoopbackHttpServer loopback;
};

TEST_F(StoryLoopbackTest, AFirstReadingPostsTheChoicesAndRefreshesMainThenSide) {
    OpenStoryMaster();
    // The handlers run on the server's threads while the test body reads the counters, hence the
    // atomics.
    std::atomic<int> mainLists = 0;
    std::atomic<int> sideLists = 0;
    std::string finishBody;
    // A request without the expected user id gets 401 and is not counted. Otherwise the first call
    // raises the counter to 1 and reports the episode unfinished; the second raises it to 2 and
    // reports it finished.
    loopback.Server().Get(MAIN_LIST, [&](const httplib::Request& request, httplib::Response& response) {
        if (request.get_header_value("X-User-Id") != UserHash) {
            response.status = 401;
            return;
        }
        // Read to its end once the reading has been reported.
        response.set_content(ListReply({Unlocked(10101, ++mainLists > 1)}), "application/json");
    });
    loopback.Server().Get(SIDE_LIST, [&](const httplib::Request&, httplib::Response& response) {
        ++sideLists;
        response.set_content(ListReply({Unlocked(110101)}), "application/json");
    });
    loopback.Server().Post(
        "/story/finish", [&](const httplib::Request& request, httplib::Response& response) {
            finishBody = request.body;
            response.set_content(R"({"is_first_time":1,"story_chapter_reward":null,"story_reward":null,)"
                                 R"("ending_reward":{"reward_type":1,"reward_id":1001,"reward_quantity":2},)"
                                 R"("stories":[{"story_id":110101}],"activates":{"musics":[],"stills":[]}})",
                                 "application/json");
        });
    // The routes are in place before the server starts, and its URL is written to the settings
    // file only afterwards.
    loopback.Start();
    Tests::Support::TempDirectory directory;
    WriteSettingsFile(directory / "settings.toml", loopback.Url(""));
    Platform::Settings settings({directory / "settings.toml", directory / "no-user-settings.toml"});
    Platform::ScopedSettingsOverride settingsScope(settings);
    // Created while the test settings are already in force, so the client finds the loopback URL.
    // Scoped objects are destroyed in reverse order, so the client override ends before the
    // settings it relies on.
    Platform::Net::ScopedWebClientForTesting curl(std::make_shared<Platform::Net::CurlWebClient>());

    // This lookup causes the first main list request, which shows the episode as not yet read.
    const auto found = Await(repository.FindEpisodeByEpisodeId(Domain::Story::EpisodeId(10101)));
    ASSERT_TRUE(found.IsSuccess()) << found.AsFailure()->ErrorCode().Value();
    // Marks the episode read as a domain object only; the server hears of it through the
    // repository call below.
    const auto read = found.AsSuccess()->Result()->Read().AsSuccess()->Result();
    const auto result =
        Await(repository.Read(read, {{Domain::Story::GroupIndex(2), Domain::Story::ChoiceIndex(1)}}));
    ASSERT_TRUE(result.IsSuccess()) << result.AsFailure()->ErrorCode().Value();
    EXPECT_EQ(finishBody, R"({"story_id":10101,"choices":[{"group_index":2,"choice_index":1}]})");
    // One main list came from the lookup and one from the refresh after the reading. The side list
    // was fetched because the reply names story 110101.
    EXPECT_EQ(mainLists, 2);
    EXPECT_EQ(sideLists, 1);
    // The two null rewards add nothing, and the ending reward counts once although its quantity is
    // 2.
    EXPECT_EQ(result.AsSuccess()->Result().Rewards().Count(), 1u);

    // The cache now shows what the refreshes brought, without another request.
    const auto again = Await(repository.FindEpisodeByEpisodeId(Domain::Story::EpisodeId(10101)));
    EXPECT_EQ(again.AsSuccess()->Result()->State(), Domain::Story::State::Read);
    const auto side = Await(repository.FindEpisodeByEpisodeId(Domain::Story::EpisodeId(110101)));
    EXPECT_EQ(side.AsSuccess()->Result()->State(), Domain::Story::State::New);
    EXPECT_EQ(mainLists, 2);
    EXPECT_EQ(sideLists, 1);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
