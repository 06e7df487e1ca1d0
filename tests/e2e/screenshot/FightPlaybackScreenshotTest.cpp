// A fight as the client draws it: in the middle of its replay, the stage's background and the six
// fighters' figures at their slots; before it, the versus performance; then the battle screen with
// both teams' HP.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/RequestLog.h"
#include "devtools/sampleserver/SampleServer.h"
#include "domain/fight/Position.h"
#include "infrastructure/api/IFightApi.h"
#include "infrastructure/data/fight/FightResult.h"
#include "infrastructure/data/fight/ListInfoData.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/FightPlaybackRoad.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/battle/bat002/SceneManager.h"
#include "ui/scene/battle/bat002/battle/BattleManager.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/effect/SkillCutIn.h"
#include "ui/scene/battle/bat002/effect/StartPerform.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/FighterStatusView.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/scene/battle/bat002/ui/PauseDialog.h"
#include "ui/scene/battle/bat002/ui/TeamStatusView.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/battle/HPGauge.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using FightScreen = UI::Scene::Battle::BAT002::SceneManager;

// Dereferences the scene root without a test, so it is meant for steps that run once the client
// has started.
UI::Project::SceneRoot& Root() {
    return *UI::Project::SceneRoot::I();
}

// Null while BAT002 is not loaded. Steps that may run during loading have to test the result
// before they reach for the scene's parts.
const FightScreen* Screen() {
    return GameObject::FindObjectOfType<FightScreen>();
}

// The window pixel at the centre of an object's rectangle.
std::pair<int, int> CentreOf(const GameObject& object) {
    // Corners 0 and 2 lie opposite each other, so their mean is the centre of the rectangle.
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
    // World y grows upwards and pixel rows grow downwards, hence the subtraction from the window
    // height. Corners at (100, 900) and (300, 1000) give x = 200 and y = 1080 - 950 = 130. The
    // clamp keeps the result inside a window of 1920 by 1080, so an object beyond the edge yields
    // a pixel on the edge.
    const int y = static_cast<int>(1080 - (corners[0].y + corners[2].y) / 2);
    return {std::clamp(x, 0, 1919), std::clamp(y, 0, 1079)};
}

// Adds up the distances of the three channels and asks for more than 30. Against (100, 100, 100),
// the colour (110, 110, 110) is exactly 30 away and counts as the same, while (111, 110, 110)
// counts as different.
bool Differs(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
}

// A package that did not come (the loopback server closes a connection the client still holds
// now and then) is met as a player meets it: the error's button, then the stalled screen's retry.
void AnswerRetries() {
    using UI::Scene::Common::Dialog::DoubleButtonDialog;
    using UI::Scene::Common::Dialog::SingleButtonDialog;
    // The error notice is dealt with first and ends the call, even when it has no button to press.
    // The retry dialog is left to a later call, which is why waiting steps call this function on
    // each attempt.
    if (const auto* notice = GameObject::FindObjectOfType<SingleButtonDialog>()) {
        if (notice->GetButtonParts().button != nullptr)
            notice->GetButtonParts().button->OnClick().Invoke();
        return;
    }
    for (const auto* dialog : GameObject::FindObjectsOfType<DoubleButtonDialog>()) {
        // Two-button dialogs also serve other questions, so the button is pressed only if its text
        // is the stalled screen's retry text and the dialog is active. A dialog with any other
        // text is left alone.
        const auto* text = dialog->GetButtonParts().rightButtonText;
        if (text != nullptr && Read(text) == UI::Scene::Common::StalledScreenDialog::RETRY_BUTTON_TEXT &&
            dialog->GetGameObject().ActiveInHierarchy())
            dialog->GetButtonParts().rightButton->OnClick().Invoke();
    }
}

