/*
 * Tests two framework features against a headless host: showing a web page as rich text inside a
 * scroll view, and loading built-in resources by path and type. For the page, the test builds the
 * scroll view, scripts the reply and steps frames until a handler component on that view has
 * recorded an event. For the resources, a small package is built on disk and selected before the
 * host boots, and a typed load is stepped until one of its callbacks has set the outcome. In both,
 * results arrive in later frames, so the assertions come after a stepping loop.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/Info/IRichTextViewHandler.h"
#include "framework/Info/RichTextView.h"
#include "framework/KestroResources.h"
#include "platform/assets/PackageBuilder.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/net/IWebClient.h"
#include "platform/ui/Text.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/KestroTestGuard.h"
#include "tests/support/net/FakeWebClient.h"

namespace {

using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleLoadError;
using KestroFramework::Info::IRichTextViewHandler;
using Platform::Engine::GameObject;
using VRDA::Tests::Support::FakeReply;
using VRDA::Tests::Support::FakeWebClient;
using VRDA::Tests::Support::HANG_GUARD;
using VRDA::Tests::Support::KestroTestGuard;

const std::string PAGE = "https://web.game.invalid/info/1";

// Stands in for a game's own handler. It is a component because the framework is given just the
// scroll view and has to find the handler there. Each event is kept as a short string, such as
// "loaded|RichTextView" or "failed|404".
class RecordingHandler : public Platform::Engine::Component, public IRichTextViewHandler {
public:
    void OnRichTextViewLoaded(GameObject& view) override { events.push_back("loaded|" + view.Name()); }
    void OnRichTextViewLoadFailed(const std::string&, int code, const std::string&) override {
        events.push_back("failed|" + std::to_string(code));
    }
    std::vector<std::string> events;
};

class InfoViewTest : public ::testing::Test {
public:
    InfoViewTest() {
        host.BootEmptyScene();
        scroll = GameObject::CreateUI("Information");
        scroll->GetRectTransform()->SetSizeDelta({400, 300});
        // The inner call runs first, giving the chain Information, Viewport, Content. The page's
        // view is expected as a child of the innermost object.
        content = GameObject::CreateUI("Content", GameObject::CreateUI("Viewport", scroll));
    }

    void Step(const std::function<bool()>& done) {
        // Gives up silently when the real-time guard runs out; the assertion on the recorded
        // events that follows is what reports it.
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            host.Step(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    Platform::Engine::HeadlessHost host;
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    KestroTestGuard guard;
    GameObject* scroll = nullptr;
    GameObject* content = nullptr;
};

TEST_F(InfoViewTest, ShowsThePageAsRichTextUnderContentAsTallAsItsText) {
    const std::string page = "<color=#ff0000>Notice</color>\nThe event ends on Sunday.";
    web->Script(PAGE, FakeReply::Ok(page));
    auto& handler = scroll->AddComponent<RecordingHandler>();
    // The boot installs the framework's hooks; the test's own header hook goes in after it.
    host.RunUntil([] { return Kestro::Auth_IsAuthenticated(); }, 20);
    guard.Framework().httpRequestHeaderDelegate = [](const std::string& method, const std::string&,
                                                     Kestro::SharedHeaders headers, const Kestro::HttpData&) {
        headers->Set("X-Hooked", method);
        return headers;
    };

    // No name is given here, so the view gets the default "RichTextView" seen in the event.
    Kestro::Info_Show(*scroll, PAGE);
    Step([&] { return !handler.events.empty(); });

    EXPECT_EQ(handler.events, (std::vector<std::string>{"loaded|RichTextView"}));
    ASSERT_EQ(content->ChildCount(), 1u);
    GameObject& view = *content->GetChild(0);
    auto* text = view.GetComponent<Platform::UI::Text>();
    ASSERT_NE(text, nullptr);
    // The text keeps its colour tags; they are left for the text component to interpret, which is
    // why rich text support must be on.
    EXPECT_EQ(text->GetText(), page);
    EXPECT_TRUE(text->SupportRichText());
    // The width is the 400 given to the scroll view in the fixture. The height comes from the text
    // at that width, so it has to equal the preferred height and not the 300 of the scroll view.
    EXPECT_EQ(view.GetRectTransform()->SizeDelta().x, 400);
    EXPECT_GT(view.GetRectTransform()->SizeDelta().y, 0);
    EXPECT_EQ(view.GetRectTransform()->SizeDelta().y, text->PreferredHeight());
    // The request went out through the framework's header hook.
    const auto request = web->LastRequest();
    const auto* hooked = request.headers.Find("X-Hooked");
    ASSERT_NE(hooked, nullptr);
    // The hook stored the method it was called with, so this shows both that it ran and that the
    // page is fetched with GET.
    EXPECT_EQ(*hooked, "GET");
}

TEST_F(InfoViewTest, AFailedPageGoesToTheHandlerThroughTheResponseHandling) {
    web->Script(PAGE, FakeReply::Status(404, "gone"));
    auto& handler = scroll->AddComponent<RecordingHandler>();

    Kestro::Info_Show(*scroll, PAGE, std::string("Page"));
    Step([&] { return !handler.events.empty(); });

    EXPECT_EQ(handler.events, (std::vector<std::string>{"failed|404"}));
    // The view object exists even though the page failed, and it bears the name passed in.
    ASSERT_EQ(content->ChildCount(), 1u);
    EXPECT_EQ(content->GetChild(0)->Name(), "Page");
}

TEST_F(InfoViewTest, AScrollViewWithoutHandlerOrContentIsRefused) {
    // This scroll view has its content object but no handler yet. The bare one below is the
    // reverse, with a handler and no content, so each requirement is tested by itself.
    EXPECT_THROW(Kestro::Info_Show(*scroll, PAGE), Platform::InvalidOperationException);
    GameObject* bare = GameObject::CreateUI("Bare");
    bare->AddComponent<RecordingHandler>();
    EXPECT_THROW(Kestro::Info_Show(*bare, PAGE), Platform::InvalidOperationException);
    // Both refusals come before any side effect: nothing was requested and no view was left under
    // the content.
    EXPECT_EQ(web->RequestCount(), 0u);
    EXPECT_EQ(content->ChildCount(), 0u);
}

// Uses a real package file in a temporary folder, so loads go through the normal package reading
// and not through a fake.
class BuiltInResourcesTest : public ::testing::Test {
public:
    BuiltInResourcesTest() {
        std::filesystem::create_directories(folder / "source" / "Texts");
        std::ofstream(folder / "source" / "Texts" / "hello.txt") << "hello";
        Platform::Assets::PackFolder(folder / "source", "resources", folder / "resources.vpk");
        // The path has to be set before the boot below, so that the host starts with this package
        // and not the default one.
        Platform::Assets::Resources::SetPackagePathForTesting(folder / "resources.vpk");
        host.BootEmptyScene();
    }
    // The destructor body runs before the members are destroyed, so the override is dropped while
    // the temporary folder still exists.
    ~BuiltInResourcesTest() override { Platform::Assets::Resources::SetPackagePathForTesting(std::nullopt); }

    template <class T>
    std::string Load(const std::string& path) {
        // Starts empty and is set by whichever callback runs. An empty string therefore means "no
        // answer yet" in the loop, and is also what comes back if the guard time runs out.
        std::string outcome;
        Kestro::Resources_LoadAsset<T>(
            path,
            [&](const std::string& name, std::shared_ptr<T> asset) {
                // Held in the fixture as an untyped pointer, so an asset of any kind stays alive
                // after the callback returns.
                loaded = asset;
                outcome = name + "|ok";
            },
            [&](const std::string& name, AssetBundleLoadError error, const std::string&, KestroStatus) {
                outcome = name + "|" + std::to_string(static_cast<int>(error));
            });
        EXPECT_EQ(outcome, "");  // never in the calling frame
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (outcome.empty() && std::chrono::steady_clock::now() < deadline) {
            host.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return outcome;
    }

    VRDA::Tests::Support::TempDirectory folder;
    Platform::Engine::HeadlessHost host;
    KestroTestGuard guard;
    std::shared_ptr<void> loaded;
};

TEST_F(BuiltInResourcesTest, LoadsByKindOrSaysWhyNot) {
    // The path leaves out the extension: hello.txt in the Texts folder is asked for as
    // "Texts/hello".
    EXPECT_EQ(Load<Platform::Assets::TextAsset>("Texts/hello"), "Texts/hello|ok");
    EXPECT_EQ(Load<Platform::Assets::TextAsset>("Texts/missing"),
              "Texts/missing|" + std::to_string(static_cast<int>(AssetBundleLoadError::NotContained)));
    // The name exists but is a text, not a texture, and that gives a different error from a name
    // the package does not contain.
    EXPECT_EQ(Load<Platform::Assets::Texture2D>("Texts/hello"),
              "Texts/hello|" + std::to_string(static_cast<int>(AssetBundleLoadError::NullAssetFound)));
}

}  // namespace
