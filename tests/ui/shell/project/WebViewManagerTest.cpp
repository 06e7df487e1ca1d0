/*
 * Exercises the web view manager from page request to closed dialog, using a recording view that
 * logs its calls in order. Settings written to a temporary folder supply the web base address and
 * the basic credential. A test requests a page, steps the host until the dialog has opened, then
 * inspects the view's calls, its headers and the captured log. The last test removes the view and
 * records browser launches instead.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/UrlOpener.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/device/RecordingWebView.h"
#include "tests/ui/shell/project/ServicesWorld.h"
#include "ui/shell/project/WebViewManager.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::UI::Project {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Infrastructure::Response::Response;
using Scene::Common::Dialog::WebViewDialog;
using Tests::Support::RecordingWebView;

// Has to match basic_user and basic_password in WriteSettings. The log checks search for its
// encoded part, so they must change along with it.
constexpr const char* CREDENTIAL = "Basic cGxheWVyOnMzY3JldA==";  // player:s3cret

Response<std::string> Address(std::string url) {
    return Response<std::string>::Success(std::move(url));
}

class WebViewManagerTest : public VRDA::UI::Testing::ServicesWorld {
protected:
    // Runs after the members below are initialised, so the settings override and log capture are
    // already in force. The view is set before Init, which is what makes SetUp the first recorded
    // call.
    WebViewManagerTest() {
        manager = &Ensure<WebViewManager>(Layout::Services::WEB_VIEW_MANAGER);
        manager->SetWebView(view);
        manager->Init();
    }

    WebViewDialog& OpenedDialog() {
        FinishOpening();
        return OnlyDialog<WebViewDialog>();
    }
    void Close(WebViewDialog& dialog) {
        Tap(dialog, "Window/Button");
        Host().Step(30);
    }

    // Static because it runs while the members are still being initialised. The temporary stream
    // closes at the end of its statement, so the file is complete before the path is returned and
    // read.
    static std::filesystem::path WriteSettings(const Tests::Support::TempDirectory& folder) {
        const auto path = folder / "settings.toml";
        std::ofstream(path) << "[web]\n"
                               "base_url = \"https://web.example.test\"\n"
                               "basic_user = \"player\"\n"
                               "basic_password = \"s3cret\"\n";
        return path;
    }

    // Order matters from here: settings reads a file inside folder, and settingsScope refers to
    // settings. No none.toml is written, so settings.toml is the one file with values.
    Tests::Support::TempDirectory folder;
    Platform::Settings settings{{WriteSettings(folder), folder / "none.toml"}};
    Platform::ScopedSettingsOverride settingsScope{settings};
    Platform::Log::ScopedCapture log;
    std::shared_ptr<RecordingWebView> view = std::make_shared<RecordingWebView>();
    WebViewManager* manager = nullptr;
};

TEST_F(WebViewManagerTest, ThePageShowsOnceTheDialogHasOpenedAndCloseWorksOnlyFromThen) {
    EXPECT_THAT(view->calls, ElementsAre("SetUp"));
    facades.Web().OnGetHelpPageURL.Answer(Address("https://web.example.test/content/help"));
    const auto open = manager->OpenHelp();
    // One step completes the request and creates the dialog, but the opening has not finished, so
    // the view must still be hidden.
    Host().Step();
    ASSERT_TRUE(open.IsCompleted());
    WebViewDialog& dialog = OnlyDialog<WebViewDialog>();
    EXPECT_FALSE(view->visible);

    Tap(dialog, "Window/Button");  // still opening: ignored
    EXPECT_EQ(Dialogs<WebViewDialog>().size(), 1u);
    EXPECT_FALSE(manager->IsOpen());

    FinishOpening();
    EXPECT_TRUE(manager->IsOpen());
    // The order is the point: the header has to be added before Load for the request to carry it,
    // and Show comes last. The margin numbers are left to the margin test.
    EXPECT_THAT(view->calls,
                ElementsAre("SetUp", ::testing::StartsWith("Margins "), "AddCustomHeader Authorization",
                            "Load https://web.example.test/content/help", "Show"));
    EXPECT_EQ(view->headers.at("Authorization"), CREDENTIAL);

    Close(dialog);
    EXPECT_THAT(Dialogs<WebViewDialog>(), IsEmpty());
    // Closing also replaces the page, so the old one does not stay loaded in the hidden view.
    EXPECT_EQ(view->loadedUrl, "about:blank");
    EXPECT_FALSE(view->visible);
    EXPECT_FALSE(log.Contains("cGxheWVyOnMzY3JldA=="));
}

TEST_F(WebViewManagerTest, ANewsCloseCallbackRunsOnceAndALaterPageCallsNothing) {
    int closed = 0;
    manager->OpenNews("https://web.example.test/content/news/12", [&] { ++closed; });
    Close(OpenedDialog());
    EXPECT_EQ(closed, 1);

    // Opened without a callback; the count staying at 1 shows that the news callback was dropped
    // after its own close.
    manager->OpenURL("https://web.example.test/content/news/13");
    Close(OpenedDialog());
    EXPECT_EQ(closed, 1);
}

TEST_F(WebViewManagerTest, AnAddressThatCannotBeHadOpensNothing) {
    facades.Web().OnGetTermsOfServicePageURL.Answer(
        Response<std::string>::Failure(HandlingType::Retry, 10000001, "network"));
    const auto open = manager->OpenTermsOfService();
    Host().RunUntilCompleted(open);
    // The second way to have no address: a page kind with none, as opposed to a failed response.
    // The view's calls then hold just the SetUp from Init.
    const auto none = manager->OpenWebViewDialog(WebViewManager::Page::None);
    Host().RunUntilCompleted(none);
    FinishOpening();
    EXPECT_THAT(Dialogs<WebViewDialog>(), IsEmpty());
    EXPECT_THAT(view->calls, ElementsAre("SetUp"));
    EXPECT_EQ(ErrorsShown(), 0u);  // no error dialog either
}

TEST_F(WebViewManagerTest, OnlyHttpsOpensAndOnlyTheWebContentHostGetsTheCredential) {
    // The credential goes by scheme, host and port of base_url. The host's letter case does not
    // matter, so WEB.example.test gets it, while a longer host that merely starts with
    // web.example.test does not.
    const struct {
        const char* url;
        bool opens;
        bool credential;
    } cases[] = {
        {"https://web.example.test/content/privacy", true, true},
        {"https://WEB.example.test/gacha/1", true, true},
        {"https://campaign.example.test/2024", true, false},
        {"https://web.example.test:8443/content/help", true, false},  // another port, another server
        {"https://web.example.test.evil.test/", true, false},
        {"http://web.example.test/content/help", false, false},
        {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false},
        {"https://user:pw@web.example.test/", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        // Drops the SetUp from Init and the calls of earlier rows, so a refused address can be
        // checked for no calls at all.
        view->calls.clear();
        manager->OpenURL(c.url);
        FinishOpening();
        const auto dialogs = Dialogs<WebViewDialog>();
        ASSERT_EQ(dialogs.size(), c.opens ? 1u : 0u) << c.url;
        if (!c.opens) {
            EXPECT_THAT(view->calls, IsEmpty()) << c.url;
            continue;
        }
        EXPECT_EQ(view->loadedUrl, c.url);
        // The view is shared by all rows and its headers are not reset here. The third row
        // therefore also shows that the credential of the first two does not linger.
        EXPECT_EQ(view->headers.count("Authorization"), c.credential ? 1u : 0u) << c.url;
        Close(*dialogs.front());
    }
    // A refused address leaves a trace in the log, but user and password from such an address must
    // not appear there.
    EXPECT_TRUE(log.Contains("http://web.example.test"));
    EXPECT_FALSE(log.Contains("pw@"));
}

TEST_F(WebViewManagerTest, MarginsFitTheViewToThePageRectangleCutTowardsZero) {
    // The corners are lower left and upper right with y counted upwards. Top is 1080 - 1000.2 =
    // 79.8, cut to 79; right is 1920 - 1880.9 = 39.1, cut to 39; left and bottom are 40.7 and 80.5
    // cut to 40 and 80.
    EXPECT_EQ(WebViewManager::MarginsFor({40.7f, 1000.2f}, {1880.9f, 80.5f}, 1920, 1080),
              (WebViewManager::Margins{.left = 40, .top = 79, .right = 39, .bottom = 80}));

    // Through the dialog at rest: its page rectangle spans x 120..1800 and y 230..930 of the screen.
    manager->OpenURL("https://web.example.test/content/help");
    WebViewDialog& dialog = OpenedDialog();
    // Called again after the opening, so that the last recorded call is the margins at rest and
    // not Show.
    manager->UpdateMargin(dialog);
    // Left, top, right, bottom on a 1920 by 1080 screen: 120, 1080 - 930 = 150, 1920 - 1800 = 120,
    // and 230.
    EXPECT_EQ(view->calls.back(), "Margins 120 150 120 230");
}

// Keeps the arguments of each launch and reports success without starting a process.
class LaunchRecorder : public Platform::Device::IProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        launches.push_back(arguments);
        return true;
    }
    std::vector<std::vector<std::string>> launches;
};

TEST_F(WebViewManagerTest, OnTheDesktopThePageOpensOnceInTheBrowserWithTheBareAddress) {
    LaunchRecorder launcher;
    Platform::Device::ScopedLauncherOverride scope(launcher);
    // Replaces the recording view from the constructor, then runs Init again for the new setup.
    manager->SetWebView(nullptr);  // the desktop's own
    manager->Init();
    manager->OpenURL("https://web.example.test/content/help");
    Host().Step();
    EXPECT_THAT(launcher.launches, IsEmpty());  // not before the dialog has opened

    WebViewDialog& dialog = OpenedDialog();
    // Must hold before launches[0] is read. The address is a separate argument and carries no
    // credential.
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_THAT(launcher.launches[0], ElementsAre("xdg-open", "https://web.example.test/content/help"));
    ASSERT_NE(dialog.DialogParts().message, nullptr);
    EXPECT_EQ(dialog.DialogParts().message->GetText(), "ブラウザでページを開きました。");
    Close(dialog);
    // Closing the dialog must not open the page a second time.
    EXPECT_EQ(launcher.launches.size(), 1u);
    EXPECT_FALSE(log.Contains("cGxheWVyOnMzY3JldA=="));
}

}  // namespace
}  // namespace VRDA::UI::Project
