// The developer experiments: the delayed frame-loop task, the web view loading a loopback page
// (loaded, refused, failed, or no answer within the bound), and the save data shown with the key
// masked.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "devtools/sampleserver/SelfSignedCertificate.h"
#include "devtools/scenes/experiments/SampleTest.h"
#include "devtools/scenes/experiments/SampleText.h"
#include "infrastructure/savedata/Data.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/IWebClient.h"
#include "platform/ui/Text.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/net/LoopbackHttpServer.h"

namespace VRDA::DevTools::Scenes::Testing {
namespace {

using ::VRDA::Test::Player::SampleTest;
using ::VRDA::Test::Player::SampleText;
using VRDA::Tests::Support::HANG_GUARD;

// Records each launch and reports success without starting a process, so a test can read what
// would have gone to the browser.
class ExperimentLauncher final : public Platform::Device::IProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        launched.push_back(arguments);
        return true;
    }
    std::vector<std::vector<std::string>> launched;
};

// The save file's connection, answering a record or failing.
class ExperimentSaveData final : public Infrastructure::SaveData::ISaveDataConnection {
public:
    Infrastructure::SaveData::Data Save(const Infrastructure::SaveData::Data& data) override { return data; }
    Platform::Task<Infrastructure::SaveData::Data> Load() override {
        // An unset record stands for a missing save file. The error travels inside the returned
        // task, so the caller meets it when it takes the result and not at the call to Load.
        if (!record) {
            return Platform::Tasks::FromException<Infrastructure::SaveData::Data>(
                std::make_exception_ptr(std::runtime_error("the save file is missing")));
        }
        return Platform::Tasks::FromResult(*record);
    }
    std::optional<Infrastructure::SaveData::Data> record;
};

TEST(ExperimentsTest, FrameTaskTestAnswersOneOnlyOnceASecondOfGameTimeHasPassed) {
    Platform::Engine::HeadlessHost host;
    host.BootEmptyScene();
    // The start is taken from the scaled game clock that the frames move on, so the test does not
    // depend on how fast the machine runs.
    const double begin = Platform::Engine::Time::ScaledTime();
    Platform::Task<std::int32_t> test = SampleTest::FrameTaskTest();
    // The cast drops the fraction, so the steps cover at most 0.9 s. With frames of a fiftieth of
    // a second that is about 45 frames, still short of the second.
    host.Step(static_cast<int>(0.9 / host.FrameSeconds()));
    EXPECT_FALSE(test.IsCompleted()) << "done before a second of game time";
    // About a tenth of a second is left, which is a handful of frames, so 60 leaves ample room.
    host.RunUntilCompleted(test, 60);
    EXPECT_EQ(test.Result(), 1);
    EXPECT_GE(Platform::Engine::Time::ScaledTime() - begin, 1.0);
}

