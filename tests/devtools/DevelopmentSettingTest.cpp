// The development switch the developer tools and scenes read: off in the shipped settings, on when
// a user settings file says so.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

TEST(DevelopmentSettingTest, TheShippedSettingsKeepTheDevelopmentToolsOffAndAUserFileTurnsThemOn) {
    const auto shipped = Platform::Settings::DefaultSources().defaults;
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    Tests::Support::TempDirectory directory;
    const auto user = directory.Path() / "settings.toml";
    EXPECT_FALSE(Platform::Settings({shipped, user}).Get(Platform::AppSettings::DEVELOPMENT_ENABLED));
    std::ofstream(user) << "[development]\nenabled = true\n";
    EXPECT_TRUE(Platform::Settings({shipped, user}).Get(Platform::AppSettings::DEVELOPMENT_ENABLED));
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
