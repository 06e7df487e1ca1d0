// The sample server as the demo runs it: the program started with a settings file, its address
// file read, one signed-free request over TLS trusting the certificate it names, and a clean stop.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "infrastructure/protocol/Account/AccountFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/ResolverRegister.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/net/CurlWebClient.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TestFolders.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/net/HeldPort.h"

extern char** environ;

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;

class SampleServerProgramTest : public ::testing::Test {
protected:
    ~SampleServerProgramTest() override {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    static pid_t Spawn(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), PlatformTests::TestFolders::SampleServerProgram().string());
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        pid_t pid = -1;
        EXPECT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        return pid;
    }

    void Start(std::vector<std::string> arguments) { m_pid = Spawn(std::move(arguments)); }

    // The address file's two lines once the program has written them.
    std::vector<std::string> Address(const std::filesystem::path& file) {
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(file);
            std::vector<std::string> lines;
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
            if (lines.size() == 2) {
                return lines;
            }
            std::this_thread::sleep_for(20ms);
        }
        ADD_FAILURE() << "the program wrote no address";
        return {"", ""};
    }

    // Stops the program as a terminal would, and answers its exit status.
    int Stop() {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    Tests::Support::TempDirectory m_directory;
    pid_t m_pid = -1;
};

TEST_F(SampleServerProgramTest, TheProgramServesOverTlsAtTheAddressItWritesAndStopsCleanly) {
    const auto settings = m_directory / "settings.toml";
    std::ofstream(settings) << "[security]\nsigning_salt = \"ProgramTestSigningSalt\"\n";
    const auto address = m_directory / "address";
    Start({"--state", (m_directory / "state").string(), "--settings", settings.string(), "--address-file",
           address.string()});
    const auto lines = Address(address);
    ASSERT_EQ(lines[0].rfind("https://127.0.0.1:", 0), 0u) << lines[0];

    Infrastructure::Networking::ResolverRegister::Register();
    auto context = Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
    Platform::Net::CurlWebClient::Options options;
    options.caFile = lines[1];
    Platform::Net::CurlWebClient client(options);
    const auto created = client.Post(lines[0] + "user/create", "{}");
    ASSERT_TRUE(context->RunUntil([&] { return created.IsCompleted(); }, HANG_GUARD));
    const Platform::Net::WebResponse response = created.Result();
    ASSERT_EQ(response.statusCode, 200) << response.error;
    const auto user = Infrastructure::Networking::JsonSerializer::Deserialize<
        Infrastructure::Networking::API::Protocol::Account::UserCreatePostResponse>(response.body);
    EXPECT_FALSE(user.UserId.value_or("").empty());
    EXPECT_FALSE(user.AuthKey.value_or("").empty());

    EXPECT_EQ(Stop(), 0);
}

// A client keeps the content address it met first, so a returning player's server must come back on
// the same port; when another program holds it, the program says so and ends with status 3.
TEST_F(SampleServerProgramTest, AKeptPortIsBoundAgainAtTheNextStartAndATakenOneEndsTheProgram) {
    const auto settings = m_directory / "settings.toml";
    std::ofstream(settings) << "[security]\nsigning_salt = \"ProgramTestSigningSalt\"\n";
    const std::string state = (m_directory / "state").string();
    const auto start = [&](const std::string& addressFile) {
        return std::vector<std::string>{"--state",
                                        state,
                                        "--settings",
                                        settings.string(),
                                        "--keep-port",
                                        "--address-file",
                                        (m_directory / addressFile).string()};
    };
    // The state keeps a port this test holds from before the first start to after the third, as a
    // returning player's does: between the starts nothing else on the machine can take it.
    const Tests::Support::HeldPort held;
    std::filesystem::create_directories(state);
    std::ofstream(std::filesystem::path(state) / "port") << held.Port() << "\n";
    Start(start("first"));
    const std::string first = Address(m_directory / "first")[0];
    ASSERT_EQ(first, "https://127.0.0.1:" + std::to_string(held.Port()) + "/");

    const pid_t second = Spawn(start("second"));
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    while (::waitpid(second, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(second, SIGKILL);
            ::waitpid(second, &status, 0);
            FAIL() << "a second server took the port that the first one holds";
        }
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_FALSE(std::filesystem::exists(m_directory / "second"));
    EXPECT_EQ(Stop(), 0);

    Start(start("third"));
    EXPECT_EQ(Address(m_directory / "third")[0], first);
    EXPECT_EQ(Stop(), 0);

    // A first start of its own keeps the port it was given, for the next.
    const auto fresh = m_directory / "fresh";
    Start({"--state", fresh.string(), "--settings", settings.string(), "--keep-port", "--address-file",
           (m_directory / "fourth").string()});
    const std::string fourth = Address(m_directory / "fourth")[0];
    std::string kept;
    std::ifstream(fresh / "port") >> kept;
    EXPECT_EQ(fourth, "https://127.0.0.1:" + kept + "/");
    EXPECT_EQ(Stop(), 0);
}

// A caller may stop the program as soon as it can read the address: a stop sent the moment the file
// is there ends the program as cleanly as a later one.
TEST_F(SampleServerProgramTest, AStopSentTheMomentTheAddressAppearsEndsTheProgramCleanly) {
    const auto settings = m_directory / "settings.toml";
    std::ofstream(settings) << "[security]\nsigning_salt = \"ProgramTestSigningSalt\"\n";
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, m_directory.Path().c_str(), IN_CREATE | IN_MOVED_TO), 0);
    Start({"--state", (m_directory / "state").string(), "--settings", settings.string(), "--address-file",
           (m_directory / "address").string()});

    bool appeared = false;
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    while (!appeared && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 1000) <= 0) {
            continue;
        }
        alignas(inotify_event) char events[4096];
        const ssize_t length = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            appeared = appeared || (event->len > 0 && std::strcmp(event->name, "address") == 0);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    ASSERT_TRUE(appeared) << "the program wrote no address";
    EXPECT_EQ(Stop(), 0);
}

TEST_F(SampleServerProgramTest, WithoutItsSettingsTheProgramExplainsItsUsage) {
    Start({"--state", (m_directory / "state").string()});
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
