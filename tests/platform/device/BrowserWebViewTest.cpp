#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/device/BrowserWebView.h"
#include "platform/device/UrlOpener.h"

namespace Platform::Device::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LaunchRecorder : public IProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        launches.push_back(arguments);
        return true;
    }
    std::vector<std::vector<std::string>> launches;
};

TEST(BrowserWebViewTest, ALoadedPageOpensOnceWhenShownWithTheBareAddress) {
    LaunchRecorder launcher;
    ScopedLauncherOverride scope(launcher);
    Log::ScopedCapture log;
    BrowserWebView view;
    view.SetUp();
    view.AddCustomHeader("Authorization", "Basic dXNlcjpzZWNyZXQ=");
    view.Load("https://web.example.com/content/help");
    EXPECT_THAT(launcher.launches, IsEmpty());  // hidden: the dialog is still opening

    view.SetVisibility(true);
    view.SetVisibility(true);
    view.SetMargins(1, 2, 3, 4);
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_THAT(launcher.launches[0], ElementsAre("xdg-open", "https://web.example.com/content/help"));
    EXPECT_FALSE(log.Contains("dXNlcjpzZWNyZXQ="));

    // Closing blanks and hides the view; neither opens anything.
    view.Load("about:blank");
    view.SetVisibility(false);
    EXPECT_EQ(launcher.launches.size(), 1u);
    EXPECT_FALSE(view.ShowsPagesInPlace());
}

TEST(BrowserWebViewTest, APageLoadedWhileShownOpensAtOnceAndARefusedOneNever) {
    LaunchRecorder launcher;
    ScopedLauncherOverride scope(launcher);
    Log::ScopedCapture log;
    BrowserWebView view;
    view.SetVisibility(true);
    view.Load("https://web.example.com/a");
    view.Load("http://web.example.com/b");
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_THAT(launcher.launches[0], ElementsAre("xdg-open", "https://web.example.com/a"));
}

}  // namespace
}  // namespace Platform::Device::Testing
