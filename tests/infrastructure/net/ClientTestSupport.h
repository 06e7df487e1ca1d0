#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "domain/system/Datetime.h"
#include "infrastructure/net/asset/Version.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/core/Settings.h"
#include "platform/net/IWebClient.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/net/FakeWebClient.h"

namespace VRDA::Infrastructure::Networking::Testing {

// What every client test shares: the test thread is the main thread (a manual context), the web
// layer is the fake, the settings point at test servers, the device clock stands still in Tokyo
// (so a missing conversion from GMT shows), and the game clock and the asset version are put back.
class ClientTest : public ::testing::Test {
protected:
    ClientTest() : m_settings(WriteSettings(m_directory)) {
        const char* zone = std::getenv("TZ");
        m_savedZone = zone ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "Asia/Tokyo", 1);
        tzset();
        Domain::System::Datetime::ResetForTesting();
    }

    ~ClientTest() override {
        Asset::Version::Instance().SetValue(m_savedAssetVersion);
        Domain::System::Datetime::ResetForTesting();
        if (m_savedZone) {
            setenv("TZ", m_savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // Pumps the main context until task ends (or fails the test after a while) and answers its value.
    template <class T>
    T Await(const Platform::Task<T>& task) {
        EXPECT_TRUE(context->RunUntil([&] { return task.IsCompleted(); }, std::chrono::milliseconds(5000)))
            << "the task never ended";
        return task.Result();
    }

    static constexpr const char* ApiBase = "https://api.example.test";
    static constexpr const char* WebBase = "https://web.example.test";

    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
    std::shared_ptr<Tests::Support::FakeWebClient> web = Tests::Support::FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    Platform::FakeClock clock{Platform::DateTime(2019, 10, 31, 6, 20, 0, Platform::DateTimeKind::Utc)};
    Platform::ScopedClockOverride clockScope{clock};

private:
    static Platform::Settings::Sources WriteSettings(const Tests::Support::TempDirectory& directory) {
        const auto file = directory / "settings.toml";
        std::ofstream(file) << "[server]\napi_base_url = \"" << ApiBase << "\"\n"
                            << "[web]\nbase_url = \"" << WebBase << "\"\n"
                            << "basic_user = \"news-user\"\nbasic_password = \"news-pa:ss\"\n";
        return {file, directory / "no-user-settings.toml"};
    }

    Tests::Support::TempDirectory m_directory;
    Platform::Settings m_settings;
    Platform::ScopedSettingsOverride m_settingsScope{m_settings};
    std::string m_savedAssetVersion = Asset::Version::Instance().Value();
    std::optional<std::string> m_savedZone;
};

}  // namespace VRDA::Infrastructure::Networking::Testing
