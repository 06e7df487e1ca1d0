#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/client/ClientStartup.h"
#include "devtools/sampleserver/PlayerStore.h"
#include "framework/Kestro.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/assets/PackageCache.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/sampleserver/SampleServerFixture.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

namespace VRDA::EndToEnd {

// The whole client in this process, booted as the executable boots it but headless: a temporary
// data root, the client's streaming-assets folder from the build, every process-wide instance
// fresh, and the sample server over TLS on loopback behind the real curl client.
class ClientWorld {
public:
    struct Setup {
        bool tutorialRead = false;
        // A returning player: the client's data and the server's state kept in these folders across
        // worlds, the server on the port it kept there.
        std::optional<std::filesystem::path> dataHome;
        std::optional<std::filesystem::path> serverState;
        // Further tables of the client's settings file.
        std::string extraSettings = {};
        // How long the server keeps an idle connection (the server's own default when unset).
        std::optional<int> keepAliveSeconds = std::nullopt;
    };

    ClientWorld() : ClientWorld(Setup{}) {}
    explicit ClientWorld(Setup setup);
    ~ClientWorld();
    ClientWorld(const ClientWorld&) = delete;
    ClientWorld& operator=(const ClientWorld&) = delete;

    Platform::Engine::HeadlessHost& Host() noexcept { return m_host; }
    DevTools::SampleServer::SampleServer& Server() { return m_sample.Server(); }
    const std::filesystem::path& DataRoot() const noexcept { return m_dataRoot; }

    // Runs frames, each followed by a short pause for the network and the decoders, until
    // predicate holds or maxFrames have run; answers whether it holds.
    bool Until(const std::function<bool()>& predicate, int maxFrames = 10000);
    // Until the overlay's touch mask is down (a request in flight holds it up and swallows taps).
    bool UntilTouchable(int maxFrames = 10000);
    // The overlay's loading animation is up.
    static bool Loading();
    // What a screen's start step does, for a test scene entered through the scene root: the closing
    // step of the screen it left covered the screen and raised the loading animation. True once the
    // cover has gone.
    bool Reveal();
    // The screen waits for nothing: no scene change, no touch mask, no loading animation.
    static bool Idle();
    bool UntilScene(const std::string& code, int maxFrames = 10000);
    // Until the scene of code is loaded and its start step has ended. A change a test asks of the
    // scene root before then races the leaving screen's start: that screen goes on while its close
    // step runs and can lift the cover its close put up over the next one.
    bool UntilStarted(const std::string& code, int maxFrames = 10000);
    // Until the title has settled and waits for its tap.
    bool UntilTitleWaits(int maxFrames = 10000);

    using Finder = std::function<const Platform::Engine::GameObject*()>;
    // Taps what find answers, once it is there and active.
    bool TapWhenShown(const Finder& find, int maxFrames = 10000);
    // The first active object of that name.
    static Finder Named(std::string name);
    // The object at path below the first active component of type T.
    template <class T>
    static Finder Below(std::string path) {
        return [path]() -> const Platform::Engine::GameObject* {
            const T* owner = Platform::Engine::GameObject::FindObjectOfType<T>();
            return owner == nullptr ? nullptr : owner->GetGameObject().Find(path);
        };
    }
    // From the touchable title: its menu, then its data linking, until the take-over page is shown.
    bool OpenTitleDataLinking();
    // Answers the first two-button dialog other than the title's terms, once it has opened.
    bool AnswerConfirmation(bool agree, int maxFrames = 10000);
    // Taps the button of the first one-button dialog (an error or a notice) once it has opened,
    // and answers its texts joined by new lines; none when no such dialog opened.
    std::optional<std::string> AnswerNotice(int maxFrames = 10000);
    // A new player from the waiting title to the home screen: the terms, the name, the first story's
    // stand-in, the download agreed and the login bonus tapped through. Answers whether it arrived.
    bool WalkNewPlayerHome(const std::string& name = "ゆうき");
    // The rest of that road from the title waiting for its tap: the download agreed and the login
    // bonus tapped through, until home.
    bool FromTheWaitingTitleHome();
    // A new player's way in from the title's first tap: the terms agreed, the name typed and sent.
    // True once the name dialog's button was tapped.
    bool NameTheNewPlayer(const std::string& name = "ゆうき");
    // The road of a new player from the title to the login screen ("LOG001"): the terms, the name entry,
    // the first story and back to the title, then the second tap and the agreed download, on until that
    // screen has started (UntilStarted). False, with the world where it stopped, when a step never came.
    bool WalkNewPlayerToLogin(const std::string& name = "ゆうき");
    // Changes every player the server stores, and stores them again.
    void UpdateEveryPlayer(const std::function<void(DevTools::SampleServer::Player&)>& change);
    // The auth keys the server has issued, as it stores them.
    std::vector<std::string> IssuedAuthKeys();
    // Whether some file below the data root holds text in the clear.
    bool DataRootHolds(const std::string& text) const;

