// Story reading through the client's story repository, and the start option that reads the first
// episode for a demo.
#include <gtest/gtest.h>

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