// A loopback https server with the sample server's kind of certificate, trusted by the web client
// for the test; the settings bound the web view's wait.
class ExperimentPages {
public:
    // The initialisers depend on each other in member order: the certificate is written into the
    // folder, the server presents it, and the client takes the same file as its authority, so the
    // https connection is accepted. The launcher is declared ahead of the scopes, so it exists
    // before its override refers to it.
    ExperimentPages()
        : m_certificate(SampleServer::SelfSignedCertificate::Create(m_folder.Path())),
          m_server(m_certificate),
          m_settings(Settings(m_folder.Path())),
          m_settingsScope(m_settings),
          m_client(std::make_shared<Platform::Net::CurlWebClient>(
              Platform::Net::CurlWebClient::Options{.caFile = m_certificate.certificateFile.string()})),
          m_clientScope(m_client),
          m_launcherScope(launcher) {
        m_server.Server().Get("/page", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html><body>page</body></html>", "text/html");
        });
        m_server.Server().Get(
            "/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        // Holds the request open until the flag is set, looking every 10 ms, so the page cannot
        // answer before the test allows it.
        m_server.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            while (!m_release) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            response.set_content("late", "text/plain");
        });
        // The routes are in place before the server starts to take requests.
        m_server.Start();
        m_host.BootEmptyScene();
    }
    // A destructor's body runs before its members are destroyed. A slow request still waiting is
    // therefore told to finish before the server goes down, even when a failed assertion ended the
    // test before Release.
    ~ExperimentPages() { m_release = true; }

    std::string Url(const char* path) const { return m_server.Url(path); }
    // Runs the experiment for url to its answer.
    std::int32_t Run(const std::string& url) {
        // Each run starts a new experiment and steps frames until it has an answer, with the hang
        // guard as the outer limit.
        Platform::Task<std::int32_t> test = SampleTest::WebViewTest(url);
        m_host.RunUntilCompleted(test, HANG_GUARD);
        return test.Result();
    }
    // Lets the slow page answer, and the frames run on while its late reply comes back.
    void Release() {
        m_release = true;
        // The reply comes from another thread in real time, so stepping alone could be over before
        // it arrives. Thirty rounds with 10 ms of sleep give it at least 0.3 s while frames keep
        // running.
        for (int i = 0; i < 30; ++i) {
            m_host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    ExperimentLauncher launcher;

private:
    static Platform::Settings::Sources Settings(const std::filesystem::path& folder) {
        const auto user = folder / "settings.toml";
        // The short wait keeps the slow page's case quick: the experiment gives up after half a
        // second, while the page is still being held.
        std::ofstream(user, std::ios::binary | std::ios::trunc)
            << "[development]\nenabled = true\nexperiment_wait_seconds = 0.5\n";
        return {Platform::Settings::DefaultSources().defaults, user};
    }

    Tests::Support::TempDirectory m_folder;
    SampleServer::SelfSignedCertificate m_certificate;
    Tests::Support::LoopbackHttpServer m_server;
    Platform::Settings m_settings;
    Platform::ScopedSettingsOverride m_settingsScope;
    std::shared_ptr<Platform::Net::IWebClient> m_client;
    Platform::Net::ScopedWebClientForTesting m_clientScope;
    Platform::Device::ScopedLauncherOverride m_launcherScope;
    // Atomic because the test's thread sets it while a server thread reads it.
    std::atomic<bool> m_release{false};
    Platform::Engine::HeadlessHost m_host;
};

TEST(ExperimentsTest, WebViewTestPassesALoadedPageFailsAnErrorAndEndsAtItsBound) {
    ExperimentPages pages;
    Platform::Log::ScopedCapture capture;
    EXPECT_EQ(pages.Run(pages.Url("/page")), SampleTest::OK);
    EXPECT_TRUE(capture.Contains("ページの読み込みを開始しました: " + pages.Url("/page")));
    ASSERT_EQ(pages.launcher.launched.size(), 1U) << "the loaded page was not handed to the browser";
    // Only the last argument is compared, since the address comes after the command.
    EXPECT_EQ(pages.launcher.launched[0].back(), pages.Url("/page"));

    struct Case {
        std::string url;
        std::int32_t expected;
        const char* logged;
    };
    // The three ways not to load: an error status and a plain http address both answer NG, while a
    // page that stays silent leaves the answer at START. The logged text tells the two NG cases
    // apart.
    const std::vector<Case> cases{
        {pages.Url("/missing"), SampleTest::NG, "the page answered 404"},
        {"http://127.0.0.1:1/page", SampleTest::NG, "only https pages are loaded"},
        {pages.Url("/slow"), SampleTest::START, "answered nothing within"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pages.Run(c.url), c.expected) << c.url;
        EXPECT_TRUE(capture.Contains(c.logged)) << c.url;
    }
    // The one launch is still that of the loaded page above, so none of the three cases added
    // another.
    EXPECT_EQ(pages.launcher.launched.size(), 1U) << "a page that did not load went to the browser";
    // Looked up while the slow request is still open, so the object has to go when the experiment
    // ends and not when the reply comes.
    EXPECT_EQ(Platform::Engine::GameObject::FindByName("WebViewTest"), nullptr)
        << "a web view outlived its test";
    // The late reply is let through while the host still runs, so it reaches a program whose web
    // view is already gone.
    pages.Release();
}

TEST(ExperimentsTest, SampleTextShowsTheSaveDataWithTheKeyMaskedAndKeepsItsTextOnAFailedLoad) {
    Platform::Engine::HeadlessHost host;
    host.BootEmptyScene();
    ExperimentSaveData saveData;
    // The connection is a local object, so the previous instance is kept and put back at the end.
    // Otherwise the global would point at an object that no longer exists.
    Infrastructure::SaveData::ISaveDataConnection* previous =
        Infrastructure::SaveData::SaveDataConnection::SetInstanceForTesting(&saveData);
    Platform::Engine::GameObject* object = Platform::Engine::GameObject::CreateUI("SampleText");
    auto& text = object->AddComponent<Platform::UI::Text>();
    auto& sample = object->AddComponent<SampleText>();
    // The component writes to the text it is given here, so this comes before the first click.
    sample.SetText(&text);
    using Domain::Tutorial::HowToPlayType;
    struct Case {
        std::optional<std::vector<HowToPlayType>> tutorial;
        const char* expected;
    };
    // Two entries are joined by a comma and a space. An empty list and no list at all look the
    // same on screen: the label with nothing after it.
    const std::vector<Case> cases{
        {std::vector{HowToPlayType::TrainingList, HowToPlayType::Gacha},
         "user_hash: hash-1 \nauth_key: ******** \ntutorial: TrainingList, Gacha"},
        {std::vector<HowToPlayType>{}, "user_hash: hash-1 \nauth_key: ******** \ntutorial: "},
        {std::nullopt, "user_hash: hash-1 \nauth_key: ******** \ntutorial: "},
    };
    // Opened before the first display, so the search for the key at the end covers the successful
    // loads as well as the failed one.
    Platform::Log::ScopedCapture capture;
    for (const Case& c : cases) {
        Infrastructure::SaveData::Data record;
        record.UserHash = "hash-1";
        record.AuthKey = "secret-auth-key";
        record.Tutorial = c.tutorial;
        saveData.record = record;
        sample.OnClickDisplaySaveData();
        // The click only starts the display. Its task has to complete before the text is compared.
        host.RunUntilCompleted(sample.LastDisplay(), 30);
        EXPECT_EQ(text.GetText(), c.expected);
    }
    // With no record the next load fails. The text must then still be that of the last case, since
    // nothing has replaced it.
    saveData.record.reset();
    sample.OnClickDisplaySaveData();
    host.RunUntilCompleted(sample.LastDisplay(), 30);
    EXPECT_EQ(text.GetText(), cases.back().expected) << "a failed load changed the text";
    EXPECT_TRUE(capture.Contains("the save data could not be read"));
    // The screen shows the key masked. This loop checks that it did not reach the log in clear
    // either, at whatever level an entry was written.
    for (const Platform::Log::Entry& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find("secret-auth-key"), std::string::npos) << entry.message;
    }
    Infrastructure::SaveData::SaveDataConnection::SetInstanceForTesting(previous);
}

}  // namespace
}  // namespace VRDA::DevTools::Scenes::Testing
