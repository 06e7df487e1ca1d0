/*
 * Plays whole visits to the gacha top screen against fake facades and checks what a draw, a first
 * visit, a failed opening and the rates button leave behind. A case scripts the facade answers,
 * opens the screen, drives it by taps or direct handler calls, steps frames, and then reads the
 * scene name, the gacha cache, the dialogs and the overlay. Cases that loop over a table share one
 * world between rounds, so they return to MYP001 after a round, and load and tutorial dialog
 * counts are compared with the number before it.
 */
#include "ui/scene/gacha/gac001/SceneManager.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/gacha/GachaWorld.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Scene::Gacha::GAC001::Testing {
namespace {

using Platform::Engine::GameObject;

class GachaSceneTest : public GachaWorld {
protected:
    // Waits for the scene name and for the end of the change, so that the next round does not ask
    // for a scene while the last change is still running.
    void Leave() {
        world.Root().ChangeScene("MYP001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "MYP001" && !world.Root().IsChangeScene(); });
    }
    // Draws the first gacha of the group at that index through its confirmation.
    void DrawOn(std::size_t groupIndex) {
        // The group goes on the panel before the draw, so the click belongs to the group being
        // shown.
        Panel().SetGacha(Screen()->GachaInfoData()->GachaGroupList()[groupIndex]);
        world.Root().Player()->SetFreeCrystal(5000);
        // Started without waiting for it to end: the frames stepped below let the confirmation
        // appear and then take the tap.
        Platform::Task<void> tap = Screen()->OnClickGachaRollButton(
            Screen()->GachaInfoData()->GachaGroupList()[groupIndex]->GachaList()->front());
        Settle();
        auto* confirmation = Screen()->GetParts().crystalConsumConfirmDialog;
        // A failed ASSERT returns from this helper only. The calling case runs on with the failure
        // recorded, so it needs its own checks afterwards.
        ASSERT_TRUE(confirmation->GetGameObject().ActiveSelf());
        world.Host().Tap(confirmation->GetButtonParts().rightButton->GetGameObject());
        Settle(5);
    }
};

TEST_F(GachaSceneTest, ADrawStoresTheStepUpGroupOnlyAndChangesToThePresentation) {
    const struct {
        const char* name;
        // An index into GachaGroupList, while stored is the group id expected in the cache: index
        // 1 gives 21, but index 0 gives 0 and not the normal group's 11.
        std::size_t group;
        std::int32_t stored;
    } cases[] = {{"step-up", 1, STEP_UP_GROUP}, {"normal", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enter();
        ASSERT_TRUE(Started());
        // The second round starts with the presentation already loaded by the first, so only the
        // increase by one is meaningful.
        const std::size_t presentations = Loads("GAC002");
        DrawOn(c.group);
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC002"; }, 300);
        EXPECT_EQ(Loads("GAC002"), presentations + 1);
        const auto& cache = world.Root().App()->GachaCache();
        EXPECT_TRUE(cache.ExistsCache());
        EXPECT_NE(cache.ResultData(), nullptr);
        // A 21 left over from the step-up round would fail the normal round, which expects 0.
        EXPECT_EQ(cache.FirstGachaGroupID(), c.stored);
        EXPECT_FALSE(cache.IsUsedSelectTicket());
        Leave();
    }
}

TEST_F(GachaSceneTest, AFailedDrawKeepsTheCacheAndLeavesTheScreenUsable) {
    world.Root().App()->GachaCache().SaveResultData(nullptr, STEP_UP_GROUP, false);
    Enter();
    ASSERT_TRUE(Started());
    // Saved again after Enter, so the check does not depend on what the opening does with a stored
    // result. 77 is no sample group's id and can only come from this line.
    world.Root().App()->GachaCache().SaveResultData(nullptr, 77, true);
    // Answer serves one call; the second DrawOn gets the lasting success set up by GachaWorld.
    facades.Gacha().OnPlayGacha.Answer(ResultAnswer::Failure(HandlingType::Retry, 30000000, "refused"));
    DrawOn(0);
    Settle();
    EXPECT_EQ(world.Root().CurrentSceneName(), "GAC001");
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(TouchOn());
    const auto& cache = world.Root().App()->GachaCache();
    EXPECT_TRUE(cache.ExistsCache());
    EXPECT_EQ(cache.FirstGachaGroupID(), 77);
    // The buttons work again.
    DrawOn(0);
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC002"; }, 300);
    EXPECT_EQ(world.Root().CurrentSceneName(), "GAC002");
    // One call for each DrawOn: the refused draw was not sent again by itself, although its
    // handling type is Retry.
    EXPECT_EQ(facades.Gacha().OnPlayGacha.Calls().size(), 2u);
}

TEST_F(GachaSceneTest, TheHowToPlayOpensOnTheFirstVisitAndAFailedOneStillShowsTheScreenWithItsMusic) {
    const struct {
        const char* name;
        HelpAnswer help;
        std::size_t helpDialogs;
    } cases[] = {
        {"first visit", Help(true), 1},
        {"a later visit", Help(false), 0},
        {"the help failing", HelpAnswer::Failure(HandlingType::Retry, 1, "network"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before Enter, because the help is requested while the screen opens.
        facades.Tutorial().OnGetTutorialHowToPlayData.Answer(c.help);
        const std::size_t helpsBefore =
            GameObject::FindObjectsOfType<Common::Dialog::TutorialDialog>().size();
        Enter();
        EXPECT_TRUE(Started());
        // The subtraction is unsigned: fewer dialogs than before would wrap to a huge number and
        // fail as well.
        EXPECT_EQ(GameObject::FindObjectsOfType<Common::Dialog::TutorialDialog>().size() - helpsBefore,
                  c.helpDialogs);
        EXPECT_EQ(world.Root().Sound()->CurrentPlayBgm(), Project::SoundManager::BGM::GachaList);
        Leave();
    }
}

TEST_F(GachaSceneTest, AFailedOpenStepHidesTheLoadingAndOffersTheStalledScreenDialog) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the facades as an
        // argument.
        void (*script)(Tests::Support::UI::FakeFacades&);
    } cases[] = {
        {"the gacha list failing",
         [](Tests::Support::UI::FakeFacades& f) {
             f.Gacha().OnGetGachaInfoData.Answer(InfoAnswer::Failure(HandlingType::Retry, 1, "network"));
         }},
        {"a banner that does not load",
         [](Tests::Support::UI::FakeFacades& f) {
             f.Asset().OnGetSprite.Answer(SpriteAnswer::Failure(HandlingType::Retry, 1, "network"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(facades);
        // Enter is not used here, because it waits for Started(), which has to stay false in these
        // rounds. The wait ends once the screen object exists, and the further frames let the
        // failure play out.
        entry = world.Root().ChangeScene("GAC001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "GAC001" && Screen() != nullptr; }, 300);
        Settle(60);
        EXPECT_FALSE(Started());
        EXPECT_FALSE(Loading());
        Common::Dialog::DoubleButtonDialog* stalled = nullptr;
        // Other dialogs share this type, so the stalled one is recognised by its message; the
        // message pointer is tested before its text is read.
        for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
            if (dialog->GetGameObject().ActiveInHierarchy() && dialog->DialogParts().message &&
                dialog->DialogParts().message->GetText() == Common::StalledScreenDialog::MESSAGE)
                stalled = dialog;
        }
        EXPECT_NE(stalled, nullptr);
        Leave();
    }
}

TEST_F(GachaSceneTest, TheRatesButtonOpensTheGroupsPage) {
    Enter();
    ASSERT_TRUE(Started());
    // No group was chosen, so the panel still shows the first one, and the page is the one Info()
    // gives to NORMAL_GROUP.
    Platform::Task<void> tap = Panel().OnClickProvisionRateButton();
    Settle();
    EXPECT_EQ(web->loadedUrl, "https://rates/11");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Gacha::GAC001::Testing
