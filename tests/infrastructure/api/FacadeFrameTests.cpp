#include "infrastructure/api/FacadeFrame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "infrastructure/repository/FightRepository.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "usecase/UseCase.h"
#include "usecase/fight/FightStartUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
using Domain::System::Result;
using Domain::System::Handling::Code;
using Domain::System::Handling::Message;
using Domain::System::Handling::Type;
using Response::ErrorType;
using Void = std::shared_ptr<const Domain::System::Protocol::IVoid>;

// A use case that answers what the test scripted.
class ScriptedUseCase final : public UseCase::UseCase<int, Void> {
public:
    explicit ScriptedUseCase(Domain::System::IResult<int> answer) : m_answer(std::move(answer)) {}

protected:
    // Ignores its input and answers with a finished task, so what a test observes comes from the
    // frame around it.
    Platform::Task<Answer> ExecuteImpl(Void) override { return Platform::Tasks::FromResult(m_answer); }

private:
    Domain::System::IResult<int> m_answer;
};

// Changes both type and value, 21 to "42", so a converted result cannot be mistaken for one passed
// through.
std::string Twice(const int& value) {
    return std::to_string(value * 2);
}

class FacadeFrameTest : public Tests::Support::Api::FacadeTest {
protected:
    // Levels 1 to 6 each have a handling type, while 0 and 7 lie just outside that range and serve
    // the fault test. Level three alone has environment 1 and is still expected to be found.
    void OpenErrors() {
        Tests::Support::Repository::MasterFixture master;
        master.Sql(
            "INSERT INTO m_error_code (error_code, error_message, error_level, environment) VALUES "
            "(30000001, 'level one', 1, 0), (30000002, 'level two', 2, 0), (30000003, 'level three', 3, 1),"
            "(30000004, 'level four', 4, 0), (30000005, 'level five', 5, 0), (30000006, 'level six', 6, 0),"
            "(30000000, 'level zero', 0, 0), (30000007, 'level seven', 7, 0)");
        OpenData(master);
    }

    // The lambda copies the answer, so it stays valid if the task outlives this call, and each run
    // gets a use case of its own.
    static Platform::Task<FacadeFrame::Response<std::string>> RunWith(
        Domain::System::IResult<int> answer, FacadeFrame::Variant variant = FacadeFrame::Variant::Plain) {
        return FacadeFrame::Run([answer] { return std::make_unique<ScriptedUseCase>(answer); },
                                Domain::System::Protocol::Void(), &Twice, variant);
    }
    // The simple form takes no conversion, because its response carries no data.
    static Platform::Task<FacadeFrame::ResponseSimple> RunSimpleWith(Domain::System::IResult<int> answer) {
        return FacadeFrame::RunSimple([answer] { return std::make_unique<ScriptedUseCase>(answer); },
                                      Domain::System::Protocol::Void());
    }
};

