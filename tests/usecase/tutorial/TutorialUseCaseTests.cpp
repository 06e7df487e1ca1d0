/*
 * Checks that the use case hands on the repository's yes or no unchanged for the Gacha guide,
 * asking the repository anew for each Execute.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/tutorial/MockTutorialRepository.h"
#include "usecase/tutorial/IsHowToPlayTutorialUseCase.h"

namespace VRDA::Tests::UseCase {
namespace {

using Domain::Tutorial::HowToPlayType;
using ::testing::Return;
using ::testing::StrictMock;
using VRDA::UseCase::Tutorial::IsHowToPlayTutorialUseCase;

TEST(TutorialUseCaseTest, AGuideIsDueOnlyWhileTheRepositorySaysItWasNotShown) {
    Support::MainThread main;
    StrictMock<Support::MockTutorialRepository> tutorials;
    // The answers are used up in order, true then false, matching the loop below. A third call, or
    // one for another type, would fail the test.
    EXPECT_CALL(tutorials, IsHowToPlayTutorial(HowToPlayType::Gacha))
        .WillOnce(Return(Support::Answers::Ok(true)))
        .WillOnce(Return(Support::Answers::Ok(false)));
    IsHowToPlayTutorialUseCase useCase(tutorials);
    for (const bool due : {true, false}) {
        const auto result = main.Await(
            useCase.Execute(IsHowToPlayTutorialUseCase::GetHowToPlayProtocol::Create(HowToPlayType::Gacha)));
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_EQ(result.AsSuccess()->Result(), due);
    }
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
