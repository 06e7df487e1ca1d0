/*
 * Two walks through the home screen's mission dialog against the sample server. The first alters
 * the player's stored state so that two missions are cleared, receives the rewards and follows
 * them into the notice, the present box and the header; the second goes through the tabs and
 * compares the rows of each. Both are built on HomeSteps, note what the interface shows in locals
 * of the test while the walk runs, and check these after Run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/Tallies.h"
#include "infrastructure/data/mission/MissionData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "tests/e2e/screenshot/HomeSteps.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"
#include "ui/scene/mypage/myp001/ui/RecieveDialog.h"
#include "ui/scene/mypage/myp001/ui/mission/Mission.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::PlayerStore;
using HomeSteps::Home;
using HomeSteps::Screen;
using Platform::Engine::GameObject;
namespace Dialogs = UI::Scene::Common::Dialog;

// The world's one player with two missions cleared: the daily "win 3 fights" (300 fight stars) and
// the main "player rank 5" (3 gacha tickets) while 997 more tickets are held than at the start, close
// to the holding limit of 999. The welcome presents are taken, so that the box holds only what the rewards
// leave there.
void ClearTwoMissions(WindowWalk& walk) {
    // The time comes from the server's clock, so the tally of the day below falls on the day that
    // the server itself counts as today.
    auto& server = walk.Server();
    const std::int64_t now = server.Clock().NowMilliseconds();
    server.WithState([now](PlayerStore& store) {
        // Only the first row is used, so this expects a world with a single player. The assertion
        // returns from the enclosing function, which is why the lambda returns nothing.
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        ASSERT_TRUE(rows.Step());
        const std::string userId = rows.GetText(0);
        // Taking these first keeps the badge dark at the start and leaves the box empty, so that a
        // present found there later can only be a reward.
        for (const auto& present : store.Presents(userId, false))
            store.MarkReceived(userId, present.presentId, now);
        // This is a copy, so the new experience reaches the store only through Update.
        auto player = *store.Find(userId);
        player.exp = 400;  // rank 5
        store.Update(player);
        // Chosen to pass the limit by the smallest step: with none held before, 997 and the
        // reward's 3 make 1000, one more than the 999 that can be held.
        store.AddItem(userId, 1101, 997);
        using DevTools::SampleServer::Tallies;
        // The count over all time and the count of the day are kept under separate keys. Both are
        // raised by 3, as three real wins today would do, and the daily mission is about the
        // day's.
        store.AddTally(userId, Tallies::FIGHTS_WON, 3);
        store.AddTally(userId, Tallies::OfDay(Tallies::FIGHTS_WON, now), 3);
    });
}

// The receipt counts as shown only when its window is at exactly full scale. Null therefore covers
// no home screen, no dialog, an inactive one and one still opening or closing, which lets the same
// function serve to wait for it and to wait for its end.
const Dialogs::SingleButtonDialog* ShownReceipt() {
    const auto* dialog = Screen() == nullptr ? nullptr : Screen()->SceneParts().recieveDialog;
    return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy() &&
                   dialog->GetGameObject().Find("Window")->GetTransform().LocalScale().x == 1.0f
               ? dialog
               : nullptr;
}

class MissionScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

// Both rewards received at once: the notice lists them; the stars are the player's, shown in the
// header of the next screen; the ticket the holding limit left over waits in the present box, whose
// badge lights.
TEST_F(MissionScreenshotTest, MissionRewardsAreHeldAndWhatPassesTheLimitWaitsInTheBox) {
    std::string starsBefore;
    std::vector<std::pair<std::string, std::int32_t>> listed;
    // The two flags start as the opposite of what is expected, so a step that never noted them
    // cannot make the checks pass.
    bool badgeBefore = true;
    bool badgeAfter = false;
    std::vector<std::string> boxed;
    std::string starsAfter;
    WindowWalk walk;
    // The missions are cleared before home is asked for, so that home already loads with them done
    // and with the welcome presents gone.
    HomeSteps::PastTheDownload(walk).Then("two missions cleared", [&walk] {
        ClearTwoMissions(walk);
        return true;
    });
    HomeSteps::HomeWithItsPopupsClosed(walk).Then("the header and the badge noted", [&] {
        const auto* header = Shown<UI::Scene::Common::Header>();
        if (header == nullptr)
            return false;
        starsBefore = Read(header->GetParts().fightStar);
        // Noted before any reward is received, to show that it is the rewards that light the
        // badge.
        badgeBefore = Screen()->SceneParts().mypagePanel->GetParts().presentBadge->ActiveSelf();
        return true;
    });
    HomeSteps::MissionsFromTheSideButton(walk)
        .Click("receive all",
               []() -> const GameObject* {
                   return Screen()->SceneParts().missionDialog->GetGameObject().Find("Window/RightButton");
               })
        .Then("the rewards listed",
              [&listed] {
                  if (ShownReceipt() == nullptr)
                      return false;
                  // Copied while the notice is open, since the check is made long after it has
                  // been closed.
                  listed = Screen()->SceneParts().recieveDialog->ItemList();
                  return true;
              })
        .UntilSettled()
        .Shoot("mission-rewards-received")
        .Click(
            "the notice closed",
            [] { return ShownReceipt() ? ShownReceipt()->GetGameObject().Find("Window/Button") : nullptr; })
        .Then("the notice gone", [] { return ShownReceipt() == nullptr; })
        .UntilSettled()
        .Click("the mission dialog closed",
               []() -> const GameObject* {
                   return Screen()->SceneParts().missionDialog->GetGameObject().Find("Window/LeftButton");
               })
        .Then("home again",
              [] { return !Screen()->SceneParts().missionDialog->GetGameObject().ActiveInHierarchy(); })
        .UntilSettled()
        .Then("the badge noted",
              [&badgeAfter] {
                  badgeAfter = Screen()->SceneParts().mypagePanel->GetParts().presentBadge->ActiveSelf();
                  return true;
              })
        .Shoot("mission-present-badge")
        .Click("the present side button", WindowWalk::Named("PresentButton"))
        .Then("the present box open",
              [] {
                  const auto* box = Screen()->SceneParts().presentBoxDialog;
                  // Besides being open at full scale, the box must have its presents, which may
                  // come later than the window.
                  return box != nullptr && box->GetGameObject().ActiveInHierarchy() &&
                         box->GetGameObject().Find("Window")->GetTransform().LocalScale().x == 1.0f &&
                         !box->ShownPresents().empty();
              })
        .UntilSettled()
        .Then("the presents noted",
              [&boxed] {
                  // The step may be asked more than once, so the names of an earlier try are
                  // dropped first. Inactive rows are left out, as they are not on screen.
                  boxed.clear();
                  for (auto* row :
                       GameObject::FindObjectsOfType<UI::Scene::Mypage::MYP001::UI::PresentBox::Present>())
                      if (row->GetGameObject().ActiveInHierarchy())
                          boxed.push_back(Read(row->GetParts().itemNameText));
                  return !boxed.empty();
              })
        .Shoot("mission-leftover-in-box")
        .Click("the present box closed",
               []() -> const GameObject* {
                   return Screen()->SceneParts().presentBoxDialog->GetGameObject().Find("Window/Button");
               })
        .Then("the box gone",
              [] { return !Screen()->SceneParts().presentBoxDialog->GetGameObject().ActiveInHierarchy(); })
        .UntilSettled()
        .Visit("TRA001")
        .UntilSettled()
        .Then("the header read",
              [&starsAfter] {
                  const auto* header = Shown<UI::Scene::Common::Header>();
                  if (header == nullptr)
                      return false;
                  starsAfter = Read(header->GetParts().fightStar);
                  // A "0" may be the header before it has been filled, so the step waits for
                  // another value. The check below then demands exactly 300.
                  return starsAfter != "0";
              })
        .Shoot("mission-stars-held");
    ASSERT_EQ(walk.Run(600), "");

    EXPECT_EQ(starsBefore, "0");
    EXPECT_FALSE(badgeBefore) << "the welcome presents taken";
    // The order of the entries counts here as well, with the tickets before the stars.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, std::int32_t>>{{"ガチャチケット", 3},
                                                                         {"ファイトスター", 300}}));
    EXPECT_TRUE(badgeAfter) << "the ticket past the holding limit waits in the box";
    ASSERT_EQ(boxed.size(), 1u);
    // Only the beginning is compared: rfind from position 0 finds the text there or nowhere. The
    // amount after the × is left open.
    EXPECT_EQ(boxed[0].rfind("ガチャチケット×", 0), 0u) << boxed[0];
    EXPECT_EQ(starsAfter, "300");
}

// The four tabs walked in turn, each shot once its rows show its own missions: the main goals,
// the daily ones, the beginner's first steps, the event's with its time left whole to the minute.
TEST_F(MissionScreenshotTest, EachTabListsTheMissionsOfItsOwnKind) {
    using Tab = Infrastructure::Data::Mission::MissionData::Tab;
    using Row = UI::Scene::Mypage::MYP001::UI::Mission::Mission;
    // Each tab with the name of its toggle in the dialog and the name of its shot. The loop below
    // queues the same steps for every entry.
    const struct {
        Tab tab;
        const char* toggle;
        const char* shot;
    } tabs[] = {
        {Tab::Main, "MainTab", "mission-tab-main"},
        {Tab::Daily, "DailyTab", "mission-tab-daily"},
        {Tab::Beginner, "BeginnerTab", "mission-tab-beginner"},
        {Tab::Event, "EventTab", "mission-tab-event"},
    };
    std::map<Tab, std::set<std::string>> listed;
    std::string eventTimeLeft;
    WindowWalk walk;
    HomeSteps::PastTheDownload(walk);
    // The inner call queues its steps first, so home stands and its pop-ups are closed before the
    // mission button is clicked.
    HomeSteps::MissionsFromTheSideButton(HomeSteps::HomeWithItsPopupsClosed(walk));
    for (const auto& each : tabs) {
        walk.Click(each.toggle,
                   [toggle = std::string(each.toggle)]() -> const GameObject* {
                       // Built when the step runs, giving for example "Window/Tabs/DailyTab".
                       return Screen()->SceneParts().missionDialog->GetGameObject().Find("Window/Tabs/" +
                                                                                         toggle);
                   })
            .Then(std::string("the rows of ") + each.toggle,
                  [&listed, &eventTimeLeft, tab = each.tab] {
                      const auto* dialog = Screen()->SceneParts().missionDialog;
                      // The dialog must have switched before its rows mean anything; until then
                      // they belong to the tab before.
                      if (dialog->Tab() != tab)
                          return false;
                      // Every row filled with a mission of the tab, the fills of the tab before
                      // all overwritten.
                      std::set<std::string> wanted;
                      // Both sets are built anew on each asking: what the dialog says the tab
                      // holds, and what the active rows display. As sets they ignore the order of
                      // the rows.
                      for (const auto& mission : dialog->TabMissionList())
                          wanted.insert(mission->Descript());
                      std::set<std::string> shown;
                      std::string timeLeft;
                      for (const Row* row : GameObject::FindObjectsOfType<Row>())
                          if (row->GetGameObject().ActiveInHierarchy()) {
                              shown.insert(Read(row->GetParts().descriptionText));
                              // Overwritten by each active row, so the last one found remains.
                              // This serves for the event tab, which is expected to have a single
                              // mission.
                              timeLeft = Read(row->GetParts().limitTimeText);
                          }
                      // Two empty sets would also be equal, so this only tells that the rows agree
                      // with the dialog. Whether they are the right missions is decided by the
                      // comparison after the walk.
                      if (shown != wanted)
                          return false;
                      listed[tab] = shown;
                      if (tab == Tab::Event)
                          eventTimeLeft = timeLeft;
                      return true;
                  })
            .UntilSettled()
            .Shoot(each.shot);
    }
    ASSERT_EQ(walk.Run(600), "");

    // Written out in full, independently of the dialog's own list, so that a mission put under the
    // wrong tab is noticed. Comparing whole maps also catches a tab that was never noted.
    const std::map<Tab, std::set<std::string>> expected = {
        {Tab::Main,
         {"プレイヤーランクを5にする", "ハヤトの親密度を100にする", "レイの親密度を100にする",
          "ツバサの親密度を100にする", "アオイの親密度を100にする"}},
        {Tab::Daily, {"トレーニングを1回行う", "バトルに3回勝利する"}},
        {Tab::Beginner, {"カードを1回強化する", "ガチャを1回引く"}},
        {Tab::Event, {"イベントポイントを1000集める"}},
    };
    EXPECT_EQ(listed, expected);
    // Days, hours and minutes to the event's end.
    ASSERT_FALSE(eventTimeLeft.empty()) << "the event's mission shows no time left";
    // The text has to contain the sign for days and end with the one for minutes: "2日3時間4分"
    // passes, while a text that goes on to seconds does not.
    EXPECT_NE(eventTimeLeft.find("日"), std::string::npos) << eventTimeLeft;
    EXPECT_TRUE(eventTimeLeft.ends_with("分")) << eventTimeLeft;
}

}  // namespace
}  // namespace VRDA::EndToEnd
