/*
 * Checks what a player's home visit does with the news page the server lists, once with an address
 * the client will not open and once with the server's own page. Both tests bring a new player back
 * to the title, prepare the server or the browser there, and only then go home, because the home
 * visit is what reads the news. ShownNotice and ShownPage tell a plain notice from a page dialog,
 * so each test can wait for the right one.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/Presents.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/HomeDialogs.h"
#include "tests/e2e/Read.h"
#include "tests/support/device/RecordingLauncher.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::PlayerStore;
using DevTools::SampleServer::Presents;
using Platform::Engine::GameObject;
using Home = UI::Scene::Mypage::MYP001::SceneManager;
using UI::Scene::Common::Dialog::SingleButtonDialog;
using UI::Scene::Common::Dialog::WebViewDialog;

// Leaves out page dialogs by their type, so a news page that did open would not pass for the
// expiry notice.
const SingleButtonDialog* ShownNotice() {
    for (auto* dialog : GameObject::FindObjectsOfType<SingleButtonDialog>())
        if (dialog->GetGameObject().ActiveInHierarchy() && dynamic_cast<WebViewDialog*>(dialog) == nullptr)
            return dialog;
    return nullptr;
}

// The server lists a news page over plain http, which the client never opens: the home visit goes
// on to the expiry notice and, once it is closed, the character speaks.
TEST(HomeNewsWalkTest, ANewsPageTheClientCannotOpenLetsTheRestOfTheVisitCome) {
    ClientWorld world;
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene() << world.Logged();
    // Set before going home, so the visit already finds this address in the news list.
    world.Server().SetNewsPageUrl("http://127.0.0.1:" + std::to_string(world.Server().Port()) + "/news/1");
    const std::int64_t now = world.Server().Clock().NowMilliseconds();
    const std::string userId = HomeDialogs::PlayerId(world);
    world.Server().WithState([now, &userId](PlayerStore& store) {
        // Ends two days after the server's own clock: 2 * 24 * 3600 * 1000 is 172,800,000
        // milliseconds.
        Presents::AddExpiring(store, userId, {0, 1, 1101, 2, "Ends soon", now, {}},
                              now + 2 * 24 * 3600 * 1000LL);
    });
    ASSERT_TRUE(world.FromTheWaitingTitleHome()) << "stopped at " << world.Scene() << world.Logged();
    const Home* home = GameObject::FindObjectOfType<Home>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(world.Until([home] { return home->MypageData() != nullptr; }, 600)) << world.Logged();
    // Proves that the page was listed, without which the missing page dialog below would mean
    // nothing.
    EXPECT_EQ(home->MypageData()->PopupInformationList().size(), 1u) << "the news page was listed";

    ASSERT_TRUE(world.Until([] { return ShownNotice() != nullptr; }, 900)) << "the expiry notice";
    // Checked once the notice is up, when the visit has already gone past the news page.
    EXPECT_EQ(GameObject::FindObjectOfType<WebViewDialog>(), nullptr) << "no page opened";
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown([]() -> const GameObject* {
        const SingleButtonDialog* notice = ShownNotice();
        return notice == nullptr ? nullptr : notice->GetGameObject().Find("Window/Button");
    }));
    EXPECT_TRUE(world.Until([home] { return home->IsPopupEnded(); }, 300)) << "the character speaks";
}

const WebViewDialog* ShownPage() {
    for (auto* dialog : GameObject::FindObjectsOfType<WebViewDialog>())
        if (dialog->GetGameObject().ActiveInHierarchy())
            return dialog;
    return nullptr;
}

// The sample server lists its own news page: a new player's first home visit hands that address to
// the browser, and the server answers it with the page (over its own certificate, which a browser
// asks the player to accept).
TEST(HomeNewsWalkTest, TheFirstHomeVisitOpensTheNewsPageTheServerServes) {
    Tests::Support::RecordingLauncher browser;
    // Declared before the world so that it is in force for the whole walk; being destroyed in
    // reverse order, the world goes first and the recording browser last.
    Platform::Device::ScopedLauncherOverride launcher(browser);
    ClientWorld world;
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.FromTheWaitingTitleHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.Until(
        [] {
            const WebViewDialog* page = ShownPage();
            // The null test guards the read, as the condition is tried repeatedly while the dialog
            // is being set up.
            return page != nullptr && page->DialogParts().message != nullptr &&
                   Read(page->DialogParts().message) == "ブラウザでページを開きました。";
        },
        900))
        << "the news page did not open" << world.Logged();
    const std::vector<std::string> urls = browser.Urls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], world.Server().BaseUrl() + "news/1");

    httplib::SSLClient server("127.0.0.1", world.Server().Port());
    server.enable_server_certificate_verification(false);
    // The base address ends in a slash, so cutting it off leaves news/1 and the slash put in front
    // makes the path /news/1.
    const httplib::Result page = server.Get("/" + urls[0].substr(world.Server().BaseUrl().size()));
    // An empty result means no response came, and its status and body must not be read then.
    ASSERT_TRUE(page) << "no answer";
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("サンプルワールドへようこそ"), std::string::npos) << page->body;
    EXPECT_TRUE(world.CloseTheHomePopups()) << world.Logged();
}

}  // namespace
}  // namespace VRDA::EndToEnd
