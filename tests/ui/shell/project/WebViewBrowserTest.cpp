/*
 * Opens a page through the web view manager with no embedded view set, and checks what the dialog
 * says once the browser start has ended. A fake launcher reports success or failure as each case
 * dictates. The failing case must also log one warning that names the scheme and host but neither
 * path nor token.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/ui/Text.h"
#include "tests/ui/shell/project/ServicesWorld.h"
#include "ui/layout/services/ServiceLayouts.h"
#include "ui/shell/project/WebViewManager.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::UI::Project {
namespace {

using Scene::Common::Dialog::WebViewDialog;

// A browser start that ends as told, the way xdg-open ends with or without a browser.
class EndingLauncher : public Platform::Device::IProcessLauncher {
public:
    explicit EndingLauncher(bool succeeds) : m_succeeds(succeeds) {}
    bool Launch(const std::vector<std::string>&) override { return true; }
    // Calls back before returning, so the outcome is known within the same host step.
    void Run(const std::vector<std::string>&, std::function<void(bool)> finished) override {
        finished(m_succeeds);
    }

private:
    bool m_succeeds;
};

class WebViewBrowserTest : public VRDA::UI::Testing::ServicesWorld {
protected:
    WebViewBrowserTest() {
        manager = &Ensure<WebViewManager>(Layout::Services::WEB_VIEW_MANAGER);
        manager->SetWebView(nullptr);  // the desktop's own: pages go to the browser
        manager->Init();
    }

    Platform::Log::ScopedCapture log;
    WebViewManager* manager = nullptr;
};

TEST_F(WebViewBrowserTest, TheDialogSaysWhetherThePageReallyOpened) {
    const struct {
        bool browserOpens;
        std::string message;
    } cases[] = {
        {true, "ブラウザでページを開きました。"},
        {false, "ページを開けませんでした。"},
    };
    // The success case has to come first: the log capture spans both cases, and a warning left by
    // the failing one would break its check for none.
    for (const auto& c : cases) {
        EndingLauncher launcher(c.browserOpens);
        // Declared after the launcher, so the override ends before the launcher it refers to is
        // destroyed.
        Platform::Device::ScopedLauncherOverride scope(launcher);
        manager->OpenURL("https://web.example.test/content/help?token=s3cret");
        FinishOpening();
        WebViewDialog& dialog = OnlyDialog<WebViewDialog>();
        Host().Step(2);
        ASSERT_NE(dialog.DialogParts().message, nullptr);
        EXPECT_EQ(dialog.DialogParts().message->GetText(), c.message) << c.browserOpens;
        std::vector<std::string> warnings;
        for (const Platform::Log::Entry& entry : log.Entries()) {
            if (entry.level == Platform::Log::Level::Warning &&
                entry.message.find("browser") != std::string::npos)
                warnings.push_back(entry.message);
        }
        if (c.browserOpens) {
            EXPECT_TRUE(warnings.empty());
        } else {
            // Must hold before warnings[0] is read below.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("https://web.example.test"), std::string::npos) << warnings[0];
            EXPECT_EQ(warnings[0].find("/content"), std::string::npos) << "only the scheme and host";
            EXPECT_EQ(warnings[0].find("s3cret"), std::string::npos);
        }
        // Closes the dialog and lets it finish, so that OnlyDialog finds a single one in the next
        // case.
        Tap(dialog, "Window/Button");
        Host().Step(30);
    }
}

}  // namespace
}  // namespace VRDA::UI::Project
