/*
 * Runs SystemApi, and TitleApi's resource list, through Await and checks the response that comes
 * back: success, data, error code and message. The fixture opens the test data and puts a package
 * cache over a temporary folder in place of the shared one, so cache clears delete real files
 * there. Tests that need a chosen answer from the system repository register a mock under the name
 * "SystemRepository" for their own duration. A response can fail with the repository's own code or
 * with the general one in UnexpectedCode, and the tests keep the two apart.
 */
#include "infrastructure/api/SystemApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/api/TitleApi.h"
#include "infrastructure/db/Connection.h"
#include "platform/assets/PackageCache.h"
#include "platform/core/DevicePaths.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/system/MockGameSystemRepository.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace fs = std::filesystem;
using Domain::System::Handling::Type;
using ::testing::NiceMock;
using ::testing::Return;
using Tests::Support::MockGameSystemRepository;
using Tests::Support::Api::StandIn;

// Expected for a startup without master data and for cache clears that are refused or delete
// nothing. A failure that the repository reports with RetryCode keeps that code instead.
constexpr std::int32_t UnexpectedCode = 99999999;

// The order of the members matters: they are built from top to bottom, so the data root is in
// force before DefaultFolder is read, and the folder is known before the cache over it is built.
class SystemApiTest : public Tests::Support::Api::FacadeTest {
protected:
    void SetUp() override {
        OpenData();
        // The call hands back the instance it replaces, which is kept so that TearDown can restore
        // it.
        previousCache = Platform::Assets::PackageCache::SetInstanceForTesting(&cache);
    }
    // Runs before the members are destroyed, so the shared pointer no longer refers to this
    // fixture's cache when that cache goes away.
    void TearDown() override { Platform::Assets::PackageCache::SetInstanceForTesting(previousCache); }

    static void Touch(const fs::path& file) {
        // An output stream creates a file but not its folders, so these have to exist first. The
        // temporary stream on the next line closes at the end of its statement, leaving the file
        // complete.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "package";
    }

    Tests::Support::TempDirectory data;
    Platform::ScopedDataRoot root{data.Path()};
    fs::path packages = Platform::Assets::PackageCache::DefaultFolder();
    // The clear goes through the cache over the test's own folder.
    Platform::Assets::PackageCache cache{packages, 1u << 20};
    Platform::Assets::PackageCache* previousCache = nullptr;
};

TEST_F(SystemApiTest, InitReopensTheMasterData) {
    const auto response = Await(SystemApi().Init());
    EXPECT_TRUE(response.IsSuccess());
    // Success alone would not show that a connection exists, so the master connection is also
    // requested after Init.
    EXPECT_NO_THROW(DB::Connection::Master());
}

TEST_F(SystemApiTest, InitWithoutMasterDataAnswersAFatalFailure) {
    Tests::Support::TempDirectory empty;
    // Neither path was created inside the empty folder, so there is no master data to open. The
    // scope is declared after the folder and therefore ends before it.
    DB::Connection::TestScope scope(DB::DatabaseFolders{empty / "files", (empty / "package").string()},
                                    nullptr);

    const auto response = Await(SystemApi().Init());

    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorHandlingType(), Type::Fatal);
    EXPECT_EQ(response.ErrorCode(), UnexpectedCode);
    EXPECT_TRUE(response.ErrorMessage().has_value());
}

TEST_F(SystemApiTest, InitWhoseResetFailsAnswersTheFailureAndOpensNothing) {
    NiceMock<MockGameSystemRepository> system;
    StandIn<Domain::System::GameSystem::IRepository> standIn("SystemRepository", system);
    // Fail is handed only a code, so the message expected below is not text that this test
    // supplied.
    EXPECT_CALL(system, Init())
        .WillOnce(
            Return(Tests::Support::Answers::Fail<std::int32_t>(Domain::System::Handling::Code(RetryCode))));

    const auto response = Await(SystemApi().Init());

    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorCode(), RetryCode);
    EXPECT_EQ(response.ErrorMessage(), RetryMessage);
}

TEST_F(SystemApiTest, TheVersionIsTheCompiledInOne) {
    const auto response = Await(SystemApi().GetVersion());
    ASSERT_TRUE(response.IsSuccess());
    // Written as a literal, so a change of the compiled-in version needs a change here too.
    EXPECT_EQ(response.Data(), "2019.10.31.00");
}

