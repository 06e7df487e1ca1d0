// The album menu and the still album on their real layouts over fake facades.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/album/AlbumWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/album/alb001/SceneManager.h"
#include "ui/scene/album/alb001/ui/AlbumUIPanel.h"
#include "ui/scene/album/alb002/SceneManager.h"
#include "ui/scene/album/alb002/ui/StillAlbumUIPanel.h"
#include "ui/scene/album/alb002/ui/StillPanel.h"
#include "ui/scene/common/BackButton.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Album {
namespace {

using Infrastructure::Data::Album::AlbumListData;
using Infrastructure::Data::Album::EventStillAlbumData;
using Infrastructure::Data::Album::FighterStillAlbumData;
using Infrastructure::Data::Album::MainStillAlbumData;
using Platform::Engine::GameObject;
using Testing::AlbumListAnswer;
using AlbumType = AlbumListData::AlbumType;
using Tab = ALB002::UI::StillTab;

std::shared_ptr<const AlbumListData> AlbumEntry(AlbumType type, bool unread) {
    return std::make_shared<const AlbumListData>(type, unread);
}

// Needs ALB001 to be loaded, as the result of the search is dereferenced without a check.
ALB001::UI::AlbumUIPanel& MenuPanel() {
    return *GameObject::FindObjectOfType<ALB001::SceneManager>()->AlbumUIPanel();
}

class AlbumMenuTest : public ::testing::Test {
protected:
    Testing::AlbumWorld w;
};

// The records arrive as card, then still, so a badge has to find its record by type and not by
// position. A type without a record counts as nothing unread.
TEST_F(AlbumMenuTest, EachBadgeFollowsItsOwnRecord) {
    // Still: present and unread; card: present and read; voice: no record.
    w.facades.Album().OnGetAlbumListData.AnswerAlways(AlbumListAnswer<AlbumListData>::Success(
        {AlbumEntry(AlbumType::Card, false), AlbumEntry(AlbumType::Still, true)}));
    ASSERT_TRUE(w.Enter("ALB001"));
    const auto& parts = MenuPanel().GetParts();
    EXPECT_TRUE(parts.newIconStillAlbum->ActiveSelf());
    EXPECT_FALSE(parts.newIconCardAlbum->ActiveSelf());
    EXPECT_FALSE(parts.newIconVoiceAlbum->ActiveSelf());
    EXPECT_FALSE(w.Loading());
}

TEST_F(AlbumMenuTest, TheMusicGoesOnAndTheBackButtonLeadsHome) {
    w.facades.Album().OnGetAlbumListData.AnswerAlways(AlbumListAnswer<AlbumListData>::Success({}));
    Project::SoundManager& sound = *w.Root().Sound();
    // Started before the scene change, so that there is a clip to compare with after it.
    sound.PlayBgm(Project::SoundManager::BGM::Common, true);
    const auto playing = sound.GetReferences().bgmAudioSource->Clip();
    // Without this check two null clips would compare equal below and the test would pass with no
    // music at all.
    ASSERT_NE(playing, nullptr);
    ASSERT_TRUE(w.Enter("ALB001"));
    // The same clip object still playing shows that entering the menu did not switch the music.
    EXPECT_EQ(sound.GetReferences().bgmAudioSource->Clip(), playing);
    EXPECT_TRUE(sound.GetReferences().bgmAudioSource->IsPlaying());

    // Pressed through the shared header, which starts the scene change itself; the test only waits
    // for MYP001.
    GameObject::FindObjectOfType<Common::HeaderFooterController>()->GetParts().backButton->OnClickButton();
    EXPECT_TRUE(w.UntilScene("MYP001"));
}

TEST_F(AlbumMenuTest, AFailedListStopsTheMenuBehindTheStalledScreenQuestion) {
    w.facades.Album().OnGetAlbumListData.Answer(
        AlbumListAnswer<AlbumListData>::Failure(Testing::HandlingType::Retry, 10000001, "network"));
    // The result is left unused, because the test is about what is on screen after the failure and
    // not about whether the change counts as done.
    w.Enter("ALB001");
    // The menu counts as visible only when it is active and more than half opaque, so either a
    // hidden object or a faded canvas group satisfies the check.
    EXPECT_FALSE(MenuPanel().GetGameObject().ActiveInHierarchy() &&
                 MenuPanel().PanelParts().canvasGroup->Alpha() > 0.5f);
    EXPECT_FALSE(w.Loading());
    EXPECT_NE(GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>(), nullptr);
}

// ---- the still album ----

std::shared_ptr<const MainStillAlbumData> MainStill(std::int32_t id, bool isNew, bool isOpen) {
    // The thumbnail and the full picture get separate names, each made from the id.
    return std::make_shared<const MainStillAlbumData>(
        id, 1, id, isNew, isOpen, "thumb_main_" + std::to_string(id), "full_main_" + std::to_string(id));
}
std::shared_ptr<const FighterStillAlbumData> FighterStill(std::int32_t id, std::int32_t fighter,
                                                          bool isOpen) {
    // Fighter stills are not new here, and they share one full picture name, since the tests only
    // look at their thumbnails and filters.
    return std::make_shared<const FighterStillAlbumData>(id, fighter, false, isOpen,
                                                         "thumb_fighter_" + std::to_string(id), "full_f");
}

// The constructor answers all three lists before any scene is entered. Main holds still 1 (new,
// open), 2 (seen, open) and 3 (closed); fighter holds 11 and 13 for 101 and a closed 12 for 102;
// event is empty. The ids do not overlap, so a list of ids also tells which tab is shown.
class StillAlbumTest : public ::testing::Test {
protected:
    StillAlbumTest() {
        w.facades.Album().OnGetMainStillAlbumListData.AnswerAlways(
            AlbumListAnswer<MainStillAlbumData>::Success(
                {MainStill(1, true, true), MainStill(2, false, true), MainStill(3, false, false)}));
        w.facades.Album().OnGetFighterStillAlbumListData.AnswerAlways(
            AlbumListAnswer<FighterStillAlbumData>::Success(
                {FighterStill(11, 101, true), FighterStill(12, 102, false), FighterStill(13, 101, true)}));
        w.facades.Album().OnGetEventStillAlbumListData.AnswerAlways(
            AlbumListAnswer<EventStillAlbumData>::Success({}));
    }

