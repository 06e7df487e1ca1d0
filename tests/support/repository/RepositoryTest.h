#pragma once

// The test harness of the repositories: a real repository over the real signed client, with fakes
// only at the edges (web layer, save file, clocks) and a small master.db per test.
//
//   #include "tests/support/repository/RepositoryTest.h"
//   #include "tests/support/repository/sets/FightSets.h"   // and the other sets the test needs
//
//   class FightRepositoryTest : public Tests::Support::Repository::RepositoryTest {};
//
//   TEST_F(FightRepositoryTest, StartSendsTheBattleAndTeam) {
//       OpenMaster(MasterFixture().With(Sets::Items()).With(Sets::Battles()).Sql("UPDATE m_battle ..."));
//       SetGameTime(Platform::DateTime(2019, 10, 28, 12, 0, 0));       // the game clock (a Monday)
//       server.Reply("/battle/start", R"({"battle_hash_key": "k", ...})");
//       auto result = Await(FightRepository::Instance().GetFightStartData(FightId(1001), TeamNumber(1)));
//       EXPECT_EQ(server.Last("/battle/start").body, R"({"battle_id":1001,"team_num":1})");
//   }
//
// What a test gets:
// - The test thread is the main thread: a manual synchronisation context, pumped by Await (which
//   fails the test when the task faults or never ends) and AwaitFault (which answers the fault).
// - server: the game server by endpoint path (FakeGameServer): Reply / ReplyOnce / ReplyStatus /
//   ReplyGzip / ReplyNetworkError; Hold and Release (in any order) for replies in flight; Sent, Last
//   and Count for what went out (method, path, body, headers). A path without a script faults.
//   The signed client reads the save file on the thread pool first: a request is out once
//   PumpUntil([&] { return server.HeldCount() == 1; }) (or Await of its task) says so.
// - save: the save file in memory (FakeSaveDataConnection), holding the credentials the signed
//   client sends ("user-hash-1", "auth-key-1"); SaveDataConnection::Instance() answers it.
// - clock: the device clock (FakeClock, 2019-10-31 06:20 UTC, the zone Asia/Tokyo); SetGameTime sets
//   the game clock (Datetime::Init), which a reply's "Date" header also moves.
// - OpenMaster: a master.db of named sets (MasterFixture, sets in tests/support/repository/sets)
//   opened as the process-wide master connection; OpenSampleMaster the sample master.db.
// - Every repository and cache instance is dropped, and every cached master query emptied, before
//   and after each test (RepositoryResetGuard), so Instance() is built anew over this test's fakes.

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "domain/system/Datetime.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/savedata/Data.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/net/GameServerEnvironment.h"
#include "tests/support/repository/FakeGameServer.h"
#include "tests/support/repository/MasterFixture.h"
#include "tests/support/repository/RepositoryResetGuard.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

namespace VRDA::Tests::Support::Repository {

class RepositoryTest : public ::testing::Test, public GameServerEnvironment {
protected:
    static constexpr const char* UserHash = "user-hash-1";
    static constexpr const char* AuthKey = "auth-key-1";

    static Infrastructure::SaveData::Data Credentials() {
        Infrastructure::SaveData::Data data;
        data.UserHash = UserHash;
        data.AuthKey = AuthKey;
        return data;
    }

    // Opens a master.db of fixture as the master connection (and an empty resource.db beside it).
    void OpenMaster(const MasterFixture& fixture) {
        OpenMaster(fixture, [](const std::filesystem::path& path) {
            FixtureDatabase(path).Sql("CREATE TABLE fixture (id INTEGER)").Build();
        });
    }
    // The same with a resource.db that buildResource writes at the path it is given.
    void OpenMaster(const MasterFixture& fixture,
                    const std::function<void(const std::filesystem::path&)>& buildResource) {
        const auto folder = m_directory / ("master" + std::to_string(++m_opened));
        std::filesystem::create_directories(folder / "package");
        std::filesystem::create_directories(folder / "files");
        fixture.Build(folder / "package" / "master.db");
        buildResource(folder / "package" / "resource.db");
        Open(folder);
    }
    void OpenMaster(std::initializer_list<MasterSet> sets) {
        MasterFixture fixture;
        for (const MasterSet& set : sets) {
            fixture.With(set);
        }
        OpenMaster(fixture);
    }
    // The sample master.db and resource.db that the build makes from assets/data.
    void OpenSampleMaster() {
        const auto folder = m_directory / ("sample" + std::to_string(++m_opened));
        std::filesystem::create_directories(folder / "package");
        std::filesystem::create_directories(folder / "files");
        for (const char* name : {"master", "resource"}) {
            std::filesystem::copy_file(SampleDatabasePath(name),
                                       folder / "package" / (std::string(name) + ".db"));
        }
        Open(folder);
    }

