/*
 * Checks what the response factories put into the objects they return, both for the simple
 * response and for the template that carries data. Each response is flattened through its base
 * class into one comparable value, so a single loop over a table can check them all. A second test
 * looks at the carried data, which those base accessors do not show.
 */
#include "infrastructure/response/Response.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "infrastructure/response/ResponseSimple.h"

namespace VRDA::Infrastructure::Response {
namespace {

using HandlingType = Domain::System::Handling::Type;

// Every member of a response, so one comparison shows the whole object.
struct Members {
    bool isSuccess;
    ErrorType errorType;
    HandlingType handlingType;
    std::optional<std::string> title;
    std::int32_t code;
    std::optional<std::string> message;
    // The defaulted comparison takes in new members by itself, but Of and PrintTo have to be
    // extended by hand.
    bool operator==(const Members&) const = default;
};

// Fills Members by position, so the order of the calls must match the order of the declarations.
Members Of(const ResponseBase& response) {
    return {response.IsSuccess(),  response.ErrorType(), response.ErrorHandlingType(),
            response.ErrorTitle(), response.ErrorCode(), response.ErrorMessage()};
}

// GoogleTest finds this by argument-dependent lookup when a comparison fails. A null text prints
// as (null), which keeps it apart from an empty one.
void PrintTo(const Members& m, std::ostream* os) {
    *os << "{success " << m.isSuccess << ", type " << static_cast<int>(m.errorType) << ", handling "
        << static_cast<int>(m.handlingType) << ", title " << m.title.value_or("(null)") << ", code " << m.code
        << ", message " << m.message.value_or("(null)") << "}";
}

// Null and empty texts count as different results: a code-style failure has a null title, while a
// success has an empty title and message.
TEST(ResponseTest, EachFactoryFillsItsOwnMembersAndLeavesTheOthersAsOnANewObject) {
    const struct {
        const char* name;
        Members actual;
        Members expected;
    } cases[] = {
        {"simple success",
         Of(ResponseSimple::Success()),
         {true, ErrorType::None, HandlingType::Fatal, "", 0, ""}},
        {"simple failure",
         Of(ResponseSimple::Failure(HandlingType::Retry, 11000000, "通信に失敗しました")),
         {false, ErrorType::None, HandlingType::Retry, std::nullopt, 11000000, "通信に失敗しました"}},
        {"success with data",
         Of(Response<int>::Success(5)),
         {true, ErrorType::None, HandlingType::Fatal, "", 0, ""}},
        {"code-style failure",
         Of(Response<int>::Failure(HandlingType::Maintenance, 10000000, std::nullopt)),
         {false, ErrorType::None, HandlingType::Maintenance, std::nullopt, 10000000, std::nullopt}},
        // The tutorial facade's answer when the tutorial episode is missing.
        {"empty title-style failure",
         Of(Response<int>::Failure(ErrorType::None, "", "")),
         {false, ErrorType::None, HandlingType::Fatal, "", 0, ""}},
        {"title-style failure",
         Of(Response<int>::Failure(ErrorType::Warning, "購入できません", "年齢制限")),
         {false, ErrorType::Warning, HandlingType::Fatal, "購入できません", 0, "年齢制限"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

TEST(ResponseTest, DataIsKeptOnSuccessAndIsTheDefaultOnFailure) {
    struct Record {
        int value;
    };
    const auto record = std::make_shared<const Record>(Record{7});
    // Record has no comparison of its own; the shared pointers are compared, so Data must give
    // back the very same object.
    EXPECT_EQ(Response<std::shared_ptr<const Record>>::Success(record).Data(), record);
    EXPECT_EQ(Response<std::shared_ptr<const Record>>::Failure(HandlingType::Fatal, 1, "x").Data(), nullptr);
    EXPECT_EQ(Response<int>::Failure(ErrorType::Fatal, "t", "m").Data(), 0);
    EXPECT_FALSE(Response<bool>::Failure(HandlingType::Retry, 2, std::nullopt).Data());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Response