TEST(FightPlaybackScreenshotTest, MidReplayTheStageShowsItsBackgroundAndEachFighterAtItsSlot) {
    std::string problem;
    // Without video the test ends here and prints the reason, before a window is asked for.
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    using ListAnswer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Fight::ListInfoData>>;
    using StartAnswer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Fight::FightData>>;
    // An empty optional means that the request has not been sent yet. They are declared ahead of
    // the walk, whose steps refer to them, and so are destroyed after it.
    std::optional<Platform::Task<ListAnswer>> listing;
    std::optional<Platform::Task<StartAnswer>> starting;
    std::optional<Platform::Task<bool>> entering;
    std::vector<std::pair<int, int>> slots;
    WindowWalk walk;
    FightPlaybackRoad::OnAMonday(walk.Server());
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("today's fight started",
              [&] {
                  auto& api = Root().Api()->FightApi();
                  // The step is entered again until it returns true, and each pass picks up at the
                  // first unfinished request: the list is asked for once, then the fight is
                  // started once with an id from that list, then the scene is changed. Without the
                  // tests for an empty optional, each pass would send its request again.
                  if (!listing)
                      listing = api.GetFightListInfoData();
                  if (!listing->IsCompleted())
                      return false;
                  if (!starting) {
                      const std::int32_t fightId =
                          FightPlaybackRoad::FirstOpenFight(*listing->Result().Data());
                      starting = api.Start(fightId, 1);
                  }
                  if (!starting->IsCompleted())
                      return false;
                  // The fight's data is put into the cache before the scene change is asked for,
                  // so it is already there when BAT002 loads.
                  Root().App()->FightCache().SaveFightData(false, starting->Result().Data());
                  // The task is kept in the test's variable and not awaited here; UntilScene does
                  // the waiting.
                  entering = Root().ChangeScene("BAT002");
                  return true;
              })
        .UntilScene("BAT002")
        .Then("the replay under way",
              [] {
                  // Called on each attempt, because a package that failed to arrive leaves a
                  // dialog standing and the replay would not begin until it is answered.
                  AnswerRetries();
                  const FightScreen* screen = Screen();
                  // The replay begins once the start sequence hands over to the battle controls.
                  return screen != nullptr &&
                         screen->GetSceneParts().battleManager->YellTargetFighter() != nullptr &&
                         screen->GetSceneParts().uiManager->GetParts().pauseButton->ActiveSelf();
              })
        .Frames(45)
        .Then("the slots noted",
              [&] {
                  const FightScreen* screen = Screen();
                  if (screen == nullptr)
                      return false;
                  // The centre is taken from each character's parent, which is the slot, and not
                  // from the figure itself. Nothing is added on an attempt that returns false, so
                  // repeated attempts leave no doubles and the count of six below holds.
                  for (const auto* character : screen->GetSceneParts().battleStage->GetAllCharacter())
                      slots.push_back(CentreOf(*character->GetGameObject().Parent()));
                  return true;
              })
        .Shoot("fight-playback");
    ASSERT_EQ(walk.Run(600), "");

    const Screenshot& shot = walk.Shot("fight-playback");
    // The background's placeholder colour at the stage's corner, and a figure over it at every slot.
    const Color32 bg = shot.PixelAt(20, 1060);
    // A black corner would mean that no background was drawn, and comparing the figures with it
    // would then prove little.
    EXPECT_NE(bg.r + bg.g + bg.b, 0);
    // Ends the test if a slot is missing; with an empty list the loop below would pass without
    // looking at a single pixel.
    ASSERT_EQ(slots.size(), 6u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Differs(shot.PixelAt(slots[i].first, slots[i].second), bg));
    }
}

