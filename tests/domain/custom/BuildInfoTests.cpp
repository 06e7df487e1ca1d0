/*
 * Checks how a build's start time, mode and platform form its output path, and that a failed build
 * is a new object beside the original.
 */
#include "domain/custom/rombuild/BuildInfo.h"

#include <gtest/gtest.h>

#include "domain/custom/rombuild/Mode.h"

namespace VRDA::Custom::Domain::RomBuild {
namespace {

const StartAt kStart(::Platform::DateTime(2019, 11, 1, 9, 5, 42));

TEST(BuildInfoTest, TheDistributionPathNamesPlatformModeVersionAndStart) {
    // The form is year, month and day, then hour and minute. The 42 seconds are dropped, so two
    // starts within one minute give the same path.
    EXPECT_EQ(kStart.ToString(), "191101_0905");
    // True selects Android and the ".abb" ending; false selects iOS, whose path has no ending.
    EXPECT_EQ(Mode::CreateDistPath(Mode::Release, true, kStart),
              "Builds/Rom/Android/Release_2019.10.31.00_191101_0905.abb");
    EXPECT_EQ(Mode::CreateDistPath(Mode::None, false, kStart),
              "Builds/Rom/iOS/None_2019.10.31.00_191101_0905");
    EXPECT_EQ(BuildInfo::Create(kStart, Mode::Staging)->CreateDistPath(false),
              "Builds/Rom/iOS/Staging_2019.10.31.00_191101_0905");
}

TEST(BuildInfoTest, ModesDescribeTheirSymbolAndPackage) {
    EXPECT_EQ(Mode::Value(Mode::Dev), "Dev");
    EXPECT_EQ(Mode::BuildSymbol(Mode::Dev), "USE_DEV_BUILD");
    EXPECT_EQ(Mode::BundleIdentifier(Mode::Release), "net.dorvask.vrda");
    // None has no symbol or package, yet its name still appears in the path.
    EXPECT_EQ(Mode::BuildSymbol(Mode::None), "");
    EXPECT_EQ(Mode::BundleIdentifier(Mode::None), "");
    EXPECT_THROW(Mode::Value(static_cast<Mode::IType>(9)), ::Platform::Exception);
}

TEST(BuildInfoTest, FailGivesANewFailedBuildAndKeepsTheOriginal) {
    const auto built = BuildInfo::Create(kStart, Mode::Dev);
    const auto failed = built->Fail();
    // Fail leaves the first build successful and copies its start and mode.
    EXPECT_TRUE(built->Success());
    EXPECT_FALSE(failed->Success());
    EXPECT_EQ(failed->StartAt(), kStart);
    EXPECT_EQ(failed->Mode(), Mode::Dev);
}

}  // namespace
}  // namespace VRDA::Custom::Domain::RomBuild