    static ALB002::UI::StillAlbumUIPanel& Panel() {
        return *GameObject::FindObjectOfType<ALB002::SceneManager>()->StillAlbumUIPanel();
    }
    // Reads the rows of the panel's list, not the tiles, so the result does not depend on how many
    // tiles are in use.
    static std::vector<std::int32_t> Shown() {
        std::vector<std::int32_t> ids;
        for (const auto& row : Panel().ShownList())
            ids.push_back(row.id);
        return ids;
    }
    // A fatal assertion in a helper ends only the helper, so the test goes on with its next line
    // after a failure here.
    void Run(const Platform::Task<void>& task) { ASSERT_TRUE(w.Done(task)); }
    // The tile bound to still id.
    static ALB002::UI::StillPanel* TileOf(std::int32_t id) {
        // Inactive tiles are skipped even if their id matches, as they are not on screen. Null
        // means that no visible tile has this still.
        for (ALB002::UI::StillPanel* tile : Panel().Tiles()) {
            if (tile->GetGameObject().ActiveSelf() && tile->StillId() == id)
                return tile;
        }
        return nullptr;
    }
    // The total since the test began, and only for main stills.
    std::size_t Confirmations() { return w.facades.Album().OnSetMainStillAlbumConfirmation.CallCount(); }

