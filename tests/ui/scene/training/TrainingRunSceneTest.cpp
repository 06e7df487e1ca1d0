/*
 * Drives the run screen through whole trainings over fake facades: a new run, resumed runs, an
 * intruder, odd attack data and the pause dialog. Tests queue the answers for start data and
 * turns, enter the scene, and step the host until a state, a call count or a scene name is
 * reached. The facade's call counts and last arguments, with the caches, then show what the screen
 * reported and left for the next scene. Time scale is global and matters throughout, as it carries
 * both double speed and pause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/training/TrainingRunWorld.h"
#include "ui/scene/training/tra002/ui/TrainingCharacter.h"
#include "ui/scene/training/tra002/ui/TrainingEnemy.h"
#include "ui/scene/training/tra002/ui/TrainingGauge.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"

namespace VRDA::Testing::Training {
namespace {

using Panel = UI::Scene::Training::TRA002::UI::TrainingMainPanel;
using State = Panel::TrainingState;
using Platform::Engine::Time;
using SceneType = UI::Defines::SceneConstant::Type;

// 3600 frames, the limit for playing a run through to its next scene.
constexpr int RUN_FRAMES = 30 * 120;

// A missing text yields a readable value, so the comparison fails with a message instead of
// dereferencing null.
std::string Text(const Platform::UI::Text* text) {
    return text ? text->GetText() : std::string("(none)");
}

class TrainingRunSceneTest : public ::testing::Test {
protected:
    TrainingRunWorld w;
};

// Covers a run from its first banner to the result. The loaded speed flag is true, which has to
// show as time scale 2 during the run and be saved as true at its end.
TEST_F(TrainingRunSceneTest, ANewRunBreaksTenTargetsAtDoubleSpeedAndHandsItToTheResult) {
    w.Training().OnLoad.AnswerAlways(Answer<bool>::Success(true));
    // Gives ten turns that leave 9, 8 and so on down to 0 targets; the last one ends the run.
    w.QueueTurns(10, 10);
    w.Enter(504, Start(10, Team(), 1234));
    w.world.Host().RunUntil([&] { return w.Panel() && w.Panel()->State() == State::CharacterIn; }, 300);
    ASSERT_NE(w.Panel(), nullptr);
    // Init writes the totals plainly; the fighters follow Order.
    EXPECT_EQ(Text(w.Panel()->GetParts().itemCountText), "1234");
    EXPECT_EQ(Text(w.Panel()->GetParts().crashCountText), "0");
    // Team lists fighter 103 first, so 101 at index 0 and 103 at index 2 prove the sorting by
    // Order.
    EXPECT_EQ(w.Panel()->FighterList()[0]->ID(), 101);
    EXPECT_EQ(w.Panel()->GetParts().characterList[2]->ID(), 103);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2);

    // The start banner comes before any exchange, and the first exchange reports nothing.
    w.world.Host().RunUntil([&] { return w.Training().OnStartTurn.CallCount() == 1; }, 600);
    // A turn's end is reported after it has been played, so the first start call must find no end
    // call yet. Over the run both counts still reach ten, which means the last turn is reported
    // before the scene changes.
    EXPECT_EQ(w.Training().OnEndTurn.CallCount(), 0u);
    w.world.Host().RunUntil([&] { return w.Panel()->Progress() == 1; }, 600);
    // After a defeat the drop count carries its separator: 1234 and the turn's two drops.
    EXPECT_EQ(Text(w.Panel()->GetParts().itemCountText), "1,236");
    EXPECT_EQ(Text(w.Panel()->GetParts().crashCountText), "1");

    ASSERT_GT(w.RunUntilIn("TRA003", RUN_FRAMES), 0) << w.world.Root().CurrentSceneName();
    EXPECT_EQ(w.Training().OnStartTurn.CallCount(), 10u);
    EXPECT_EQ(w.Training().OnEndTurn.CallCount(), 10u);
    // The result scene is an empty one here, so the cache still holds what the run screen handed
    // over.
    EXPECT_EQ(w.App().TrainingCache().TrainingID(), 504);
    ASSERT_NE(w.App().TrainingCache().StartData(), nullptr);
    EXPECT_TRUE(std::get<0>(w.Training().OnSave.LastCall()));
    // The completion callback runs at time scale 1.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

// A resumed run skips the entrance: the fighters stand at their origin positions by the time the
// first turn is asked for.
TEST_F(TrainingRunSceneTest, AResumedRunStartsInPlaceWithAnExchangeThatReportsNothing) {
    w.Training().OnResumeTraining.Answer(
        Answer<std::shared_ptr<const TrainingStartData>>::Success(Start(3, Team())));
    w.QueueTurns(3, 3);
    w.EnterResumed(504);
    w.world.Host().RunUntil([&] { return w.Training().OnStartTurn.CallCount() == 1; }, 300);
    ASSERT_NE(w.Panel(), nullptr);
    EXPECT_EQ(std::get<0>(w.Training().OnResumeTraining.LastCall()), 504);
    EXPECT_EQ(w.Training().OnEndTurn.CallCount(), 0u);
    // Entering uses up both the id and the resume mark that EnterResumed put in the cache, so
    // neither is left for a later entry.
    EXPECT_EQ(w.App().TrainingCache().TrainingID(), 0);
    EXPECT_FALSE(w.App().TrainingCache().IsResume());
    for (auto* character : w.Panel()->GetParts().characterList) {
        EXPECT_TRUE(character->GetGameObject().ActiveSelf());
        EXPECT_EQ(character->GetGameObject().GetTransform().LocalPosition(), character->OriginPosLocal());
    }
    // The count of broken targets is derived from those remaining out of ten: 10 - 3 = 7. A new
    // run with ten remaining starts at 0 in the same way.
    EXPECT_EQ(Text(w.Panel()->GetParts().crashCountText), "7");
    ASSERT_GT(w.RunUntilIn("TRA003", RUN_FRAMES), 0);
    EXPECT_EQ(w.Training().OnEndTurn.CallCount(), 3u);
}

// The answer to the end of a turn can carry an intruder's event id, here 7. The id must reach the
// event cache, and the result must not be loaded even though no target remains.
TEST_F(TrainingRunSceneTest, AnIntruderAfterTheTenthTargetSuspendsTheRunForTheIntruderEntry) {
    w.QueueTurns(1, 1);
    w.Training().OnEndTurn.Answer(Answer<std::int32_t>::Success(7));
    w.EnterResumed(504);
    // Queued after the scene change is requested but before the host steps again.
    w.Training().OnResumeTraining.Answer(
        Answer<std::shared_ptr<const TrainingStartData>>::Success(Start(1, Team())));
    ASSERT_GT(w.RunUntilIn("EVE002", RUN_FRAMES), 0) << w.world.Root().CurrentSceneName();
    EXPECT_EQ(w.App().TrespassingFightCache().ReturnScene(), SceneType::TrainingMain);
    // The id and the resume mark are set again together, so that the return to the run screen can
    // continue training 504.
    EXPECT_EQ(w.App().TrainingCache().TrainingID(), 504);
    EXPECT_TRUE(w.App().TrainingCache().IsResume());
    EXPECT_EQ(w.App().TrespassingEventCache().EventID(), 7);
    EXPECT_EQ(std::get<0>(w.Training().OnSuspendTraining.LastCall()), 504);
    EXPECT_EQ(w.world.LoadCount("TRA003"), 0);
}

// With 0 targets remaining no turn may be requested, yet the speed is still saved and the id still
// handed to the result.
TEST_F(TrainingRunSceneTest, ARunWithNoTargetLeftGoesStraightToTheResultWithTheLoadedSpeed) {
    w.Training().OnLoad.AnswerAlways(Answer<bool>::Success(true));
    w.Training().OnResumeTraining.Answer(
        Answer<std::shared_ptr<const TrainingStartData>>::Success(Start(0, Team())));
    w.EnterResumed(504);
    ASSERT_GT(w.RunUntilIn("TRA003", 600), 0);
    EXPECT_EQ(w.Training().OnStartTurn.CallCount(), 0u);
    EXPECT_TRUE(std::get<0>(w.Training().OnSave.LastCall()));
    EXPECT_EQ(w.App().TrainingCache().TrainingID(), 504);
}

// Each of the attacks content should never send still ends its turn.
TEST_F(TrainingRunSceneTest, AttacksThatCouldHangEndTheirTurnAndTheRunGoesOn) {
    struct Case {
        const char* name;
        Infrastructure::Data::List<TrainingStartData::FighterData> team;
        std::vector<TrainingAttackData> attacks;
    };
    // Apart from the last case, which lets the target stand, the attack is a finishing one. Finish
    // uses fighter 101, the one whose data is altered in the cases about effects and order.
    const std::vector<Case> cases = {
        {"no effect animation named", {Fighter(101, 1, ""), Fighter(102, 2), Fighter(103, 3)}, Finish()},
        {"an effect that never loads",
         {Fighter(101, 1, "attack_1", ""), Fighter(102, 2), Fighter(103, 3)},
         Finish()},
        {"an effect without damage_poze",
         {Fighter(101, 1, "attack_nopoze"), Fighter(102, 2), Fighter(103, 3)},
         Finish()},
        {"an attacker not in the run", Team(), {TrainingAttackData(999, "", 0, AttackType::Normal1)}},
        {"an order out of range", {Fighter(101, 4), Fighter(102, 2), Fighter(103, 3)}, Finish()},
        {"the list ends with the target standing",
         Team(),
         {TrainingAttackData(102, "", 2, AttackType::Strong)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world of its own for each case gives fresh answer queues and call counts.
        TrainingRunWorld run;
        run.Training().OnResumeTraining.Answer(
            Answer<std::shared_ptr<const TrainingStartData>>::Success(Start(2, c.team)));
        // This answer has to be queued before QueueTurns: the odd turn comes first and leaves one
        // target, then a normal turn leaves none. Two start and two end calls therefore prove that
        // the odd turn ended and the next one was played.
        run.Training().OnStartTurn.Answer(
            Answer<std::shared_ptr<const TrainingProgressData>>::Success(Turn(1, c.attacks)));
        run.QueueTurns(1, 1);
        run.EnterResumed(504);
        EXPECT_GT(run.RunUntilIn("TRA003", RUN_FRAMES), 0) << run.world.Root().CurrentSceneName();
        EXPECT_EQ(run.Training().OnStartTurn.CallCount(), 2u);
        EXPECT_EQ(run.Training().OnEndTurn.CallCount(), 2u);
    }
}

// The pause dialog's three ways and the retire confirmation.
TEST_F(TrainingRunSceneTest, ThePauseDialogResumesSuspendsOrRetiresWithTheSpeedAsLastShown) {
    struct Case {
        const char* name;
        bool speedUp;
        std::vector<const char*> buttons;  // pressed in order
        const char* scene;                 // where it ends
        float timeScale;                   // after the presses, while still on the run
    };
    const Case cases[] = {
        {"resume at double speed", true, {"right"}, "TRA002", 2},
        {"resume at normal speed", false, {"right"}, "TRA002", 1},
        {"suspend", true, {"center"}, "TRA001", 0},
        {"retire", false, {"left", "yes"}, "TRA001", 0},
        {"retire declined", false, {"left", "no"}, "TRA002", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrainingRunWorld run;
        run.Training().OnLoad.AnswerAlways(Answer<bool>::Success(c.speedUp));
        run.Training().OnResumeTraining.Answer(
            Answer<std::shared_ptr<const TrainingStartData>>::Success(Start(10, Team())));
        // The attack leaves the target standing, which keeps the run in its Attack state for the
        // pause to interrupt.
        run.Training().OnStartTurn.Answer(Answer<std::shared_ptr<const TrainingProgressData>>::Success(
            Turn(9, {TrainingAttackData(101, "", 2, AttackType::Normal1)})));
        run.EnterResumed(504);
        run.world.Host().RunUntil([&] { return run.Panel() && run.Panel()->State() == State::Attack; }, 600);
        ASSERT_NE(run.Panel(), nullptr);
        const auto pausing = run.Panel()->OnClickPauseButton();
        // Frames go on being stepped at time scale 0; these 20 let the dialog finish opening
        // before a button is tapped.
        run.world.Host().Step(20);
        EXPECT_TRUE(run.Panel()->IsPause());
        EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
        auto& pause = *run.Screen()->GetSceneParts().trainingPauseDialog;
        auto& confirm = *run.Screen()->GetSceneParts().retireConfirmDialog;
        // The dialog opens on unscaled time although the run stands still.
        EXPECT_TRUE(pause.GetGameObject().ActiveSelf());
        for (const char* button : c.buttons) {
            const std::string b = button;
            // The first three names belong to the pause dialog, the others to the retire
            // confirmation, where yes is the right button and no the left.
            Platform::UI::Button* target = b == "left"     ? pause.GetButtonParts().leftButton
                                           : b == "center" ? pause.GetButtonParts().centerButton
                                           : b == "right"  ? pause.GetButtonParts().rightButton
                                           : b == "yes"    ? confirm.GetButtonParts().rightButton
                                                           : confirm.GetButtonParts().leftButton;
            run.world.Host().Tap(target->GetGameObject());
            run.world.Host().Step(20);
        }
        run.RunUntilIn(c.scene, 120);
        EXPECT_EQ(run.world.Root().CurrentSceneName(), c.scene);
        // A case that stays on the run compares the time scale: 2 or 1 after resuming, 0 after
        // declining to retire, since the pause still holds. A case that leaves checks the saved
        // speed flag instead, and its timeScale entry is not read.
        if (std::string(c.scene) == "TRA002") {
            EXPECT_FLOAT_EQ(Time::TimeScale(), c.timeScale);
        } else {
            EXPECT_EQ(std::get<0>(run.Training().OnSave.LastCall()), c.speedUp);
        }
    }
}

TEST_F(TrainingRunSceneTest, TheDeveloperResultButtonShowsOnlyInADevelopmentBuild) {
    w.Training().OnResumeTraining.Answer(
        Answer<std::shared_ptr<const TrainingStartData>>::Success(Start(10, Team())));
    w.EnterResumed(504);
    // Ends with the main panel active, so the button is read on a screen that is already up and
    // not on one still loading.
    w.world.Host().RunUntil([&] { return w.Panel() && w.Panel()->GetGameObject().ActiveSelf(); }, 300);
    ASSERT_NE(w.Screen(), nullptr);
    EXPECT_FALSE(w.Screen()->GetSceneParts().debugResultButton->ActiveSelf());
}

}  // namespace
}  // namespace VRDA::Testing::Training
