// Story reading through the client's story repository, and the start option that reads the first
// episode for a demo.
#include <gtest/gtest.h>

#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/protocol/Story/StoryFormatters.h"
#include "infrastructure/repository/StoryRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Domain::Story::EpisodeId;
using Domain::Story::State;
using Infrastructure::Repository::StoryRepository;

// The sample world's first main episode and the one that needs it.
constexpr std::int32_t FIRST = 10101;
constexpr std::int32_t SECOND = 10102;

class SampleServerStoryTest : public SampleServerTest {
protected:
    State StateOf(std::int32_t episode) {
        const auto found = Await(StoryRepository::Instance().FindEpisodeByEpisodeId(EpisodeId(episode)));
        if (!found.IsSuccess()) {
            ADD_FAILURE() << "episode " << episode << ": " << found.AsFailure()->ErrorCode().Value();
            throw std::runtime_error("no episode");
        }
        return found.AsSuccess()->Result()->State();
    }
};

TEST_F(SampleServerStoryTest, ReadingTheFirstEpisodeOpensTheNextOne) {
    CreateAndLogIn();
    EXPECT_EQ(StateOf(FIRST), State::New);
    const auto found = Await(StoryRepository::Instance().FindEpisodeByEpisodeId(EpisodeId(FIRST)));
    const auto read = found.AsSuccess()->Result()->Read().AsSuccess()->Result();
    const auto result = Await(StoryRepository::Instance().Read(read, {}));
    ASSERT_TRUE(result.IsSuccess()) << result.AsFailure()->ErrorCode().Value();
    EXPECT_EQ(StateOf(FIRST), State::Read);
    EXPECT_EQ(StateOf(SECOND), State::New);
}

TEST_F(SampleServerStoryTest, AFirstFinishOpensTheStillsThatNeedTheEpisodeOnce) {
    CreateAndLogIn();
    namespace Story = Infrastructure::Networking::API::Protocol::Story;
    using Infrastructure::Networking::JsonSerializer;
    const auto finish = [&](std::int32_t episode) {
        Story::StoryFinishPostRequest request;
        request.StoryId = episode;
        const auto sent = Await(Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance().Post(
            "/story/finish", JsonSerializer::Serialize(request)));
        EXPECT_EQ(sent.statusCode, 200);
        return JsonSerializer::Deserialize<Story::StroyFinishPostResponse>(
            Infrastructure::Networking::WebRequestExt::GetBody(sent));
    };
    EXPECT_TRUE(finish(FIRST).Activates.Stills->empty());
    // The sample world's still 1 needs the second episode.
    const auto first = finish(SECOND);
    ASSERT_EQ(first.Activates.Stills->size(), 1u);
    EXPECT_EQ(first.Activates.Stills->front().StillId, 1);
    EXPECT_TRUE(first.Activates.Musics->empty());
    EXPECT_TRUE(finish(SECOND).Activates.Stills->empty()) << "opened once";
}

class SampleServerTutorialReadTest : public Infrastructure::Repository::SaveFileRepositoryTest {
protected:
    void SetUp() override { OpenSampleMaster(); }
    Tests::Support::SampleServerFixture sample{
        {.tutorialRead = true, .requestTimeout = {}, .clientSigningSalt = {}}};
};

TEST_F(SampleServerTutorialReadTest, ANewPlayerStartsWithTheFirstEpisodeRead) {
    auto& login = Infrastructure::Repository::LoginRepository::Instance();
    ASSERT_TRUE(Await(login.Create()).IsSuccess());
    const auto found = Await(StoryRepository::Instance().FindEpisodeByEpisodeId(EpisodeId(FIRST)));
    ASSERT_TRUE(found.IsSuccess());
    EXPECT_EQ(found.AsSuccess()->Result()->State(), State::Read);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