// Today's fight started on the server and entered, as the fight list does.
WindowWalk& IntoTodaysFight(WindowWalk& walk) {
    using ListAnswer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Fight::ListInfoData>>;
    using StartAnswer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Fight::FightData>>;
    // This function returns before the walk is run, so locals captured by reference would be gone
    // when the step executes. The step copies the shared pointers and thereby keeps the three
    // tasks alive for as long as the step itself exists.
    auto listing = std::make_shared<std::optional<Platform::Task<ListAnswer>>>();
    auto starting = std::make_shared<std::optional<Platform::Task<StartAnswer>>>();
    auto entering = std::make_shared<std::optional<Platform::Task<bool>>>();
    FightPlaybackRoad::OnAMonday(walk.Server());
    return walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("today's fight started",
              [listing, starting, entering] {
                  auto& api = Root().Api()->FightApi();
                  // The first star reaches the optional behind the pointer, so this asks whether
                  // the request has been sent, not whether the pointer is set.
                  if (!*listing)
                      *listing = api.GetFightListInfoData();
                  if (!(*listing)->IsCompleted())
                      return false;
                  if (!*starting)
                      *starting =
                          api.Start(FightPlaybackRoad::FirstOpenFight(*(*listing)->Result().Data()), 1);
                  if (!(*starting)->IsCompleted())
                      return false;
                  // As in the replay test, the data has to be in the cache before the change to
                  // BAT002 is requested.
                  Root().App()->FightCache().SaveFightData(false, (*starting)->Result().Data());
                  *entering = Root().ChangeScene("BAT002");
                  return true;
              })
        .UntilScene("BAT002");
}

// Null until the battle screen exists, so a step can poll it while the scene is still loading.
const UI::Scene::Battle::BAT002::Effect::StartPerform* Perform() {
    const FightScreen* screen = Screen();
    return screen != nullptr ? screen->GetSceneParts().effectManager->GetParts().startPerform : nullptr;
}

// Green must lead both other channels by more than 60: (80, 200, 90) passes, while a yellow such
// as (200, 200, 80) fails on red.
bool Greenish(Color32 c) {
    return c.g > c.r + 60 && c.g > c.b + 60;
}

