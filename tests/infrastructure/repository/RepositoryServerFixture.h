/*
 * Gives a repository test its surroundings: a temporary folder with a master.db, a stored user
 * record, and web replies scripted by endpoint path. A derived test calls Master or SampleMaster,
 * which write the database file and then open it, scripts its replies, runs the repository and
 * reads back what was sent. Cached queries are shared beyond one fixture object, so they are
 * cleared on construction, before a database is opened and on destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "infrastructure/db/CachedQueries.h"
#include "infrastructure/db/Connection.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/net/ClientTestSupport.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

namespace VRDA::Tests::Repository {

// A repository under test talks to the fake web layer through the real signed client, reads a
// master.db of its own and a save file in memory; addresses are endpoint paths.
class RepositoryServerFixture : public Infrastructure::Networking::Testing::ClientTest {
protected:
    RepositoryServerFixture() {
        // copy_file does not create missing folders, so this one has to exist before SampleMaster
        // copies into it.
        std::filesystem::create_directories(m_directory / "files");
        Infrastructure::SaveData::Data data;
        data.UserHash = "user-1";
        data.AuthKey = "key-1";
        save.Save(data);
        Infrastructure::DB::CachedQueries::ClearAll();
    }
    ~RepositoryServerFixture() override { Infrastructure::DB::CachedQueries::ClearAll(); }

    // The whole master schema with these rows.
    void Master(std::string_view sql) {
        // The builder is a temporary, gone at the end of this statement and so before Open
        // connects to the file.
        Support::FixtureDatabase(m_directory / "files" / "master.db").MasterSchema().Sql(sql).Build();
        Open();
    }
    // The sample master.db that the build makes, changed by sql.
    void SampleMaster(std::string_view sql = {}) {
        const auto path = m_directory / "files" / "master.db";
        // Overwriting lets a test call this again and start from the unchanged sample; without the
        // option copy_file reports an error when the target exists.
        std::filesystem::copy_file(Support::SampleDatabasePath("master"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        if (!sql.empty()) {
            Platform::Sqlite::Database::Open(path.string(), Platform::Sqlite::OpenMode::ReadWrite)
                ->Execute(sql);
        }
        Open();
    }

    std::string Url(std::string_view path) const { return std::string(ApiBase) + std::string(path); }
    void Reply(std::string_view path, std::string body) {
        web->Script(Url(path), Support::FakeReply::Ok(std::move(body)));
    }
    void ReplyOnce(std::string_view path, std::string body) {
        web->ScriptOnce(Url(path), Support::FakeReply::Ok(std::move(body)));
    }
    void ReplyStatus(std::string_view path, std::int64_t status, std::string body) {
        web->Script(Url(path), Support::FakeReply::Status(status, std::move(body)));
    }
    // The bodies sent to path, in order.
    std::vector<std::string> Sent(std::string_view path) const {
        std::vector<std::string> bodies;
        for (const auto& request : web->Requests()) {
            // The whole address is compared, so a request with a query string does not count as
            // sent to the bare path.
            if (request.url == Url(path)) {
                bodies.push_back(request.body);
            }
        }
        return bodies;
    }
    std::size_t SentCount() const { return web->RequestCount(); }

    // The first error of a faulted task.
    template <class T>
    std::exception_ptr Fault(const Platform::Task<T>& task) {
        // Pumps the context for up to five seconds. A task that is still pending or succeeded by
        // then is reported as a test failure and gives a null pointer, which callers must allow
        // for.
        context->RunUntil([&] { return task.IsCompleted(); }, std::chrono::milliseconds(5000));
        EXPECT_TRUE(task.IsFaulted()) << "the task did not fault";
        if (!task.IsFaulted()) {
            return nullptr;
        }
        try {
            // Rethrowing is the way to look inside an exception_ptr: an aggregate is unwrapped to
            // its inner exception, and other exceptions are returned as they are.
            std::rethrow_exception(task.Exception());
        } catch (const Platform::AggregateException& e) {
            return e.InnerException();
        } catch (...) {
            return std::current_exception();
        }
    }

    Support::FakeSaveDataConnection save;
    Support::TempDirectory directory;

private:
    void Open() {
        // Clearing comes before Init so that nothing cached from an earlier master.db answers for
        // the new one.
        Infrastructure::DB::CachedQueries::ClearAll();
        Platform::Task<void> opened = Infrastructure::DB::Connection::MasterConnection()->Init();
        // The task is not awaited, so Init has to be finished by the time it returns; a pending
        // task fails here as well.
        EXPECT_TRUE(opened.IsCompletedSuccessfully()) << Platform::DescribeException(opened.Exception());
    }

    Support::TempDirectory m_directory;
    // Declared after m_directory because its initializer uses that path. Members are destroyed in
    // reverse, so this scope ends before the folder object does.
    Infrastructure::DB::Connection::TestScope m_databases{
        Infrastructure::DB::DatabaseFolders{m_directory / "files", (m_directory / "package").string()},
        nullptr};
    Support::ScopedSaveDataConnection m_saveScope{save};
};

}  // namespace VRDA::Tests::Repository
