/*
 * Checks the coroutine that waits for a resource load and then calls either a success or a failure
 * callback. The fixture packs a small text file into a resource package, points the resource
 * system at it and starts a headless game. Load runs one request on the main thread and turns
 * whichever callback fires into a string to compare.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/KestroRequestCoroutine.h"
#include "platform/assets/PackageBuilder.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace {

using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleLoadError;
using Platform::Assets::Resources;
using Platform::Assets::TextAsset;
using Platform::Assets::Texture2D;
using Platform::Engine::HeadlessHost;
using VRDA::Tests::Support::HANG_GUARD;
using VRDA::Tests::Support::KestroTestGuard;
using VRDA::Tests::Support::TempDirectory;

class RequestCoroutineTest : public ::testing::Test {
public:
    // The order matters: the file must exist before packing, and the package before its path is
    // set. The path is in place before the host boots.
    RequestCoroutineTest() {
        std::filesystem::create_directories(folder / "source" / "Texts");
        std::ofstream(folder / "source" / "Texts" / "hello.txt") << "hello";
        Platform::Assets::PackFolder(folder / "source", "resources", folder / "resources.vpk");
        Resources::SetPackagePathForTesting(folder / "resources.vpk");
        host.BootEmptyScene();
    }
    // The package path is global state. This body runs before the members are destroyed, so later
    // tests do not look into this test's folder.
    ~RequestCoroutineTest() override { Resources::SetPackagePathForTesting(std::nullopt); }

    template <class T>
    std::string Load(const std::string& name) {
        std::string outcome;
        auto succeeded = [&](const std::string& asset, std::shared_ptr<T> loaded) {
            outcome = asset + "|ok|" + (loaded ? "loaded" : "null");
        };
        auto failed = [&](const std::string& asset, AssetBundleLoadError error, const std::string& reason,
                          KestroStatus status) {
            outcome = asset + "|" + std::to_string(static_cast<int>(error)) + "|" + reason + "|" +
                      status.ToString();
        };
        Kestro::Mainthread_Commit(
            Kestro::RequestCoroutine<T>(name, Resources::LoadAsync<T>(name), succeeded, failed));
        // The load answers from a worker thread: frames alone may outrun it.
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        // Both callbacks write a non-empty string, so an empty one means no answer yet. At the
        // deadline the empty string is returned and the caller's comparison fails.
        while (outcome.empty() && std::chrono::steady_clock::now() < deadline) {
            host.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return outcome;
    }

    // Declared first and therefore destroyed last, after the framework and host that may still use
    // the package in it.
    TempDirectory folder;
    HeadlessHost host;
    KestroTestGuard guard;
};

TEST_F(RequestCoroutineTest, LoadsABuiltInResourceOrSaysWhyNot) {
    EXPECT_EQ(Load<TextAsset>("Texts/hello"), "Texts/hello|ok|loaded");
    EXPECT_EQ(
        Load<TextAsset>("Texts/missing"),
        "Texts/missing|2|searching asset name:Texts/missing is not contained by any AssetBundles in all "
        "AssetBundleList.|inMaintenance:False isAuthFailed:False");
    // The name exists but holds text, so asking for a texture finds the asset and gets null. That
    // gives error 6, where the missing name above gives 2.
    EXPECT_EQ(Load<Texture2D>("Texts/hello"),
              "Texts/hello|6|loaded assetName:Texts/hello type:Platform::Assets::Texture2D is null. maybe "
              "type does "
              "not matched. please check asset type and that bundle contains this asset.|inMaintenance:False "
              "isAuthFailed:False");
}

}  // namespace