TEST_F(SystemApiTest, TheBatteryAnswersItsLevelAndAnUnknownOneAsSuccess) {
    NiceMock<MockGameSystemRepository> system;
    StandIn<Domain::System::GameSystem::IRepository> standIn("SystemRepository", system);
    for (const std::optional<std::int32_t> level :
         {std::optional<std::int32_t>(100), std::optional<std::int32_t>(1), std::optional<std::int32_t>()}) {
        // Each pass adds a new expectation. The newest matching one is tried first, so a pass gets
        // its own level and not that of an earlier pass.
        EXPECT_CALL(system, GetBattery())
            .WillOnce(Return(Tests::Support::Answers::Ok(
                level ? std::optional(Domain::System::BatteryLevel(*level)) : std::nullopt)));
        const auto response = Await(SystemApi().GetBattery());
        ASSERT_TRUE(response.IsSuccess());
        // For the last case both sides are empty: an unknown level is a success without a value,
        // not an error.
        EXPECT_EQ(response.Data(), level);
    }
}

TEST_F(SystemApiTest, ClearCacheDeletesThePackageFolderAndAMissingOneIsNoError) {
    // The file lies one folder deeper, so the clear has to remove nested content as well.
    Touch(packages / "lists" / "a.package");

    EXPECT_TRUE(Await(SystemApi().ClearCache(packages.string())).IsSuccess());
    EXPECT_FALSE(fs::exists(packages));
    // The first clear already removed the folder, so this one meets a missing folder and must
    // still succeed.
    EXPECT_TRUE(Await(SystemApi().ClearCache(packages.string())).IsSuccess());
}

TEST_F(SystemApiTest, ClearCacheOfAnyOtherFolderFailsAndTouchesNothing) {
    Touch(packages / "a.package");
    const fs::path other = data / "saved";
    Touch(other / "keep");

    // The second path begins with the cache folder's own text but leads to its parent, so
    // comparing prefixes would not be enough. The last one is a bare relative name.
    for (const fs::path& path : {other, packages / "..", data.Path(), fs::path("PackageCache")}) {
        const auto response = Await(SystemApi().ClearCache(path.string()));
        EXPECT_FALSE(response.IsSuccess()) << path;
        EXPECT_EQ(response.ErrorCode(), UnexpectedCode) << path;
    }
    EXPECT_TRUE(fs::exists(other / "keep"));
    EXPECT_TRUE(fs::exists(packages / "a.package"));
}

TEST_F(SystemApiTest, ClearCacheThatDeletedNothingIsNoSuccess) {
    NiceMock<MockGameSystemRepository> system;
    StandIn<Domain::System::GameSystem::IRepository> standIn("SystemRepository", system);
    // Only a default, without an expected count: the test holds whether or not Init is called on
    // the way to the clear.
    ON_CALL(system, Init()).WillByDefault(Return(Tests::Support::Answers::Ok(std::int32_t{0})));
    // The repository call itself succeeds and carries false. The facade must turn that value into
    // a failure.
    EXPECT_CALL(system, ClearCache(::testing::_)).WillOnce(Return(Tests::Support::Answers::Ok(false)));

    const auto response = Await(SystemApi().ClearCache(packages.string()));

    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorCode(), UnexpectedCode);
}

TEST_F(SystemApiTest, TheTitleResourcesAreFixed) {
    const auto response = Await(TitleApi().GetTitleResourceList());
    ASSERT_TRUE(response.IsSuccess());
    const auto& title = *response.Data();
    EXPECT_EQ(title.TitleBgResourceId(), "title_bg");
    EXPECT_EQ(title.BgmResourceId(), "music_title_theme");
    const auto& voices = title.TitleCallVoiceResourceIdList();
    // Stops the test on another size, which keeps the index below in range. The ids count up with
    // the index: index 0 ends in 101, index 9 in 110 and index 14 in 115.
    ASSERT_EQ(voices.size(), 15U);
    EXPECT_EQ(voices.front(), "voice_tit_00101");
    EXPECT_EQ(voices[9], "voice_tit_00110");
    EXPECT_EQ(voices.back(), "voice_tit_00115");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
