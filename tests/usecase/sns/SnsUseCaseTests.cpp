/*
 * Checks the messenger use cases: listing fighters and stamps, reading one fighter's conversation,
 * and sending a stamp. A strict mock scripts the repository, so a request that should be refused
 * early fails the test if it gets that far. Successful answers must come through unchanged, while
 * a bad fighter number, a faulted task and a reported failure must each come back as a failed
 * result with the right code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/sns/FighterFactory.h"
#include "domain/sns/MessageHistoryFactory.h"
#include "domain/sns/StampFactory.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Log.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/sns/MockSnsRepository.h"
#include "usecase/sns/SnsUseCases.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
namespace Sns = VRDA::UseCase::Sns;
using Domain::Sns::FighterId;
using Domain::Sns::StampId;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::ElementsAre;
using ::testing::Return;
using ::testing::StrictMock;
using HistoryPtr = std::shared_ptr<const Domain::Sns::IHistory>;

// Builds one line of a conversation with a fixed text. The order is also used as the last part of
// the time, so Entry(1, ...) is dated before Entry(2, ...) and both ways of sorting agree. Keep it
// within the range that part of a time allows.
HistoryPtr Entry(int order, Domain::Sns::Speaker speaker) {
    return Domain::Sns::MessageHistoryFactory::Create(Domain::Sns::Order(order), speaker,
                                                      Domain::Sns::Message("hi"),
                                                      Platform::DateTime(2024, 5, 1, 12, 0, order));
}

struct SnsUseCaseTest : ::testing::Test {
    Support::MainThread main;
    Platform::Log::ScopedCapture log;
    StrictMock<Support::MockSnsRepository> messenger;
    // A line from the player followed by one from the fighter. The tests compare whole vectors of
    // shared pointers, so equality means the same objects in the same order, not just equal
    // contents.
    const std::vector<HistoryPtr> histories{Entry(1, Domain::Sns::Speaker::Player),
                                            Entry(2, Domain::Sns::Speaker::Fighter)};
};

TEST_F(SnsUseCaseTest, FightersAndStampsAreTheRepositorysAsTheyStand) {
    const auto partner = Domain::Sns::FighterFactory::Create(FighterId(101), Domain::Sns::Name("Ren"), true,
                                                             Domain::Sns::ResourceCode("f101"));
    const auto stamp = Domain::Sns::StampFactory::Create(StampId(5), Domain::Sns::ResourceCode("s5"),
                                                         Domain::Sns::StartAt(Platform::DateTime(2030, 1, 1)),
                                                         Domain::Sns::EndAt(Platform::DateTime(2031, 1, 1)));
    Domain::Sns::FetchSnsCharacterDataResult fighters;
    fighters.SetFighters({partner});
    Domain::Sns::FetchSnsStampDataResult stamps;
    stamps.SetStamps({stamp});
    // Each list is fetched once, by its own use case; neither use case needs the other's answer.
    EXPECT_CALL(messenger, FetchSnsCharacterData()).WillOnce(Return(Answers::Ok(fighters)));
    EXPECT_CALL(messenger, FetchSnsStampData()).WillOnce(Return(Answers::Ok(stamps)));

    Sns::FetchSnsCharacterUseCase characters(messenger);
    EXPECT_THAT(main.Await(characters.Execute(Protocol::Void())).AsSuccess()->Result().Fighters(),
                ElementsAre(partner));
    // A stamp outside its period is still answered: the screen picks the ones on offer.
    Sns::FetchSnsStampUseCase stampList(messenger);
    EXPECT_THAT(main.Await(stampList.Execute(Protocol::Void())).AsSuccess()->Result().Stamps(),
                ElementsAre(stamp));
}

TEST_F(SnsUseCaseTest, AConversationIsAskedOnlyForAFighterNumberFrom100To120) {
    Domain::Sns::FindSnsHistoryByFighterIdResult found;
    found.SetHistories(histories);
    // 100 is the lowest number accepted. As the only expectation in this test, it also means that
    // no other fighter number may reach the repository.
    EXPECT_CALL(messenger, FindSnsHistoryByFighterId(FighterId(100))).WillOnce(Return(Answers::Ok(found)));
    Sns::FindSnsHistoryByFighterIdUseCase useCase(messenger);
    const auto result = main.Await(useCase.Execute(
        Sns::FindSnsHistoryByFighterIdUseCase::FindSnsHistoryByFighterIdProtocol::Create(100)));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().Histories(), histories);

    // These lie one step outside each end of the range. If either were passed on, the strict mock
    // would fail the test, so the refusal must come from the use case itself.
    for (const int outside : {99, 121}) {
        const auto refused = main.Await(useCase.Execute(
            Sns::FindSnsHistoryByFighterIdUseCase::FindSnsHistoryByFighterIdProtocol::Create(outside)));
        ASSERT_TRUE(refused.IsFailure());
        EXPECT_EQ(refused.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    }
}

TEST_F(SnsUseCaseTest, SendingAStampAnswersThePlayersStampThenTheReplies) {
    Domain::Sns::GetFighterMessagePatternResult sent;
    sent.SetHistories(histories);
    // Any stamp number reaches the repository; the fighter's range is checked first.
    EXPECT_CALL(messenger, GetFighterMessagePattern(FighterId(120), StampId(-3)))
        .WillOnce(Return(Answers::Ok(sent)));
    Sns::GetFighterMessagePatternUseCase useCase(messenger);
    using Protocol = Sns::GetFighterMessagePatternUseCase::GetFighterMessagePatternProtocol;
    // 120 is the highest number accepted, so the upper bound is inclusive. The reply is the
    // fixture's conversation, with the player's entry first, and must keep that order.
    const auto result = main.Await(useCase.Execute(Protocol::Create(120, -3)));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().Histories(), histories);

    // One past the upper bound. No expectation matches fighter 121, so this has to be refused
    // without asking the repository, even though the stamp number is an ordinary one.
    EXPECT_EQ(main.Await(useCase.Execute(Protocol::Create(121, 1))).AsFailure()->ErrorCode(),
              ErrorCode::E99999999);

    // A stamp the fighter has no reply pattern for: the repository's task faults.
    EXPECT_CALL(messenger, GetFighterMessagePattern(FighterId(101), StampId(9)))
        .WillOnce(Return(Answers::Throw<Domain::Sns::GetFighterMessagePatternResult>(
            std::make_exception_ptr(Platform::InvalidOperationException("no reply lot")))));
    // The exception held by the task does not escape from the await: the use case answers a
    // failure with the general code, and the exception's message is not part of what is checked.
    EXPECT_EQ(main.Await(useCase.Execute(Protocol::Create(101, 9))).AsFailure()->ErrorCode(),
              ErrorCode::E99999999);

    // Here the repository answers a failure instead of faulting, and its own code 10000001 is kept
    // rather than replaced by E99999999. The stamp number, 1 against 9, keeps this expectation
    // apart from the one above.
    EXPECT_CALL(messenger, GetFighterMessagePattern(FighterId(101), StampId(1)))
        .WillOnce(Return(Answers::Fail<Domain::Sns::GetFighterMessagePatternResult>(Code(10000001))));
    EXPECT_EQ(main.Await(useCase.Execute(Protocol::Create(101, 1))).AsFailure()->ErrorCode(), Code(10000001));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
