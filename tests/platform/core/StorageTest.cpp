#include "platform/core/Storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/db/TempDirectory.h"
#include "tests/support/files/EntriesHolding.h"

namespace Platform {
namespace {

using VRDA::Tests::Support::TempDirectory;

// What is set aside was named after the process id and a counter that every process starts again,
// with a hundred tries: a client that always runs under the same id met its own earlier names, and
// once a hundred folders had been moved from one path, every write there failed with "File exists".
// However many earlier names stand beside it, what stands at a written path is moved aside, each
// time under a name of its own.
TEST(Storage, WhatIsMovedAsideTakesANameNoEarlierRunLeft) {
    TempDirectory folder;
    const std::filesystem::path path = folder / "file";
    const std::string prefix = ".file.aside-";
    std::set<std::string> earlier;
    for (int n = 0; n < 1000; ++n) {
        const std::string name = prefix + std::to_string(::getpid()) + "-" + std::to_string(n);
        std::filesystem::create_directory(folder / name);
        earlier.insert(name);
    }
    for (const char* held : {"first", "second"}) {
        SCOPED_TRACE(held);
        std::filesystem::create_directories(path);
        std::ofstream(path / held) << held;
        ASSERT_NO_THROW(Storage::ClearWayFor(path));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
        const std::vector<std::string> aside = VRDA::Tests::Support::EntriesHolding(folder.Path(), held);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside[0].starts_with(prefix)) << aside[0];
        EXPECT_FALSE(earlier.contains(aside[0])) << aside[0];
    }
}

}  // namespace
}  // namespace Platform