// A retire reports nothing: after the confirmation the player is back on the fight list, and the
// server has not heard of a finish.
TEST(FightPlaybackScreenshotTest, ARetireFromThePauseLeadsBackToTheFightListWithoutAReport) {
    std::string problem;
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    // A dialog counts as standing when it exists, is active and its root has a scale of exactly 1.
    // A dialog still being scaled is refused, so the click that follows is not aimed at a button
    // on the move. Taking the base type lets the pause dialog and the confirmation share the test.
    const auto standing = [](const UI::Common::DialogBase* dialog) {
        return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy() &&
               dialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
    };
    // The message is copied while the dialog is up, because the walk goes on to another scene
    // before it is compared.
    std::string asked;
    WindowWalk walk;
    IntoTodaysFight(walk)
        .Then("the battle controls up",
              [] {
                  AnswerRetries();
                  const FightScreen* screen = Screen();
                  return screen != nullptr &&
                         screen->GetSceneParts().uiManager->GetParts().pauseButton->ActiveSelf();
              })
        .Click("pause", [] { return Screen()->GetSceneParts().uiManager->GetParts().pauseButton; })
        .Then("the pause dialog standing", [&] { return standing(Screen()->GetSceneParts().pauseDialog); })
        .Click(
            "リタイア",
            [] {
                // The button is taken from the dialog's parts by its position on the left; the
                // text given to Click is not used to find it.
                return &Screen()->GetSceneParts().pauseDialog->GetButtonParts().leftButton->GetGameObject();
            })
        .Then("the retire confirmation standing",
              [&] {
                  const auto* confirm = Screen()->GetSceneParts().retireConfirmDialog;
                  // The message is read only after the dialog stands, so the text noted is the one
                  // the player sees before answering.
                  if (!standing(confirm))
                      return false;
                  asked = Read(confirm->DialogParts().message);
                  return true;
              })
        .Shoot("fight-retire-confirm")
        .Click("はい",
               [] {
                   return &Screen()
                               ->GetSceneParts()
                               .retireConfirmDialog->GetButtonParts()
                               .rightButton->GetGameObject();
               })
        .UntilStarted("BAT001")
        .Shoot("fight-retired");
    ASSERT_EQ(walk.Run(900), "");
    EXPECT_EQ(asked, FightScreen::RETIRE_CONFIRM_MESSAGE);
    // Counted after the fight list has started again, so the whole way from the pause to the list
    // is covered by the zero.
    EXPECT_EQ(walk.Server().Log().Count("/battle/finish"), 0u);
}
TEST(FightPlaybackScreenshotTest, TheVersusThenTheBattleScreenWithBothTeamsHpLabelsAndGauges) {
    std::string problem;
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    // The steps fill these while the battle is on screen; the checks after Run match them with the
    // shots by index.
    std::vector<std::pair<int, int>> hpGauges;
    std::vector<std::string> hpLabels;
    std::vector<Shots::Box> faces;
    std::string pauseBody;
    Shots::Box pauseMessage;
    WindowWalk walk;
    IntoTodaysFight(walk)
        .Then("the player's line typed out",
              [] {
                  AnswerRetries();
                  // The performance is looked up afresh on each attempt, since it does not exist
                  // until the scene has loaded. The animator's state name marks the moment, and
                  // the steps of this walk follow the order of the show: a step placed later would
                  // wait for a state that has gone by.
                  const auto* perform = Perform();
                  return perform != nullptr &&
                         perform->GetParts().animator->GetCurrentAnimatorStateInfo().shortName ==
                             "enemy_serif_enter";
              })
        .Frames(15)
        .Shoot("fight-versus")
        .Then("a skill cut-in slid in",
              [] {
                  AnswerRetries();
                  const auto* cutIn =
                      GameObject::FindObjectOfType<UI::Scene::Battle::BAT002::Effect::SkillCutIn>();
                  if (cutIn == nullptr || !cutIn->GetGameObject().ActiveInHierarchy()) {
                      return false;
                  }
                  // Any state with "enter" in its name will do, so the step does not depend on
                  // which variant of the cut-in is played. The time is a fraction of the state's
                  // length: at 0.25 the step waits, at 0.35 it passes and the shot is taken with
                  // the cut-in partly or wholly in place.
                  const Platform::Animation::AnimatorStateInfo state =
                      cutIn->GetParts().animator->GetCurrentAnimatorStateInfo();
                  return state.shortName.find("enter") != std::string::npos && state.normalizedTime > 0.3f;
              })
        .Shoot("fight-skill-cutin")
        .Then("the battle controls up",
              [] {
                  AnswerRetries();
                  const FightScreen* screen = Screen();
                  return screen != nullptr &&
                         screen->GetSceneParts().uiManager->GetParts().pauseButton->ActiveSelf();
              })
        .Frames(20)
        .Then("the teams' HP noted",
              [&] {
                  const auto& parts = Screen()->GetSceneParts().uiManager->GetParts();
                  // The player's team comes first and the enemy's second. The checks rely on this
                  // order when they treat index 0 as the left side and index 1 as the right.
                  for (const auto* team : {parts.playerTeamStatusView, parts.enemyTeamStatusView}) {
                      hpLabels.push_back(Read(team->GetParts().hpLabel));
                      hpGauges.push_back(CentreOf(team->GetParts().hpGauge->GetGameObject()));
                  }
                  // Positions run from 0 to 5. One without a status view is passed over here, so
                  // it shows up later as a face count below six.
                  for (std::int32_t position = 0; position < 6; ++position) {
                      const auto* view = Screen()->GetSceneParts().uiManager->GetFighterStatusView(
                          Domain::Fight::Position::CreateBy(position));
                      if (view != nullptr)
                          faces.push_back(Shots::BoxOf(view->GetParts().fighterImage->GetGameObject()));
                  }
                  return true;
              })
        .Shoot("fight-battle-ui")
        .Click("pause", [] { return Screen()->GetSceneParts().uiManager->GetParts().pauseButton; })
        .Then("the pause dialog standing",
              [&] {
                  const auto* pause = Screen()->GetSceneParts().pauseDialog;
                  // The box is measured only at full scale; taken while the dialog is still being
                  // scaled, it would not match the text's place in the shot.
                  if (!pause->GetGameObject().ActiveInHierarchy() ||
                      pause->DialogParts().dialogRootTransform->LocalScale().x != 1.0f)
                      return false;
                  pauseBody = Read(pause->DialogParts().message);
                  pauseMessage = Shots::BoxOf(pause->DialogParts().message->GetGameObject());
                  return true;
              })
        .Frames(5)
        .Shoot("fight-pause");
    ASSERT_EQ(walk.Run(800), "");

    // The pause says what stands still; its body is drawn, not left empty.
    EXPECT_EQ(pauseBody, UI::Scene::Battle::BAT002::UI::PauseDialog::MESSAGE);
    // The text read from the dialog shows what was set, not what was drawn. The shot must
    // therefore also hold more than 50 pixels close to black inside the message's box.
    const Screenshot& paused = walk.Shot("fight-pause");
    EXPECT_GT(Shots::PixelsNear(paused, pauseMessage, Color32(0, 0, 0, 255), 80), 50)
        << "an empty pause body";

    const Screenshot& versus = walk.Shot("fight-versus");
    // The versus emblem's text over the performance's dark backdrop.
    EXPECT_NE(versus.PixelAt(960, 460).r, versus.PixelAt(20, 1060).r);

    const Screenshot& battle = walk.Shot("fight-battle-ui");
    // Both lists are filled in the same loop, so two gauges also mean two labels, and the indexing
    // below stays in range.
    ASSERT_EQ(hpGauges.size(), 2u);
    for (std::size_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_NE(hpLabels[side].find('/'), std::string::npos) << hpLabels[side];
        // The full gauge's fill at its left quarter, in the window's known boxes above the stage.
        const auto [x, y] = hpGauges[side];
        // The two centres mirror each other in a window 1920 wide: 1920 - 300 = 1620. With four
        // pixels of slack, the left one may lie between 296 and 304.
        EXPECT_NEAR(x, side == 0 ? 300 : 1620, 4);
        EXPECT_NEAR(y, 124, 4);
        EXPECT_TRUE(Greenish(battle.PixelAt(x - 100, y)));
    }
    // Every fighter's panel shows its face's placeholder, nothing white laid over it.
    ASSERT_EQ(faces.size(), 6u);
    // A face fails only if all three channels are above 240: (250, 250, 250) counts as covered in
    // white, (250, 250, 200) does not.
    for (const Shots::Box& face : faces) {
        const Color32 shown = Shots::PictureOf(battle, face);
        EXPECT_FALSE(shown.r > 240 && shown.g > 240 && shown.b > 240)
            << "at " << face.left << "," << face.top << ": " << Shots::Describe(shown);
    }
}

