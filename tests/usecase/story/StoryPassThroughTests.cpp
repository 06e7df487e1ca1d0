/*
 * Checks three story use cases that only forward a request to the story repository and hand its
 * answer back. A table pairs a name with a function that expects one repository call, builds the
 * use case and passes it to Run together with a check of the output. The parameterised test picks
 * a row by index and runs it with a refused flag, which AnswerOf uses to choose what the mocked
 * repository answers.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>
#include <vector>

#include "tests/support/fakes/story/MockEpisode.h"
#include "tests/usecase/PassThroughHarness.h"
#include "usecase/story/FetchMainStoryChapterUseCase.h"
#include "usecase/story/FindEpisodesByChpterIdUseCase.h"
#include "usecase/story/FindEpisodesByEventIdUseCase.h"

// The pass-through use cases of the main story chapters and the episodes of a chapter or an event.
namespace VRDA::UseCase {
namespace {

using namespace PassThrough;
using Domain::System::Protocol;
using ::testing::_;
using ::testing::Return;

// The table is a function-local static, so it is built on the first call and the suite's
// parameters, the test names and the test body all index the same rows.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"FetchMainStoryChapter",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.stories, FetchAllMainStoryChapters())
                 .WillOnce(Return(AnswerOf(refused, Domain::Story::FetchAllMainStoryChaptersResult())));
             Story::FetchMainStoryChapterUseCase useCase(r.stories);
             Run(r, refused, useCase, Protocol::Void(),
                 [](const auto& output) { EXPECT_TRUE(output.MainStoryChapters().empty()); });
         }},
        {"FindEpisodesByChpterId",
         [](Repositories& r, bool refused) {
             Domain::Story::FindEpisodesByChapterIdResult found;
             found.SetEpisodes({Tests::Support::MockEpisode::WithId(1)});
             // The request is created from the plain number 12, and the repository has to receive
             // it as ChapterId(12); a different id would not match this expectation.
             EXPECT_CALL(r.stories, FindEpisodesByChapterId(Domain::Story::ChapterId(12)))
                 .WillOnce(Return(AnswerOf(refused, found)));
             Story::FindEpisodesByChpterIdUseCase useCase(r.stories);
             Run(r, refused, useCase,
                 Story::FindEpisodesByChpterIdUseCase::FindEpisodesByChpterIdProtocol::Create(12),
                 [found](const auto& output) { EXPECT_EQ(output.Episodes(), found.Episodes()); });
         }},
        {"FindEpisodesByEventId",
         [](Repositories& r, bool refused) {
             Domain::Story::FindEpisodesByEventIdResult found;
             found.SetEpisodes({Tests::Support::MockEpisode::WithId(2)});
             EXPECT_CALL(r.stories, FindEpisodesByEventId(Domain::Event::EventId(4)))
                 .WillOnce(Return(AnswerOf(refused, found)));
             Story::FindEpisodesByEventIdUseCase useCase(r.stories);
             Run(r, refused, useCase,
                 Story::FindEpisodesByEventIdUseCase::FindEpisodesByEventIdProtocol::Create(4),
                 [found](const auto& output) { EXPECT_EQ(output.Episodes(), found.Episodes()); });
         }},
    };
    return cases;
}

class StoryPassThroughs : public Suite {};

TEST_P(StoryPassThroughs, AskTheRepositoryOnceAndAnswerWhatItAnswers) {
    // The index is a position in Cases(), so reordering rows is harmless as long as parameters and
    // names come from the same table.
    const auto [index, refused] = GetParam();
    Cases().at(index).run(repositories, refused);
}

INSTANTIATE_TEST_SUITE_P(, StoryPassThroughs, Parameters(Cases()), NameOf(Cases()));

}  // namespace
}  // namespace VRDA::UseCase
