/*
 * Drives a simulated client and its sample server through one long walk over the home scene,
 * checking after the main taps both what the screen shows and what the server holds. Server state
 * is set up and read through WithState, while requests are counted in the server log against a
 * count taken just before the tap. The steps share one world and one player and must run in order,
 * since later expectations are offsets from the number of presents waiting before home opens.
 * Dialogs are looked up again on each poll, whereas the mission dialog, the present box and the
 * badges are reached through the scene's parts and kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/Presents.h"
#include "devtools/sampleserver/Tallies.h"
#include "domain/mypage/Enums.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/HomeDialogs.h"
#include "tests/e2e/Read.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"
#include "ui/scene/mypage/myp001/ui/mission/Mission.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::PlayerStore;
using DevTools::SampleServer::Presents;
using DevTools::SampleServer::Tallies;
using namespace HomeDialogs;
using Platform::Engine::GameObject;
using Home = UI::Scene::Mypage::MYP001::SceneManager;
using UI::Scene::Mypage::MYP001::UI::Mission::MissionDialog;
using UI::Scene::Mypage::MYP001::UI::PresentBox::PresentBoxDialog;

// Counts on the server, not on the screen, so a comparison with the box's own list shows whether
// the client has caught up.
std::size_t Waiting(ClientWorld& world, const std::string& userId) {
    return world.Server().WithState(
        [&userId](PlayerStore& store) { return store.Presents(userId, false).size(); });
}

// The first active dialog of type T, the present box aside.
template <class T>
const T* Shown() {
    // A dialog of a class derived from T matches too, so the present box is dropped by its runtime
    // type, and callers that must tell two related dialogs apart add a cast of their own.
    for (auto* dialog : GameObject::FindObjectsOfType<T>())
        if (dialog->GetGameObject().ActiveInHierarchy() &&
            dynamic_cast<const PresentBoxDialog*>(dialog) == nullptr)
            return dialog;
    // Null means "not yet" to the polling callers, which is why they test the result before they
    // use it.
    return nullptr;
}

// A player who has drawn once and levelled a card up has two beginner missions cleared, and a present
// that ends in two days waits beside the welcome ones. Home shows the news page, then the expiry
// notice (confirmed on the server), then the mission notice, whose way to the missions opens them
// on the tab of the cleared ones; one mission is received from its row, the other by receive-all,
// each reward sent to the present box as the card box and the holding limit are full; the character speaks
// once the missions close. The box then receives one present from its row and the rest of the page at once,
// and the server holds none waiting while the badges follow.
TEST(PresentBoxWalkTest, ClearedMissionsAreReceivedOneAndAllAndThePresentsTheySentOneAndAll) {
    // ASSERT leaves the test at once and guards steps that later ones depend on, such as a pointer
    // about to be dereferenced; EXPECT records a failure and lets the walk go on.
    ClientWorld world;
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene() << world.Logged();
    const std::string userId = PlayerId(world);
    // The expiry below is reckoned from the server's clock, the same one that stamps the present.
    const std::int64_t now = world.Server().Clock().NowMilliseconds();
    world.Server().WithState([&userId, now](PlayerStore& store) {
        store.AddTally(userId, Tallies::GACHA_DRAWS, 1);
        store.AddTally(userId, Tallies::CARD_LEVEL_UPS, 1);
        // The card box and the small dumbbells full: both missions' rewards wait in the box.
        auto player = *store.Find(userId);
        // Capacity set to the number of cards owned leaves no free slot: with 8 cards it becomes
        // 8. The player is a copy, so nothing changes in the store until Update.
        player.cardCapacity = static_cast<std::int32_t>(store.Cards(userId).size());
        store.Update(player);
        store.AddItem(userId, 5001, 9999);
        // The end is 2 * 24 * 3600 * 1000 = 172,800,000 ms after now, which falls inside the three
        // days the notice speaks of.
        Presents::AddExpiring(store, userId, {0, 1, 1101, 2, "Ends soon", now, {}},
                              now + 2 * 24 * 3600 * 1000LL);
    });
    // Taken after the expiring present is added and before any mission is received, so it covers
    // the welcome presents and that one without fixing how many there are.
    const std::size_t waiting = Waiting(world, userId);
    ASSERT_TRUE(world.FromTheWaitingTitleHome()) << "stopped at " << world.Scene() << world.Logged();
    const Home* home = GameObject::FindObjectOfType<Home>();
    ASSERT_NE(home, nullptr);
    const auto& badges = home->SceneParts().mypagePanel->GetParts();

    // Gives the button only while the page is up, and null otherwise, so the tap can wait for it.
    const auto newsButton = []() -> const GameObject* {
        const auto* page = Shown<UI::Scene::Common::Dialog::WebViewDialog>();
        return page == nullptr ? nullptr : page->GetGameObject().Find("Window/Button");
    };
    ASSERT_TRUE(world.TapWhenShown(newsButton, 900)) << "the news page" << world.Logged();
    const auto expiry = [] { return Shown<UI::Scene::Common::Dialog::SingleButtonDialog>(); };
    ASSERT_TRUE(world.Until(
        [&expiry] {
            // The news page can itself turn up as a single-button dialog, so without the second
            // test this wait could end on the page just tapped.
            return expiry() != nullptr &&
                   dynamic_cast<const UI::Scene::Common::Dialog::WebViewDialog*>(expiry()) == nullptr;
        },
        600))
        << "the expiry notice";
    // The message is compared with its colour tags in place, as the raw text is returned. Read
    // also fails the test if the label cuts its text short.
    EXPECT_NE(Read(expiry()->DialogParts().message).find("<color=#ff5d9a>3日以内</color>"), std::string::npos)
        << Read(expiry()->DialogParts().message);
    // Counted before the tap so that the check for one more confirmation measures this notice
    // alone.
    const std::size_t confirmations = world.Server().Log().Count("/myPage/confirmed");
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown([&expiry]() -> const GameObject* {
        return expiry() == nullptr ? nullptr : expiry()->GetGameObject().Find("Window/Button");
    }));
    const auto notice = [] { return Shown<UI::Scene::Common::Dialog::DoubleButtonDialog>(); };
    ASSERT_TRUE(world.Until([&notice] { return notice() != nullptr; }, 600)) << "the mission notice";
    EXPECT_EQ(world.Server().Log().Count("/myPage/confirmed"), confirmations + 1);
    // The unlock is looked up by kind and by the notice type's number; the finish time, checked
    // after the record is known to exist, marks the confirmation.
    const auto confirmed = world.Server().WithState([&userId](PlayerStore& store) {
        return store.FindUnlock(
            userId, DevTools::SampleServer::UnlockKind::NoticeDialog,
            static_cast<std::int32_t>(Domain::Mypage::NoticeDialogType::PresentDeletionNotice));
    });
    ASSERT_TRUE(confirmed.has_value());
    EXPECT_TRUE(confirmed->finishedAt.has_value()) << "the expiry notice confirmed on the server";
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown([&notice]() -> const GameObject* {
        return notice() == nullptr ? nullptr : notice()->GetGameObject().Find("Window/RightButton");
    }));

    // Taken from the scene's parts, as the pointer is needed while the dialog is still inactive
    // and again after it closes.
    const MissionDialog* missions = home->SceneParts().missionDialog;
    ASSERT_TRUE(world.Until([missions] { return missions->GetGameObject().ActiveInHierarchy(); }, 900))
        << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(HowToPlayButton, 300)) << "no how-to-play on the first visit";
    // The how-to-play must be gone before the mission rows are tapped.
    ASSERT_TRUE(world.Until([] { return HowToPlayButton() == nullptr; }, 300));
    EXPECT_FALSE(home->IsPopupEnded()) << "the character waits for the missions";
    EXPECT_TRUE(missions->MissionParts().recieveButton->Interactable()) << "two missions cleared";

    const std::size_t receipts = world.Server().Log().Count("/mission/receive");
    ASSERT_TRUE(world.TapWhenShown(ReceivableRow<UI::Scene::Mypage::MYP001::UI::Mission::Mission>, 300));
    ASSERT_TRUE(
        world.Until([&] { return world.Server().Log().Count("/mission/receive") == receipts + 1; }, 300));
    EXPECT_GE(CloseTheNotices(world), 1) << "the rewards listed";
    // With no room for the reward, receiving a mission adds a present instead: if 5 were waiting
    // there are now 6, and 7 after the second mission.
    EXPECT_EQ(Waiting(world, userId), waiting + 1) << "the reward sent to the present box";
    EXPECT_TRUE(missions->MissionParts().recieveButton->Interactable()) << "one more to receive";

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<MissionDialog>("Window/RightButton")));
    // One mission is left, so receive-all adds a single request to the same count, making two
    // since the baseline.
    ASSERT_TRUE(
        world.Until([&] { return world.Server().Log().Count("/mission/receive") == receipts + 2; }, 300));
    EXPECT_GE(CloseTheNotices(world), 1);
    EXPECT_EQ(Waiting(world, userId), waiting + 2);
    // Polled rather than checked once, because the button may go dead a little after the request
    // is logged.
    EXPECT_TRUE(
        world.Until([missions] { return !missions->MissionParts().recieveButton->Interactable(); }, 60));
    EXPECT_FALSE(badges.missionBadge->ActiveSelf());
    EXPECT_TRUE(badges.presentBadge->ActiveSelf());
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<MissionDialog>("Window/LeftButton")));
    ASSERT_TRUE(world.Until([missions] { return !missions->GetGameObject().ActiveInHierarchy(); }, 300));
    EXPECT_TRUE(world.Until([home] { return home->IsPopupEnded(); }, 120)) << "the character speaks";
    // Room made, as by a sale and a strengthening, for the box to hand its presents over.
    world.Server().WithState([&userId](PlayerStore& store) {
        auto player = *store.Find(userId);
        // Both limits are lifted: ten free card slots, and the 9999 added at the start taken off
        // again.
        player.cardCapacity += 10;
        store.Update(player);
        store.AddItem(userId, 5001, -9999);
    });

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("PresentButton")));
    const PresentBoxDialog* box = home->SceneParts().presentBoxDialog;
    ASSERT_TRUE(world.Until(
        [box] { return box->GetGameObject().ActiveInHierarchy() && !box->ShownPresents().empty(); }, 900))
        << world.Logged();
    // The list must hold everything the server has waiting, so the walk relies on it all being
    // shown at once; 5 at the start means 7 here.
    EXPECT_EQ(box->ShownPresents().size(), waiting + 2);
    const std::size_t gifts = world.Server().Log().Count("/presentBox/receive");
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown(ReceivableRow<UI::Scene::Mypage::MYP001::UI::PresentBox::Present>, 300));
    ASSERT_TRUE(
        world.Until([&] { return world.Server().Log().Count("/presentBox/receive") == gifts + 1; }, 300));
    EXPECT_GE(CloseTheNotices(world), 1) << "the present listed";
    // Two rewards came in and one present went out, so 5 at the start leaves 6, on the server and
    // in the box alike.
    EXPECT_EQ(Waiting(world, userId), waiting + 1);
    EXPECT_EQ(box->ShownPresents().size(), waiting + 1) << "the box refreshed";
    // Only the present just received is in the history, as this player had taken none before.
    EXPECT_EQ(box->HistoryListAll().size(), 1u);

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<PresentBoxDialog>("Window/RecieveButton")));
    ASSERT_TRUE(
        world.Until([&] { return world.Server().Log().Count("/presentBox/receive") == gifts + 2; }, 300));
    EXPECT_GE(CloseTheNotices(world), 1);
    // Zero here needs the room made earlier as well as one request that covers all the presents
    // left.
    EXPECT_EQ(Waiting(world, userId), 0u);
    EXPECT_TRUE(box->ShownPresents().empty());
    EXPECT_FALSE(badges.presentBadge->ActiveSelf());
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<PresentBoxDialog>("Window/Button")));
    EXPECT_TRUE(world.Until([box] { return !box->GetGameObject().ActiveInHierarchy(); }, 300));
}

}  // namespace
}  // namespace VRDA::EndToEnd
