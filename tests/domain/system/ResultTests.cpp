#include "domain/system/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/system/handling/ErrorCode.h"
#include "domain/valueobject/requires/int/IntExt.h"
#include "domain/valueobject/requires/int/Quantity.h"

namespace VRDA::Domain::System {
namespace {

using Handling::Code;
using Handling::Message;

TEST(ResultTest, ASuccessIsASequenceOfItsOneValueAndAFailureOfNone) {
    IResult<int> success = Result::Success(5);
    int runs = 0;
    for (int value : success) {
        EXPECT_EQ(value, 5);
        ++runs;
    }
    for (int value : success) {
        EXPECT_EQ(value, 5);
        ++runs;
    }
    EXPECT_EQ(runs, 2) << "every loop walks the value again";

    IResult<int> failure = Result::Failure<int>(Code(0));
    for ([[maybe_unused]] int value : failure) {
        ADD_FAILURE() << "a failure yields nothing";
    }
    ASSERT_TRUE(failure.IsFailure());
    EXPECT_EQ(failure.AsFailure()->ErrorCode(), Code(0));
    EXPECT_EQ(failure.AsFailure()->Exception(), nullptr);
    EXPECT_FALSE(failure.AsFailure()->Message().HasValue());
    EXPECT_EQ(failure.AsSuccess(), nullptr);
}

TEST(ResultTest, ASuccessMayHoldAnAbsentObject) {
    IResult<std::shared_ptr<std::string>> success = Result::Success(std::shared_ptr<std::string>());
    ASSERT_TRUE(success.IsSuccess());
    int runs = 0;
    for (const auto& value : success) {
        EXPECT_EQ(value, nullptr);
        ++runs;
    }
    EXPECT_EQ(runs, 1);
}

TEST(ResultTest, UnexpectedAlwaysCarriesAnExceptionAndTheCode99999999) {
    IResult<int> made = Result::Unexpected<int>();
    ASSERT_TRUE(made.IsFailure());
    EXPECT_EQ(made.AsFailure()->ErrorCode(), Handling::ErrorCode::E99999999);
    EXPECT_NE(made.AsFailure()->Exception(), nullptr);
    EXPECT_FALSE(made.AsFailure()->Message().HasValue());

    auto given = std::make_exception_ptr(Platform::FormatException("x"));
    EXPECT_EQ(Result::Unexpected<int>(given).AsFailure()->Exception(), given) << "the very same exception";
}

TEST(ResultTest, RetypingAFailureKeepsCodeExceptionAndMessage) {
    auto error = std::make_exception_ptr(Platform::Exception());
    IResult<int> source = Result::Failure<int>(Code(10000000), error, Message("maintenance"));
    IResult<std::string> retyped = Result::Failure<std::string>(*source.AsFailure());
    EXPECT_EQ(retyped.AsFailure()->ErrorCode(), Code(10000000));
    EXPECT_EQ(retyped.AsFailure()->Exception(), error);
    EXPECT_EQ(retyped.AsFailure()->Message().Value(), "maintenance");
    EXPECT_EQ(source.AsFailure()->Message().Value(), "maintenance") << "the source is unchanged";
}

struct IAnimal {
    virtual ~IAnimal() = default;
    virtual std::string Name() const = 0;
};
struct Cat final : IAnimal {
    std::string Name() const override { return "cat"; }
};

TEST(ResultTest, AResultOfAnImplementationReadsAsAResultOfItsInterface) {
    auto cat = std::make_shared<Cat>();
    IResult<std::shared_ptr<IAnimal>> animal{Result::Success(cat)};
    ASSERT_TRUE(animal.IsSuccess());
    EXPECT_EQ(animal.AsSuccess()->Result().get(), cat.get());

    auto error = std::make_exception_ptr(Platform::Exception());
    IResult<std::shared_ptr<IAnimal>> failed{Result::Failure<std::shared_ptr<Cat>>(Code(7), error)};
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.AsFailure()->ErrorCode(), Code(7));
    EXPECT_EQ(failed.AsFailure()->Exception(), error);
}

TEST(CodeTest, ACodeEqualsOnlyACodeOfTheSameValue) {
    EXPECT_EQ(Code(99999999), Handling::ErrorCode::E99999999);
    EXPECT_NE(Code(1), Code(2));
    EXPECT_EQ(std::hash<Code>{}(Code(5)), std::hash<Code>{}(Code(5)));
    static_assert(!std::equality_comparable_with<Code, int>, "a code never compares with a plain number");
    EXPECT_EQ(Code(-1).Value(), -1);
}

TEST(MessageTest, HasValueOnlyForANonEmptyText) {
    EXPECT_FALSE(Message().HasValue());
    EXPECT_FALSE(Message("").HasValue());
    EXPECT_TRUE(Message(" ").HasValue());
}

TEST(RequireTest, ValidatorsAreAskedInOrderAndTheFirstRejectionThrows) {
    using ValueObject::Requires::Int::Quantity;
    namespace IntExt = ValueObject::Requires::Int::IntExt;
    EXPECT_NO_THROW(IntExt::Require(1, Quantity(1, 100)));
    EXPECT_NO_THROW(IntExt::Require(100, Quantity(1, 100)));
    EXPECT_THROW(IntExt::Require(0, Quantity(1, 100)), Platform::Exception);
    EXPECT_THROW(IntExt::Require(101, Quantity(1, 100)), Platform::Exception);
    EXPECT_THROW(IntExt::Require(4, Quantity(5, 3)), Platform::Exception) << "an inverted range rejects all";
    EXPECT_NO_THROW(IntExt::Require(-7));
    EXPECT_THROW(IntExt::Require(50, std::vector{Quantity(0, 100), Quantity(60, 70)}), Platform::Exception);
    try {
        IntExt::Require(0, Quantity(1, 100));
    } catch (const Platform::Exception& e) {
        EXPECT_FALSE(e.HasMessage());
    }
}

}  // namespace
}  // namespace VRDA::Domain::System
