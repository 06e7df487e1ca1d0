/*
 * Plays whole fights on the playback screen and checks the stage, the report sent to the facades
 * and the scene that follows. A test builds a FightPlaybackWorld, hands it a list of attack
 * results and six fighters through Enter, then runs frames until a condition holds or a frame
 * limit is reached. What is on the stage has to be read before the next scene opens, because the
 * stage is found through the current screen. The dialog tests tap the buttons and let some frames
 * pass before looking at the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/response/ErrorHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/battle/bat002/FightPlaybackWorld.h"
#include "ui/scene/battle/bat002/ui/PauseDialog.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/ErrorHandling.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Battle::BAT002::Testing {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Time;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using FinishAnswer = Response<std::optional<Infrastructure::Data::Fight::FightReward>>;
using EventFinishAnswer = Response<std::optional<Infrastructure::Data::Event::TrespassingFightReward>>;

// HP in position order: three player fighters, then three enemies. Both leaders have 500, low
// enough for one blow of 600 or 700 to end a fight.
const std::vector<std::int32_t> SMALL_HP{500, 400, 300, 500, 900, 2000};

// A one-blow win: 600 damage against the enemy leader's 500 HP, marked as a knock-out and as the
// last action. The other two enemies still stand, and the fight counts as cleared all the same.
AttackResult PlayerWins() {
    return Hit(P::PlayerLeader, S::Normal1, {{P::EnemyLeader, 600, true}}, true);
}
// The mirror image: the enemy leader deals 700 to the player leader's 500 HP as the last action.
AttackResult PlayerLoses() {
    return Hit(P::EnemyLeader, S::Normal1, {{P::PlayerLeader, 700, true}}, true);
}

// The HP as the stage shows it, which follows the effects' hits and can therefore differ from what
// was simulated.
std::vector<std::int32_t> StageHp(const FightPlaybackWorld& fight) {
    std::vector<std::int32_t> hp;
    for (const UI::MiniCharacter* character : fight.Stage().GetAllCharacter())
        hp.push_back(character->HP());
    return hp;
}

// A missing node gives an empty string, so a search by message passes over dialogs built
// differently. A node that is found must carry a Text.
std::string TextOf(const GameObject& root, const char* path) {
    const GameObject* found = root.Find(path);
    return found == nullptr ? std::string() : found->GetComponent<Platform::UI::Text>()->GetText();
}

// The open dialog of the overlay whose message is message.
Common::Dialog::DoubleButtonDialog* OpenDialogSaying(const std::string& message) {
    // Closed dialogs may still exist with their old message, so being active in the hierarchy is
    // part of the match.
    for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
        if (dialog->GetGameObject().ActiveInHierarchy() &&
            TextOf(dialog->GetGameObject(), "Window/Message") == message)
            return dialog;
    }
    return nullptr;
}

// Plays the ten worked actions with and without hit events, to show that the report does not
// depend on what the effects contain.
TEST(FightPlaybackSceneTest, TheWorkedFightEndsOnTheStageAsSimulatedAndReportsItsWinner) {
    for (const bool hits : {true, false}) {
        SCOPED_TRACE(hits ? "effects with hits" : "effects without hits");
        FightPlaybackWorld fight(hits);
        fight.Enter(WorkedFight(), SixFighters(WORKED_HP, 95));
        ASSERT_TRUE(fight.UntilReported());
        // Without hits nothing moves the shown HP, but the report is the simulation's all the same.
        EXPECT_EQ(StageHp(fight), hits ? (std::vector<std::int32_t>{1950, 50, 50, 0, 0, 0}) : WORKED_HP);
        // The sum of the three player fighters: 1950 + 50 + 50 = 2050 after the hits, or the
        // untouched 2000 + 100 + 100 = 2200.
        EXPECT_EQ(fight.Ui().PlayerTeamHp(), hits ? 2050 : 2200);
        // Leaving the screen comes after the stage checks, since Stage() and Ui() need the screen
        // to exist.
        ASSERT_TRUE(fight.UntilScene("BAT003"));
        ASSERT_EQ(fight.facades.Fight().OnFinish.CallCount(), 1u);
        const auto& result = std::get<0>(fight.facades.Fight().OnFinish.LastCall());
        EXPECT_TRUE(result.IsClear());
        // Nobody tapped a yell in this fight, so no gauge may be reported as full.
        EXPECT_TRUE(result.YellMaxFighterPositions().empty());
    }
}

// Ordinary fights report to the fight facade and trespassing ones to the event facade. Each case
// also checks that the other facade got no report.
TEST(FightPlaybackSceneTest, TheReportLeadsOnByKindAndVerdictAndATrespassingOneCarriesTheEnemiesHp) {
    struct Case {
        const char* name;
        bool trespassing;
        bool won;
        const char* next;
    };
    // Only a lost trespassing fight goes back to EVE002; the other three lead to the result scene
    // BAT003.
    for (const Case& c :
         {Case{"ordinary won", false, true, "BAT003"}, Case{"ordinary lost", false, false, "BAT003"},
          Case{"trespassing won", true, true, "BAT003"}, Case{"trespassing lost", true, false, "EVE002"}}) {
        SCOPED_TRACE(c.name);
        FightPlaybackWorld fight;
        fight.Enter({c.won ? PlayerWins() : PlayerLoses()}, SixFighters(SMALL_HP), c.trespassing);
        ASSERT_TRUE(fight.UntilScene(c.next));
        if (!c.trespassing) {
            ASSERT_EQ(fight.facades.Fight().OnFinish.CallCount(), 1u);
            EXPECT_EQ(std::get<0>(fight.facades.Fight().OnFinish.LastCall()).IsClear(), c.won);
            EXPECT_EQ(fight.facades.Event().OnFinishTrespassingFight.CallCount(), 0u);
            continue;
        }
        EXPECT_EQ(fight.facades.Fight().OnFinish.CallCount(), 0u);
        // The simulation of a trespassing fight must come from the event facade too, not just its
        // report.
        EXPECT_EQ(fight.facades.Fight().OnCreateAllAttackResults.CallCount(), 0u);
        ASSERT_EQ(fight.facades.Event().OnFinishTrespassingFight.CallCount(), 1u);
        const auto& [result, enemyHp] = fight.facades.Event().OnFinishTrespassingFight.LastCall();
        EXPECT_EQ(result.IsClear(), c.won);
        ASSERT_EQ(enemyHp.Count(), 3u);
        // A win takes 600 from 500 HP and is reported as 0, not as -100. In a loss the player side
        // never struck, so the leader keeps its 500. The other two enemies are untouched in both
        // cases.
        EXPECT_EQ(enemyHp.At(P::EnemyLeader), c.won ? 0 : 500);
        EXPECT_EQ(enemyHp.At(P::EnemySecond), 900);
        EXPECT_EQ(enemyHp.At(P::EnemyThird), 2000);
    }
}

// One running fight carries all the steps here, so their order matters: the gauge is filled first,
// then fighters are knocked out, then pause and speed are tried.
TEST(FightPlaybackSceneTest, YellsPauseAndSpeedFollowTheTapsAndTheReportNamesTheFullGauges) {
    FightPlaybackWorld fight;
    // A long first action leaves time to tap.
    fight.Enter({Hit(P::PlayerLeader, S::Normal1, {{P::EnemyThird, 10, false}}), PlayerWins()},
                SixFighters(SMALL_HP));
    // Waits for a yell target and normal time, the point at which taps count. Taps sent earlier
    // would have no fighter to go to.
    ASSERT_TRUE(
        fight.Until([&] { return Time::TimeScale() == 1.0f && fight.Manager().YellTargetFighter(); }, 300));
    Battle::BattleManager& manager = fight.Manager();
    EXPECT_EQ(manager.YellTargetFighter(), &fight.At(P::PlayerLeader));

    // Nineteen taps leave the gauge one short; the twentieth fills it; more change nothing.
    for (int tap = 0; tap < 19; ++tap)
        manager.SendYellSelectFighter();
    // A tap is worth 5, so 19 taps make 95 and the twentieth reaches 100. The tap after that must
    // not push the gauge beyond 100.
    EXPECT_EQ(fight.At(P::PlayerLeader).Yell(), 95);
    manager.SendYellSelectFighter();
    EXPECT_TRUE(fight.At(P::PlayerLeader).IsMaxYell());
    manager.SendYellSelectFighter();
    EXPECT_EQ(fight.At(P::PlayerLeader).Yell(), 100);
    EXPECT_TRUE(manager.IsPause) << "the yell-max presentation holds the fight for a second";
    EXPECT_TRUE(fight.Until([&] { return !manager.IsPause; }, 40))
        << "the yell-max presentation gives the fight back";

    // A knocked-out fighter cannot take the target; a fallen target passes to the first living one.
    fight.At(P::PlayerSecond).ApplyDamage(400);
    // The second fighter has just lost all of its 400 HP, so choosing index 1 has to leave the
    // target on the leader.
    manager.SelectYellTargetFighter(1);
    EXPECT_EQ(manager.YellTargetFighter(), &fight.At(P::PlayerLeader));
    manager.SelectYellTargetFighter(2);
    // The target is shown in two places, on the button and as a mark over the figure. Both must
    // move, and the old mark must go out.
    EXPECT_TRUE(fight.Ui().IsYellTarget(P::PlayerThird));
    EXPECT_TRUE(fight.At(P::PlayerThird).GetParts().yellMark->ActiveSelf());
    EXPECT_FALSE(fight.At(P::PlayerLeader).GetParts().yellMark->ActiveSelf());
    fight.At(P::PlayerThird).ApplyDamage(300);
    // 300 damage is exactly the third fighter's HP. With the second down as well, the leader is
    // the only one left to take the target.
    manager.AutoSelectYellTargetFighter();
    EXPECT_EQ(manager.YellTargetFighter(), &fight.At(P::PlayerLeader));

    // A speed tap while paused is stored and shown, not applied; resume brings back the speed in force.
    fight.Screen()->OnClickPauseButton();
    EXPECT_TRUE(manager.IsPause);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // The task is not awaited: the button state and the saved flag are expected as soon as the
    // call returns.
    Platform::Task<void> tap = fight.Screen()->OnClickGameSpeedButton();
    EXPECT_TRUE(fight.Ui().IsSpeedButtonOn());
    EXPECT_TRUE(std::get<0>(fight.facades.Fight().OnSave.LastCall()));
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // CurrentTimeScale holds the speed to return to while TimeScale itself stands at 0, which is
    // why the two differ during a pause.
    EXPECT_EQ(manager.CurrentTimeScale(), 1.0f);
    manager.Resume();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Outside a pause the same setting takes effect at once and doubles the time scale.
    manager.UpdateGameSpeed(true);
    EXPECT_EQ(Time::TimeScale(), 2.0f);

    ASSERT_TRUE(fight.UntilScene("BAT003"));
    // Only the leader, at position 0, was tapped to a full gauge. The third fighter was the target
    // for a while but got no tap.
    EXPECT_EQ(std::get<0>(fight.facades.Fight().OnFinish.LastCall()).YellMaxFighterPositions(),
              (std::vector<std::int32_t>{0}));
}

// Once no gauge is left to fill, the yell buttons have nothing to do and must disappear.
TEST(FightPlaybackSceneTest, ThreeFullGaugesHideTheYellButtonsAndAreReportedInPositionOrder) {
    FightPlaybackWorld fight;
    fight.Enter({Hit(P::PlayerLeader, S::Normal1, {{P::EnemyThird, 10, false}}), PlayerWins()},
                SixFighters(SMALL_HP));
    ASSERT_TRUE(fight.Until(
        [&] { return fight.Manager().YellTargetFighter() != nullptr && Time::TimeScale() == 1.0f; }, 300));
    // The gauges are filled in the order 2, 0, 1 on purpose, so that a report in tapping order
    // would not match 0, 1, 2. No frame runs between the taps, so a new target must be accepted
    // while the previous yell-max presentation is still due.
    for (const std::int32_t index : {2, 0, 1}) {
        fight.Manager().SelectYellTargetFighter(index);
        for (int tap = 0; tap < 20; ++tap)
            fight.Manager().SendYellSelectFighter();
    }
    EXPECT_FALSE(fight.Ui().GetParts().yellButtonGroup->ActiveSelf());
    ASSERT_TRUE(fight.UntilScene("BAT003"));
    EXPECT_EQ(std::get<0>(fight.facades.Fight().OnFinish.LastCall()).YellMaxFighterPositions(),
              (std::vector<std::int32_t>{0, 1, 2}));
}

// Goes through the retire dialogs twice in each kind of fight, first answering no and then yes.
// Leaving this way must not send a report to either facade.
TEST(FightPlaybackSceneTest, RetireAsksFirstAndLeavesWithoutAReport) {
    for (const bool trespassing : {false, true}) {
        SCOPED_TRACE(trespassing ? "trespassing" : "ordinary");
        FightPlaybackWorld fight;
        fight.Enter({Hit(P::PlayerLeader, S::Normal1, {{P::EnemyThird, 10, false}}), PlayerWins()},
                    SixFighters(SMALL_HP), trespassing);
        // The pause is tapped only after the start sequence has set a yell target, when the fight
        // is under way.
        ASSERT_TRUE(fight.Until([&] { return fight.Manager().YellTargetFighter() != nullptr; }, 300));
        fight.world.Host().Step(5);
        fight.Screen()->OnClickPauseButton();
        fight.world.Host().Step(20);
        // The pause dialog belongs to the scene's parts and stays the same object when it is
        // closed or covered, so the reference serves the whole test.
        UI::PauseDialog& pause = *fight.Screen()->GetSceneParts().pauseDialog;
        ASSERT_TRUE(pause.GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(pause.GetButtonParts().leftButtonText->GetText(), "リタイア");
        EXPECT_EQ(pause.GetButtonParts().rightButtonText->GetText(), "再開");
        EXPECT_EQ(pause.DialogParts().message->GetText(), UI::PauseDialog::MESSAGE) << "a pause with no word";
        EXPECT_TRUE(pause.DialogParts().message->GetGameObject().ActiveInHierarchy());
        fight.world.Host().Tap(pause.GetButtonParts().leftButton->GetGameObject());
        fight.world.Host().Step(20);
        // The confirmation is a second dialog on the overlay, found by its message because other
        // dialogs of the same type may exist there.
        auto* confirm = OpenDialogSaying(SceneManager::RETIRE_CONFIRM_MESSAGE);
        ASSERT_NE(confirm, nullptr);
        // "いいえ" leaves the pause dialog and the pause as they were.
        fight.world.Host().Tap(confirm->GetButtonParts().leftButton->GetGameObject());
        fight.world.Host().Step(20);
        EXPECT_TRUE(pause.GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        fight.world.Host().Tap(pause.GetButtonParts().leftButton->GetGameObject());
        fight.world.Host().Step(20);
        // The pointer from the first round is used again, which relies on the closed confirmation
        // being kept and shown a second time instead of being rebuilt.
        fight.world.Host().Tap(confirm->GetButtonParts().rightButton->GetGameObject());
        // Each kind of fight returns to the screen it was started from: the event's for a
        // trespassing one, the organization screen for an ordinary one.
        ASSERT_TRUE(fight.UntilScene(trespassing ? "EVE002" : "BAT001", 300));
        EXPECT_EQ(fight.facades.Fight().OnFinish.CallCount(), 0u);
        EXPECT_EQ(fight.facades.Event().OnFinishTrespassingFight.CallCount(), 0u);
    }
}

// A report that fails with Retry must leave the choice to the player, and both buttons of that
// dialog are tried.
TEST(FightPlaybackSceneTest, AReportTheErrorPolicyKeepsOnScreenCanBeSentAgainOrLeft) {
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "send again" : "leave");
        FightPlaybackWorld fight;
        // Only the first report is given this failure, so a second one can succeed and lead on to
        // the result scene.
        fight.facades.Fight().OnFinish.Answer(FinishAnswer::Failure(HandlingType::Retry, 1, std::nullopt));
        fight.Enter({PlayerWins()}, SixFighters(SMALL_HP));
        ASSERT_TRUE(fight.Until(
            [&] { return OpenDialogSaying(SceneManager::REPORT_RETRY_MESSAGE) != nullptr; }, 1000));
        // Lets the dialog finish opening before a button is tapped, then looks it up again.
        fight.world.Host().Step(20);
        auto* dialog = OpenDialogSaying(SceneManager::REPORT_RETRY_MESSAGE);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetButtonParts().rightButtonText->GetText(), "もう一度試す");
        EXPECT_EQ(dialog->GetButtonParts().leftButtonText->GetText(), "戻る");
        fight.world.Host().Tap(
            (again ? dialog->GetButtonParts().rightButton : dialog->GetButtonParts().leftButton)
                ->GetGameObject());
        ASSERT_TRUE(fight.UntilScene(again ? "BAT003" : "BAT001", 300));
        // Sending again makes a second call; leaving must not make one behind the player's back.
        EXPECT_EQ(fight.facades.Fight().OnFinish.CallCount(), again ? 2u : 1u);
    }
}

TEST(FightPlaybackSceneTest, AFailedFatalReportStaysPutWithoutTheRetryDialog) {
    FightPlaybackWorld fight;
    fight.facades.Fight().OnFinish.Answer(FinishAnswer::Failure(HandlingType::Fatal, 1, std::nullopt));
    fight.Enter({PlayerWins()}, SixFighters(SMALL_HP));
    // Waits for the call itself and then runs 30 more frames, since a missing dialog proves
    // nothing until it had time to appear.
    ASSERT_TRUE(fight.Until([&] { return fight.facades.Fight().OnFinish.CallCount() == 1; }, 1000));
    fight.world.Host().Step(30);
    EXPECT_EQ(OpenDialogSaying(SceneManager::REPORT_RETRY_MESSAGE), nullptr);
    EXPECT_EQ(fight.world.Root().CurrentSceneName(), "BAT002");
}

// A finish the client cannot show (a result without its team, say) faults: the player is told of the
// unexpected failure instead of being left before the ended fight.
TEST(FightPlaybackSceneTest, AReportThatFaultsShowsThePlayerTheUnexpectedFailure) {
    FightPlaybackWorld fight;
    // The task ends in an exception here, a different path from the Failure answers used above,
    // which are ordinary responses.
    fight.facades.Fight().OnFinish.Fault(
        std::make_exception_ptr(Platform::InvalidOperationException("no result fighter")));
    fight.Enter({PlayerLoses()}, SixFighters(SMALL_HP));
    // Searches anew each time it is called, because the dialog does not exist until the fault has
    // been handled.
    const auto errorDialog = [&] {
        return fight.world.Root()
            .OverlayCanvas()
            ->ErrorDialogRoot()
            ->GetComponentInChildren<Common::Dialog::SingleButtonDialog>(true);
    };
    ASSERT_TRUE(fight.Until([&] { return errorDialog() != nullptr; }, 2000)) << "no error dialog";
    // The expected text is put together by the same function and constants as the screen's, so a
    // change of wording does not break the test.
    EXPECT_EQ(errorDialog()->DialogParts().message->GetText(),
              Project::ErrorHandling::CreateErrorMessage(
                  Domain::System::Handling::ErrorCode::E99999999.Value(),
                  std::string(Infrastructure::ErrorHandler::UNKNOWN_CODE_MESSAGE)));
    // A fault must not lead to a silent second report.
    EXPECT_EQ(fight.facades.Fight().OnFinish.CallCount(), 1u);
}

// Covers two ways in which the screen cannot start: nothing in the fight cache, and a simulation
// that answers with a failure.
TEST(FightPlaybackSceneTest, AnOpenThatStopsOffersTheStalledScreenDialog) {
    struct Case {
        const char* name;
        bool cached;
        bool simulated;
    };
    for (const Case& c : {Case{"no cached fight", false, true}, Case{"failed simulation", true, false}}) {
        SCOPED_TRACE(c.name);
        FightPlaybackWorld fight;
        if (c.cached)
            fight.world.Root().App()->FightCache().SaveFightData(false, SixFighters(SMALL_HP));
        if (!c.simulated)
            fight.facades.Fight().OnCreateAllAttackResults.AnswerAlways(
                Response<std::vector<AttackResult>>::Failure(HandlingType::Retry, 1, std::nullopt));
        // Enter is bypassed because it fills the cache and sets a successful simulation, the very
        // things these cases leave out. The task is kept in the world so that it lives as long as
        // the frames that run it.
        fight.entry = fight.world.Root().ChangeScene("BAT002");
        ASSERT_TRUE(fight.Until(
            [&] { return OpenDialogSaying(Common::StalledScreenDialog::MESSAGE) != nullptr; }, 600));
    }
}

TEST(FightPlaybackSceneTest, MissingContentNeverHoldsTheFightUp) {
    // A skill the fighter has no entry for returns it to idle at once, so the fight reports long
    // before the settling bound would.
    FightPlaybackWorld fight;
    // The test fighters have a Skill1 entry but none for Skill2, so this action finds nothing to
    // play.
    fight.Enter({Hit(P::PlayerLeader, S::Skill2, {{P::EnemyThird, 10, false}}), PlayerWins()},
                SixFighters(SMALL_HP));
    // Counted from the moment the start sequence has handed over to the replay.
    ASSERT_TRUE(fight.Until([&] { return fight.Ui().GetParts().pauseButton->ActiveSelf(); }, 600));
    // The limit of 260 frames is the real check here; with the default of 6000 a long wait for the
    // missing skill would go unnoticed.
    ASSERT_TRUE(fight.UntilReported(260));
    // The action after the missing skill was still carried out: 600 damage brings the leader's 500
    // HP to 0.
    EXPECT_EQ(fight.At(P::EnemyLeader).HP(), 0);
}

// Compares the attacker's final place with either its origin or the attack position in front of
// the enemy leader.
TEST(FightPlaybackSceneTest, TheAttackerWalksHomeUnlessItsAttackEndedTheFight) {
    struct Case {
        const char* name;
        std::vector<AttackResult> fight;
        bool staysAtTarget;
    };
    const AttackResult first = Hit(P::PlayerLeader, S::Normal1, {{P::EnemyThird, 10, false}});
    // A special skill on one target, dealing 900 to 500 HP. It costs 100 of the gauge, which is
    // why the fighters below start with a full 100.
    const AttackResult lastSp =
        Hit(P::PlayerLeader, S::SpecialSkill1, {{P::EnemyLeader, 900, true}}, true, -100);
    // In the first case the attack is followed by the enemy's winning blow, so the attacker has
    // time to walk back. In the other two its own attack is the last action.
    for (const Case& c : {Case{"a normal attack", {first, PlayerLoses()}, false},
                          Case{"the last normal attack", {PlayerWins()}, true},
                          Case{"the last sp skill on one target", {lastSp}, true}}) {
        SCOPED_TRACE(c.name);
        FightPlaybackWorld fight;
        fight.Enter(c.fight, SixFighters(SMALL_HP, 100));
        ASSERT_TRUE(fight.UntilReported());
        const UI::MiniCharacter& attacker = fight.At(P::PlayerLeader);
        const Platform::Engine::Vector3 at = attacker.CurrentPosition();
        const Platform::Engine::Vector3 expected =
            c.staysAtTarget ? fight.Stage().GetAttackPosition(P::EnemyLeader) : attacker.OriginPos();
        EXPECT_FLOAT_EQ(at.x, expected.x);
        EXPECT_FLOAT_EQ(at.y, expected.y);
        // Only the cases that stay at the target need the enemy leader to be down; in the first
        // case the condition holds without looking at it.
        EXPECT_TRUE(fight.At(P::EnemyLeader).IsKnockOutState() || !c.staysAtTarget);
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT002::Testing
