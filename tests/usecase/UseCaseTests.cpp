/*
 * Pins down what the UseCase base does around a derived class's own step: it converts the
 * protocol, runs the step with the converted input, and turns whatever is thrown on the way into a
 * logged failure. Scripted protocols and a scripted use case let each test choose where things go
 * wrong. Failures that are returned and not thrown must come through unchanged and unlogged. The
 * fixture installs a manual synchronization context, so a task that is still waiting moves on only
 * when Finish runs that context.
 */
#include "usecase/UseCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "domain/team/TeamNumber.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/core/Log.h"

namespace VRDA::UseCase {
namespace {

using Domain::System::IProtocol;
using Domain::System::IResult;
using Domain::System::Result;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using Domain::System::Handling::Message;
using Domain::Team::TeamNumber;

// A protocol that keeps its raw team number and converts it on request.
class TeamProtocol final : public IProtocol<TeamNumber> {
public:
    // The number is kept raw, so that an out-of-range value throws during conversion inside
    // Execute and not while the test builds the protocol.
    explicit TeamProtocol(int teamNum) : m_teamNum(teamNum) {}
    IResult<TeamNumber> ToUseCaseProtocol() const override {
        ++conversions;
        return Result::Success(TeamNumber(m_teamNum));
    }
    // Mutable because the conversion is a const method, yet the test needs to count its calls.
    mutable int conversions = 0;

private:
    int m_teamNum;
};

// Hands back a prepared answer, which lets a test stage a conversion that fails by returning and
// not by throwing.
class AnsweringProtocol final : public IProtocol<TeamNumber> {
public:
    explicit AnsweringProtocol(IResult<TeamNumber> answer) : m_answer(std::move(answer)) {}
    IResult<TeamNumber> ToUseCaseProtocol() const override { return m_answer; }

private:
    IResult<TeamNumber> m_answer;
};

// A use case whose own step the test scripts.
class ScriptedUseCase final : public UseCase<std::string, TeamNumber> {
public:
    // Must be set before an execution gets as far as the step, since calling an empty
    // std::function throws.
    std::function<Platform::Task<Answer>(TeamNumber)> step;
    int runs = 0;

protected:
    Platform::Task<Answer> ExecuteImpl(TeamNumber team) override {
        // Counted before the call, so a step that throws still counts as run.
        ++runs;
        return step(team);
    }
};

struct Fixture : ::testing::Test {
    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    // Declared after the context it installs, so it is destroyed first and the context outlives
    // its use.
    Platform::ScopedSynchronizationContext scope{context};
    Platform::Log::ScopedCapture log;
    ScriptedUseCase useCase;

    // Runs the context until the task has ended; Execute's task must never fault.
    IResult<std::string> Finish(const Platform::Task<IResult<std::string>>& task) {
        EXPECT_TRUE(context->RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    }

    // Equal exception pointers refer to the same exception object, so a copy or a wrapper would
    // fail here. The ASSERT leaves only this helper, not the calling test.
    static void ExpectUnexpected(const IResult<std::string>& answer, const std::exception_ptr& thrown) {
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
        EXPECT_EQ(answer.AsFailure()->Exception(), thrown) << "the very exception that was thrown";
        EXPECT_FALSE(answer.AsFailure()->Message().HasValue());
    }
};

// One shared pointer, so tests can compare identity as well as type.
const std::exception_ptr kError = std::make_exception_ptr(Platform::FormatException("bad step"));

TEST_F(Fixture, RunsTheStepWithTheConvertedInputEachTimeItIsExecuted) {
    useCase.step = [](TeamNumber team) {
        return Platform::Tasks::FromResult(Result::Success(std::to_string(team.Value())));
    };
    TeamProtocol protocol(3);
    EXPECT_EQ(Finish(useCase.Execute(protocol)).AsSuccess()->Result(), "3");
    EXPECT_EQ(Finish(useCase.Execute(protocol)).AsSuccess()->Result(), "3");
    // Two executions of the same protocol convert it twice; nothing is cached between them.
    EXPECT_EQ(protocol.conversions, 2);
    EXPECT_EQ(useCase.runs, 2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Fixture, AnExceptionOfAnyStageBecomesTheUnexpectedFailureAndIsLogged) {
    struct Stage {
        const char* name;
        std::function<Platform::Task<IResult<std::string>>(ScriptedUseCase&)> run;
        int expectedRuns;
    };
    // Kept outside the stage because its task is still awaited after the stage's lambda has
    // returned. It stays empty until the step creates it.
    std::optional<Platform::TaskCompletionSource<IResult<std::string>>> pending;
    const Stage stages[] = {
        {"the conversion throws",
         [](ScriptedUseCase& u) {
             // 5 is outside the range of a team number, so conversion throws and the step, which
             // is not even set here, never runs. The protocol ends with this lambda, so it must
             // not be needed once Execute has returned.
             TeamProtocol outOfRange(5);
             return u.Execute(outOfRange);
         },
         0},
        {"the step throws before answering a task",
         [](ScriptedUseCase& u) {
             u.step = [](TeamNumber) -> Platform::Task<IResult<std::string>> {
                 std::rethrow_exception(kError);
             };
             return u.Execute(TeamProtocol(1));
         },
         1},
        {"the step answers no task",
         [](ScriptedUseCase& u) {
             // A default-constructed task stands for no work at all; it must end as a failure in
             // the answer.
             u.step = [](TeamNumber) { return Platform::Task<IResult<std::string>>(); };
             return u.Execute(TeamProtocol(1));
         },
         1},
        {"the step's task faults later",
         [&pending](ScriptedUseCase& u) {
             u.step = [&pending](TeamNumber) {
                 pending.emplace();
                 return pending->Task();
             };
             auto task = u.Execute(TeamProtocol(1));
             // Proves that the exception arrives while Execute is already waiting, not before it
             // returns.
             EXPECT_FALSE(task.IsCompleted());
             pending->SetException(kError);
             return task;
         },
         1},
        {"the step's task is cancelled",
         [](ScriptedUseCase& u) {
             u.step = [](TeamNumber) { return Platform::Tasks::FromCanceled<IResult<std::string>>(); };
             return u.Execute(TeamProtocol(1));
         },
         1},
    };
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.name);
        // A new use case for each stage lets its run count start at 0.
        ScriptedUseCase fresh;
        // The captured log is shared by all stages, so each one checks for growth by exactly one
        // entry: the first goes from 0 to 1, the second from 1 to 2.
        const std::size_t logged = log.Entries().size();
        Platform::Task<IResult<std::string>> task;
        // Even a step that throws at once must not throw out of Execute; the error belongs in the
        // task's answer.
        ASSERT_NO_THROW(task = stage.run(fresh));
        const auto answer = Finish(task);
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
        EXPECT_NE(answer.AsFailure()->Exception(), nullptr);
        EXPECT_EQ(fresh.runs, stage.expectedRuns);
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), logged + 1);
        EXPECT_EQ(entries.back().level, Platform::Log::Level::Error);
    }
}

