/*
 * Checks that the base use case turns both kinds of trouble into a failure result: a protocol that
 * does not convert, and an exception thrown by the use case's own step. Execute first converts the
 * protocol and then, on success, hands the value to ExecuteImpl. Comparing the stored exception
 * with a shared one shows which of the two happened.
 */
#include <gtest/gtest.h>

#include <exception>

#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "tests/support/fakes/MainThread.h"
#include "usecase/UseCase.h"

namespace VRDA::Test::Player::UseCase {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
using Domain::System::Handling::ErrorCode;

class UseCaseSpec : public ::testing::Test {
protected:
    // One exception for both scenarios, made when first used and kept for the process.
    static const std::exception_ptr& exception() {
        // Two non-null exception_ptr values compare equal only when they refer to the same
        // exception object, so the checks need this one shared instance; a new one per call would
        // not match.
        static const std::exception_ptr shared = std::make_exception_ptr(Platform::NotImplementedException());
        return shared;
    }

    // Throws at once, before any task exists.
    class ErrorUseCaseMock final : public ::VRDA::UseCase::UseCase<int, int> {
    protected:
        Platform::Task<Answer> ExecuteImpl(int) override { std::rethrow_exception(exception()); }
    };

    struct ValidationErrorProtocol final : Domain::System::IProtocol<int> {
        IResult<int> ToUseCaseProtocol() const override { return Result::Unexpected<int>(); }
    };

    struct ValidationOKProtocol final : Domain::System::IProtocol<int> {
        IResult<int> ToUseCaseProtocol() const override { return Result::Success(1); }
    };

    Tests::Support::MainThread main;
    Platform::Log::ScopedCapture log;
};

TEST_F(UseCaseSpec, バリデーションエラーの場合Failureを返す) {
    ErrorUseCaseMock usecase;
    const auto result = main.Await(usecase.Execute(ValidationErrorProtocol()));

    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_NE(result.AsFailure()->Exception(), exception()) << "the use case's own step did not run";
}

TEST_F(UseCaseSpec, ユースケース実行中に想定外の例外が発生した場合Failureを返す) {
    ErrorUseCaseMock usecase;
    const auto result = main.Await(usecase.Execute(ValidationOKProtocol()));

    ASSERT_TRUE(result.IsFailure());
    // The original exception is kept in the failure, not wrapped or replaced.
    EXPECT_EQ(result.AsFailure()->Exception(), exception());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

}  // namespace
}  // namespace VRDA::Test::Player::UseCase
