#include <gtest/gtest.h>

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "domain/system/handling/Code.h"
#include "tests/support/fakes/MainThread.h"

namespace VRDA::Test::Player::Domain {
namespace {

using ::VRDA::Domain::System::IResult;
using ::VRDA::Domain::System::Result;
namespace ResultExt = ::VRDA::Domain::System::ResultExt;

class ResultExtSpec : public ::testing::Test {
protected:
    Tests::Support::MainThread main;
};

TEST_F(ResultExtSpec, すべての処理がSuccessの場合最終結果もSuccessになる) {
    const int num1 = 1;
    const int num2 = 2;
    const int num3 = 3;

    auto first = ResultExt::FlatMapAsync(Result::Success(num1),
                                         [](int value) { return Result::Success(value + num2); });
    auto chained = ResultExt::FlatMapAsync(
        std::move(first), [](int value) { return Result::Success(value + num3); }, true);
    const IResult<int> result = main.Await(chained);

    ASSERT_TRUE(result.IsSuccess());
    // The value goes from 1 to 1 + 2 = 3 in the first step, then to 3 + 3 = 6 in the second.
    EXPECT_EQ(result.AsSuccess()->Result(), num1 + num2 + num3);
}

TEST_F(ResultExtSpec, ひとつでもFailureの場合最終結果もFailureになる) {
    const int num1 = 1;
    const int num3 = 3;
    const ::VRDA::Domain::System::Handling::Code error(0);
    // Only the second step sets this, so finding it still false after the await shows that the
    // step was skipped, not run with its value thrown away.
    bool laterStepRan = false;

    auto first =
        ResultExt::FlatMapAsync(Result::Success(num1), [error](int) { return Result::Failure<int>(error); });
    auto chained = ResultExt::FlatMapAsync(
        std::move(first),
        [&laterStepRan](int value) {
            laterStepRan = true;
            return Result::Success(value + num3);
        },
        true);
    const IResult<int> result = main.Await(chained);

    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), error);
    EXPECT_FALSE(laterStepRan);
}

}  // namespace
}  // namespace VRDA::Test::Player::Domain
