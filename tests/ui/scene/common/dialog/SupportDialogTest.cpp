/*
 * Checks that each button of the support dialog fetches its page address from the web facade and
 * shows it in a web view dialog on top, and that closing the page returns to the support dialog.
 * The fixture opens the dialog in its constructor with a recording web view installed, so a test
 * starts from a settled screen. A test sets the facade's answer, taps a button, settles the world,
 * then compares the address the view was told to load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/Text.h"
#include "tests/support/device/RecordingWebView.h"
#include "tests/ui/scene/common/dialog/MenuWorld.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/scene/common/dialog/SupportDialog.h"
#include "ui/shell/project/WebViewManager.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::UI::Scene::Common::Dialog {
namespace {

using Infrastructure::Response::Response;
using VRDA::UI::Testing::MenuWorld;

class SupportDialogTest : public ::testing::Test {
protected:
    // The dialog is a reference bound in the initialiser list, so world must stay declared above
    // it. The view is installed before Init() and before the dialog opens; its default initialiser
    // has already run when this body starts.
    SupportDialogTest() : dialog(world.Make<SupportDialog>(Layout::Menu::SUPPORT_DIALOG)) {
        world.Root().WebView()->SetWebView(view);
        world.Root().WebView()->Init();
        dialog.SetEnableAutoDestroy(true);
        dialog.Initialize();
        dialog.Open();
        world.Settle();
    }

    MenuWorld world;
    SupportDialog& dialog;
    std::shared_ptr<Tests::Support::RecordingWebView> view =
        std::make_shared<Tests::Support::RecordingWebView>();
};

TEST_F(SupportDialogTest, EachPageButtonOpensItsPageOverTheDialogWhichStaysOpenBelowIt) {
    EXPECT_EQ(dialog.DialogParts().title->GetText(), "サポート");
    EXPECT_EQ(dialog.GetButtonParts().buttonText->GetText(), "閉じる");
    auto& web = world.facades.Web();
    // Each row ties a button to the facade call it should use. The pointer type is taken from the
    // help call, so a row compiles only if its call has the same type.
    const struct {
        const char* button;
        decltype(web.OnGetHelpPageURL)* address;
        const char* url;
    } pages[] = {
        {"Window/HelpButton", &web.OnGetHelpPageURL, "https://web.example.test/content/help"},
        {"Window/TermsOfServiceButton", &web.OnGetTermsOfServicePageURL,
         "https://web.example.test/content/terms-of-use/3"},
        {"Window/PrivacyPolicyButton", &web.OnGetPrivacyPolicyPageURL,
         "https://web.example.test/content/privacy"},
        {"Window/RightsExpressionButton", &web.OnGetCopyrightNotationPageURL,
         "https://web.example.test/content/right-expression"},
        {"Window/InquiryButton", &web.OnGetContactPageURL,
         "https://web.example.test/content/contact?user_name=%E3%82%86%20a&user_id=9f3a"},
    };
    // The rounds share one dialog. Each closes its page before the next tap, so a page found later
    // belongs to the button just tapped.
    for (const auto& page : pages) {
        SCOPED_TRACE(page.button);
        // Answered before the tap, because the tap is what makes the dialog ask for the address.
        page.address->Answer(Response<std::string>::Success(page.url));
        EXPECT_TRUE(world.SoundsOnTap([&] { world.Tap(dialog, page.button); }));
        world.Settle();
        world.Settle();
        EXPECT_EQ(view->loadedUrl, page.url);
        auto& shown = MenuWorld::Only<WebViewDialog>();
        // Checked while the page is up: the support dialog must stay active underneath, not be
        // hidden and shown again later.
        EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
        world.Tap(shown, "Window/Button");
        world.Settle();
        EXPECT_TRUE(MenuWorld::Live<WebViewDialog>().empty());
        EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    }
    world.Tap(dialog, "Window/Button");
    world.Settle();
    EXPECT_TRUE(MenuWorld::Live<SupportDialog>().empty());
}

TEST_F(SupportDialogTest, WithoutAnAddressNothingOpensAndTouchStaysOn) {
    world.facades.Web().OnGetHelpPageURL.Answer(Response<std::string>::Success(""));
    world.Tap(dialog, "Window/HelpButton");
    world.Settle();
    EXPECT_TRUE(MenuWorld::Live<WebViewDialog>().empty());
    // An early exit has to give touch back too; otherwise the screen would look right but take no
    // more taps.
    EXPECT_TRUE(world.TouchOn());
    // The recorder was fresh in this test, so a value here would mean the web view was asked to
    // load something.
    EXPECT_TRUE(view->loadedUrl.empty());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Dialog
