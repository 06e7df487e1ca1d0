/*
 * Drives the fighter screen in a frame-stepped world and checks which view stands, what the header
 * says and which facade calls went out. Each test gets its own FighterWorld, replaces the answers
 * it cares about, enters the screen, then runs the panels' click handlers as tasks or presses the
 * header button. An answer meant for the first list load has to be placed before Enter, since the
 * list is fetched on the way in. Where a finished task still leaves the hierarchy changing, a few
 * more frames are stepped before panels, navigation texts and overlays are read.
 */
#include "ui/scene/fighter/fig001/SceneManager.h"

#include <gmock/gmock.h>

#include <chrono>

#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/support/HangGuard.h"
#include "tests/ui/scene/fighter/FighterWorld.h"
#include "ui/scene/common/BackButton.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/fighter/fig001/ui/FighterDetailsUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Fighter::FIG001 {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace FIG001::Testing;
using Platform::Engine::GameObject;

class FighterSceneTest : public ::testing::Test {
protected:
    // Dereferences the lookup directly, so call it only after Enter has brought the screen up.
    static SceneManager& Screen() { return *FighterWorld::Screen(); }
    static Common::HeaderFooterController& Frame() {
        return *GameObject::FindObjectOfType<Common::HeaderFooterController>(true);
    }
    // Page name and message of the header, or two empty strings while the navigation's root is
    // inactive. A hidden navigation therefore equals an empty pair, whatever its text objects
    // still hold.
    static std::pair<std::string, std::string> Navigation() {
        const auto& parts = Frame().GetParts().navigation->GetParts();
        if (!parts.rootObjcet->ActiveInHierarchy())
            return {};
        return {parts.pageNameText->GetText(), parts.messageText->GetText()};
    }
    static bool Shown(const Platform::Engine::Component* component) {
        return component->GetGameObject().ActiveInHierarchy();
    }
    // There is no task to wait for here, so ninety frames are stepped for the change of view.
    void HeaderBack() {
        Frame().GetParts().backButton->OnClickButton();
        w.Host().Step(90);
    }
    // Fighter ids of the detail requests in call order, taken from each call's first argument.
    // Requests that were answered with a failure are included, so an attempted page turn can be
    // seen as well.
    std::vector<std::int32_t> DetailsAsked() {
        std::vector<std::int32_t> ids;
        for (const auto& call : w.facades.Fighter().OnGetFighterDetailData.Calls())
            ids.push_back(std::get<0>(call));
        return ids;
    }

    // GoogleTest builds a new fixture for each test, so replaced answers and recorded calls do not
    // carry over from one test to the next.
    FighterWorld w;
};

