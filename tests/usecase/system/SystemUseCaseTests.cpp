/*
 * Tests the system use cases for initialisation, app version, battery level and cache clearing
 * against a strict mocked repository. The first three have to pass the repository's answer
 * through. Cache clearing gets most of the attention: it is configured with one folder, and a
 * request has to name that folder before the use case initialises the system again and asks the
 * repository to delete. A temporary directory supplies real folders and links, because the outcome
 * also depends on what is on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Log.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/system/MockGameSystemRepository.h"
#include "usecase/system/SystemUseCases.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
using Domain::System::AssetPath;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::_;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
namespace Sys = VRDA::UseCase::System;

// Member order matters here: cache is derived from temp, and clear is built from system and cache,
// so those have to be declared before it.
struct SystemUseCaseTest : ::testing::Test {
    Support::MainThread main;
    Platform::Log::ScopedCapture log;
    StrictMock<Support::MockGameSystemRepository> system;
    Support::TempDirectory temp;
    std::string cache = (temp / "AssetBundles").string();
    Sys::ClearCacheUseCase clear{system, AssetPath(cache)};

    // The path given here is only the requested one; the folder it is held against was fixed when
    // clear was constructed from cache.
    Domain::System::IResult<bool> Clear(const std::string& path) {
        return main.Await(clear.Execute(Sys::ClearCacheUseCase::ClearCacheProtocol::Create(path)));
    }
};

TEST_F(SystemUseCaseTest, InitAndVersionPassTheRepositorysAnswersOn) {
    EXPECT_CALL(system, Init()).WillOnce(Return(Answers::Ok(std::int32_t{0})));
    Sys::InitUsceCase init(system);
    const auto initialised = main.Await(init.Execute(Protocol::Void()));
    ASSERT_TRUE(initialised.IsSuccess());
    EXPECT_EQ(initialised.AsSuccess()->Result(), 0);

    // The repository answers with a pointer to a shared instance, so the test reads the version
    // through Result()->Value().
    const auto* version = &Domain::System::ExecuteVersion::Instance();
    EXPECT_CALL(system, FetchAppVersion()).WillOnce(Return(Answers::Ok(version)));
    Sys::FetchAppVersionUseCase fetch(system);
    const auto fetched = main.Await(fetch.Execute(Protocol::Void()));
    ASSERT_TRUE(fetched.IsSuccess());
    EXPECT_EQ(fetched.AsSuccess()->Result()->Value(), "2019.10.31.00");
}

TEST_F(SystemUseCaseTest, ADeviceWithoutABatteryReadsAsUnknownNotAsAFailure) {
    Sys::GetBatteryUseCase useCase(system);
    // The two answers are used up in order: the first poll gets level 57, the second an empty
    // optional. Both have to count as success, so a caller tells them apart by has_value() and not
    // by the failure branch.
    EXPECT_CALL(system, GetBattery())
        .WillOnce(Return(Answers::Ok(std::optional(Domain::System::BatteryLevel(57)))))
        .WillOnce(Return(Answers::Ok(std::optional<Domain::System::BatteryLevel>())));
    const auto phone = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(phone.IsSuccess());
    EXPECT_EQ(phone.AsSuccess()->Result(), Domain::System::BatteryLevel(57));
    const auto desktop = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(desktop.IsSuccess());
    EXPECT_FALSE(desktop.AsSuccess()->Result().has_value());
    EXPECT_TRUE(log.Entries().empty()) << "a poll on a desktop logs nothing";
}

TEST_F(SystemUseCaseTest, ClearingTheCacheReinitialisesBeforeDeletingThePackageFolder) {
    std::filesystem::create_directories(cache);
    // A trailing slash is accepted as the same folder, and the repository receives the path as it
    // was requested, slash included. The folder survives the first round because the mocked
    // ClearCache deletes nothing.
    for (const std::string& path : {cache, cache + "/"}) {
        // The sequence object lives for one round of the loop and makes Init count only when it
        // comes before ClearCache.
        InSequence order;
        EXPECT_CALL(system, Init()).WillOnce(Return(Answers::Ok(std::int32_t{0})));
        EXPECT_CALL(system, ClearCache(AssetPath(path))).WillOnce(Return(Answers::Ok(true)));
        const auto result = Clear(path);
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_TRUE(result.AsSuccess()->Result());
    }

    // Not yet downloaded anything: the folder is missing, which deletes nothing and is fine.
    std::filesystem::remove(cache);
    EXPECT_CALL(system, Init()).WillOnce(Return(Answers::Ok(std::int32_t{0})));
    EXPECT_CALL(system, ClearCache(_)).WillOnce(Return(Answers::Ok(true)));
    EXPECT_TRUE(Clear(cache).IsSuccess());

    // A failed re-initialisation deletes nothing.
    EXPECT_CALL(system, Init()).WillOnce(Return(Answers::Fail<std::int32_t>(Code(99999999))));
    // The earlier ClearCache expectations are used up by now, so a deletion after the failed Init
    // would be reported as one call too many.
    EXPECT_TRUE(Clear(cache).IsFailure());
}

TEST_F(SystemUseCaseTest, OnlyThePackageCacheFolderItselfIsDeleted) {
    std::filesystem::create_directories(temp / "elsewhere");
    std::filesystem::create_directory_symlink(temp / "elsewhere", temp / "link");
    // Some entries lead to the configured folder by another spelling, such as the ones with
    // "/../AssetBundles" and "/./AssetBundles". They are refused all the same, so a request has to
    // match the configured text and not merely resolve to the same place. The others name a
    // parent, a child, a relative path, a sibling or a link.
    const std::string refused[] = {
        "",
        "AssetBundles",
        "/",
        temp.Path().string(),
        cache + "/..",
        cache + "/../AssetBundles",
        temp.Path().string() + "/./AssetBundles",
        cache + "/sub",
        (temp / "elsewhere").string(),
        (temp / "link").string(),
    };
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        const auto result = Clear(path);  // the strict mock fails on any repository call
        ASSERT_TRUE(result.IsFailure());
        EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    }

    // The configured folder itself replaced by a link: deleting it would empty another folder.
    std::filesystem::create_directory_symlink(temp / "elsewhere", cache);
    // The requested text equals the configured one here, so comparing strings is not enough: the
    // refusal has to come from looking at the disk and finding a link.
    EXPECT_TRUE(Clear(cache).IsFailure());

    // A use case configured with an unsafe folder accepts nothing.
    for (const std::string folder : {"", "/", "relative"}) {
        // The same folder is both configured and requested, so a mismatch cannot be the reason for
        // the refusal; the configured value itself has to be rejected.
        Sys::ClearCacheUseCase misconfigured(system, AssetPath(folder));
        EXPECT_TRUE(
            main.Await(misconfigured.Execute(Sys::ClearCacheUseCase::ClearCacheProtocol::Create(folder)))
                .IsFailure());
    }
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
