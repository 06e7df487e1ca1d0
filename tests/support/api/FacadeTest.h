#pragma once

// The harness of the facades: the repository harness (main context, fake game server, save file,
// instance resets) with a master.db holding the error rows the facade tests use and a resource.db
// of every resource table, filled by the test's SQL.
//
//   class FightApiTest : public Tests::Support::Api::FacadeTest {};
//   TEST_F(FightApiTest, ...) {
//       OpenData(MasterFixture(), "INSERT INTO m_card_thumbnail_image ...");
//       NiceMock<MockFightRepository> fights;
//       StandIn<Domain::Fight::IRepository> standIn("FightRepository", fights);
//       const auto response = Await(FightApi().Start(1001, 1));
//   }

#include <string>

#include "tests/support/api/StandIn.h"
#include "tests/support/repository/RepositoryTest.h"

namespace VRDA::Tests::Support::Api {

class FacadeTest : public Repository::RepositoryTest {
protected:
    // A server code with a retry row, and the message of that row.
    static constexpr std::int32_t RetryCode = 11000000;
    static constexpr const char* RetryMessage = "通信に失敗しました。";

    // The error rows (RetryCode among them) plus master's own sets and SQL; a resource.db of every
    // resource table plus resourceSql.
    void OpenData(Repository::MasterFixture master = {}, const std::string& resourceSql = {});
    // Only the master.db, with an empty resource.db.
    void OpenData(Repository::MasterFixture master, std::nullptr_t);
};

}  // namespace VRDA::Tests::Support::Api