    // Changes the open resource data with sql, and opens the connections again: the client's own
    // read files that nobody writes, and go on reading what they read when they opened.
    void ChangeResources(const std::string& sql) {
        Platform::Sqlite::Database::Open(Infrastructure::DB::Connection::Resource()->Path(),
                                         Platform::Sqlite::OpenMode::ReadWrite)
            ->Execute(sql);
        Initialize();
    }

    // The game clock from now on (until a reply's "Date" moves it).
    static void SetGameTime(Platform::DateTime local) { Domain::System::Datetime::Init(local); }

    // Pumps the main context until task ends and answers its value; a fault or a task that never
    // ends fails the test (and throws, to leave it).
    template <class T>
    T Await(const Platform::Task<T>& task) {
        Pump(task);
        if (!task.IsCompletedSuccessfully()) {
            ADD_FAILURE() << (task.IsFaulted()
                                  ? "the task faulted: " + Platform::DescribeException(task.Exception())
                                  : std::string("the task did not run to completion"));
            throw std::runtime_error("no value to answer");
        }
        return task.Result();
    }

    // Pumps until task ends and answers the exception it faulted with (the first one); fails the
    // test when it did not fault.
    template <class T>
    std::exception_ptr AwaitFault(const Platform::Task<T>& task) {
        Pump(task);
        if (!task.IsFaulted()) {
            ADD_FAILURE() << "the task did not fault";
            return nullptr;
        }
        try {
            std::rethrow_exception(task.Exception());
        } catch (const Platform::AggregateException& e) {
            return e.InnerException();
        } catch (...) {
            return std::current_exception();
        }
    }

    // Pumps until task ends or nothing more can happen without the test (a held reply, say).
    template <class T>
    void Pump(const Platform::Task<T>& task) {
        context->RunUntil([&] { return task.IsCompleted(); }, HANG_GUARD);
    }
    // Pumps until pred holds (the save file is read on the thread pool before a request goes out,
    // so "the request was sent" needs a wait); false when it never did.
    bool PumpUntil(const std::function<bool()>& pred) { return context->RunUntil(pred, HANG_GUARD); }

    FakeGameServer server{web, ApiBase};
    FakeSaveDataConnection save{Credentials()};

private:
    void Open(const std::filesystem::path& folder) {
        m_master.reset();
        m_master.emplace(Infrastructure::DB::DatabaseFolders{folder / "files", (folder / "package").string()},
                         nullptr);
        Initialize();
    }
    void Initialize() {
        Platform::Task<void> opened =
            Infrastructure::DB::Connection::Initialize(Infrastructure::DB::From::Local);
        context->RunUntil([&] { return opened.IsCompleted(); }, HANG_GUARD);
        if (!opened.IsCompletedSuccessfully()) {
            ADD_FAILURE() << "the master data did not open: "
                          << (opened.IsFaulted() ? Platform::DescribeException(opened.Exception())
                                                 : "never ended");
            throw std::runtime_error("no master data");
        }
    }

    ScopedSaveDataConnection m_saveScope{save};
    TempDirectory m_directory;
    int m_opened = 0;
    std::optional<Infrastructure::DB::Connection::TestScope> m_master;
    // Last, so that it goes first: the instances are dropped before the fakes they hold.
    RepositoryResetGuard m_resets;
};

}  // namespace VRDA::Tests::Support::Repository
