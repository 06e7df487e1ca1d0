/*
 * Drives the client's window to the team edit screen, shoots the training group and then the
 * favourite group, and checks pixels in both shots. The lookup helpers search the live scene on
 * each call, so steps can use them as the screen changes. While the walk runs, its steps store
 * boxes and picture names in the test's locals; the colour checks come after the run and read
 * those locals and the stored shots. Each group's how-to-play button is clicked before that group
 * is shot.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/team/TeamEditLayouts.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/common/team/TrainingEditFighter.h"
#include "ui/scene/team/hen001/SceneManager.h"
#include "ui/scene/team/hen001/ui/FavoriteEditFighter.h"
#include "ui/scene/team/hen001/ui/FavoriteGroup.h"
#include "ui/scene/team/hen001/ui/TeamUIPanel.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd::Shots {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Tools::Placeholders::PlaceholderGenerator;
namespace Edit = UI::Scene::Team::HEN001;
using Group = Edit::UI::TeamUIPanel::GroupType;

// Between the navigation bar under the header and the footer.
constexpr int CONTENT_TOP = 225;
constexpr int CONTENT_BOTTOM = 930;
constexpr Platform::UI::Color TAB_ON{0.25f, 0.55f, 0.95f, 1};
constexpr Platform::UI::Color SLOT_FACE{0.93f, 0.94f, 0.96f, 1};

// Null until the scene change has brought the screen up, so the walk's first wait tests it before
// reading anything from it.
Edit::SceneManager* Screen() {
    return GameObject::FindObjectOfType<Edit::SceneManager>();
}

// Precondition: the screen is up. The steps that use it, directly or through Tab(), come after the
// wait for the start step.
const Edit::UI::TeamUIPanel& Panel() {
    return *Screen()->GetSceneParts().teamUIPanel;
}

// The group's enum value doubles as the index into the toggle buttons, so the buttons' order must
// match GroupType's.
const GameObject* Tab(Group tab) {
    return &Panel().GetGroupParts().toggleButtonGroup->Buttons()[static_cast<int>(tab)]->GetGameObject();
}

// Gives null while no tutorial dialog is active, so a closed dialog's button is not offered for a
// click. The same lookup serves the training and the favourite how-to-play.
const GameObject* HowToPlayButton() {
    const auto* help = GameObject::FindObjectOfType<UI::Scene::Common::Dialog::TutorialDialog>();
    return help == nullptr || !help->GetGameObject().ActiveInHierarchy()
               ? nullptr
               : help->GetGameObject().Find("Window/Button");
}

class TeamEditScreenshotTest : public DisplayTest {};

TEST_F(TeamEditScreenshotTest, TheTrainingGroupThenTheFavouriteCardsWithTheirArtAndTheLeaderLabel) {
    WindowWalk walk;
    auto change = std::make_shared<Platform::Task<bool>>();
    std::map<std::string, Box> boxes;
    std::vector<Placed> cards;
    walk.WalkTo("LOG001")
        .Then("the team edit screen up",
              [change] {
                  // Starts the change once even when the step is called again; the shared task
                  // keeps it between calls.
                  if (!change->IsValid()) {
                      *change = UI::Project::SceneRoot::I()->ChangeScene("HEN001");
                  }
                  // The order matters: Screen() is tested for null before its start step is read,
                  // and the step for validity before completion.
                  return change->IsCompleted() && Screen() != nullptr && Screen()->StartStep().IsValid() &&
                         Screen()->StartStep().IsCompleted();
              })
        .Click("the training how-to-play's button", HowToPlayButton)
        .UntilSettled()
        .Frames(30)
        .Then("the training group noted",
              [&boxes] {
                  const auto* group = Panel().GetGroupParts().trainingGroup;
                  const auto* slot = group->SlotWidget(Panel().TraningTopTeamNum(), 1);
                  if (slot == nullptr) {
                      return false;
                  }
                  boxes["slot"] = BoxOf(*slot->GetParts().enableObj);
                  boxes["tab"] = BoxOf(*Tab(Group::TRAINING));
                  return true;
              })
        .Shoot("team-edit-training")
        .Click("the favourite tab", [] { return Tab(Group::FAVORITE); })
        .Frames(30)
        .Click("the favourite how-to-play's button", HowToPlayButton)
        .UntilSettled()
        .Frames(30)
        .Then("the favourite slots noted",
              [&boxes, &cards] {
                  // Starting from an empty list keeps a repeated call from adding the cards twice,
                  // which would break the count of three below.
                  cards.clear();
                  for (const auto* slot :
                       Panel().GetGroupParts().favoriteGroup->GetParts().favoriteFighterList) {
                      cards.push_back(PlacedOf(*slot->GetParts().fighterImage));
                  }
                  const auto* leader =
                      Panel().GetGroupParts().favoriteGroup->GetParts().favoriteFighterList[0];
                  boxes["label"] = BoxOf(leader->GetParts().favoriteLebel->GetGameObject());
                  return true;
              })
        .Shoot("team-edit-favorite");
    ASSERT_EQ(walk.Run(600), "");

    const Screenshot& training = walk.Shot("team-edit-training");
    const Box& slot = boxes["slot"];
    EXPECT_GE(slot.top, CONTENT_TOP);
    EXPECT_LE(slot.top + slot.height, CONTENT_BOTTOM);
    // The slot's light panel, below its picture and clear of its texts.
    const Color32 panel = training.PixelAt(slot.left + 6, slot.top + slot.height - 6);
    EXPECT_TRUE(Near(panel, SLOT_FACE)) << Describe(panel);
    // The tab that is on, in its face's colour (under the pointer's tint at most).
    const Color32 tab = FaceOf(training, boxes["tab"]);
    const Color32 on = TAB_ON.ToColor32();
    EXPECT_TRUE(Near(tab, std::array<unsigned char, 3>{on.r, on.g, on.b}, 24)) << Describe(tab);

    const Screenshot& favorite = walk.Shot("team-edit-favorite");
    // The count is asserted first because an empty list would skip the loop and let its checks
    // pass unseen.
    ASSERT_EQ(cards.size(), 3u);
    for (const Placed& card : cards) {
        ASSERT_FALSE(card.picture.empty());
        EXPECT_GE(card.box.top, CONTENT_TOP) << card.picture;
        EXPECT_LE(card.box.top + card.box.height, CONTENT_BOTTOM) << card.picture;
        // The wanted colour comes from the picture's name, so a card showing another picture fails
        // unless the two colours are close.
        const Color32 face = PictureOf(favorite, card.box);
        const auto want = PlaceholderGenerator::ColourOf(card.picture);
        EXPECT_TRUE(Near(face, want)) << card.picture << " " << Describe(face);
    }
    // "お気に入り" in white on the leader's label.
    EXPECT_GT(LightPixels(favorite, boxes["label"]), 80);
}

}  // namespace
}  // namespace VRDA::EndToEnd::Shots