// The steps form one walk, from the list to the details to the interaction and back; each
// expectation depends on the view the step before it left.
TEST_F(FighterSceneTest, EachViewHasItsNavigationAndItsBackButton) {
    w.Enter();
    const auto& parts = Screen().GetSceneParts();
    ASSERT_TRUE(Shown(parts.fighterListUIPanel));
    EXPECT_EQ(Navigation(),
              (std::pair<std::string, std::string>{"ファイター一覧", "ファイターを選択してください"}));
    EXPECT_EQ(parts.fighterListUIPanel->SelectedFighterId(), 102);  // the partner

    // No row is tapped first, so OK opens the fighter selected on entry, 102, and the full name
    // checked below is that fighter's.
    w.world.Finish(parts.fighterListUIPanel->OnClickOkButton(), 300);
    w.Host().Step(10);
    EXPECT_TRUE(Shown(parts.fighterDetailsUIPanel));
    EXPECT_FALSE(Shown(parts.fighterListUIPanel));
    EXPECT_EQ(Navigation(),
              (std::pair<std::string, std::string>{"ファイター詳細", "ファイターの詳細を確認できます"}));
    EXPECT_EQ(parts.fighterDetailsUIPanel->GetParts().fighterNameText->GetText(), "フルネーム102");
    EXPECT_FALSE(w.Loading());
    EXPECT_FALSE(w.Masked());

    w.world.Finish(parts.fighterDetailsUIPanel->OnClickOnClickAlternatingCurrentButton(), 300);
    w.Host().Step(10);
    EXPECT_TRUE(Shown(parts.fighterInteractUIPanel));
    // The navigation is hidden during the interaction, so the helper yields the empty pair.
    EXPECT_EQ(Navigation(), (std::pair<std::string, std::string>{}));
    EXPECT_EQ(std::get<0>(w.facades.Fighter().OnGetFighterRelationshipInfoData.LastCall()), 102);

    // Back from the interaction: the details again with the detail data fetched anew.
    w.facades.Fighter().OnGetFighterDetailData.Answer(DetailAnswer::Success(Detail(7)));
    w.world.Finish(parts.fighterInteractUIPanel->OnClickBackButton(), 300);
    w.Host().Step(10);
    EXPECT_TRUE(Shown(parts.fighterDetailsUIPanel));
    EXPECT_FALSE(Shown(parts.fighterInteractUIPanel));
    // The answer placed before the back click carries an intimacy of 7, while the default detail
    // has 0. A view that kept its old data would fail here.
    EXPECT_EQ(parts.fighterDetailsUIPanel->GetParts().intimacyText->GetText(), "7");
    EXPECT_EQ(Navigation().first, "ファイター詳細");

    // The header back of the details goes to the list, fetched again; the list's goes home.
    const std::size_t lists = w.facades.Fighter().OnGetFighterList.CallCount();
    HeaderBack();
    // The count was taken just before the press, so the difference of one is the refetch itself.
    EXPECT_EQ(w.facades.Fighter().OnGetFighterList.CallCount(), lists + 1);
    EXPECT_TRUE(Shown(parts.fighterListUIPanel));
    EXPECT_EQ(Navigation().first, "ファイター一覧");
    HeaderBack();
    // Going home is a scene change, so this polls for the new name with a limit of 120 instead of
    // relying on the frames already stepped.
    w.Host().RunUntil([&] { return w.Root().CurrentSceneName() == "MYP001"; }, 120);
    EXPECT_EQ(w.Root().CurrentSceneName(), "MYP001");
}

TEST_F(FighterSceneTest, PagingFollowsTheReplysOrderAndWrapsAround) {
    // Position, number of fighters, direction and expected position. Next from 2 of 3 gives 0, and
    // previous from 0 gives 2. A single fighter pages to itself. Without a known position, next
    // begins at the first, 0, and previous at the last, 2.
    const struct {
        std::optional<std::size_t> from;
        std::size_t count;
        bool next;
        std::size_t to;
    } places[] = {{0, 3, true, 1}, {2, 3, true, 0},  {0, 3, false, 2},           {1, 3, false, 0},
                  {0, 1, true, 0}, {0, 1, false, 0}, {std::nullopt, 3, true, 0}, {std::nullopt, 3, false, 2}};
    for (const auto& p : places) {
        SCOPED_TRACE(std::to_string(p.count) + (p.next ? " next" : " previous"));
        EXPECT_EQ(SceneManager::PagedPosition(p.from, p.count, p.next), p.to);
    }

    // The reply's own order, not the panel's.
    w.facades.Fighter().OnGetFighterList.AnswerAlways(Fighters({Fighter(103), Fighter(101), Fighter(102)}));
    // The list answer is replaced before entering, so the screen holds the order 103, 101, 102
    // from its first load.
    w.Enter();
    auto& details = *Screen().GetSceneParts().fighterDetailsUIPanel;
    w.world.Finish(Screen().FighterDetailsShow(102), 300);
    const auto& profiles = w.facades.Fighter().OnGetFighterProfileData;
    // Fighter 102 stands at position 2, the last, so next wraps to 0, which is 103.
    w.world.Finish(details.OnClickRightArrowButton(), 300);
    EXPECT_EQ(details.GetFighterID(), 103);
    EXPECT_EQ(std::get<0>(profiles.LastCall()), 103);
    // Paging in the details moves the list's selection along with it.
    EXPECT_EQ(Screen().GetSceneParts().fighterListUIPanel->SelectedFighterId(), 103);
    // Previous from position 0 wraps to 2 and so returns to 102.
    w.world.Finish(details.OnClickLeftArrowButton(), 300);
    EXPECT_EQ(details.GetFighterID(), 102);
    EXPECT_FALSE(w.Masked());
    // Once a page turn is over, the picture's root has to rest at the origin.
    EXPECT_EQ(details.GetParts().characterRootObj->LocalPosition(), Platform::Engine::Vector3::Zero());

    // A failed detail reply keeps the fighter and leaves the picture out.
    w.facades.Fighter().OnGetFighterDetailData.Answer(
        DetailAnswer::Failure(HandlingType::Retry, 1, "network"));
    w.world.Finish(details.OnClickRightArrowButton(), 300);
    EXPECT_EQ(details.GetFighterID(), 102);
    EXPECT_EQ(details.GetParts().characterCanvasGroup->Alpha(), 0);
    EXPECT_FALSE(w.Loading());
    EXPECT_FALSE(w.Masked());
    // Opening 102, right to 103, left to 102, then the failed try for 103. The failed request
    // appears once, so it was not repeated.
    EXPECT_EQ(DetailsAsked(), (std::vector<std::int32_t>{102, 103, 102, 103}));
}

