#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "infrastructure/db/Connection.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"
#include "tests/support/db/TempDirectory.h"
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"
#include "ui/shell/cache/DownloadCache.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

namespace TitleUi = UI::Scene::Title::TIT001::UI;
using DevTools::SampleServer::Fault;
using Strings = std::vector<std::string>;

TEST(ClientWalkTest, TheClientOpensOnTheSplashAndTheCautionAndWaitsOnTheTitle) {
    ClientWorld world;
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Trail().Scenes(), (Strings{"SPL001", "SPL002", "TIT001"}));
}

Strings PathsLogged(ClientWorld& world) {
    Strings paths;
    for (const auto& request : world.Server().Log().Entries()) {
        paths.push_back(request.path);
    }
    return paths;
}

bool IsContent(const std::string& path) {
    return path.find("_assets/") != std::string::npos;
}

// The game-server calls among the requests, in order: the content downloads left out.
Strings GameCalls(ClientWorld& world) {
    Strings calls = PathsLogged(world);
    calls.erase(std::remove_if(calls.begin(), calls.end(), IsContent), calls.end());
    return calls;
}

std::string Requests(ClientWorld& world) {
    std::string listed = " after";
    for (const std::string& path : GameCalls(world)) {
        listed += " " + path;
    }
    const Strings paths = PathsLogged(world);
    listed += " and " + std::to_string(std::count_if(paths.begin(), paths.end(), IsContent)) + " downloads";
    return listed + "\nThe client logged:\n" + world.Logged();
}

bool Requested(ClientWorld& world, const std::string& suffix) {
    const Strings paths = PathsLogged(world);
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& path) { return path.ends_with(suffix); });
}

// The packages fetched so far: the content downloads without their lists.
std::size_t PackagesFetched(ClientWorld& world) {
    const Strings paths = PathsLogged(world);
    return static_cast<std::size_t>(std::count_if(paths.begin(), paths.end(), [](const std::string& path) {
        return IsContent(path) && !path.ends_with(".json");
    }));
}

UI::Project::AppData& App() {
    return *UI::Project::SceneRoot::I()->App();
}

// From the first tap: the terms, the name entry that creates the user with the heroine's default
// names, the first story's stand-in and back to the title, waiting again.
void NewPlayerBackOnTheTitle(ClientWorld& world) {
    ASSERT_TRUE(world.NameTheNewPlayer()) << "stopped at " << world.Scene() << Requests(world);
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene() << Requests(world);
    ASSERT_TRUE(PlayTheTutorialBackToTheTitle(world)) << "stopped at " << world.Scene() << Requests(world);
}

// A new player all the way in: named at the first tap, the first story, then at the second tap the
// login with the tutorial read, the download of the game data, a fresh login and the day's bonus.
TEST(ClientWalkTest, ANewPlayerWalksFromTheTitleThroughTheDownloadToTheLoginBonus) {
    ClientWorld world;
    NewPlayerBackOnTheTitle(world);
    if (HasFatalFailure()) {
        return;
    }
    const Strings keys = world.IssuedAuthKeys();
    ASSERT_EQ(keys.size(), 1U);
    EXPECT_FALSE(world.DataRootHolds(keys[0])) << "the auth key is stored in the clear";
    // The tutorial: its state, the player's names, the reading reported.
    EXPECT_EQ(GameCalls(world),
              (Strings{"/user/create", "/login", "/user/playerName", "/user/avatarFirstName",
                       "/user/avatarLastName", "/user/profile", "/story/list/1", "/info/header",
                       "/user/profile", "/story/finish", "/story/list/1"}));
    const Infrastructure::DB::DatabaseHandle shippedMaster = Infrastructure::DB::Connection::Master();

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation" << Requests(world);
    ASSERT_TRUE(world.UntilScene("DOW001")) << "stopped at " << world.Scene() << Requests(world);
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene() << Requests(world);

    EXPECT_EQ(world.Trail().Scenes(),
              (Strings{"SPL001", "SPL002", "TIT001", "STO006", "TIT001", "DOW001", "LOG001"}));
    EXPECT_EQ(GameCalls(world),
              (Strings{"/user/create", "/login", "/user/playerName", "/user/avatarFirstName",
                       "/user/avatarLastName", "/user/profile", "/story/list/1", "/info/header",
                       "/user/profile", "/story/finish", "/story/list/1", "/login", "/login", "/loginBonus"}))
        << Requests(world);
    // The databases came down with the game data and are open from there now.
    EXPECT_TRUE(Requested(world, "/main_assets/Android/2019.10.31.00/master"));
    EXPECT_TRUE(Requested(world, "/main_assets/Android/2019.10.31.00/resource"));
    EXPECT_NE(Infrastructure::DB::Connection::Master(), shippedMaster);
    EXPECT_FALSE(App().DownloadCache().ExistsCache());
    EXPECT_FALSE(App().LoginBonusCache().ExistsCache()) << "the login bonus screen takes the list";
    EXPECT_EQ(world.IssuedAuthKeys(), keys);
    // The client keeps its connections for the next request: hundreds of packages came over a few.
    EXPECT_LT(world.Server().ConnectionCount() * 10, PackagesFetched(world))
        << world.Server().ConnectionCount() << " connections for " << PackagesFetched(world) << " packages";
}

