#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/core/DevicePaths.h"

// The folders of the build and source trees that the tests, benchmarks and fuzz targets read. CTest
// gives every test their places in its environment (VRDA_TEST_ENVIRONMENT in the top CMakeLists.txt);
// a program run by hand finds each above its own executable, as a clone lays them out. No path is
// compiled in, so that an object is the same in every clone and the compiler cache serves it to all.
// Header only: the benchmarks and fuzz targets link no test support.
namespace PlatformTests::TestFolders {

inline std::optional<std::filesystem::path> FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// The environment's `variable`, else `marker` (a file the folder holds, named from the folder's parent:
// "data/master.db" for "data") above the program; else `marker`'s folder as it stands, so that the
// failed open names it.
inline std::filesystem::path Find(const char* variable, const std::filesystem::path& marker) {
    if (auto value = FromEnvironment(variable)) {
        return *value;
    }
    return Platform::DevicePaths::FindAboveProgram(marker).value_or(marker).parent_path();
}

// The sample world's built master and resource databases.
inline std::filesystem::path SampleData() {
    return Find("VRDA_SAMPLE_DATA_DIR", "data/master.db");
}

// The packed sample content, one folder per list.
inline std::filesystem::path SampleContent() {
    return Find("VRDA_SAMPLE_CONTENT_DIR", "content/main_assets");
}

// The client's streaming-assets folder the build fills beside it.
inline std::filesystem::path ClientAssets() {
    return Find("VRDA_CLIENT_ASSETS_DIR", "app/assets/master.db");
}

// The fight simulator's shipped fixtures, in the source tree.
inline std::filesystem::path FightFixtures() {
    return Find("VRDA_TEST_FIGHT_FIXTURES", "devtools/scenes/fixtures/Test_Fight/FightData.json");
}

// The fake content server's package lists, in the source tree.
inline std::filesystem::path ContentFixture() {
    return Find("VRDA_CONTENT_FIXTURE_DIR", "tests/support/content/fixture/main_assets");
}

// The sample server's program.
inline std::filesystem::path SampleServerProgram() {
    if (auto value = FromEnvironment("VRDA_SAMPLESERVER_PROGRAM")) {
        return *value;
    }
    const std::filesystem::path program = "devtools/vrda_sampleserver";
    return Platform::DevicePaths::FindAboveProgram(program).value_or(program);
}

// Where the screenshot suites write their pictures: the build tree's top, beside their executable.
inline std::filesystem::path Screenshots() {
    return FromEnvironment("VRDA_SCREENSHOT_DIR").value_or(Platform::DevicePaths::ProgramFolder());
}

}  // namespace PlatformTests::TestFolders
