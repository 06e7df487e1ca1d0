/*
 * Drives the app against the sample server to the BAT003 result scene, after an ordinary fight or
 * an event's intruder fight, and checks what is drawn there by boxes, colours and texts. Each test
 * fixes the server's clock, chains steps onto a WindowWalk and then calls Run, whose empty string
 * means the walk got through. The two road structs stand in for the fight itself: they make the
 * API calls in order, put the answers in the app's caches and change the scene. The steps write
 * into the test's locals by reference, so those locals must outlive Run, and the expectations
 * after it read them beside the named shots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/api/IEventApi.h"
#include "infrastructure/api/IFightApi.h"
#include "infrastructure/data/event/TrespassingFightReward.h"
#include "infrastructure/data/fight/FightResult.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/FightPlaybackRoad.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/battle/bat003/SceneManager.h"
#include "ui/scene/battle/bat003/ui/AchievedRewardDialog.h"
#include "ui/scene/battle/bat003/ui/PointAcqusitionDialog.h"
#include "ui/scene/common/AcquisitionItem.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/scene/training/tra003/ui/ResultFighter.h"
#include "ui/scene/training/tra003/ui/ResultIntimacy.h"
#include "ui/scene/training/tra003/ui/ResultPanel.h"
#include "ui/scene/training/tra003/ui/ResultRank.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Shots::Box;
using Shots::BoxOf;
using Shots::Placed;
using Tools::Placeholders::PlaceholderGenerator;
using FightResultShotScreen = UI::Scene::Battle::BAT003::SceneManager;
// The server's clock is fixed at this moment for the ordinary fights, so that what the server
// answers does not hang on the day the tests run.
constexpr std::int64_t FIGHT_RESULT_SHOT_MONDAY = 1'798'426'800'000;
// Noon of a Sunday of the sample challenger event (event 1), its intruder about.
const std::int64_t INTRUDER_SHOT_SUNDAY =
    DevTools::SampleServer::ServerClock::FromWallTime(Platform::DateTime(2025, 6, 1, 12, 0, 0));
constexpr std::int32_t INTRUDER_SHOT_EVENT = 1;
// Where a tap on the result's full-screen button lands.
constexpr Platform::Engine::Vector2 SCREEN_CENTRE{960, 540};
// The first of the event's intruder fights: its win ranks nobody up from the first ranks and its
// points reach the first point reward only, so the result goes from its gauges to its tap and the
// tap to the three dialogs.
constexpr std::int32_t INTRUDER_SHOT_BATTLE = 9001;

// Adds nothing to its base; it gives these tests a suite name of their own.
class FightResultScreenshotTest : public Shots::DisplayTest {};

// The server's fight list, start and finish as the list and the playback call them, one call a step.
struct FightResultShotRoad {
    using Api = Infrastructure::Api::IFightApi;

    // Asked again by the walk until it returns true. The three tasks are the state between calls:
    // a task not yet valid has not been sent, so each request goes out once, and the first one
    // still pending ends the call with false.
    bool Run() {
        UI::Project::SceneRoot& root = *UI::Project::SceneRoot::I();
        auto& api = root.Api()->FightApi();
        // A request sent here is checked for completion straight away in the same call, so an
        // answer that is ready at once costs no extra try.
        if (!list.IsValid())
            list = api.GetFightListInfoData();
        if (!list.IsCompleted())
            return false;
        if (!start.IsValid()) {
            // A failed or empty list is not asked for again, because the task stays valid. The
            // step then keeps returning false and the walk's Run reports it.
            if (!list.Result().IsSuccess() || !list.Result().Data())
                return false;
            // The fight is chosen from the list the server just gave and not by a fixed number, so
            // the start names a fight that the list holds.
            start = api.Start(FightPlaybackRoad::FirstOpenFight(*list.Result().Data()), 1);
        }
        if (!start.IsCompleted())
            return false;
        if (!finish.IsValid()) {
            // The started fight goes into the cache before the finish is sent. The flag is false
            // for this ordinary fight and true on the intruder's road.
            root.App()->FightCache().SaveFightData(false, start.Result().Data());
            finish = api.Finish(Infrastructure::Data::Fight::FightResult(won, {}));
        }
        if (!finish.IsCompleted() || !finish.Result().Data())
            return false;
        // The reward must be in the cache before the scene changes, since the result scene is
        // entered here without the playback that would otherwise hand it over.
        root.App()->FightCache().SaveFightRewardData(*finish.Result().Data());
        // The task is not waited for here. The walk's next step waits for the scene by its name
        // instead, and returning true keeps this step from asking for the change twice.
        Platform::Task<bool> change = root.ChangeScene("BAT003");
        return true;
    }

    // The outcome the finish reports.
    bool won = true;
    // The types are taken from the API's own return types, so they follow it if it changes. The
    // calls inside decltype are never evaluated: no request is sent and the arguments serve to
    // pick the signature.
    decltype(std::declval<Api&>().GetFightListInfoData()) list;
    decltype(std::declval<Api&>().Start(0, 1)) start;
    decltype(std::declval<Api&>().Finish(Infrastructure::Data::Fight::FightResult(true, {}))) finish;
};

// Home reached, the road's fight finished on the server and handed over, and the result's entry
// played to its end.
WindowWalk& IntoTheEnteredResult(WindowWalk& walk, FightResultShotRoad& road) {
    // Chains the steps and hands the same walk back, so a test goes on with its own steps after
    // these. The road is held by reference and is read when the walk runs, so it must live until
    // then.
    return walk.WalkTo("DOW001")
        .Then("home or the login bonus",
              [] {
                  // Either scene will do: the login bonus may stand before home, and the road
                  // needs the app past its start, not one given scene.
                  const std::string scene = UI::Project::SceneRoot::I()->CurrentSceneName();
                  return scene == "LOG001" || scene == "MYP001";
              })
        .UntilSettled()
        .Then("the fight finished on the server and handed over", [&road] { return road.Run(); })
        .UntilScene("BAT003")
        .Then("the entry over",
              [] {
                  // The scene's name alone is not enough: the screen must exist, its entry must be
                  // over and the result panel must be fully opaque. At an alpha of 0.95 the
                  // colours would still be mixed with what lies behind, and the pixel checks would
                  // miss.
                  const auto* shown = GameObject::FindObjectOfType<FightResultShotScreen>();
                  return shown != nullptr && shown->IsFinishedAnim() &&
                         shown->GetSceneParts().resultPanel->GetParts().uiCanvasGroup->Alpha() >= 1;
              })
        .Frames(5);
}

// The event's intruder met, fought and beaten on the server as the entry and the playback call
// them, one call a step, and its reward handed over as the playback hands it.
struct IntruderResultShotRoad {
    using Api = Infrastructure::Api::IEventApi;

    // Works as the ordinary road does, one pending task at a time, with four requests: the event,
    // its intruder, the start and the finish. It takes the walk as well because it changes the
    // server's stored players between the first two.
    bool Run(WindowWalk& walk) {
        UI::Project::SceneRoot& root = *UI::Project::SceneRoot::I();
        Api& api = root.Api()->EventApi();
        if (!top.IsValid())
            top = api.GetEventInfoData(INTRUDER_SHOT_EVENT);
        if (!top.IsCompleted())
            return false;
        if (!intruder.IsValid()) {
            if (!top.Result().IsSuccess())
                return false;
            // The change is made after the event's answer and before the intruder is asked for, so
            // that the answer already carries it. It happens once, as the intruder task is valid
            // from then on.
            walk.Server().WithState([exp = fighterExp](DevTools::SampleServer::PlayerStore& store) {
                // All stored players are changed, so the road need not know which of them the app
                // signed in as.
                Platform::Sqlite::Statement players = store.Database().Prepare("SELECT user_id FROM players");
                while (players.Step()) {
                    const std::string user = players.GetText(0);
                    // A player without an intruder in this event keeps none; the battle and rank
                    // are set just where one was found, and written back with StoreIntruder.
                    if (auto met = store.FindIntruder(user, INTRUDER_SHOT_EVENT)) {
                        met->battleId = INTRUDER_SHOT_BATTLE;
                        met->rank = 1;
                        store.StoreIntruder(user, *met);
                    }
                    auto player = store.Find(user);
                    // Experience goes back to zero so that the player's starting rank is the same
                    // in each run, and the win brings no rank-up dialog between the gauges and the
                    // tap.
                    player->exp = 0;
                    store.Update(*player);
                    for (int fighter = 101; fighter <= 104; ++fighter) {
                        const std::string name = "fighter_exp/" + std::to_string(fighter);
                        // A tally can be added to but is not set here, so the difference is added.
                        // With 30 stored and 120 wanted, 90 is added; with 150 stored, -30 is
                        // added. Both end at 120.
                        store.AddTally(user, name, exp - store.Tally(user, name));
                    }
                }
            });
            intruder = api.GetTrespassingFightData(INTRUDER_SHOT_EVENT);
        }
        if (!intruder.IsCompleted())
            return false;
        if (!start.IsValid()) {
            if (!intruder.Result().IsSuccess() || !intruder.Result().Data())
                return false;
            // The fight's number comes from the intruder's answer, which ties the start to the
            // intruder the server now holds.
            start = api.StartTrespassingFight(INTRUDER_SHOT_EVENT, intruder.Result().Data()->FightID(), 1);
        }
        if (!start.IsCompleted())
            return false;
        if (!finish.IsValid()) {
            if (!start.Result().IsSuccess())
                return false;
            root.App()->FightCache().SaveFightData(true, start.Result().Data());
            finish = api.FinishTrespassingFight(Infrastructure::Data::Fight::FightResult(true, {}), {});
        }
        if (!finish.IsCompleted() || !finish.Result().Data())
            return false;
        // The cache is given a shared, constant copy of the reward, which does not depend on the
        // finish task that belongs to this road.
        root.App()->FightCache().SaveTrespassingFightReward(
            std::make_shared<const Infrastructure::Data::Event::TrespassingFightReward>(
                *finish.Result().Data()));
        // Both caches are filled before the scene change, so the result scene finds the reward and
        // the event's state when it is built.
        root.App()->TrespassingFightCache().SaveEventTop();
        Platform::Task<bool> change = root.ChangeScene("BAT003");
        return true;
    }

    // Each fighter's experience before the fight.
    std::int64_t fighterExp = 0;
    decltype(std::declval<Api&>().GetEventInfoData(0)) top;
    decltype(std::declval<Api&>().GetTrespassingFightData(0)) intruder;
    decltype(std::declval<Api&>().StartTrespassingFight(0, 0, 1)) start;
    decltype(std::declval<Api&>().FinishTrespassingFight(Infrastructure::Data::Fight::FightResult(true, {}),
                                                         {})) finish;
};

// Notes where the win mark and the first fighter's picture stand while the scene is up, then looks
// for their colours in those places of the shot.
TEST_F(FightResultScreenshotTest, TheWonResultAfterTheEntryShowsTheWinMarkAndTheFightersPictures) {
    WindowWalk walk;
    walk.Server().Clock().Fix(FIGHT_RESULT_SHOT_MONDAY);
    FightResultShotRoad road;
    Box win;
    Placed picture;
    // Looks the screen up afresh on each use. The scene does not exist yet when the steps are
    // chained, so a pointer taken here would be null.
    const auto screen = [] { return GameObject::FindObjectOfType<FightResultShotScreen>(); };
    IntoTheEnteredResult(walk, road)
        .Then("the win mark and the first fighter's picture noted",
              [&] {
                  // No null check is needed: the steps before this one passed only once the screen
                  // was found.
                  const auto& panel = *screen()->GetSceneParts().resultPanel;
                  win = BoxOf(panel.GetParts().winImage->GetGameObject());
                  picture = Shots::PlacedOf(*panel.GetParts().fighters[0]->GetParts().image);
                  // The step holds once the mark is active in the hierarchy. A try before that
                  // writes the boxes too, but the next one overwrites them.
                  return panel.GetParts().winImage->GetGameObject().ActiveInHierarchy();
              })
        .Shoot("fight-result");
    // Stops the test on any message from the walk, since without the later steps the boxes would
    // be unset and the shot might not exist.
    ASSERT_EQ(walk.Run(480), "");
    const Screenshot& shot = walk.Shot("fight-result");
    // The win mark's gold, and the fighter's placeholder in its own colour.
    EXPECT_GT(Shots::PixelsNear(shot, win, Platform::UI::Color32{242, 191, 51, 255}, 24), 20000);
    // The expected colour is worked out from the picture's name, so an empty name must stop the
    // test before it is used.
    ASSERT_FALSE(picture.picture.empty());
    // The placeholder's colour follows from its name, so a match shows that this very picture was
    // drawn in this box, and not merely that some picture was.
    EXPECT_TRUE(
        Shots::Near(Shots::PictureOf(shot, picture.box), PlaceholderGenerator::ColourOf(picture.picture)))
        << picture.picture << " " << Shots::Describe(Shots::PictureOf(shot, picture.box));
}

// A lost fight, the first most new players see: the lose mark, the three who fought in their panels
// with their pictures, and the leader's lose line in the balloon.
TEST_F(FightResultScreenshotTest, TheLostResultShowsTheTeamAndTheLeadersLoseLine) {
    WindowWalk walk;
    walk.Server().Clock().Fix(FIGHT_RESULT_SHOT_MONDAY);
    FightResultShotRoad road;
    // Must be set before the walk runs, as the road reads it when it sends the finish.
    road.won = false;
    Box lose;
    Box balloon;
    std::string line;
    std::vector<Box> panels;
    std::vector<Placed> pictures;
    const auto screen = [] { return GameObject::FindObjectOfType<FightResultShotScreen>(); };
    IntoTheEnteredResult(walk, road)
        .Then("the lose mark, the balloon and the fighters noted",
              [&] {
                  const auto& panel = screen()->GetSceneParts().resultPanel->GetParts();
                  lose = BoxOf(panel.loseImage->GetGameObject());
                  balloon = BoxOf(panel.speechText->GetGameObject());
                  line = panel.speechText->GetText();
                  // The step may be tried several times before the mark is active. Without
                  // clearing, three fighters noted on two tries would make six and fail the count
                  // below.
                  panels.clear();
                  pictures.clear();
                  for (const auto* fighter : panel.fighters) {
                      // Panels left inactive are passed over, so the count of three below is of
                      // the fighters really shown.
                      if (!fighter->GetGameObject().ActiveInHierarchy())
                          continue;
                      panels.push_back(BoxOf(fighter->GetGameObject()));
                      pictures.push_back(Shots::PlacedOf(*fighter->GetParts().image));
                  }
                  return panel.loseImage->GetGameObject().ActiveInHierarchy();
              })
        .Shoot("fight-result-lost");
    ASSERT_EQ(walk.Run(480), "");
    const Screenshot& shot = walk.Shot("fight-result-lost");
    // The LOSE mark's slate blue, and the leader's (fighter 101's) lose line drawn in the balloon.
    EXPECT_GT(Shots::PixelsNear(shot, lose, Platform::UI::Color32{77, 89, 128, 255}, 24), 20000);
    // The text and the drawing are checked apart: this line proves which words were set, line
    // break included, and the dark pixels after it prove that something was drawn in the balloon.
    EXPECT_EQ(line, "くそっ……\n次は負けねえ！");
    EXPECT_GT(Shots::DarkPixels(shot, balloon), 300) << "an empty balloon";
    // Stops here on a wrong count, since a loop over no panels would pass without checking
    // anything. Panels and pictures are filled in pairs, so one index serves both.
    ASSERT_EQ(panels.size(), 3u) << "the fighters' panels";
    for (std::size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(Shots::LightPixels(shot, panels[i]), 500) << "a panel without its words";
        ASSERT_FALSE(pictures[i].picture.empty());
        // A placeholder for some other kind of picture would still match its own colour, so the
        // name has to show that it is the fighter's body picture.
        EXPECT_NE(pictures[i].picture.find("chara_up_body_"), std::string::npos) << pictures[i].picture;
        EXPECT_TRUE(Shots::Near(Shots::PictureOf(shot, pictures[i].box),
                                PlaceholderGenerator::ColourOf(pictures[i].picture)))
            << pictures[i].picture << " " << Shots::Describe(Shots::PictureOf(shot, pictures[i].box));
    }
}

// One point of experience short of the second rank, so that the won fight brings the rank-up: the
// player's rank-up dialog with its button, then the result with its blinking hint, then the items won.
TEST_F(FightResultScreenshotTest, TheRankUpAndTheItemsWonStandInTheirDialogsWithWhatClosesThem) {
    WindowWalk walk;
    walk.Server().Clock().Fix(FIGHT_RESULT_SHOT_MONDAY);
    FightResultShotRoad road;
    const auto screen = [] { return GameObject::FindObjectOfType<FightResultShotScreen>(); };
    // Refuses a missing or inactive dialog and one still growing. The scale is compared exactly,
    // so a root at 0.98 is still turned away and no box is measured during the opening.
    const auto fullSize = [](const UI::Common::DialogBase* dialog) {
        return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy() &&
               dialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
    };
    Box rankWindow;
    Box rankButton;
    Box rankPanel;
    Box playerPanel;
    Box hint;
    // Each fighter's closeness light and the heart it shines behind.
    std::vector<std::pair<Box, Box>> lights;
    Box itemWindow;
    Box itemPrompt;
    // Starts at 1, the opposite of the 0 expected at the end, so a value that was never noted
    // cannot pass.
    float resultWords = 1;
    // Each row of the items dialog with its icon and its count.
    struct Row {
        Box row;
        Box icon;
        Box count;
    };
    std::vector<Row> rows;
    // A missing image reads as alpha 0, which counts as not lit where 0.9 is asked for and as gone
    // out where 0 is.
    const auto alphaOf = [](const Platform::UI::Image* image) {
        return image != nullptr ? image->GetColor().a : 0.0f;
    };
    // The hint's words are a child with a colour of their own, so the image can fade while they
    // stay. They are read apart from it for that reason. The image and its child must exist.
    const auto wordsOf = [](const Platform::UI::Image* image) {
        return image->GetGameObject().FindChild("Text")->GetComponent<Platform::UI::Text>();
    };
    walk.WalkTo("DOW001")
        .Then("home or the login bonus",
              [] {
                  const std::string scene = UI::Project::SceneRoot::I()->CurrentSceneName();
                  return scene == "LOG001" || scene == "MYP001";
              })
        .UntilSettled()
        .Then("one point short of the second rank",
              [&walk] {
                  // Must come before the fight is finished, so that the finish works from 39
                  // points and its gain crosses to the second rank at 40.
                  walk.Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
                      Platform::Sqlite::Statement players =
                          store.Database().Prepare("SELECT user_id FROM players");
                      while (players.Step()) {
                          auto player = store.Find(players.GetText(0));
                          player->exp = 39;
                          store.Update(*player);
                      }
                  });
                  return true;
              })
        .Then("a fight won on the server and handed over", [&road] { return road.Run(); })
        .UntilScene("BAT003")
        .Then("the player's rank-up dialog standing",
              [&] {
                  const auto* shown = screen();
                  const auto* dialog = shown != nullptr ? shown->GetSceneParts().playerRankUpDialog : nullptr;
                  // The button becoming interactable is taken as the sign that the dialog is
                  // ready. Its boxes are noted after that, and not on the tries that fail.
                  if (dialog == nullptr || !dialog->GetGameObject().ActiveInHierarchy() ||
                      !dialog->GetParts().button->IsInteractable())
                      return false;
                  rankWindow = BoxOf(*dialog->GetGameObject().Find("Window"));
                  rankButton = BoxOf(dialog->GetParts().button->GetGameObject());
                  return true;
              })
        .Frames(3)
        .Shoot("fight-result-rank-up")
        .Click("the rank-up's button",
               [&]() -> const GameObject* {
                   // The button is looked up when the click is due, and its address is returned,
                   // not a copy. The dialog does not exist yet when the steps are chained.
                   return &screen()->GetSceneParts().playerRankUpDialog->GetParts().button->GetGameObject();
               })
        .Then("the tap hint blinking",
              [&] {
                  const auto& panel = *screen()->GetSceneParts().resultPanel;
                  // The full-screen button takes taps only once the rank-up is out of the way, so
                  // the boxes noted below belong to the result as the player then sees it.
                  if (!panel.GetParts().fullScreenButton->Interactable())
                      return false;
                  rankPanel = BoxOf(*panel.GetGameObject().Find("UI/PlayerRank/RankUp"));
                  playerPanel = BoxOf(*panel.GetGameObject().Find("UI/PlayerRank"));
                  hint = BoxOf(panel.GetParts().tapScreenImage->GetGameObject());
                  lights.clear();
                  for (const auto* fighter : panel.GetParts().fighters) {
                      const auto& intimacy = *fighter->GetParts().intimacy;
                      lights.emplace_back(BoxOf(intimacy.GetParts().effect->GetGameObject()),
                                          BoxOf(*intimacy.GetGameObject().FindChild("Heart")));
                  }
                  return true;
              })
        .Then(
            "the tap hint lit",
            [&] { return alphaOf(screen()->GetSceneParts().resultPanel->GetParts().tapScreenImage) >= 0.9f; })
        .Shoot("fight-result-after-rank-up")
        // Tapped on that frame, so that the dims after it are held against the hint lit.
        .PressAt(SCREEN_CENTRE)
        .Frames(1)
        .ReleaseAt(SCREEN_CENTRE)
        .Frames(1)
        .Then("the items dialog at full size with its rows",
              [&] {
                  const auto* dialog = screen() != nullptr ? screen()->GetSceneParts().itemDialog : nullptr;
                  // Rows load one by one: with 2 of 3 loaded the step waits, so the shot does not
                  // catch a half-filled list.
                  if (!fullSize(dialog) || dialog->LoadedRowCount() < dialog->RowsToWaitFor())
                      return false;
                  itemWindow = BoxOf(*dialog->GetGameObject().Find("Window"));
                  itemPrompt = BoxOf(dialog->GetListParts().tapScreenImage->GetGameObject());
                  rows.clear();
                  for (const auto* row :
                       dialog->GetListParts()
                           .itemScroll->GetGameObject()
                           .GetComponentsInChildren<UI::Scene::Common::AcquisitionItem>(false)) {
                      rows.push_back({BoxOf(row->GetGameObject()),
                                      BoxOf(row->GetParts().iconImage->GetGameObject()),
                                      BoxOf(row->GetParts().numText->GetGameObject())});
                  }
                  // With no rows, the loop over them after the walk would pass without checking
                  // anything, so at least one is required.
                  return !rows.empty();
              })
        .Then("the result's own hint gone out and the dialog's lit",
              [&] {
                  // Both hints are read on the same try: the result's must be exactly out while
                  // the dialog's is lit, which leaves one prompt in the shot.
                  return alphaOf(screen()->GetSceneParts().resultPanel->GetParts().tapScreenImage) == 0.0f &&
                         alphaOf(screen()->GetSceneParts().itemDialog->GetListParts().tapScreenImage) >= 0.9f;
              })
        .Frames(2)
        .Then("the result's own words noted",
              [&] {
                  // Noted next to the shot, so the value belongs to about the same frame as the
                  // picture.
                  resultWords =
                      wordsOf(screen()->GetSceneParts().resultPanel->GetParts().tapScreenImage)->GetColor().a;
                  return true;
              })
        .Shoot("fight-result-items");
    ASSERT_EQ(walk.Run(600), "");

    // The rank-up's button is drawn inside its window, where the player sees it.
    const Screenshot& rankUp = walk.Shot("fight-result-rank-up");
    EXPECT_GE(rankButton.left, rankWindow.left);
    EXPECT_LE(rankButton.Bottom(), rankWindow.Bottom());
    EXPECT_GT(Shots::LightPixels(rankUp, rankButton), 100) << "no button label";
    // Once it has closed, the rank panel's badge reads "RANK UP!" in its red, not a white box, and
    // lies within its panel.
    const Screenshot& after = walk.Shot("fight-result-after-rank-up");
    EXPECT_GE(rankPanel.top, playerPanel.top);
    EXPECT_LE(rankPanel.Bottom(), playerPanel.Bottom());
    EXPECT_GE(rankPanel.left, playerPanel.left);
    EXPECT_LE(rankPanel.Right(), playerPanel.Right());
    // The limits scale with the badge. For a box of 200 by 50 the area is 10000: fewer than 5000
    // pixels may be white and more than 3333 must be red.
    const int badgeArea = rankPanel.width * rankPanel.height;
    EXPECT_LT(Shots::PixelsNear(after, rankPanel, Platform::UI::Color32{255, 255, 255, 255}, 4),
              badgeArea / 2)
        << "a white box over the rank panel";
    EXPECT_GT(Shots::PixelsNear(after, rankPanel, Platform::UI::Color32{242, 77, 51, 255}, 24), badgeArea / 3)
        << "the badge's red";
    // The hint lies wholly on the screen, its words drawn.
    EXPECT_GE(hint.top, 0);
    EXPECT_LE(hint.Bottom(), 1080);
    EXPECT_GT(Shots::DarkPixels(after, hint), 150) << "no TAP SCREEN";
    // Each fighter's closeness light shines from behind its heart, not over the words beside it.
    for (const auto& [light, heart] : lights) {
        // Centres are compared, as the light and the heart differ in size. A light from 100 with
        // width 60 has its centre at 130; a heart from 118 with width 20 has it at 128, which just
        // passes.
        EXPECT_NEAR(light.left + light.width / 2, heart.left + heart.width / 2, 2);
        EXPECT_NEAR(light.top + light.height / 2, heart.top + heart.height / 2, 2);
    }
    // Every row of the items dialog lies inside its window, its count centred under its icon.
    const Screenshot& items = walk.Shot("fight-result-items");
    for (const Row& row : rows) {
        EXPECT_GE(row.row.left, itemWindow.left);
        EXPECT_GE(row.row.top, itemWindow.top);
        EXPECT_LE(row.row.Right(), itemWindow.Right());
        EXPECT_LE(row.row.Bottom(), itemWindow.Bottom());
        EXPECT_NEAR(row.count.left + row.count.width / 2, row.icon.left + row.icon.width / 2, 2)
            << "the count beside its icon";
        // The count may reach 2 pixels into the icon at most: with the icon's bottom at 300, a
        // count starting at 298 passes and one at 297 fails.
        EXPECT_GE(row.count.top, row.icon.Bottom() - 2) << "the count over its icon";
        EXPECT_GE(row.count.left, row.row.left);
        EXPECT_LE(row.count.Right(), row.row.Right());
        EXPECT_GT(Shots::LightPixels(items, row.count), 20) << "no count drawn";
    }
    // One prompt to tap while the dialog is up: the dialog's, its words drawn on its window, away
    // from the result's own under the dim, which has gone out, words and all.
    EXPECT_GT(Shots::DarkPixels(items, itemPrompt), 150) << "no TAP SCREEN on the dialog";
    EXPECT_GE(itemPrompt.top, itemWindow.top);
    EXPECT_LE(itemPrompt.Bottom(), itemWindow.Bottom()) << "the dialog's TAP SCREEN off its window";
    // The hint's box was noted before the dialog opened. Both boxes are in screen coordinates, so
    // they can still be compared.
    EXPECT_FALSE(Shots::Overlap(itemPrompt, hint)) << "the dialog's TAP SCREEN over the result's own";
    EXPECT_EQ(resultWords, 0.0f) << "the result's TAP SCREEN still drawn under the dialog";
}

// A won intruder fight: the tap on the lit hint brings the points, the point rewards reached and the
// items won, each dialog over the result's dim while the result's hint ends its blink beneath.
TEST_F(FightResultScreenshotTest, TheIntrudersResultLiesUnderThePointRewardAndItemDialogs) {
    WindowWalk walk;
    walk.Server().Clock().Fix(INTRUDER_SHOT_SUNDAY);
    IntruderResultShotRoad road;
    const auto screen = [] { return GameObject::FindObjectOfType<FightResultShotScreen>(); };
    // Makes a step's condition out of a function that picks one dialog from the screen's parts.
    // The inner lambda holds copies of screen and pick, since it is used after this call has
    // returned and its locals are gone.
    const auto standing = [screen](auto pick) {
        return [screen, pick] {
            const auto* shown = screen();
            // The pick is not called while there is no screen. Whichever dialog type it returns is
            // turned into the common base here, so one check serves all three dialogs.
            const UI::Common::DialogBase* dialog = shown != nullptr ? pick(shown->GetSceneParts()) : nullptr;
            return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy() &&
                   dialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
        };
    };
    using Parts = FightResultShotScreen::Parts;
    Box points;
    walk.WalkTo("DOW001")
        .Then("home or the login bonus",
              [] {
                  const std::string scene = UI::Project::SceneRoot::I()->CurrentSceneName();
                  return scene == "LOG001" || scene == "MYP001";
              })
        .UntilSettled()
        .Then("the intruder beaten on the server and handed over", [&] { return road.Run(walk); })
        .UntilScene("BAT003")
        .Then("the tap hint lit",
              [&] {
                  const auto* shown = screen();
                  if (shown == nullptr)
                      return false;
                  const auto& panel = shown->GetSceneParts().resultPanel->GetParts();
                  // Both conditions are needed: the button must take the tap, and the hint must be
                  // near full alpha so that the tap falls on a lit frame and its fading beneath
                  // the dialogs can be followed.
                  return panel.fullScreenButton->Interactable() && panel.tapScreenImage->GetColor().a >= 0.9f;
              })
        .Shoot("intruder-result")
        .PressAt(SCREEN_CENTRE)
        .Frames(1)
        .ReleaseAt(SCREEN_CENTRE)
        .Frames(1)
        .Then("the point dialog standing", standing([](const Parts& parts) { return parts.pointDialog; }))
        .Then("its points noted",
              [&] {
                  // Noted once the dialog stands at full size; on the way there the figure's box
                  // would still be scaled and would not match the shot.
                  points = BoxOf(
                      *screen()->GetSceneParts().pointDialog->GetGameObject().Find("Window/Point/Value"));
                  return true;
              })
        .Shoot("intruder-result-points")
        .Click("the point dialog's button",
               [&]() -> const GameObject* {
                   return &screen()->GetSceneParts().pointDialog->GetButtonParts().button->GetGameObject();
               })
        .Then("the point rewards standing",
              standing([](const Parts& parts) { return parts.achievedRewardDialog; }))
        .Shoot("intruder-result-rewards")
        .Click("the point rewards' button",
               [&]() -> const GameObject* {
                   // This click must follow the shot of the rewards, as it closes them and brings
                   // the items dialog that the next step waits for.
                   return &screen()
                               ->GetSceneParts()
                               .achievedRewardDialog->GetButtonParts()
                               .button->GetGameObject();
               })
        .Then("the items dialog standing with its rows",
              [&] {
                  const auto* dialog = screen() != nullptr ? screen()->GetSceneParts().itemDialog : nullptr;
                  // The order matters: the row counts are read through the dialog pointer, which
                  // is known to be set only after the first condition holds.
                  return standing([](const Parts& parts) { return parts.itemDialog; })() &&
                         dialog->LoadedRowCount() >= dialog->RowsToWaitFor();
              })
        .Shoot("intruder-result-items");
    ASSERT_EQ(walk.Run(600), "");
    // The dims themselves are checked by the walk; the point dialog shows its figure.
    EXPECT_GT(Shots::DarkPixels(walk.Shot("intruder-result-points"), points), 50) << "no points drawn";
}

// Fighters of the second rank (100 to 299 experience) beat the intruder and stay there: each row
// counts from the rank its fighter held, and no fighter's rank-up is announced on the way to the
// result's tap.
TEST_F(FightResultScreenshotTest, TheIntrudersFighterRowsStartAtTheRankTheFightersHeld) {
    WindowWalk walk;
    walk.Server().Clock().Fix(INTRUDER_SHOT_SUNDAY);
    IntruderResultShotRoad road;
    // Set before the walk runs, because the road copies it into the stored tallies. At 120 a
    // fighter begins inside the second rank, with room up to 299 for the fight's gain.
    road.fighterExp = 120;
    const auto screen = [] { return GameObject::FindObjectOfType<FightResultShotScreen>(); };
    bool rankUpShown = false;
    std::vector<std::int32_t> startRanks;
    std::vector<std::string> rankTexts;
    walk.WalkTo("DOW001")
        .Then("home or the login bonus",
              [] {
                  const std::string scene = UI::Project::SceneRoot::I()->CurrentSceneName();
                  return scene == "LOG001" || scene == "MYP001";
              })
        .UntilSettled()
        .Then("the intruder beaten on the server and handed over", [&] { return road.Run(walk); })
        .UntilScene("BAT003")
        .Then("the rows set up",
              [&] {
                  const auto* shown = screen();
                  if (shown == nullptr || !shown->IsFinishedAnim())
                      return false;
                  // The ranks are read as soon as the entry is over, to catch the value the gauges
                  // start from. The list needs no clearing, as the step passes on the same try
                  // that fills it.
                  for (const auto* fighter : shown->GetSceneParts().resultPanel->GetParts().fighters) {
                      startRanks.push_back(fighter->GetParts().gauge->ShownRank());
                  }
                  return true;
              })
        .Then("the tap hint lit",
              [&] {
                  const auto* shown = screen();
                  if (shown == nullptr)
                      return false;
                  const auto* rankUp = shown->GetSceneParts().characterRankUpDialog;
                  // Once true it stays true, so a dialog seen on one try of this step is
                  // remembered even if it has closed by the time the hint is lit.
                  rankUpShown =
                      rankUpShown || (rankUp != nullptr && rankUp->GetGameObject().ActiveInHierarchy());
                  const auto& panel = shown->GetSceneParts().resultPanel->GetParts();
                  return panel.fullScreenButton->Interactable() && panel.tapScreenImage->GetColor().a >= 0.9f;
              })
        .Then("the rows' ranks read",
              [&] {
                  // Read a second time, now as the text on screen and after the gauges have run,
                  // so a row that started at 2 but moved on would be noticed.
                  for (const auto* fighter : screen()->GetSceneParts().resultPanel->GetParts().fighters) {
                      rankTexts.push_back(fighter->GetParts().gauge->GetParts().rankText->GetText());
                  }
                  return true;
              })
        .Shoot("intruder-result-fighter-ranks");
    ASSERT_EQ(walk.Run(600), "");
    // Comparing whole lists checks the number of rows along with their ranks; a missing or an
    // extra row fails as a wrong rank does.
    EXPECT_EQ(startRanks, (std::vector<std::int32_t>{2, 2, 2}));
    EXPECT_EQ(rankTexts, (std::vector<std::string>{"2", "2", "2"}));
    EXPECT_FALSE(rankUpShown) << "a fighter's rank-up announced that did not happen";
}

}  // namespace
}  // namespace VRDA::EndToEnd