    // From the first title on: a new player agreed to the terms, named, through the first story
    // and back on the title waiting for its tap; false where a step did not come.
    bool NewPlayerBackOnTheTitle(const std::string& name = "ゆうき");

    // On the home screen: closes its pop-ups as they come (news pages, the expiry notice, the
    // mission notice by its close button) until the character speaks; false where they stop.
    bool CloseTheHomePopups(int maxFrames = 10000);
    // On a screen with the main footer: its etc button, then the option menu's button of that name
    // (its object name, "ItemButton" say) once the menu has opened; false where either did not come.
    bool ThroughTheOptionMenu(const std::string& button);
    // On the home screen with its pop-ups closed: the footer's fight button, until the fight list
    // ("BAT001") shows its entries, then the first visit's how-to-play pages closed; false where a
    // step did not come.
    bool IntoTheFightList();
    // On the fight list: its first entry pressed once the list has slid in, until the fight's
    // organisation panel stands; false where it did not come.
    bool OpenTheFirstFight();

    // The scene the root has loaded, and every scene passed so far (read once per frame).
    std::string Scene() const;
    // The client's log lines so far, one a line, for failure messages.
    std::string Logged() const;
    const App::SceneTrail& Trail() const noexcept { return m_trail; }

    // The title's second tap and the agreed download, to the download screen.
    bool IntoTheDownload();
    // Taps through the login bonus screen, its total dialog's button included, until it has gone
    // home (MYP001).
    bool TapThroughTheLoginBonus();

private:
    // Every process-wide instance is dropped before the world is made and after it is gone.
    struct FreshInstances {
        FreshInstances();
        ~FreshInstances();
    };
    // The process keeps its first package cache too: each world downloads into its own.
    class OwnPackageCache {
    public:
        explicit OwnPackageCache(const std::filesystem::path& folder);
        ~OwnPackageCache();
        OwnPackageCache(const OwnPackageCache&) = delete;
        OwnPackageCache& operator=(const OwnPackageCache&) = delete;

    private:
        std::unique_ptr<Platform::Assets::PackageCache> m_cache;
        Platform::Assets::PackageCache* m_previous;
    };

    FreshInstances m_fresh;
    Platform::Log::ScopedCapture m_log;
    Tests::Support::TempDirectory m_root;
    std::filesystem::path m_dataRoot;
    PlatformTests::EnvironmentGuard m_assets;
    Platform::ScopedDataRoot m_data;
    // The process keeps its first save-file connection, made under an earlier world's data root.
    Infrastructure::SaveData::SaveDataConnection::SaveDataConnectionImpl m_saveFile;
    Tests::Support::ScopedSaveDataConnection m_saveFileScope;
    Infrastructure::DB::Connection::TestScope m_connections;
    Tests::Support::SampleServerFixture m_sample;
    OwnPackageCache m_packages;
    Platform::Engine::HeadlessHost m_host;
    std::shared_ptr<KestroFramework::Kestro::StaticsForTesting> m_framework;
    App::SceneTrail m_trail;
    App::TitleWait m_title;
    bool m_titleWaits = false;
};

}  // namespace VRDA::EndToEnd