// Twenty points short of the third rank, the team wins a fight on the server and ranks up; the next
// fight's battle screen shows the team's HP at rank 3 (1320, 1120 and 1520 in the master), raised by
// the third card's +3.0 % for the whole team and the +2.0 % of the support card (card 102 at its
// second awakening), as the support dialog promises: 1386 + 1176 + 1596.
TEST(FightPlaybackScreenshotTest, AfterARankUpTheNextFightShowsTheTeamsHpAtTheNewRanks) {
    std::string problem;
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    using ListAnswer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Fight::ListInfoData>>;
    using StartAnswer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Fight::FightData>>;
    using FinishAnswer =
        Infrastructure::Response::Response<std::optional<Infrastructure::Data::Fight::FightReward>>;
    // Each request is sent once and its answer kept here for later steps. The list is asked for
    // only once and serves both fights.
    std::optional<Platform::Task<ListAnswer>> listing;
    std::optional<Platform::Task<StartAnswer>> won;
    std::optional<Platform::Task<FinishAnswer>> finished;
    std::optional<Platform::Task<StartAnswer>> next;
    std::optional<Platform::Task<bool>> entering;
    std::string teamHp;
    WindowWalk walk;
    FightPlaybackRoad::OnAMonday(walk.Server());
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("twenty points short of the third rank, with a support card",
              [&walk] {
                  // The time comes from the server's clock and not from the machine's, so the card
                  // added below carries a time that fits the server's day.
                  const std::int64_t now = walk.Server().Clock().NowMilliseconds();
                  walk.Server().WithState([now](DevTools::SampleServer::PlayerStore& store) {
                      Platform::Sqlite::Statement players =
                          store.Database().Prepare("SELECT user_id FROM players");
                      // Goes through the players found in the database, so the test does not need
                      // to know the id the client was given.
                      while (players.Step()) {
                          const std::string user = players.GetText(0);
                          for (int fighter = 101; fighter <= 104; ++fighter) {
                              const std::string name = "fighter_exp/" + std::to_string(fighter);
                              // AddTally adds to what is there, so the difference is passed and
                              // the total comes to 280 whatever it was: a tally of 30 gets 250,
                              // one of 300 gets -20. The fight won next has to bring the missing
                              // 20 points.
                              store.AddTally(user, name, 280 - store.Tally(user, name));
                          }
                          // AddCard hands back a card whose awakening is then changed in this
                          // local variable only; UpdateCard is what writes it to the store.
                          DevTools::SampleServer::OwnedCard support = store.AddCard(user, 102, now);
                          support.awakening = 2;
                          store.UpdateCard(user, support);
                      }
                  });
                  return true;
              })
        .Then("a fight won on the server, which ranks the team up",
              [&] {
                  auto& api = Root().Api()->FightApi();
                  if (!listing)
                      listing = api.GetFightListInfoData();
                  if (!listing->IsCompleted())
                      return false;
                  // This fight is started and finished through the API alone, and its battle scene
                  // is not entered. The rank up thus happens on the server before the client shows
                  // a battle.
                  if (!won)
                      won = api.Start(FightPlaybackRoad::FirstOpenFight(*listing->Result().Data()), 1);
                  if (!won->IsCompleted())
                      return false;
                  if (!finished) {
                      Root().App()->FightCache().SaveFightData(false, won->Result().Data());
                      finished = api.Finish(Infrastructure::Data::Fight::FightResult(true, {}));
                  }
                  // Completion is enough for the walk to go on; whether the finish succeeded is
                  // asserted after the run.
                  return finished->IsCompleted();
              })
        .Then("the next fight started and entered",
              [&] {
                  auto& api = Root().Api()->FightApi();
                  // Sent only after the finish has completed, so the server starts this fight with
                  // the new ranks. The fight is picked from the list fetched before the win.
                  if (!next)
                      next = api.Start(FightPlaybackRoad::FirstOpenFight(*listing->Result().Data()), 1);
                  if (!next->IsCompleted())
                      return false;
                  // Saved before entering, as the last data saved until now belongs to the fight
                  // already won.
                  Root().App()->FightCache().SaveFightData(false, next->Result().Data());
                  entering = Root().ChangeScene("BAT002");
                  return true;
              })
        .UntilScene("BAT002")
        .Then("the battle controls up",
              [&] {
                  AnswerRetries();
                  const FightScreen* screen = Screen();
                  if (screen == nullptr ||
                      !screen->GetSceneParts().uiManager->GetParts().pauseButton->ActiveSelf())
                      return false;
                  // Read in the same pass that finds the controls active, so the label belongs to
                  // a screen that has been set up.
                  teamHp = Read(
                      screen->GetSceneParts().uiManager->GetParts().playerTeamStatusView->GetParts().hpLabel);
                  return true;
              })
        .Shoot("fight-after-rank-up");
    ASSERT_EQ(walk.Run(800), "");

    // The walk accepted any completed answer, so a refused finish is caught here, before the HP
    // could mislead.
    ASSERT_TRUE(finished->Result().IsSuccess());
    // The replay may have begun: the team's maximum is what its ranks and support give.
    const std::size_t slash = teamHp.find('/');
    // Only the part behind the slash is compared, as the number in front may have dropped:
    // "3900/4158" gives "4158". The two raises add up to 5 %, so 1320 becomes 1386, 1120 becomes
    // 1176 and 1520 becomes 1596, together 4158. Without the support card's share the total would
    // be lower, and the check would fail.
    ASSERT_NE(slash, std::string::npos) << teamHp;
    EXPECT_EQ(teamHp.substr(slash + 1), "4158") << teamHp;
}

}  // namespace
}  // namespace VRDA::EndToEnd
