#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "devtools/sampleserver/ServerClock.h"
#include "platform/animation/Animator.h"
#include "platform/core/DateTime.h"
#include "platform/engine/GameObject.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"
#include "ui/scene/loginbonus/log001/SceneManager.h"
#include "ui/scene/loginbonus/log001/ui/LoginBonusBase.h"
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::Fault;
using Strings = std::vector<std::string>;

// The sample master's codes whose handling is a forced re-login, and a retry.
constexpr std::int32_t FORCE_RELOGIN_CODE = 11000011;
constexpr std::int32_t RETRY_CODE = 11000000;

// A new player's road to the download screen.
bool ANewPlayerAtTheDownload(ClientWorld& world) {
    if (!world.NewPlayerBackOnTheTitle()) {
        ADD_FAILURE() << "not back on the title: " << world.Scene();
        return false;
    }
    if (!world.IntoTheDownload()) {
        ADD_FAILURE() << "no download: " << world.Scene();
        return false;
    }
    return true;
}

// Taps through the login bonus screen as a player who waits for each panel to idle would: the
// panels by name as they idled, "total" for the dialog, until the screen has gone.
Strings VisitOfTheLoginBonus(ClientWorld& world) {
    using Platform::Engine::GameObject;
    using UI::Scene::LoginBonus::LOG001::SceneManager;
    using UI::Scene::LoginBonus::LOG001::UI::TotalLoginBonusDialog;
    Strings seen;
    const auto dialogShown = [] {
        const auto* dialog = GameObject::FindObjectOfType<TotalLoginBonusDialog>();
        return dialog != nullptr && dialog->IsActive() &&
               dialog->GetParts().loginBonusAnimator->GetCurrentAnimatorStateInfo().shortName == "in";
    };
    const auto panelIdles = [] {
        const auto* screen = GameObject::FindObjectOfType<SceneManager>();
        const auto* panel = screen != nullptr ? screen->CurrentPanel() : nullptr;
        return panel != nullptr && panel->GetGameObject().ActiveSelf() && !panel->IsRewardRoutineRunning() &&
               panel->GetBaseParts().animator->GetCurrentAnimatorStateInfo().shortName.ends_with("_idle");
    };
    const auto showing = [&]() -> std::string {
        if (dialogShown())
            return "total";
        if (panelIdles())
            return GameObject::FindObjectOfType<SceneManager>()->CurrentPanel()->GetGameObject().Name();
        return {};
    };
    // The panel behind the dialog idles on until the dialog has gone and it plays out.
    std::string behind;
    for (int i = 0; i < 20 && world.Scene() == "LOG001"; ++i) {
        world.Until([&] { return world.Scene() != "LOG001" || !showing().empty(); }, 900);
        const std::string shown = showing();
        if (shown.empty())
            continue;
        seen.push_back(shown);
        if (shown == "total") {
            world.TapWhenShown(ClientWorld::Below<TotalLoginBonusDialog>("Window/Button"), 300);
        } else {
            behind = shown;
            world.TapWhenShown(ClientWorld::Named("TapArea"), 300);
        }
        world.Until(
            [&] {
                const std::string now = showing();
                return world.Scene() != "LOG001" || (now != shown && !(shown == "total" && now == behind));
            },
            300);
    }
    seen.push_back(world.Scene());
    return seen;
}

long Entries(ClientWorld& world, const std::string& code) {
    const Strings scenes = world.Trail().Scenes();
    return std::count(scenes.begin(), scenes.end(), code);
}

// The download screen's login refused once with a forced re-login: the policy lands on the login
// bonus screen with no list, which logs in and fetches itself, and the visit goes home.
TEST(LoginBonusWalkTest, AForcedReloginOnTheDownloadsLoginLandsOnTheLoginBonusWhichLogsInItself) {
    ClientWorld world;
    if (!ANewPlayerAtTheDownload(world))
        return;
    world.Server().Faults().Inject("POST", "/login", Fault::Error(400, FORCE_RELOGIN_CODE), 1);
    const std::size_t bonusFetches = world.Server().Log().Count("/loginBonus");
    world.AnswerNotice(3000);
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.TapThroughTheLoginBonus()) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Server().Log().Count("/loginBonus"), bonusFetches + 1)
        << "the screen fetched its own list";
    EXPECT_EQ(Entries(world, "LOG001"), 1);
}