    Testing::AlbumWorld w;
};

TEST_F(StillAlbumTest, TabsClearOwnedOnlyKeepTheFighterFilterAndLoadThumbnailsOnce) {
    ASSERT_TRUE(w.Enter("ALB002"));
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{1, 2, 3}));
    // Three requests for three main stills: the closed still 3 has its thumbnail loaded as well.
    EXPECT_EQ(w.facades.Asset().OnGetSprite.CallCount(), 3u);
    EXPECT_FALSE(Panel().GetParts().fighterFilterObject->ActiveSelf());

    Run(Panel().OnClickPossessionButton());
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{1, 2}));
    // Owned-only is still on when the tab changes. Still 12 is closed, so its presence in the list
    // below proves that the switch cleared it, along with the toggle.
    Run(Panel().OnClickTab(Tab::Fighter));
    EXPECT_FALSE(Panel().IsPossession());
    EXPECT_FALSE(Panel().GetParts().possessionToggle->IsOn());
    EXPECT_TRUE(Panel().GetParts().fighterFilterObject->ActiveSelf());
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{11, 12, 13}));
    // Three for the main tab plus three for the fighter tab.
    EXPECT_EQ(w.facades.Asset().OnGetSprite.CallCount(), 6u);

    // The filter dialog's OK narrows the fighter tab; the choice outlives a tab change.
    auto& dialog = *GameObject::FindObjectOfType<ALB002::SceneManager>()->CardFilterDialog();
    Run(Panel().OnClickFighterFilterButton());
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    // Every toggle is set, not just the one wanted, so the choice is exactly fighter 102 whatever
    // was on before.
    for (const auto& toggle : dialog.GetFilterParts().fighterToggleList)
        toggle.toggle->SetState(toggle.fighterID == 102);
    Run(dialog.OnClickOkButton());
    w.Host().Step(30);
    // Still 12 is listed although it is closed, since the filter looks at the fighter and
    // owned-only is off.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{12}));
    // Away and back again: the filter must hold, unlike owned-only, and the request count must
    // stay at 6.
    Run(Panel().OnClickTab(Tab::Main));
    Run(Panel().OnClickTab(Tab::Fighter));
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{12}));
    EXPECT_EQ(w.facades.Asset().OnGetSprite.CallCount(), 6u) << "each tab loads its thumbnails once a visit";

    // An empty set of fighters means none, not all, so the list is empty.
    Run(Panel().SetFighterFilter({}));
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Panel().GetParts().emptyMessage->ActiveSelf()) << "only the event tab says it is empty";
    // The event list was answered with no stills, so the message appears here without any filter.
    Run(Panel().OnClickTab(Tab::Event));
    EXPECT_TRUE(Panel().GetParts().emptyMessage->ActiveSelf());
}

// The state a player sees on a toggle: its label is drawn in the on colour.
bool MarkedOn(const ::VRDA::UI::Component::Button::ToggleButton& toggle) {
    const auto* label = toggle.GetGameObject().GetComponentInChildren<Platform::UI::Text>();
    // A toggle without a label counts as not marked. The colours are compared in their 32-bit
    // form, the form ON_TEXT_COLOR is held against.
    return label != nullptr &&
           label->GetColor().ToColor32() == ::VRDA::UI::Component::Button::ToggleButton::ON_TEXT_COLOR;
}

TEST_F(StillAlbumTest, TheChosenTabAndTheOwnedOnlyToggleAreMarkedFromTheFirstOpening) {
    ASSERT_TRUE(w.Enter("ALB002"));
    const auto& tabs = Panel().GetParts().toggleButtonGroup->Buttons();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // The buttons stand in the order of the Tab values, so the index can be turned into a tab.
        const bool main = static_cast<Tab>(i) == Tab::Main;
        EXPECT_EQ(tabs[i]->IsOn(), main) << i;
        // IsOn is the stored state and MarkedOn the drawn one. Both are checked, because a toggle
        // can be on without having been coloured yet.
        EXPECT_EQ(MarkedOn(*tabs[i]), main) << i;
    }
    Run(Panel().OnClickPossessionButton());
    EXPECT_TRUE(MarkedOn(*Panel().GetParts().possessionToggle));
    // A real tap on the button, rather than a call of OnClickTab, so the wiring between the
    // button, its group and the panel is covered too.
    w.Host().Tap(tabs[static_cast<std::size_t>(Tab::Fighter)]->Button()->GetGameObject());
    w.Host().Step(10);
    EXPECT_TRUE(MarkedOn(*tabs[static_cast<std::size_t>(Tab::Fighter)]));
    EXPECT_FALSE(MarkedOn(*tabs[static_cast<std::size_t>(Tab::Main)]));
}

