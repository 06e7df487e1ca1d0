#include <gtest/gtest.h>

#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/Presents.h"
#include "platform/engine/GameObject.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/HomeDialogs.h"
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
    world.Server().SetNewsPageUrl("http://127.0.0.1:" + std::to_string(world.Server().Port()) + "/news/1");
    const std::int64_t now = world.Server().Clock().NowMilliseconds();
    const std::string userId = HomeDialogs::PlayerId(world);
    world.Server().WithState([now, &userId](PlayerStore& store) {
        Presents::AddExpiring(store, userId, {0, 1, 1101, 2, "Ends soon", now, {}},
                              now + 2 * 24 * 3600 * 1000LL);
    });
    ASSERT_TRUE(world.FromTheWaitingTitleHome()) << "stopped at " << world.Scene() << world.Logged();
    const Home* home = GameObject::FindObjectOfType<Home>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(world.Until([home] { return home->MypageData() != nullptr; }, 600)) << world.Logged();
    EXPECT_EQ(home->MypageData()->PopupInformationList().size(), 1u) << "the news page was listed";

    ASSERT_TRUE(world.Until([] { return ShownNotice() != nullptr; }, 900)) << "the expiry notice";
    EXPECT_EQ(GameObject::FindObjectOfType<WebViewDialog>(), nullptr) << "no page opened";
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown([]() -> const GameObject* {
        const SingleButtonDialog* notice = ShownNotice();
        return notice == nullptr ? nullptr : notice->GetGameObject().Find("Window/Button");
    }));
    EXPECT_TRUE(world.Until([home] { return home->IsPopupEnded(); }, 300)) << "the character speaks";
}

}  // namespace
}  // namespace VRDA::EndToEnd