// The same player's second tap meets a maintenance on its login, then a failed package on the
// download: the notice takes the player back to the title, and the download screen offers the
// failed step again.
TEST(ClientWalkTest, AMaintenanceOnTheLoginAndAFailedPackageEachLeaveTheWayOpen) {
    ClientWorld world;
    NewPlayerBackOnTheTitle(world);
    if (HasFatalFailure()) {
        return;
    }
    world.Server().Faults().Inject("POST", "/login", Fault::Maintenance("ただいまメンテナンス中です。"), 1);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    const std::optional<std::string> notice = world.AnswerNotice();
    ASSERT_TRUE(notice) << "no maintenance notice" << Requests(world);
    EXPECT_NE(notice->find("ただいまメンテナンス中です。"), std::string::npos) << *notice;
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();

    const std::string master = "/main_assets/Android/2019.10.31.00/master";
    world.Server().Faults().Inject("GET", master, Fault::Status(500), 1);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation" << Requests(world);
    ASSERT_TRUE(world.UntilScene("DOW001")) << "stopped at " << world.Scene() << Requests(world);
    const std::optional<std::string> error = world.AnswerNotice();
    ASSERT_TRUE(error) << "no error" << Requests(world);
    EXPECT_NE(error->find("エラーコード[11000009]"), std::string::npos) << *error;
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no retry offered" << Requests(world);
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene() << Requests(world);

    // The notice reloads the title, which the trail shows once.
    EXPECT_EQ(world.Trail().Scenes(),
              (Strings{"SPL001", "SPL002", "TIT001", "STO006", "TIT001", "DOW001", "LOG001"}));
    EXPECT_EQ(world.Server().Log().Count("/login"), 4U) << "create, refused, title, download screen";
    EXPECT_EQ(world.Server().Log().Count(master), 2U);
    EXPECT_FALSE(App().DownloadCache().ExistsCache());
    EXPECT_FALSE(App().LoginBonusCache().ExistsCache()) << "the login bonus screen takes the list";
}

