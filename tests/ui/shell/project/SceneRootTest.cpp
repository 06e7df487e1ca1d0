/*
 * Checks the root object that lives on across scene changes: how it starts, how it changes scenes,
 * which managers it holds and what it clears away when a screen leaves. Most tests drive a
 * ShellWorld, which provides the root, the scenes registered by name and the facades, whose
 * answers a test can hold back and release later. An accepted change finishes only as the host
 * steps, so a test reads what must hold at once first and then calls world.Finish. The root is
 * also reached statically through SceneRoot::I, so a test without a ShellWorld has to reset it
 * itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/shop/ResultData.h"
#include "infrastructure/data/user/PointData.h"
#include "infrastructure/data/user/RecoveryResultData.h"
#include "infrastructure/repository/device/ILocalNotificationsManager.h"
#include "infrastructure/response/Response.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/device/LocalNotifications.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/ui/Camera.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/api/ApiLinks.h"
#include "ui/layout/Layouts.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TapEffectGenerator.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/DesktopNotificationsManager.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/ShopManager.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Project {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

void AddScenes(ShellWorld& world) {
    world.AddScene("MYP001");
    world.AddScene("TIT001");
    // The name is known but its builder throws, which gives the failed-load test a case different
    // from a name that was never added.
    world.AddScene("BAT002", [] { throw std::runtime_error("broken scene"); });
}

class SceneRootTest : public ::testing::Test {
protected:
    ShellWorld world{"SPL001", &AddScenes};
    // The reference is taken from world, so world has to be declared before it.
    SceneRoot& root = world.Root();
};

TEST_F(SceneRootTest, TheStartUpHookMakesOneKeptRootFromItsTemplate) {
    EXPECT_EQ(root.GetGameObject().Name(), "SceneRoot");
    EXPECT_EQ(root.CurrentSceneName(), "SPL001");
    EXPECT_EQ(root.PreSceneName(), "");
    EXPECT_FALSE(root.IsChangeScene());
    EXPECT_FALSE(Platform::Engine::PointerInput::MultiTouchEnabled());
    EXPECT_FALSE(Platform::Log::IsEnabled());

    auto& loop = world.Host().Loop();
    // The frame settings are moved away from the expected 0 and 30 first, so the checks after the
    // step prove that the root set them itself.
    loop.SetVSyncCount(1);
    loop.SetTargetFrameRate(60);
    world.Host().Step();
    EXPECT_EQ(loop.VSyncCount(), 0);
    EXPECT_EQ(loop.TargetFrameRate(), 30);
    EXPECT_EQ(world.Facades().System().OnInit.CallCount(), 1u);

    // The same root must still be the instance after the scene it started in has been replaced.
    world.Finish(root.ChangeScene("MYP001"));
    EXPECT_EQ(SceneRoot::I(), &root);
    EXPECT_FALSE(root.IsDestroyed());
}

TEST_F(SceneRootTest, ASecondRootDestroysItselfAndTheFirstStaysTheInstance) {
    GameObject* second = Platform::Engine::Templates::Instantiate(SceneRoot::TEMPLATE_NAME);
    // A weak reference can still be asked about the object after it has destroyed itself, which
    // the plain pointer can't.
    const Platform::Engine::WeakRef<GameObject> secondRef(second);
    world.Host().Step();
    EXPECT_TRUE(secondRef.IsDestroyed());
    EXPECT_EQ(SceneRoot::I(), &root);
    EXPECT_EQ(GameObject::FindObjectsOfType<SceneRoot>(true).size(), 1u);
}

TEST_F(SceneRootTest, TwoChangesInOneFrameLoadOnceAndTheSecondIsRefusedAtOnce) {
    const auto first = root.ChangeScene("MYP001");
    const auto second = root.ChangeScene("TIT001");
    EXPECT_TRUE(root.IsChangeScene());
    // No step has run yet: the refusal is complete as soon as the call returns, while the accepted
    // change is still pending.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(first.IsCompleted());

    EXPECT_TRUE(world.Finish(first).Result());
    EXPECT_EQ(world.LoadCount("MYP001"), 1);
    EXPECT_EQ(world.LoadCount("TIT001"), 0);
    EXPECT_EQ(root.CurrentSceneName(), "MYP001");
    // The refused TIT001 leaves no trace in the names: the previous scene is SPL001, where the
    // world started.
    EXPECT_EQ(root.PreSceneName(), "SPL001");
    EXPECT_FALSE(root.IsChangeScene());

    EXPECT_TRUE(world.Finish(root.ChangeScene("TIT001")).Result());
    EXPECT_EQ(root.PreSceneName(), "MYP001");
}

TEST_F(SceneRootTest, AFailedLoadAnswersFalseKeepsTheNamesAndLetsTheNextChangeRun) {
    const struct {
        std::string name;
        std::string why;
    } cases[] = {{"", "the code of a type outside the table"},
                 {"XXX999", "no such scene"},
                 {"BAT002", "its builder throws"}};
    // A successful change comes first, so that both names hold known values, MYP001 and SPL001,
    // which the failures below must leave alone.
    ASSERT_TRUE(world.Finish(root.ChangeScene("MYP001")).Result());
    for (const auto& c : cases) {
        Platform::Log::ScopedCapture log;
        const auto change = root.ChangeScene(c.name);
        world.Finish(change);
        // A failed load is an answer and not an exception: the task completes successfully with
        // false, even when the scene's builder throws.
        ASSERT_TRUE(change.IsCompletedSuccessfully()) << c.why;
        EXPECT_FALSE(change.Result()) << c.why;
        // If this stayed true after a failure, the following cases and the change after the loop
        // would be refused.
        EXPECT_FALSE(root.IsChangeScene()) << c.why;
        EXPECT_EQ(root.CurrentSceneName(), "MYP001") << c.why;
        EXPECT_EQ(root.PreSceneName(), "SPL001") << c.why;
        // The name is logged in quotes, so even the empty name leaves something to look for: a
        // pair of quotes.
        EXPECT_TRUE(log.Contains("\"" + c.name + "\"")) << c.why;
    }
    EXPECT_TRUE(world.Finish(root.ChangeScene("TIT001")).Result());
    EXPECT_EQ(root.CurrentSceneName(), "TIT001");
    EXPECT_EQ(root.PreSceneName(), "MYP001");
}

TEST_F(SceneRootTest, AChangePutsTheTimeScaleBackAtOnce) {
    Platform::Engine::Time::SetTimeScale(2);
    const auto change = root.ChangeScene("MYP001");
    // Read before the change is finished: the scale must be back at 1 when the call returns, not
    // once the new scene has loaded.
    EXPECT_EQ(Platform::Engine::Time::TimeScale(), 1);
    world.Finish(change);
}

TEST_F(SceneRootTest, AChangePutsTheTapEffectBackToNormalWithoutRotation) {
    auto* tap = root.OverlayCanvas()->TapEffect();
    const std::string normal = tap->CurrentEffect();
    // Effect and rotation are both moved away from normal first, and the assert below makes sure
    // that the effect really changed.
    tap->ChangeHeartEffect();
    tap->SetEulerAngles(0, 0, -90);
    ASSERT_NE(tap->CurrentEffect(), normal);
    world.Finish(root.ChangeScene("MYP001"));
    EXPECT_EQ(tap->CurrentEffect(), normal);
    const auto angles = tap->Camera()->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(angles.z, 0, 1e-4);
}

// The overlay stays across scene changes; the dialogs a screen put on it go with the screen, and
// the error policy's stay for its answer.
TEST(SceneRootDialogsTest, AScreensOverlayDialogsEndWithItAndTheErrorDialogsStay) {
    using Platform::Engine::WeakRef;
    using Size = DialogManager::SizeType;
    // Filled by LOG001's builder, which captures it by reference, so it is declared before the
    // world that keeps the builder.
    WeakRef<Common::DialogBase> builtWithTheNext;
    ShellWorld world("SPL001", [&builtWithTheNext](ShellWorld& w) {
        w.AddScene("MYP001");
        w.AddScene("LOG001", [&builtWithTheNext] {
            // This dialog is made while the change is still running. The root must tell it from
            // the dialogs of the leaving screen, since clearing the whole overlay after the build
            // would take it too.
            builtWithTheNext = SceneRoot::I()->Dialog()->CreateSingleButtonDialogToOverlay(Size::Small);
        });
    });
    SceneRoot& root = world.Root();
    DialogManager& dialogs = *root.Dialog();
    const WeakRef<Common::DialogBase> open(dialogs.CreateSingleButtonDialogToOverlay(Size::Small));
    open->Open();
    // Never opened, so a cleanup that looked only at open dialogs would miss it.
    const WeakRef<Common::DialogBase> unopened(dialogs.CreateDoubleButtonDialogToOverlay(Size::Middle));
    const WeakRef<Common::DialogBase> error(dialogs.CreateSingleButtonErrorDialog());
    error->Open();

    {
        // The refused load writes to the log, so the capture is kept to this one change.
        Platform::Log::ScopedCapture log;
        EXPECT_FALSE(world.Finish(root.ChangeScene("XXX999")).Result());
    }
    EXPECT_FALSE(open.IsDestroyed()) << "a load refused leaves the screen, and its dialogs, in place";
    EXPECT_FALSE(unopened.IsDestroyed());

    ASSERT_TRUE(world.Finish(root.ChangeScene("LOG001")).Result());
    EXPECT_TRUE(open.IsDestroyed()) << "an open dialog outlived its screen";
    EXPECT_TRUE(unopened.IsDestroyed()) << "a dialog made but never opened outlived its screen";
    ASSERT_FALSE(error.IsDestroyed());
    EXPECT_TRUE(error->GetGameObject().ActiveSelf());
    EXPECT_FALSE(builtWithTheNext.IsDestroyed()) << "the next screen lost the dialog it made as it was built";

    // The dialog that was spared as new belongs to LOG001, so it goes when LOG001 itself is left.
    ASSERT_TRUE(world.Finish(root.ChangeScene("MYP001")).Result());
    EXPECT_TRUE(builtWithTheNext.IsDestroyed());
}

// A result belongs to the screen that asked for it: one whose reply comes back after the player
// left shows nothing over the next screen, and the same reply on the screen that asked is shown.
TEST(SceneRootDialogsTest, AResultWhoseScreenWentWhileItsReplyWasOutIsNotShownOverTheNext) {
    namespace Data = Infrastructure::Data;
    using Infrastructure::Response::Response;
    // The run in which the screen stays is the control: it proves that these replies do show
    // dialogs, so finding none after leaving means something.
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "the screen went" : "the screen stayed");
        ShellWorld world("SPL001", [](ShellWorld& w) {
            w.AddScene("MYP001");
            w.AddScene("LOG001");
        });
        SceneRoot& root = world.Root();
        ASSERT_TRUE(world.Finish(root.ChangeScene("MYP001")).Result());
        // Both answers are held before the requests go out, so the requests are still waiting when
        // the screen changes.
        auto recovery = world.Facades().User().OnRecoveryFpByCrystal.Hold();
        auto purchase = world.Facades().Shop().OnPurchaseCrystal.Hold();
        // The requests have to start on MYP001, before the change, since the screen that asked
        // decides whether a result is shown.
        const Platform::Task<void> recovering = root.Item()->UseCrystal(false);
        const auto buying = root.Shop()->PurchaseShopProduct(1);
        if (leaves) {
            ASSERT_TRUE(world.Finish(root.ChangeScene("LOG001")).Result());
        }
        recovery.Release(Response<Data::Shared<Data::User::RecoveryByCrystalResultData>>::Success(
            std::make_shared<const Data::User::RecoveryByCrystalResultData>(
                std::make_shared<const Data::User::PointData>(1, 10, Platform::TimeSpan()), 0, 1, 0, 10)));
        purchase.Release(Response<std::shared_ptr<const Data::Shop::ResultData>>::Success(
            std::make_shared<const Data::Shop::ResultData>(0, 100, Data::List<Data::Shop::ProductData>{},
                                                           true)));
        world.Finish(recovering);
        world.Finish(buying);
        // A few more frames give a late dialog the chance to appear before the overlay is counted.
        world.Host().Step(3);
        std::vector<std::string> shown;
        const GameObject* dialogRoot = root.OverlayCanvas()->OverlayDialogRoot();
        for (std::size_t child = 0; child < dialogRoot->ChildCount(); ++child) {
            // Inactive children are not on show, so they are left out of the count.
            if (dialogRoot->GetChild(child)->ActiveSelf()) {
                shown.push_back(dialogRoot->GetChild(child)->Name());
            }
        }
        // Two results make two dialogs when the screen stayed. The names are printed so that a
        // failure tells which dialog was shown.
        EXPECT_EQ(shown.size(), leaves ? 0u : 2u) << ::testing::PrintToString(shown);
    }
}

TEST_F(SceneRootTest, TheManagersAreMadeFromTheirTemplatesUnderTheRoot) {
    const std::vector<std::pair<const char*, const Platform::Engine::Component*>> managers = {
        {"app data", root.App()},  {"overlay", root.OverlayCanvas()},
        {"sound", root.Sound()},   {"shop", root.Shop()},
        {"player", root.Player()}, {"item use", root.Item()},
        {"dialog", root.Dialog()}, {"notifications", root.NotificationsManager()},
    };
    for (const auto& [name, manager] : managers) {
        // An assert, since the next line dereferences the manager.
        ASSERT_NE(manager, nullptr) << name;
        EXPECT_TRUE(manager->GetGameObject().IsChildOf(&root.GetGameObject())) << name;
    }
    EXPECT_NE(root.Api(), nullptr);
    EXPECT_NE(root.Asset(), nullptr);
    // The root must not have made a second overlay beside the one it holds.
    EXPECT_EQ(GameObject::FindObjectsOfType<Common::OverlayCanvas>(true).size(), 1u);
}

TEST(SceneRootFirstFrameTest, TheSettingsAreReadOnlyOnceTheSystemStartHasAnswered) {
    Tests::Support::UI::HeldAnswer<Infrastructure::Response::ResponseSimple> init;
    // The answer is held while the world is being set up, so the root's first request already
    // finds it withheld.
    ShellWorld world("SPL001", [&init](ShellWorld& w) { init = w.Facades().System().OnInit.Hold(); });
    auto& facades = world.Facades();
    // Several frames pass, not just one, to show that the settings wait for the answer and not
    // merely for the next frame.
    world.Host().Step(3);
    EXPECT_EQ(facades.System().OnInit.CallCount(), 1u);
    EXPECT_EQ(facades.Setting().OnLoad.CallCount(), 0u);
    init.Release(Infrastructure::Response::ResponseSimple::Success());
    world.Host().Step();
    EXPECT_EQ(facades.Setting().OnLoad.CallCount(), 1u);
}

// Builds its own host and root template in place of a ShellWorld, because the template has to hold
// a dialog manager before the root starts.
TEST(SceneRootTemplateTest, AManagerTheTemplateAlreadyHoldsIsKept) {
    Platform::Engine::HeadlessHost host;
    // Clears any root that an earlier test left as the instance; otherwise the root made here
    // would count as a second one and destroy itself.
    SceneRoot::ResetForTesting();
    Layout::RegisterAll();
    DialogManager* preset = nullptr;
    Platform::Engine::Templates::Register("RootWithDialogs", [&preset](GameObject& object) {
        auto& root = object.AddComponent<SceneRoot>();
        // The root gets both the name of a template to build from and, below, a finished manager.
        // The finished one has to win.
        root.SetManagerTemplate(SceneRoot::Manager::Dialog, "DialogManager");
        preset =
            Platform::Engine::Templates::Instantiate("DialogManager", &object)->GetComponent<DialogManager>();
        root.SetDialog(preset);
    });
    host.BootEmptyScene();
    auto* root = Platform::Engine::Templates::Instantiate("RootWithDialogs")->GetComponent<SceneRoot>();
    EXPECT_EQ(root->Dialog(), preset);
    // A count of 2 would mean that the root had also built a manager from the named template.
    EXPECT_EQ(GameObject::FindObjectsOfType<DialogManager>(true).size(), 1u);
    SceneRoot::ResetForTesting();
}

TEST_F(SceneRootTest, TheAdaptersPutTheirFailuresToTheRootsErrorPolicy) {
    ASSERT_TRUE(Api::ApiLinks::HasErrorPolicy());
    // The failure goes in through ApiLinks, the way an adapter reports one, and has to come out as
    // a dialog on this root's overlay.
    const auto answer = Api::ApiLinks::ErrorPolicy().ProcError(
        Infrastructure::Response::ResponseSimple::Failure(Domain::System::Handling::Type::Retry, 5, "busy"));
    world.Host().Step(2);
    EXPECT_EQ(root.OverlayCanvas()->ErrorDialogRoot()->ChildCount(), 1u);
    // The caller's answer stays open while the dialog is up; nobody has pressed a button here.
    EXPECT_FALSE(answer.IsCompleted());
}

TEST_F(SceneRootTest, TheHttpLogStaysOff) {
    // The request to turn the log on is made but has no effect, as the check below shows.
    root.SetHTTPLog(true);
    EXPECT_FALSE(root.ShowHTTPLog());
}

// The inner block sets the life of the root: the checks inside it run while the root lends its
// manager and policy, those after it once both have been taken back.
TEST(SceneRootLinksTest, TheRootLendsItsNotificationManagerWithOneChannelAndItsPolicyWhileItLives) {
    using Infrastructure::Repository::Device::LocalNotificationsManager;
    {
        ShellWorld world;
        bool channel = false;
        for (const auto& each : Platform::Device::LocalNotifications::Instance().Channels()) {
            // All three texts must match on the same channel; other channels in the list do no
            // harm.
            channel |= each.id == "game_channel0" && each.name == "Default Game Channel" &&
                       each.description == "Generic notifications";
        }
        EXPECT_TRUE(channel);

        const auto manager = LocalNotificationsManager::Instance();
        auto notification = manager->CreateNotification();
        ASSERT_NE(notification, nullptr);
        EXPECT_EQ(notification->Group, "game_channel0");
        notification->Id = 4711;
        notification->Title = "Full";
        // A date this far ahead keeps the notification pending while the test looks it up and
        // cancels it by its id.
        notification->DeliveryTime = Platform::DateTime(2999, 1, 1, Platform::DateTimeKind::Utc);
        manager->ScheduleNotification(*notification);
        ASSERT_NE(manager->FindPending(4711), nullptr);
        EXPECT_EQ(manager->FindPending(4711)->Notification.Title, "Full");
        manager->CancelNotification(4711);
        EXPECT_EQ(manager->FindPending(4711), nullptr);
    }
    // Instance can still be called once the root is gone, but what it returns makes no
    // notification, so callers must be ready for null.
    EXPECT_EQ(LocalNotificationsManager::Instance()->CreateNotification(), nullptr);
    EXPECT_FALSE(Api::ApiLinks::HasErrorPolicy());
}

}  // namespace
}  // namespace VRDA::UI::Project
