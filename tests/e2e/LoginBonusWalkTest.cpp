#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/HeadlessUi.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"
#include "ui/scene/loginbonus/log001/SceneManager.h"
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

namespace TitleUi = UI::Scene::Title::TIT001::UI;
using DevTools::SampleServer::Fault;
using Strings = std::vector<std::string>;

// The sample master's code whose handling is a forced re-login.
constexpr std::int32_t FORCE_RELOGIN_CODE = 11000011;

// A new player named at the first tap, through the first story and back on the title.
void NewPlayerBackOnTheTitle(ClientWorld& world) {
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::AgreementDialog>("Window/RightButton")));
    ASSERT_TRUE(world.Until([] {
        const auto* names = Platform::Engine::GameObject::FindObjectOfType<TitleUi::NameInputDialog>();
        return names != nullptr && names->GetGameObject().ActiveInHierarchy();
    }));
    world.Host().Step(20);
    Platform::UI::HeadlessUi(world.Host())
        .Type(Platform::Engine::GameObject::FindObjectOfType<TitleUi::NameInputDialog>()
                      ->GetGameObject()
                      .Path() +
                  "/Window/InputPlayerName",
              "ゆうき");
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::NameInputDialog>("Window/Button")));
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene();
    ASSERT_TRUE(PlayTheTutorialBackToTheTitle(world)) << "stopped at " << world.Scene();
}

// The second tap on the title: its login, the download confirmation, the download screen.
void IntoTheDownload(ClientWorld& world) {
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation";
    ASSERT_TRUE(world.UntilScene("DOW001")) << "stopped at " << world.Scene();
}

// Taps through the login bonus screen, its total dialog's button included, until it has gone home.
bool TapThroughTheLoginBonus(ClientWorld& world) {
    using UI::Scene::LoginBonus::LOG001::UI::TotalLoginBonusDialog;
    for (int i = 0; i < 20 && world.Scene() == "LOG001"; ++i) {
        const auto* dialog = Platform::Engine::GameObject::FindObjectOfType<TotalLoginBonusDialog>();
        if (dialog != nullptr && dialog->IsActive()) {
            world.TapWhenShown(ClientWorld::Below<TotalLoginBonusDialog>("Window/Button"), 300);
        } else {
            world.TapWhenShown(ClientWorld::Named("TapArea"), 300);
        }
        world.Until([&world] { return world.Scene() != "LOG001"; }, 150);
    }
    return world.UntilScene("MYP001");
}

long Entries(ClientWorld& world, const std::string& code) {
    const Strings scenes = world.Trail().Scenes();
    return std::count(scenes.begin(), scenes.end(), code);
}

// The download screen's login refused once with a forced re-login: the policy lands on the login
// bonus screen with no list, which logs in and fetches itself, and the visit goes home.
TEST(LoginBonusWalkTest, AForcedReloginOnTheDownloadsLoginLandsOnTheLoginBonusWhichLogsInItself) {
    ClientWorld world;
    NewPlayerBackOnTheTitle(world);
    if (HasFatalFailure())
        return;
    IntoTheDownload(world);
    if (HasFatalFailure())
        return;
    world.Server().Faults().Inject("POST", "/login", Fault::Error(400, FORCE_RELOGIN_CODE), 1);
    const std::size_t bonusFetches = world.Server().Log().Count("/loginBonus");
    world.AnswerNotice(3000);
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(TapThroughTheLoginBonus(world)) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Server().Log().Count("/loginBonus"), bonusFetches + 1)
        << "the screen fetched its own list";
    EXPECT_EQ(Entries(world, "LOG001"), 1);
}

// Every login refused from the download screen on: the login bonus screen is entered four times,
// logs in three, and the fourth entry goes to the title instead of logging in again.
TEST(LoginBonusWalkTest, AForcedReloginThatKeepsFailingEndsAtTheTitle) {
    ClientWorld world;
    NewPlayerBackOnTheTitle(world);
    if (HasFatalFailure())
        return;
    IntoTheDownload(world);
    if (HasFatalFailure())
        return;
    world.Server().Faults().Inject("POST", "/login", Fault::Error(400, FORCE_RELOGIN_CODE));
    const std::size_t logins = world.Server().Log().Count("/login");
    for (int i = 0; i < 8 && world.Scene() != "TIT001"; ++i)
        world.AnswerNotice(600);
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    // The trail keeps one entry for the screen's reloads of itself.
    EXPECT_EQ(world.Trail().Scenes(),
              (Strings{"SPL001", "SPL002", "TIT001", "STO006", "TIT001", "DOW001", "LOG001", "TIT001"}));
    // The download screen's own login and the login bonus screen's three.
    EXPECT_EQ(world.Server().Log().Count("/login"), logins + 4);
}

}  // namespace
}  // namespace VRDA::EndToEnd
