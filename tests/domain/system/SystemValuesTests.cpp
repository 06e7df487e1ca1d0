#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "domain/system/AssetPath.h"
#include "domain/system/BatteryLevel.h"
#include "domain/system/ExecuteVersion.h"
#include "domain/system/ModelName.h"
#include "domain/system/OSVersion.h"
#include "domain/system/PathUtil.h"
#include "domain/system/Platform.h"
#include "domain/system/Protocol.h"
#include "platform/core/DevicePaths.h"

namespace VRDA::Domain::System {
namespace {

TEST(ExecuteVersionTest, IsOneObjectWhoseTextIsTheClientVersion) {
    std::vector<const ExecuteVersion*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen) {
        threads.emplace_back([&slot] { slot = &ExecuteVersion::Instance(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto* instance : seen) {
        EXPECT_EQ(instance, &ExecuteVersion::Instance());
    }
    EXPECT_EQ(ExecuteVersion::Instance().Value(), "2019.10.31.00");
}

TEST(ExecuteVersionTest, DigitCountsAreMinimumWidths) {
    EXPECT_EQ(detail::VersionText(2019, 1, 2, 123), "2019.01.02.123");
    EXPECT_EQ(detail::VersionText(7, 12, 31, 0), "0007.12.31.00");
    EXPECT_EQ(detail::VersionText(12345, 10, 31, 1), "12345.10.31.01");
}

TEST(SystemValuesTest, DeviceTextsAreKeptUnchanged) {
    EXPECT_EQ(ModelName("").Value(), "");
    EXPECT_EQ(OSVersion("Linux 6.1 x86_64").Value(), "Linux 6.1 x86_64");
    EXPECT_EQ(AssetPath("/tmp/cache dir").Value(), "/tmp/cache dir");
    EXPECT_EQ(BatteryLevel(100).Value(), 100);
    EXPECT_EQ(Platform::Number, 1);
    EXPECT_EQ(Platform::Name, "Android");
}

TEST(PathUtilTest, AsksTheDeviceOnEveryRead) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "pathutil-test";
    {
        ::Platform::ScopedDataRoot scope(root);
        EXPECT_EQ(PathUtil::PersistantDataPath(), root.string());
    }
    EXPECT_NE(PathUtil::PersistantDataPath(), root.string());
    setenv("VRDA_ASSETS_DIR", "/opt/vrda/assets", 1);
    EXPECT_EQ(PathUtil::StreamingAssetPath(), "/opt/vrda/assets");
    unsetenv("VRDA_ASSETS_DIR");
    std::filesystem::remove_all(root);
}

TEST(ProtocolTest, VoidConvertsToANewSuccessHoldingNothingEveryTime) {
    const auto& protocol = Protocol::Void();
    EXPECT_EQ(&protocol, &Protocol::Void());
    auto first = protocol.ToUseCaseProtocol();
    auto second = protocol.ToUseCaseProtocol();
    EXPECT_FALSE(first.SameObject(second));
    int values = 0;
    for (const auto& value : first) {
        EXPECT_EQ(value, nullptr);
        ++values;
    }
    EXPECT_EQ(values, 1);
    EXPECT_TRUE(second.IsSuccess());
}

}  // namespace
}  // namespace VRDA::Domain::System
