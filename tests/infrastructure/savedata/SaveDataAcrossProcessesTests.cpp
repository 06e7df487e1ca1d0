/*
 * Kills real processes in the middle of saving and checks that the file they leave can still be
 * loaded. The parent test starts its own executable twice, with a filter that picks the disabled
 * child test, and hands over the paths through environment variables. Each child saves from two
 * threads, so four writers compete for one file. The parent waits for a save file, kills both
 * children, reaps them and then loads the file itself. Failed saves reach it through a separate
 * text file.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "infrastructure/savedata/SaveDataConnection.h"
#include "tests/support/HangGuard.h"

extern char** environ;

namespace VRDA::Infrastructure::SaveData {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;
using Connection = SaveDataConnection::SaveDataConnectionImpl;

constexpr const char* FolderVariable = "VRDA_SAVE_RACE_FOLDER";
constexpr const char* FailuresVariable = "VRDA_SAVE_RACE_FAILURES";

// Run only as a child of the test below: two connections of one process save at once, forever; a
// save that fails is written down in the failures file.
TEST(SaveDataRaceChild, DISABLED_SavesUntilKilled) {
    const char* folder = std::getenv(FolderVariable);
    const char* failures = std::getenv(FailuresVariable);
    // Without the parent's variables the test ends here, before it enters a loop that has no exit.
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(failures, nullptr);
    const std::string self = std::to_string(::getpid());
    auto saveForever = [&](const std::string& name) {
        Connection connection(std::filesystem::path(folder) / "data.bin");
        for (long i = 0;; ++i) {
            Data data;
            // Process id, thread name and counter make each pair unique, and both texts share the
            // same tail, so a record mixed from two saves can be told from a whole one.
            data.UserHash = "user-" + self + "-" + name + "-" + std::to_string(i);
            data.AuthKey = "key-" + self + "-" + name + "-" + std::to_string(i);
            try {
                connection.Save(data);
            } catch (const std::exception& error) {
                const std::string line = std::string(error.what()) + "\n";
                // O_APPEND puts each line at the current end of the file, so the writers do not
                // overwrite one another's messages.
                const int fd = ::open(failures, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
                static_cast<void>(::write(fd, line.data(), line.size()));
                ::close(fd);
            }
        }
    };
    // Neither call returns, so there is no join; only the parent's SIGKILL ends the process.
    std::thread other(saveForever, "b");
    saveForever("a");
}

// NAME=value, built by appending: g++ 12 at -O2 reports a false array-bounds error for the same
// text made with operator+ on a temporary string.
std::string EnvironmentEntry(const char* name, const std::string& value) {
    std::string entry(name);
    entry.reserve(entry.size() + 1 + value.size());
    entry += '=';
    entry += value;
    return entry;
}

// Returns the child's process id, or -1 when the spawn failed, which the caller's ASSERT_GT
// catches before anything is killed.
pid_t SpawnSaver(const std::filesystem::path& folder, const std::filesystem::path& failures) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments{self, "--gtest_filter=SaveDataRaceChild.DISABLED_SavesUntilKilled",
                                       "--gtest_also_run_disabled_tests"};
    // The two entries go ahead of the inherited ones, so a lookup from the front meets them first.
    std::vector<std::string> environment{EnvironmentEntry(FolderVariable, folder.string()),
                                         EnvironmentEntry(FailuresVariable, failures.string())};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    // The pointers lead into the strings' own buffers, so the vectors are taken by reference and
    // must stay unchanged until the spawn has returned.
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> out;
        for (auto& text : texts) {
            out.push_back(text.data());
        }
        // posix_spawn gets no count and finds the end of each list by this null.
        out.push_back(nullptr);
        return out;
    };
    auto argv = pointers(arguments);
    auto envp = pointers(environment);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Two game windows saving at once, each killed at a random moment: every time, the file that is left
// loads, with the credentials of one whole save, sealed under the key beside it.
TEST(SaveDataAcrossProcessesTest, TwoProcessesSavingAndKilledAtRandomLoseNothing) {
    char pattern[] = "/tmp/savedata-race-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    const std::filesystem::path saveFile = folder / "data.bin";
    // Lies beside the folder, not in it, so emptying the folder for a new start does not erase a
    // recorded failure.
    const std::filesystem::path failures = folder.string() + ".failures";
    std::mt19937 random(std::random_device{}());
    constexpr int Trials = 12;
    for (int trial = 0; trial < Trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // Trials 0, 4 and 8 start empty; the others start from whatever the last kill left behind.
        if (trial % 4 == 0) {
            // Now and then both start from nothing, racing to make the sealing key.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directory(folder);
        }
        const pid_t first = SpawnSaver(folder, failures);
        const pid_t second = SpawnSaver(folder, failures);
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        // After an empty start a kill could come before the first save, so wait for a file. In the
        // other trials it is already there and the loop ends at once.
        while (!std::filesystem::exists(saveFile) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 60));
        ::kill(first, SIGKILL);
        // The second process runs on for up to 4999 microseconds, so it may be saving just after
        // the first one died.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        ::kill(second, SIGKILL);
        // Both children must be gone before the file is read, or a live writer could still replace
        // it.
        int status = 0;
        ::waitpid(first, &status, 0);
        ::waitpid(second, &status, 0);

        ASSERT_TRUE(std::filesystem::exists(saveFile));
        Connection connection(saveFile);
        const Data loaded = connection.Load().Result();
        ASSERT_TRUE(loaded.AuthKey.has_value());
        ASSERT_TRUE(loaded.UserHash.has_value());
        // Cuts off "key-" and "user-": the pair "key-812-a-37" and "user-812-a-37" leaves
        // "812-a-37" on both sides.
        EXPECT_EQ(loaded.AuthKey->substr(4), loaded.UserHash->substr(5)) << "one save's credentials, whole";
        if (std::filesystem::exists(failures)) {
            std::ifstream in(failures);
            std::string first;
            std::getline(in, first);
            ADD_FAILURE() << "a save failed: " << first;
            break;
        }
    }
    std::filesystem::remove_all(folder);
    std::filesystem::remove(failures);
}

}  // namespace
}  // namespace VRDA::Infrastructure::SaveData
