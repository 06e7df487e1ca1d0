/*
 * Checks how an error code becomes an error object with a message, a type and an environment,
 * taken from the row in m_error_code. A text from the caller replaces the row's message, an
 * unknown code still yields a fatal error, and a row with values out of range faults the task. The
 * fixture builds a database in a temporary directory, opens it and pumps a manual synchronization
 * context until the handler's task is done. The last test leaves the database unopened.
 */
#include "infrastructure/response/ErrorHandler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/master/ErrorCode.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/core/Exceptions.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::Infrastructure {
namespace {

using Domain::System::IResult;
using Domain::System::Handling::Code;
using Domain::System::Handling::Environment;
using Domain::System::Handling::IError;
using Domain::System::Handling::Message;
using Domain::System::Handling::Type;
using VRDA::Tests::Support::HANG_GUARD;
using ErrorResult = IResult<std::shared_ptr<const IError>>;

// The first error of a faulted task.
std::exception_ptr FirstError(const Platform::Task<ErrorResult>& task) {
    // The exception pointer has to be rethrown to reach the aggregate inside it. The task must
    // have faulted, because rethrowing a null pointer is undefined, and an exception of another
    // type would leave this function.
    try {
        std::rethrow_exception(task.Exception());
    } catch (const Platform::AggregateException& e) {
        return e.InnerException();
    }
}

// The handler over a small master database of its own.
class ErrorHandlerTest : public ::testing::Test {
protected:
    ErrorHandlerTest() {
        // The members are initialised before this body runs, so the database scope already points
        // at this folder. The folder must exist before the file is built in it, and the file
        // before the connection is opened.
        std::filesystem::create_directories(m_directory / "files");
        // The first three rows are usable. The last three each hold one value the handler rejects:
        // level 0, level 7 and environment 2.
        Tests::Support::FixtureDatabase(m_directory / "files" / "master.db")
            .Tables<DB::Master::ErrorCode>()
            .Sql(
                "INSERT INTO m_error_code (error_code, error_message, error_level, environment) VALUES "
                "(11000000, '通信に失敗しました。', 2, 0),"
                "(10000000, 'メンテナンス中です。', 6, 1),"
                "(21003001, '', 1, 0),"
                "(30000000, 'x', 0, 0),"
                "(30000001, 'x', 7, 0),"
                "(30000002, 'x', 1, 2)")
            .Build();
        Platform::Task<void> opened = DB::Connection::MasterConnection()->Init();
        EXPECT_TRUE(opened.IsCompletedSuccessfully()) << Platform::DescribeException(opened.Exception());
    }

    Platform::Task<ErrorResult> Handle(std::int32_t code, std::string message = {}) {
        Platform::Task<ErrorResult> task =
            ErrorHandler::Instance().Handle(Code(code), Message(std::move(message)));
        // Work posted to the manual context runs only while it is pumped, so without this the task
        // might never finish. The guard limits how long a stuck task can hold up the run.
        m_context->RunUntil([&] { return task.IsCompleted(); }, HANG_GUARD);
        return task;
    }

    // The one error the result yields.
    std::shared_ptr<const IError> Error(std::int32_t code, std::string message = {}) {
        const Platform::Task<ErrorResult> task = Handle(code, std::move(message));
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << Platform::DescribeException(task.Exception());
        const ErrorResult result = task.Result();
        EXPECT_TRUE(result.IsSuccess());
        // A result can be walked as a range, and returning in the first pass takes its value. An
        // empty range falls through to the null pointer.
        for (const auto& error : result) {
            return error;
        }
        return nullptr;
    }

    std::shared_ptr<Platform::ManualSynchronizationContext> m_context =
        Platform::ManualSynchronizationContext::Create();
    // Declared after the context because its initialiser uses it.
    Platform::ScopedSynchronizationContext m_scope{m_context};

private:
    // Must stay above the database scope, which takes its paths from it. Members are destroyed in
    // reverse order, so the scope ends before the directory object does.
    Tests::Support::TempDirectory m_directory;
    DB::Connection::TestScope m_databases{
        DB::DatabaseFolders{m_directory / "files", (m_directory / "package").string()}, nullptr};
};

TEST_F(ErrorHandlerTest, AKnownCodeGivesItsRowsMessageTypeAndEnvironment) {
    // Read against the rows above, level 2 gives Retry, 6 gives Maintenance and 1 gives Fatal,
    // while environment 0 is External and 1 is Internal.
    const struct {
        std::int32_t code;
        const char* message;
        Type type;
        Environment environment;
    } cases[] = {
        {11000000, "通信に失敗しました。", Type::Retry, Environment::External},
        {10000000, "メンテナンス中です。", Type::Maintenance, Environment::Internal},
        // An empty text in the table stays empty.
        {21003001, "", Type::Fatal, Environment::External},
    };
    for (const auto& c : cases) {
        const auto error = Error(c.code);
        ASSERT_TRUE(error) << c.code;
        EXPECT_EQ(error->Id().Value(), c.code);
        EXPECT_EQ(error->Message().Value(), c.message) << c.code;
        EXPECT_EQ(error->Type(), c.type) << c.code;
        EXPECT_EQ(error->Environment(), c.environment) << c.code;
    }
}

TEST_F(ErrorHandlerTest, ACallersMessageWinsOverTheRowsAndAnEmptyOneDoesNot) {
    EXPECT_EQ(Error(10000000, "本日15時まで")->Message().Value(), "本日15時まで");
    // An empty text counts as no message given, so the row's own text is used.
    const auto error = Error(10000000, "");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message().Value(), "メンテナンス中です。");
    EXPECT_EQ(error->Type(), Type::Maintenance);
}

TEST_F(ErrorHandlerTest, ACodeTheTableDoesNotKnowStillGivesAnErrorWithThatCode) {
    // A server code newer than the master data, and the 0 of an error body without "error_code".
    for (std::int32_t code : {40404040, 0}) {
        const auto error = Error(code);
        ASSERT_TRUE(error) << code;
        EXPECT_EQ(error->Id().Value(), code);
        EXPECT_EQ(error->Type(), Type::Fatal);
        EXPECT_FALSE(error->Message().Value().empty()) << "the screen has something to say";
    }
    // The caller's text also wins when there is no row to take a message from.
    EXPECT_EQ(Error(40404040, "サーバーの文言")->Message().Value(), "サーバーの文言");
}

TEST_F(ErrorHandlerTest, ALevelOrEnvironmentOutsideTheTableFaults) {
    for (std::int32_t code : {30000000, 30000001, 30000002}) {
        // A bad row is treated differently from a missing one: it faults the task instead of
        // falling back to a fatal error. The exception sits inside an aggregate, hence the
        // unwrapping below.
        const Platform::Task<ErrorResult> task = Handle(code);
        ASSERT_TRUE(task.IsFaulted()) << code;
        EXPECT_THROW(std::rethrow_exception(FirstError(task)), Platform::InvalidOperationException) << code;
    }
}

TEST(ErrorHandlerWithoutDatabaseTest, FaultsWhenTheMasterDatabaseIsNotOpen) {
    Tests::Support::TempDirectory directory;
    DB::Connection::TestScope databases{
        DB::DatabaseFolders{directory / "files", (directory / "package").string()}, nullptr};
    // The scope names its folders, but no file is built and Init is not called. Nothing pumps a
    // context here either, so the task has to be faulted already when Handle returns.
    const auto task = ErrorHandler::Instance().Handle(Code(11000000), Message());
    EXPECT_TRUE(task.IsFaulted());
}

}  // namespace
}  // namespace VRDA::Infrastructure