// Every login refused from the download screen on: the login bonus screen is entered four times,
// logs in three, and the fourth entry goes to the title instead of logging in again.
TEST(LoginBonusWalkTest, AForcedReloginThatKeepsFailingEndsAtTheTitle) {
    ClientWorld world;
    if (!ANewPlayerAtTheDownload(world))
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

// The server's clock on a fighter's birthday, within the campaign's and the event's periods, and a
// new player's first login day (a total-login day): each bonus of the day in the server's order.
TEST(LoginBonusWalkTest, OnAFightersBirthdayTheVisitShowsEveryBonusOfTheDay) {
    using DevTools::SampleServer::ServerClock;
    ClientWorld world;
    ServerClock& clock = world.Server().Clock();
    clock.Offset(std::chrono::milliseconds(
        ServerClock::FromWallTime(Platform::DateTime(2027, 4, 12, 12, 0, 0)) - clock.NowMilliseconds()));
    if (!ANewPlayerAtTheDownload(world))
        return;
    world.AnswerNotice(3000);
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene();
    EXPECT_EQ(VisitOfTheLoginBonus(world), (Strings{"DailyLoginBonus", "total", "BirthdayLoginBonusFighter",
                                                    "CampaignLoginBonus", "EventLoginBonus", "MYP001"}));
}

// A retry failure of the screen's own fetch (after a forced re-login emptied its list): the
// error's notice, then the stalled-screen dialog, whose "もう一度試す" loads the screen again.
TEST(LoginBonusWalkTest, ARetryFailureOfTheScreensOwnFetchRecoversThroughTheDialog) {
    ClientWorld world;
    if (!ANewPlayerAtTheDownload(world))
        return;
    world.Server().Faults().Inject("POST", "/login", Fault::Error(400, FORCE_RELOGIN_CODE), 1);
    world.Server().Faults().Inject("POST", "/loginBonus", Fault::Error(400, RETRY_CODE), 1);
    const std::size_t bonusFetches = world.Server().Log().Count("/loginBonus");
    const std::optional<std::string> notice = world.AnswerNotice(3000);
    ASSERT_TRUE(notice.has_value()) << "no notice of the failed fetch";
    EXPECT_NE(notice->find(std::to_string(RETRY_CODE)), std::string::npos) << *notice;
    EXPECT_EQ(world.Scene(), "LOG001");
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no stalled-screen dialog";
    ASSERT_TRUE(world.TapThroughTheLoginBonus()) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Server().Log().Count("/loginBonus"), bonusFetches + 2);
}

// The screen's own fetch failing again and again after one forced re-login: "もう一度試す" is the
// player's choice, not a reload loop, so retry after retry tries again (more than the reload bound
// lets through) and the visit still goes home once the fetch goes through.
TEST(LoginBonusWalkTest, RetriesThePlayerChoosesNeverEndAtTheTitle) {
    using UI::Scene::LoginBonus::LOG001::SceneManager;
    constexpr int FAILED_FETCHES = SceneManager::MAX_UNCACHED_ENTRIES + 2;
    ClientWorld world;
    if (!ANewPlayerAtTheDownload(world))
        return;
    world.Server().Faults().Inject("POST", "/login", Fault::Error(400, FORCE_RELOGIN_CODE), 1);
    world.Server().Faults().Inject("POST", "/loginBonus", Fault::Error(400, RETRY_CODE), FAILED_FETCHES);
    const std::size_t bonusFetches = world.Server().Log().Count("/loginBonus");
    for (int retry = 1; retry <= FAILED_FETCHES; ++retry) {
        SCOPED_TRACE(retry);
        ASSERT_TRUE(world.AnswerNotice(3000).has_value()) << "no notice of the failed fetch";
        ASSERT_EQ(world.Scene(), "LOG001");
        ASSERT_TRUE(world.AnswerConfirmation(true)) << "no stalled-screen dialog";
    }
    ASSERT_TRUE(world.TapThroughTheLoginBonus()) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Server().Log().Count("/loginBonus"), bonusFetches + FAILED_FETCHES + 1);
    EXPECT_EQ(Entries(world, "TIT001"), 2) << "the title of the new player's road only";
}

}  // namespace
}  // namespace VRDA::EndToEnd
