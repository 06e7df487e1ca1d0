#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "tests/support/HangGuard.h"

namespace Platform::Device {
namespace {

using VRDA::Tests::Support::HANG_GUARD;

// The launcher the browser opens through: what the program prints lands in the log at debug
// level instead of the terminal, and its exit status is told.
TEST(ProcessOutputTest, AProgramsLinesGoToTheDebugLogAndItsExitStatusIsTold) {
    const struct {
        const char* script;
        bool succeeds;
    } cases[] = {
        {"echo printed; echo complained >&2; exit 3", false},
        {"echo printed; echo complained >&2", true},
    };
    for (const auto& c : cases) {
        Log::ScopedCapture log;
        std::atomic<int> result{-1};
        UrlOpener::Launcher().Run({"sh", "-c", c.script}, [&result](bool ok) { result = ok ? 1 : 0; });
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (result.load() < 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_GE(result.load(), 0) << c.script;
        EXPECT_EQ(result.load() == 1, c.succeeds) << c.script;
        int debugLines = 0;
        for (const Log::Entry& entry : log.Entries()) {
            if (entry.message == "sh: printed" || entry.message == "sh: complained") {
                EXPECT_EQ(entry.level, Log::Level::Debug);
                ++debugLines;
            }
        }
        EXPECT_EQ(debugLines, 2) << c.script;
    }
}

}  // namespace
}  // namespace Platform::Device