// Three starts of the client on one data home against one server state, as a returning player
// meets them: the first names the player, the second downloads the game data, the third finds it
// there. The client keeps the content address it met at its first start, so each later download
// works only because the server comes back on the port it kept.
TEST(ClientWalkTest, EveryLaterStartOnTheSameDataHomeReachesTheServerItMetFirst) {
    Tests::Support::TempDirectory home;
    ClientWorld::Setup setup;
    setup.dataHome = home / "player";
    setup.serverState = home / "server";
    int port = 0;
    {
        ClientWorld first(setup);
        NewPlayerBackOnTheTitle(first);
        if (HasFatalFailure()) {
            return;
        }
        port = first.Server().Port();
    }
    {
        ClientWorld second(setup);
        EXPECT_EQ(second.Server().Port(), port);
        ASSERT_TRUE(second.UntilTitleWaits()) << "stopped at " << second.Scene();
        ASSERT_TRUE(second.TapWhenShown(ClientWorld::Named("TapArea")));
        ASSERT_TRUE(second.AnswerConfirmation(true)) << "no download confirmation" << Requests(second);
        ASSERT_TRUE(second.UntilScene("DOW001")) << "stopped at " << second.Scene() << Requests(second);
        ASSERT_TRUE(second.UntilScene("LOG001")) << "stopped at " << second.Scene() << Requests(second);
        EXPECT_GT(PackagesFetched(second), 0U);
    }
    ClientWorld third(setup);
    ASSERT_TRUE(third.UntilTitleWaits()) << "stopped at " << third.Scene();
    ASSERT_TRUE(third.TapWhenShown(ClientWorld::Named("TapArea")));
    // Whether the day still holds a bonus decides between the two.
    ASSERT_TRUE(third.Until([&] { return third.Scene() == "LOG001" || third.Scene() == "MYP001"; }))
        << "stopped at " << third.Scene() << Requests(third);
    EXPECT_EQ(PackagesFetched(third), 0U);
}

// Taps the button of the first one-button notice that is not the title's menu (itself a one-button
// dialog, which stays open beneath).
bool TapNoticeOverTheMenu(ClientWorld& world) {
    using UI::Scene::Common::Dialog::SingleButtonDialog;
    const auto notice = []() -> const Platform::Engine::GameObject* {
        for (const SingleButtonDialog* dialog :
             Platform::Engine::GameObject::FindObjectsOfType<SingleButtonDialog>()) {
            if (dynamic_cast<const TitleUi::TitleMenuDialog*>(dialog) == nullptr) {
                return dialog->GetGameObject().Find("Window/Button");
            }
        }
        return nullptr;
    };
    return world.TapWhenShown(notice);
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

// After the download, the title menu's cache clear in the same process: the next tap asks to
// download the game data again, and the download fetches every package once more.
TEST(ClientWalkTest, ACacheClearOnTheTitleMakesTheNextTapDownloadTheGameDataAgain) {
    ClientWorld world;
    NewPlayerBackOnTheTitle(world);
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation" << Requests(world);
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene() << Requests(world);
    const std::size_t packages = PackagesFetched(world);
    ASSERT_GT(packages, 0U);
    ASSERT_TRUE(TapThroughTheLoginBonus(world)) << "stopped at " << world.Scene();
    // The home screen offers no way back to the title: once its pop-ups are closed, the walk goes
    // there as a forced re-login would.
    using Home = UI::Scene::Mypage::MYP001::SceneManager;
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups did not end" << Requests(world);
    const Platform::Task<void> toTitle = Platform::Engine::GameObject::FindObjectOfType<Home>()->ChangeScene(
        UI::Defines::SceneConstant::Type::Title);
    ASSERT_TRUE(world.UntilScene("TIT001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("MenuButton")));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::TitleMenuDialog>("Window/CacheClearButton")));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no cache clear confirmation";
    ASSERT_TRUE(TapNoticeOverTheMenu(world)) << "no cache clear notice" << Requests(world);
    EXPECT_FALSE(std::filesystem::exists(Platform::Assets::PackageCache::DefaultFolder()));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::TitleMenuDialog>("Window/Button")));
    // The login bonus screen's panels fetched their own pictures and sounds after the download.
    const std::size_t beforeSecondDownload = PackagesFetched(world);

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.AnswerConfirmation(true))
        << "no download confirmation after the clear" << Requests(world);
    ASSERT_TRUE(world.UntilScene("DOW001")) << "stopped at " << world.Scene() << Requests(world);
    // Today's bonus was granted on the first visit: the second login brings none, so home.
    ASSERT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene() << Requests(world);
    EXPECT_EQ(PackagesFetched(world) - beforeSecondDownload, packages);
}

}  // namespace
}  // namespace VRDA::EndToEnd
