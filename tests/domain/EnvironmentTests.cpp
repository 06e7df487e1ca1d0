/*
 * Checks that the server addresses are read from the installed settings, with one value in the
 * defaults file and the other in the user file to show that both are used. A second pair of
 * settings, built from absent files, shows the fallback.
 */
#include "domain/Environment.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::Domain {
namespace {

TEST(EnvironmentTest, ServerAddressesAreDeploymentSettings) {
    Tests::Support::TempDirectory folder;
    std::ofstream(folder / "defaults.toml")
        << "[server]\napi_base_url = \"https://shipped.example.invalid/api/\"\n";
    std::ofstream(folder / "user.toml") << "[server]\nasset_host = \"cdn.example.invalid\"\n";
    Platform::Settings settings({folder / "defaults.toml", folder / "user.toml"});
    Platform::ScopedSettingsOverride installed(settings);

    EXPECT_EQ(Environment::Domain(), "https://shipped.example.invalid/api/");
    EXPECT_EQ(Environment::GetURL(), "https://shipped.example.invalid/api/");
    EXPECT_EQ(Environment::AssetHostName(), "cdn.example.invalid");
    EXPECT_TRUE(Environment::IsReleaseBuild());
    EXPECT_EQ(Environment::GetEnvironmentTarget(),
              Custom::Domain::TargetEnvironemnt::EnvironmentTargets::USE_RELEASE_BUILD);

    // Neither file exists, which is accepted and leaves the settings empty. This override is
    // installed on top of the first, so the host name now falls back to its built-in default.
    Platform::Settings empty({folder / "none.toml", folder / "none-either.toml"});
    Platform::ScopedSettingsOverride emptyInstalled(empty);
    EXPECT_EQ(Environment::AssetHostName(), Platform::AppSettings::ASSET_HOST.Default());
}

}  // namespace
}  // namespace VRDA::Domain