TEST_F(FacadeFrameTest, AFailureAnswersTheHandlingTypeCodeAndMessageOfItsErrorRow) {
    OpenErrors();
    struct Case {
        std::int32_t code;
        Type type;
        std::string message;
    };
    const Case cases[] = {
        {30000001, Type::Fatal, "level one"},
        {30000002, Type::Retry, "level two"},
        {30000003, Type::CancelPurchase, "level three"},
        {30000004, Type::DeprecatedApplicationVersion, "level four"},
        {30000005, Type::ForceRelogin, "level five"},
        {30000006, Type::Maintenance, "level six"},
        // No row: the handler's built-in record, so a new server code still reaches the screen.
        {31234567, ErrorHandler::UNKNOWN_CODE_TYPE, std::string(ErrorHandler::UNKNOWN_CODE_MESSAGE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto response = Await(RunWith(Result::Failure<int>(Code(c.code))));
        EXPECT_FALSE(response.IsSuccess());
        EXPECT_EQ(response.ErrorHandlingType(), c.type);
        EXPECT_EQ(response.ErrorCode(), c.code);
        EXPECT_EQ(response.ErrorMessage(), c.message);
        // A failure has no title at all, whereas a success has an empty one; callers must not
        // treat the two alike.
        EXPECT_EQ(response.ErrorTitle(), std::nullopt);
        EXPECT_EQ(response.ErrorType(), ErrorType::None);
        // The conversion does not run on a failure: Twice would give at least "0", not an empty
        // text.
        EXPECT_EQ(response.Data(), "");

        // The simple response must map the same code to the same type and message.
        const auto simple = Await(RunSimpleWith(Result::Failure<int>(Code(c.code))));
        EXPECT_FALSE(simple.IsSuccess());
        EXPECT_EQ(simple.ErrorHandlingType(), c.type);
        EXPECT_EQ(simple.ErrorCode(), c.code);
        EXPECT_EQ(simple.ErrorMessage(), c.message);
        EXPECT_EQ(simple.ErrorTitle(), std::nullopt);
    }
}

TEST_F(FacadeFrameTest, AnErrorRowWithoutAHandlingTypeFaultsTheTask) {
    OpenErrors();
    // These codes do have rows, so the built-in record for unknown codes does not step in. Without
    // a type for level 0 or 7 there is nothing to answer, in either form of the call.
    for (const std::int32_t code : {30000000, 30000007}) {
        SCOPED_TRACE(code);
        EXPECT_NE(AwaitFault(RunWith(Result::Failure<int>(Code(code)))), nullptr);
        EXPECT_NE(AwaitFault(RunSimpleWith(Result::Failure<int>(Code(code)))), nullptr);
    }
}

TEST_F(FacadeFrameTest, OnlyThePassThroughVariantShowsTheFailuresOwnMessage) {
    OpenErrors();
    // The code has the row text "level two" and the failure also brings a text of its own, so the
    // two variants can be told apart.
    const auto own = Result::Failure<int>(Code(30000002), nullptr, Message("from the server"));
    EXPECT_EQ(Await(RunWith(own)).ErrorMessage(), "level two");
    EXPECT_EQ(Await(RunWith(own, FacadeFrame::Variant::PassThroughMessage)).ErrorMessage(),
              "from the server");
    // Passing through is a preference only: a failure without its own message falls back to the
    // row's text.
    EXPECT_EQ(Await(RunWith(Result::Failure<int>(Code(30000002)), FacadeFrame::Variant::PassThroughMessage))
                  .ErrorMessage(),
              "level two");
}

// No database is open here: a conversion without asset names must not need one, and one with
// them faults rather than answering without its rows.
TEST_F(FacadeFrameTest, ASuccessIsConvertedWithEmptyTextsAndOpensTheResourcesOnlyWhenAsked) {
    const auto response = Await(RunWith(Result::Success(21)));
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.Data(), "42");
    EXPECT_EQ(response.ErrorTitle(), "");
    EXPECT_EQ(response.ErrorMessage(), "");
    EXPECT_EQ(response.ErrorCode(), 0);
    EXPECT_EQ(response.ErrorType(), ErrorType::None);
    EXPECT_TRUE(Await(RunSimpleWith(Result::Success(1))).IsSuccess());

    // The conversion ignores its database argument, so the fault comes from opening the resources
    // and not from a query.
    const auto withResources =
        FacadeFrame::RunWithResources([] { return std::make_unique<ScriptedUseCase>(Result::Success(1)); },
                                      Domain::System::Protocol::Void(),
                                      [](const int& value, Platform::Sqlite::Database&) { return value; });
    EXPECT_NE(AwaitFault(withResources), nullptr);
}

TEST_F(FacadeFrameTest, AThrowingHolderOrConversionFaultsTheTask) {
    // The exception is thrown while the use case is being made, yet it must end up in the task:
    // nothing here would catch it if Run itself threw.
    const auto noUseCase = FacadeFrame::Run(
        []() -> std::unique_ptr<ScriptedUseCase> { throw Platform::InvalidOperationException("no holder"); },
        Domain::System::Protocol::Void(), &Twice);
    EXPECT_NE(AwaitFault(noUseCase), nullptr);
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as void.
    const auto badConversion =
        FacadeFrame::Run([] { return std::make_unique<ScriptedUseCase>(Result::Success(1)); },
                         Domain::System::Protocol::Void(),
                         [](const int&) -> int { throw Platform::InvalidOperationException("no row"); });
    EXPECT_NE(AwaitFault(badConversion), nullptr);
}

// The use case reaches its repository through the holder, which answers the stand-in; the
// protocol is a temporary that Execute converts (and refuses: team 5) within the call.
TEST_F(FacadeFrameTest, UseCasesRunOverTheHoldersStandIns) {
    OpenData();
    ::testing::NiceMock<Tests::Support::MockFightRepository> fights;
    Tests::Support::Api::StandIn<Domain::Fight::IRepository> standIn("FightRepository", fights);
    // WillOnce allows exactly one call. The first run uses it up, so the run refused for team 5
    // has to stop before the repository.
    EXPECT_CALL(fights, GetFightStartData(::testing::_, ::testing::_))
        .WillOnce(::testing::Return(Answers::Fail<Domain::Fight::StartResult>(Code(RetryCode))));
    // The repository is looked up when the frame calls this lambda, not when it is defined.
    const auto make = [] {
        return std::make_unique<UseCase::Fight::FightStartUseCase>(Repository::FightRepository::Instance());
    };
    // Both runs below fail, so this conversion only supplies a result type.
    const auto convert = [](const UseCase::Fight::FightStartUseCaseOutput&) { return true; };

    const auto failed =
        Await(FacadeFrame::Run(make, UseCase::Fight::FightStartProtocol::Create(1001, 1), convert));
    EXPECT_EQ(failed.ErrorCode(), RetryCode);
    EXPECT_EQ(failed.ErrorHandlingType(), Type::Retry);
    EXPECT_EQ(failed.ErrorMessage(), RetryMessage);

    // A refused protocol ends as a failed response with a code, not as a faulted task, so the
    // caller handles it like any other failure.
    const auto refused =
        Await(FacadeFrame::Run(make, UseCase::Fight::FightStartProtocol::Create(1001, 5), convert));
    EXPECT_EQ(refused.ErrorCode(), 99999999);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
