/*
 * Plays a new player's fight from the fight list to the result screen and back, checking the
 * verdict shown, the dialogs met and the finish requests the server logged. The helpers find the
 * current screen, wait until a control is ready and tap it, while the test sets the player's
 * experience in the server's store and tries one random seed after another until a fight is won.
 * Starting a fight needs the list open and ends in BAT002; tapping through the result leads from
 * BAT003 back to BAT001, where the next round can begin. Server, log and player carry over between
 * rounds, so the request count adds up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/RequestLog.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "domain/algorithm/ramdom/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/battle/bat001/SceneManager.h"
#include "ui/scene/battle/bat001/ui/FightListUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightPanel.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/battle/bat003/SceneManager.h"
#include "ui/scene/battle/bat003/ui/AchievedRewardDialog.h"
#include "ui/scene/battle/bat003/ui/PointAcqusitionDialog.h"
#include "ui/scene/common/AcquisitionItem.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using FightResultScreen = UI::Scene::Battle::BAT003::SceneManager;
// Monday noon in Tokyo, a day the sample world offers a fight.
constexpr std::int64_t FIGHT_RESULT_MONDAY_NOON = 1'798'426'800'000;

UI::Scene::Battle::BAT001::SceneManager* FightResultListScreen() {
    return GameObject::FindObjectOfType<UI::Scene::Battle::BAT001::SceneManager>();
}
FightResultScreen* FightResultShownScreen() {
    return GameObject::FindObjectOfType<FightResultScreen>();
}
// A null component counts as not shown, so callers can ask about a dialog first and touch its
// parts only behind the &&.
bool FightResultShown(const Platform::Engine::Component* component) {
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// On the fight list with its first fight's organisation panel up, the start tapped: until the playback.
void StartTheFirstFightOfTheList(ClientWorld& world) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller has to
    // ask HasFatalFailure() afterwards.
    ASSERT_TRUE(world.OpenTheFirstFight()) << world.Logged();
    const auto& parts = FightResultListScreen()->GetSceneParts();
    auto* start = parts.fightOrganizationUIPanel->GetOrganizationParts().fightStartButton;
    // The tap waits for the button to become interactable, as the panel can be up before the start
    // is allowed.
    ASSERT_TRUE(world.Until([start] { return start->GetParts().button->Interactable(); }, 300));
    world.Host().Tap(start->GetParts().button->GetGameObject());
    ASSERT_TRUE(world.UntilScene("BAT002")) << world.Logged();
}

// Whether every shown reward row of the items dialog lies inside its window and apart from the others.
bool ItemRowsInsideTheirWindow(const UI::Scene::Dialog::ResultItemAcquisitionDialog& dialog) {
    struct Box {
        float left, bottom, right, top;
    };
    const auto boxOf = [](const GameObject& object) {
        Platform::Engine::Vector3 corners[4];
        object.GetRectTransform()->GetWorldCorners(corners);
        // Corners 0 and 2 are the lower left and the upper right, and these two opposite points
        // describe an upright box completely.
        return Box{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const Box window = boxOf(*dialog.GetGameObject().Find("Window"));
    std::vector<Box> rows;
    for (const auto* row : dialog.GetListParts()
                               .itemScroll->GetGameObject()
                               .GetComponentsInChildren<UI::Scene::Common::AcquisitionItem>(false)) {
        rows.push_back(boxOf(row->GetGameObject()));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Box& row = rows[i];
        // The comparisons are strict, so a row flush with the window's edge still counts as
        // inside.
        if (row.left < window.left || row.right > window.right || row.bottom < window.bottom ||
            row.top > window.top)
            return false;
        // Starting at i + 1 compares each pair once and never a row with itself.
        for (std::size_t k = i + 1; k < rows.size(); ++k) {
            const Box& other = rows[k];
            // Two boxes overlap only when they do so on both axes. Rows spanning 0 to 100 and 100
            // to 200 in height merely touch, since 100 < 100 is false, and pass as apart.
            if (row.left < other.right && other.left < row.right && row.bottom < other.top &&
                other.bottom < row.top)
                return false;
        }
    }
    // A dialog without rows answers false, so an empty list is noted as out of place too.
    return !rows.empty();
}

// The result screen played through as a player does: every dialog it opens closed by its button once it
// stands, the screen tapped once the hint blinks. Answers the dialogs seen, in order; the items dialog
// is noted as "items" when its rows lie inside it, else as "items out of place".
std::vector<std::string> TapThroughTheFightResult(ClientWorld& world, const std::string& next = "BAT001") {
    std::vector<std::string> seen;
    bool tapped = false;
    // The condition below runs again and again, and a dialog may still stand on the pass after its
    // tap; dropping a repeat of the last entry keeps it to one note.
    const auto note = [&seen](const std::string& what) {
        if (seen.empty() || seen.back() != what)
            seen.push_back(what);
    };
    // The waiting condition does the work itself: each pass taps at most one thing and then lets
    // the world go on. Running out of time also just returns what was seen, so the caller checks
    // the scene afterwards.
    world.Until(
        [&] {
            // Once BAT003 is left, only the expected scene ends the wait; any other one is waited
            // out.
            if (world.Scene() != "BAT003")
                return world.Scene() == next;
            const FightResultScreen* screen = FightResultShownScreen();
            if (screen == nullptr)
                return false;
            const auto& parts = screen->GetSceneParts();
            // The first dialog that is both shown and ready gets the tap. One that is shown but
            // not ready falls through to the later branches, which have conditions of their own.
            if (FightResultShown(parts.playerRankUpDialog) &&
                parts.playerRankUpDialog->GetParts().button->IsInteractable()) {
                note("player rank-up");
                world.Host().Tap(parts.playerRankUpDialog->GetParts().button->GetGameObject());
            } else if (FightResultShown(parts.characterRankUpDialog) &&
                       parts.characterRankUpDialog->GetParts().button->IsInteractable()) {
                note("fighter rank-up");
                world.Host().Tap(parts.characterRankUpDialog->GetParts().button->GetGameObject());
            } else if (FightResultShown(parts.storyOpenDialog) &&
                       parts.storyOpenDialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f) {
                note("story");
                world.Host().Tap(parts.storyOpenDialog->GetButtonParts().button->GetGameObject());
            } else if (FightResultShown(parts.pointDialog) &&
                       parts.pointDialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f) {
                // The figures are part of the note, so a text that changes between two passes
                // gives a second entry.
                note("points " + Read(parts.pointDialog->GetPointParts().pointText) + " of " +
                     Read(parts.pointDialog->GetPointParts().totalText));
                world.Host().Tap(parts.pointDialog->GetButtonParts().button->GetGameObject());
            } else if (FightResultShown(parts.achievedRewardDialog) &&
                       parts.achievedRewardDialog->DialogParts().dialogRootTransform->LocalScale().x ==
                           1.0f) {
                note("achieved rewards");
                world.Host().Tap(parts.achievedRewardDialog->GetButtonParts().button->GetGameObject());
            } else if (FightResultShown(parts.itemDialog) &&
                       parts.itemDialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f) {
                // The rows are measured next, so the pass ends here without a tap until all the
                // awaited ones are loaded.
                if (parts.itemDialog->LoadedRowCount() < parts.itemDialog->RowsToWaitFor())
                    return false;
                note(ItemRowsInsideTheirWindow(*parts.itemDialog) ? "items" : "items out of place");
                world.Host().Tap(*parts.itemDialog->GetGameObject().Find("CloseArea"));
            } else if (!tapped && screen->IsFinishedAnim() &&
                       parts.resultPanel->GetParts().fullScreenButton->Interactable()) {
                // The flag limits the full-screen tap to one for the whole walk, even if the
                // button stays interactable.
                tapped = true;
                world.Host().Tap(parts.resultPanel->GetParts().fullScreenButton->GetGameObject());
            }
            return false;
        },
        30 * 120);
    return seen;
}

TEST(FightResultWalkTest, AWonFightFromTheListShowsTheRankUpAndTheServersRewardsAndLeadsBackToTheList) {
    ClientWorld world;
    world.Server().Clock().Fix(FIGHT_RESULT_MONDAY_NOON);
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << "\n" << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    // One point of experience short of the second rank (which starts at 40).
    world.Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
        // The test doesn't know the new player's id, so it goes through the players table and sets
        // each one found there.
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        while (rows.Step()) {
            auto player = store.Find(rows.GetText(0));
            player->exp = 39;
            store.Update(*player);
        }
    });
    ASSERT_TRUE(world.IntoTheFightList()) << "stopped at " << world.Scene() << "\n" << world.Logged();

    // The seed decides the fight: the first seed that wins.
    bool won = false;
    for (std::int32_t seed = 1; seed <= 4 && !won; ++seed) {
        SCOPED_TRACE(seed);
        // Both objects live for one round. The override is declared after the generator it refers
        // to and is therefore destroyed before it.
        Domain::Algorithm::Ramdom::SeededRandom random(seed);
        Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
        StartTheFirstFightOfTheList(world);
        if (HasFatalFailure())
            return;
        // The whole playback runs inside this wait, unskipped, hence a limit far above the 600
        // allowed for the entrance that follows.
        ASSERT_TRUE(world.Until([] { return FightResultShownScreen() != nullptr; }, 30 * 600))
            << "stopped at " << world.Scene() << "\n"
            << world.Logged();
        // Once the fighters have come in, the panel shows what the hand-over said.
        ASSERT_TRUE(world.Until([] { return FightResultShownScreen()->IsFinishedAnim(); }, 600));
        // The result is copied because the screen holding it is left before the last checks; the
        // panel reference below is used only while that screen stands.
        const auto result = *FightResultShownScreen()->ResultData();
        won = result.IsWin();
        const auto& panel = *FightResultShownScreen()->GetSceneParts().resultPanel;
        EXPECT_EQ(panel.GetParts().winImage->GetGameObject().ActiveSelf(), won);
        EXPECT_EQ(panel.GetParts().loseImage->GetGameObject().ActiveSelf(), !won);
        const std::vector<std::string> seen = TapThroughTheFightResult(world);
        ASSERT_TRUE(world.UntilScene("BAT001")) << "stopped at " << world.Scene() << "\n" << world.Logged();
        EXPECT_FALSE(world.Scene() == "BAT003");
        if (!won) {
            // A lost fight may show no dialog at all, so emptiness is tested before front() is
            // read. No rank-up is expected, which leaves the next seed to start from the first
            // rank.
            EXPECT_TRUE(seen.empty() || seen.front() != "player rank-up");
            continue;
        }
        // The server's experience brought the second rank; its drops are the item dialog's.
        ASSERT_NE(result.PlayerData(), nullptr);
        EXPECT_EQ(result.PlayerData()->BeforeStatus()->Rank(), 1);
        EXPECT_EQ(result.PlayerData()->AfterStatus()->Rank(), 2);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), "player rank-up");
        // Checked both ways: the items dialog appears exactly when the server sent rewards. Rows
        // out of place are noted under another name, so they fail here when there are rewards.
        EXPECT_EQ(std::find(seen.begin(), seen.end(), "items") != seen.end(), !result.RewardList().empty());
        // Seeds count from 1 and each round reports once, so a win with seed 3 means three finish
        // requests in the log.
        EXPECT_EQ(world.Server().Log().Count("/battle/finish"), static_cast<std::size_t>(seed));
    }
    // The loop also ends after four losses, when none of the checks for a win has run.
    EXPECT_TRUE(won) << "no seed won the fight";
}

}  // namespace
}  // namespace VRDA::EndToEnd
