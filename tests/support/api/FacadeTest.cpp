/*
 * Opens the databases a facade test reads. Both OpenData overloads add the shared error rows to
 * the master fixture and pass it to OpenMaster; one also passes a callback that builds the
 * resource database.
 */
#include "tests/support/api/FacadeTest.h"

#include <filesystem>
#include <utility>

#include "infrastructure/db/resource/ResourceRecords.h"
#include "tests/support/db/FixtureDatabase.h"

namespace VRDA::Tests::Support::Api {
namespace {

// The first row must stay in step with RetryCode and RetryMessage in the header.
constexpr const char* ERROR_ROWS =
    "INSERT INTO m_error_code (error_code, error_message, error_level, environment) VALUES "
    "(11000000, '通信に失敗しました。', 2, 0),"
    "(10000000, 'メンテナンス中です。', 6, 1),"
    "(99999999, '予期せぬエラーが発生しました。', 1, 0)";

}  // namespace

void FacadeTest::OpenData(Repository::MasterFixture master, const std::string& resourceSql) {
    master.Sql(ERROR_ROWS);
    OpenMaster(master, [&](const std::filesystem::path& path) {
        FixtureDatabase resource(path);
        // The tables come first, since resourceSql inserts into them.
        resource.Sql(Infrastructure::DB::Resource::ResourceSchemaSql());
        if (!resourceSql.empty()) {
            resource.Sql(resourceSql);
        }
        resource.Build();
    });
}

void FacadeTest::OpenData(Repository::MasterFixture master, std::nullptr_t) {
    master.Sql(ERROR_ROWS);
    OpenMaster(master);
}

}  // namespace VRDA::Tests::Support::Api