TEST_F(FighterSceneTest, TheProfileOpensOnlyWhenBothItsPicturesLoaded) {
    w.Enter();
    auto& details = *Screen().GetSceneParts().fighterDetailsUIPanel;
    auto& dialog = *Screen().GetSceneParts().fighterProfileDialog;
    w.facades.Fighter().OnGetFighterProfileData.Answer(ProfileAnswer::Success(Profile("no_such_photo")));
    // Showing the details fetches the profile, so the answer with the unknown photo has to be in
    // place before this call and not merely before the button click.
    w.world.Finish(Screen().FighterDetailsShow(101), 300);
    Platform::Task<void> refused = details.OnClickProfileButton();
    w.Host().RunUntilCompleted(refused, HANG_GUARD);
    w.Host().Step(10);
    // The refused opening completes its task as well; the dialog's own active flag is what tells
    // it from a successful one.
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());

    // Showing the same fighter again fetches the profile a second time. The bad answer was used up
    // by the first fetch, so this one gets the default photo.
    w.world.Finish(Screen().FighterDetailsShow(101), 300);
    // The photo is read from the built-in pictures off the main thread: wait in time, not frames.
    Platform::Task<void> opening = details.OnClickProfileButton();
    w.Host().RunUntilCompleted(opening, HANG_GUARD);
    w.Host().Step(10);
    ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog.GetButtonParts().buttonText->GetText(), "閉じる");
    w.Host().Tap(dialog.GetButtonParts().button->GetGameObject());
    w.Host().Step(20);
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

TEST_F(FighterSceneTest, AnInteractionThatCannotBeSetUpBringsTheDetailsBack) {
    w.Enter();
    const auto& parts = Screen().GetSceneParts();
    // The details are opened while sprites still load. The failing sprite answer comes afterwards,
    // so it meets the interaction's setup.
    w.world.Finish(Screen().FighterDetailsShow(101), 300);
    w.facades.Asset().OnGetSprite.AnswerAlways(
        Response<SpritePtr>::Failure(HandlingType::Retry, 1, "network"));
    w.world.Finish(Screen().FighterInteractShow(101), 300);
    w.Host().Step(10);
    EXPECT_FALSE(Shown(parts.fighterInteractUIPanel));
    EXPECT_TRUE(Shown(parts.fighterDetailsUIPanel));
    EXPECT_EQ(Navigation().first, "ファイター詳細");
    EXPECT_FALSE(w.Loading());
}

TEST_F(FighterSceneTest, AFailedListLeavesTheStalledScreenDialog) {
    w.facades.Fighter().OnGetFighterList.Answer(ListAnswer::Failure(HandlingType::Retry, 1, "network"));
    // Enter waits for the scene and its screen object, not for a list, so it returns here too,
    // after the frames in which the dialog comes up.
    w.Enter();
    auto* dialog = GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->DialogParts().message->GetText(), Common::StalledScreenDialog::MESSAGE);
    EXPECT_FALSE(w.Loading());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Fighter::FIG001
