#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "domain/system/Datetime.h"
#include "infrastructure/net/asset/Version.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/async/Task.h"
#include "platform/core/Settings.h"
#include "platform/net/IWebClient.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/net/FakeWebClient.h"

namespace VRDA::Tests::Support {

// What every test of the game-server clients and of the code above them shares: the test thread is
// the main thread (a manual context, pumped by Await), the web layer is the fake, the settings point
// at test servers and carry a signing constant, the device clock stands still in Tokyo (so a missing
// conversion from GMT shows), and the game clock and the asset version are put back afterwards.
class GameServerEnvironment {
public:
    static constexpr const char* ApiBase = "https://api.example.test";
    static constexpr const char* WebBase = "https://web.example.test";
    static constexpr const char* SigningSalt = "T3stSigningSalt0123456789abcdefG";

    GameServerEnvironment() : m_settings(WriteSettings(m_directory)) {
        const char* zone = std::getenv("TZ");
        m_savedZone = zone ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "Asia/Tokyo", 1);
        tzset();
        Domain::System::Datetime::ResetForTesting();
    }

    ~GameServerEnvironment() {
        Infrastructure::Asset::Version::Instance().SetValue(m_savedAssetVersion);
        Domain::System::Datetime::ResetForTesting();
        if (m_savedZone) {
            setenv("TZ", m_savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    GameServerEnvironment(const GameServerEnvironment&) = delete;
    GameServerEnvironment& operator=(const GameServerEnvironment&) = delete;

    // Pumps the main context until task ends (or fails the test after a while) and answers its value.
    template <class T>
    T Await(const Platform::Task<T>& task) {
        EXPECT_TRUE(context->RunUntil([&] { return task.IsCompleted(); }, HANG_GUARD))
            << "the task never ended";
        return task.Result();
    }

    // The settings file of the test servers, for a test that layers its own settings on top.
    static void WriteSettingsFile(const std::filesystem::path& file, const std::string& apiBase) {
        std::ofstream(file) << "[server]\napi_base_url = \"" << apiBase << "\"\n"
                            << "[web]\nbase_url = \"" << WebBase << "\"\n"
                            << "basic_user = \"news-user\"\nbasic_password = \"news-pa:ss\"\n"
                            << "[security]\nsigning_salt = \"" << SigningSalt << "\"\n";
    }

    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    Platform::FakeClock clock{Platform::DateTime(2019, 10, 31, 6, 20, 0, Platform::DateTimeKind::Utc)};
    Platform::ScopedClockOverride clockScope{clock};

private:
    static Platform::Settings::Sources WriteSettings(const TempDirectory& directory) {
        const auto file = directory / "settings.toml";
        WriteSettingsFile(file, ApiBase);
        return {file, directory / "no-user-settings.toml"};
    }

    TempDirectory m_directory;
    Platform::Settings m_settings;
    Platform::ScopedSettingsOverride m_settingsScope{m_settings};
    std::string m_savedAssetVersion = Infrastructure::Asset::Version::Instance().Value();
    std::optional<std::string> m_savedZone;
};

}  // namespace VRDA::Tests::Support