TEST_F(Fixture, TheUnexpectedFailureCarriesTheThrownExceptionItself) {
    useCase.step = [](TeamNumber) -> Platform::Task<IResult<std::string>> { std::rethrow_exception(kError); };
    ExpectUnexpected(Finish(useCase.Execute(TeamProtocol(2))), kError);
    EXPECT_TRUE(log.Contains("bad step"));

    // A domain value refusing a raw argument: the range check's own error.
    const auto answer = Finish(useCase.Execute(TeamProtocol(0)));
    // The throwing step is still set, but 0 is refused during conversion, so the error examined
    // here is the range check's and not kError.
    ASSERT_TRUE(answer.IsFailure());
    try {
        std::rethrow_exception(answer.AsFailure()->Exception());
    } catch (const Platform::Exception& error) {
        // typeid on a reference gives the dynamic type, so this demands exactly
        // Platform::Exception; a derived type such as FormatException would fail.
        EXPECT_EQ(typeid(error), typeid(Platform::Exception));
    }
}

TEST_F(Fixture, FailuresOfTheConversionAndOfTheStepPassThroughUnlogged) {
    // This step would succeed, so if it ran despite the failed conversion the answer would be "x"
    // and the run count 1.
    useCase.step = [](TeamNumber) { return Platform::Tasks::FromResult(Result::Success(std::string("x"))); };
    const auto conversionError = std::make_exception_ptr(Platform::Exception());
    AnsweringProtocol failing(Result::Failure<TeamNumber>(Code(11000000), conversionError, Message("m")));
    const auto converted = Finish(useCase.Execute(failing));
    ASSERT_TRUE(converted.IsFailure());
    EXPECT_EQ(converted.AsFailure()->ErrorCode(), Code(11000000));
    EXPECT_EQ(converted.AsFailure()->Exception(), conversionError);
    EXPECT_EQ(converted.AsFailure()->Message().Value(), "m");
    EXPECT_EQ(useCase.runs, 0);

    // This failure has a code only. The absent exception and message checked below show that the
    // base adds nothing to it.
    useCase.step = [](TeamNumber) {
        return Platform::Tasks::FromResult(Result::Failure<std::string>(ErrorCode::E21003001));
    };
    const auto refused = Finish(useCase.Execute(TeamProtocol(1)));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode(), ErrorCode::E21003001);
    EXPECT_EQ(refused.AsFailure()->Exception(), nullptr);
    EXPECT_FALSE(refused.AsFailure()->Message().HasValue());
    EXPECT_TRUE(log.Entries().empty());
}

// A use case without input.
class NoInputUseCase final : public UseCase<int, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    bool sawAbsentInput = false;

protected:
    Platform::Task<Answer> ExecuteImpl(
        std::shared_ptr<const Domain::System::Protocol::IVoid> input) override {
        // The void protocol converts successfully to a null pointer, so null is valid input and
        // the step still runs.
        sawAbsentInput = input == nullptr;
        return Platform::Tasks::FromResult(Result::Success(42));
    }
};

TEST_F(Fixture, AUseCaseWithoutInputRunsOnTheVoidProtocol) {
    NoInputUseCase noInput;
    auto task = noInput.Execute(Domain::System::Protocol::Void());
    // The context is run by hand because Finish accepts only tasks that answer a string.
    EXPECT_TRUE(context->RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result().AsSuccess()->Result(), 42);
    EXPECT_TRUE(noInput.sawAbsentInput);
}

}  // namespace
}  // namespace VRDA::UseCase