TEST_F(StillAlbumTest, OpeningAStillConfirmsItWhileNewAndShowsItFullScreenUntilTapped) {
    ASSERT_TRUE(w.Enter("ALB002"));
    // The cases run in one visit and in this order, as the confirmations are a running total: 1
    // after the first opening, 2 after the second, and still 2 after still 2, which is not new.
    const struct {
        const char* name;
        std::int32_t id;
        std::size_t confirmations;
    } cases[] = {
        {"a new still", 1, 1},
        // The record stays new for the visit: opened again, it is confirmed again.
        {"the same still again", 1, 2},
        {"a still no longer new", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up anew in each round, after the full screen view of the round before has gone.
        ALB002::UI::StillPanel* tile = TileOf(c.id);
        ASSERT_NE(tile, nullptr);
        Run(tile->OnClick());
        EXPECT_EQ(Confirmations(), c.confirmations);
        ALB002::UI::StillPanel* view = Panel().FullScreenView();
        ASSERT_NE(view, nullptr);
        // The view is a StillPanel like the tiles, but sized to fill 1920 by 1080.
        const auto* rect = view->GetGameObject().GetRectTransform();
        EXPECT_EQ(rect->SizeDelta().x, 1920);
        EXPECT_EQ(rect->SizeDelta().y, 1080);
        // The mark on the tile goes at once, even though the record behind it stays new.
        EXPECT_FALSE(tile->GetParts().newObject->ActiveSelf());
        EXPECT_FALSE(w.Masked());
        // The view takes the tap itself: the same OnClick that opens a still from its tile closes
        // it here.
        Run(view->OnClick());
        // Two more frames pass before the panel is asked whether the view is gone.
        w.Host().Step(2);
        EXPECT_EQ(Panel().FullScreenView(), nullptr);
    }
}

TEST_F(StillAlbumTest, AFailedConfirmationOpensNothingAndAStillNotOwnedOnlyLosesItsMark) {
    ASSERT_TRUE(w.Enter("ALB002"));
    // Refuses the confirmation of still 1, the only main still that is new.
    w.facades.Album().OnSetMainStillAlbumConfirmation.Answer(Testing::AlbumFailure());
    ALB002::UI::StillPanel* tile = TileOf(1);
    ASSERT_NE(tile, nullptr);
    Run(tile->OnClick());
    EXPECT_EQ(Panel().FullScreenView(), nullptr);
    // The mark goes even though the confirmation failed, unlike in the card album, where a failure
    // keeps it.
    EXPECT_FALSE(tile->GetParts().newObject->ActiveSelf());
    // The failure path must also lift the touch mask and the loading animation, or the screen
    // would stay blocked.
    EXPECT_FALSE(w.Masked());
    EXPECT_FALSE(w.Loading());

    ALB002::UI::StillPanel* locked = TileOf(3);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->GetParts().panelImage->GetSprite(), Panel().GetParts().noDataSprite);
    // Still 3 is not new in its record, so the mark is switched on by hand; only then can the tap
    // be seen to remove it.
    locked->GetParts().newObject->SetActive(true);
    Run(locked->OnClick());
    EXPECT_EQ(Panel().FullScreenView(), nullptr);
    EXPECT_FALSE(locked->GetParts().newObject->ActiveSelf());
    // The one call is the failed one for still 1; the closed still sent none.
    EXPECT_EQ(Confirmations(), 1u);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Album
