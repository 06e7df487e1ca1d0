/*
 * Walks the gacha top's column of groups from the step-up group to the standard group and on to
 * the tickets, then uses a select ticket and chooses a card. The steps read the live scene, note
 * places, pictures and texts in the test's locals, and take named screenshots; the expectations
 * after Run hold the two together. Balloons and BalloonsApart look at whichever draw buttons are
 * shown when they are called, so they must run while the group in question is on screen. Panel
 * gives the steps their way into the scene and is null until the scene is there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/GachaShots.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/scene/gacha/gac001/GachaBanner.h"
#include "ui/scene/gacha/gac001/SceneManager.h"
#include "ui/scene/gacha/gac001/ui/GachaBannerScrollRect.h"
#include "ui/scene/gacha/gac001/ui/GachaBgGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaCardSelectDialog.h"
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaTicketListPanel.h"
#include "ui/scene/gacha/gac001/ui/GachaUIPanel.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
namespace GachaUi = UI::Scene::Gacha::GAC001::UI;

// The sample world's standard group, second in the column after the step-up group.
constexpr std::int32_t STANDARD_GROUP = 11;
// The select ticket of the sample world, which offers its cards of SR and above.
constexpr std::int32_t SELECT_TICKET = 1102;
// The step-up and ticket groups are recognised by category, the standard group by its id.
constexpr auto TICKET_GROUP = Infrastructure::Data::Gacha::GachaGroupData::Category::Ticket;
constexpr auto STEP_UP_GROUP = Infrastructure::Data::Gacha::GachaGroupData::Category::StepUp;

// The shown draw buttons' balloons: how many, and how many of them say nothing.
std::pair<int, int> Balloons() {
    // The first number counts the shown balloons, the second those among them without text. Three
    // balloons of which one is blank give {3, 1}.
    std::pair<int, int> counted{0, 0};
    for (const auto* button : GameObject::FindObjectsOfType<GachaUi::GachaRollButton>()) {
        const auto& face = button->GetParts();
        // Both tests are needed: a balloon can be switched on itself while its button, or
        // something above the button, is hidden, and such a balloon is not on screen.
        if (button->GetGameObject().ActiveInHierarchy() && face.balloonObject->ActiveSelf()) {
            ++counted.first;
            counted.second += face.balloonText->GetText().empty() ? 1 : 0;
        }
    }
    return counted;
}

// Empty when the shown balloons stand apart from each other by a gap; else which ones do not.
std::string BalloonsApart() {
    constexpr int GAP = 12;
    std::vector<std::pair<std::string, Box>> shown;
    for (const auto* button : GameObject::FindObjectsOfType<GachaUi::GachaRollButton>()) {
        const auto& face = button->GetParts();
        // The text is kept beside the box so that a failure can name the balloons that touch.
        if (button->GetGameObject().ActiveInHierarchy() && face.balloonObject->ActiveSelf())
            shown.emplace_back(Read(face.balloonText), BoxOf(*face.balloonObject));
    }
    std::string faults;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Starting after i compares a pair once and keeps a balloon from being compared with
        // itself.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Box& a = shown[i].second;
            const Box& b = shown[j].second;
            // Widening one box of the pair on both sides is enough to demand the gap. A balloon
            // from 100 to 150 is tested as 88 to 162, so a neighbour starting at 155 is reported
            // although the two do not touch, and one starting at 170 is not. The height stays as
            // it is: balloons at different heights count as apart even if their columns coincide.
            if (Overlap({a.left - GAP, a.top, a.width + 2 * GAP, a.height}, b))
                faults += "「" + shown[i].first + "」 " + std::to_string(a.left) + ".." +
                          std::to_string(a.Right()) + " against 「" + shown[j].first + "」 " +
                          std::to_string(b.left) + ".." + std::to_string(b.Right()) + "; ";
        }
    }
    // With no balloon or a single one there is no pair, and the result is empty as well. The test
    // therefore checks separately that the step-up group showed some.
    return faults;
}

GachaUi::GachaUIPanel* Panel() {
    const auto* scene = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC001::SceneManager>();
    return scene == nullptr ? nullptr : scene->GetParts().gachaUIPanel;
}

using GachaScreenshotTest = DisplayTest;

// Reached by a scene change asked of the scene root once the download has ended (the footer's road
// is walked by the gacha walk).
TEST_F(GachaScreenshotTest, TheStandardGroupWithItsBackgroundButtonsAndBalloonsThenASelectTicketsCardChoice) {
    // Written by the steps through references and read after Run, so they have to outlive the
    // walk's steps.
    std::shared_ptr<Platform::Task<bool>> change;
    Placed banner;
    std::string background;
    Box balloon;
    Placed tile;
    // Shared by the two scrolling steps and not reset between them.
    int frames = 0;
    // Starts at the value that fails the test, so the expectation can pass only if the step that
    // looks for the button has really noted it.
    bool extraUseButton = true;
    Box question;
    Box description;
    std::pair<int, int> stepUpBalloons;
    // An empty string means success here, so both start with a text that fails if the balloons
    // were not examined.
    std::string stepUpApart = "not seen", standardApart = "not seen";
    WindowWalk walk;
    GachaShots::IntoTheGachaTop(
        walk, "a select ticket seeded",
        [](DevTools::SampleServer::PlayerStore& store, const std::string& player) {
            // One ticket is enough for the walk, which uses it once; without it there would be no
            // row to click in the ticket group.
            store.AddItem(player, SELECT_TICKET, 1);
        },
        change)
        .UntilSettled()
        // The column opens on it; each of its buttons always shows its balloon.
        .Then("the step-up group's balloons noted",
              [&stepUpBalloons, &stepUpApart] {
                  // Waits for the group itself and not just for the panel, because the balloons of
                  // another group would be counted without any sign of the mistake.
                  auto* panel = Panel();
                  if (panel == nullptr || panel->SelectedGachaGroupData() == nullptr ||
                      panel->SelectedGachaGroupData()->GachaCategory() != STEP_UP_GROUP)
                      return false;
                  stepUpBalloons = Balloons();
                  stepUpApart = BalloonsApart();
                  return true;
              })
        .Shoot("gacha-step-up")
        .Then("the standard group shown",
              [&frames] {
                  auto* panel = Panel();
                  if (panel == nullptr || panel->SelectedGachaGroupData() == nullptr)
                      return false;
                  // The value is read as "still moving": while it is true the step neither ends
                  // nor presses the arrow.
                  const bool scrolling = panel->GetGachaParts().gachaBannerScrollRect->IsScrollCompletion();
                  // The selection alone is not enough, since the banner's box is noted next and
                  // would be wrong while the column still moves.
                  if (panel->SelectedGachaGroupData()->ID() == STANDARD_GROUP && !scrolling)
                      return true;
                  // The column's down arrow, a step at a time once the last step has ended.
                  if (!scrolling && ++frames % 30 == 0)
                      panel->OnClickBannerScrollDownButton();
                  // The counter moves on only when the column is at rest, because && stops at the
                  // first false. The arrow is thus pressed on the 30th, 60th and so on of such
                  // calls, and a press also ends in false, so that a later call judges the new
                  // selection.
                  return false;
              })
        .UntilSettled()
        .Then("the places noted",
              [&] {
                  // The panel is used unchecked since the step before could not end without it.
                  const auto& parts = Panel()->GetGachaParts();
                  for (const auto* shown : parts.gachaBannerScrollRect->GachaBannerList()) {
                      // The banner with its cursor switched on is taken as the selected one. Its
                      // box and picture are noted together, so the colour check compares the right
                      // pair.
                      if (shown->GetParts().cursolObject->ActiveSelf())
                          banner = PlacedOf(*shown->GetParts().bannerImage);
                  }
                  for (const auto* bg : parts.gachaBgGroup->GachaBgList()) {
                      // The sprite is tested first, as a background may be active before it has a
                      // picture; the name stays empty then and the step is tried again.
                      if (bg->GetGameObject().ActiveSelf() && bg->Image()->GetSprite())
                          background = bg->Image()->GetSprite()->Name();
                  }
                  for (const auto* button : GameObject::FindObjectsOfType<GachaUi::GachaRollButton>()) {
                      const auto& face = button->GetParts();
                      // Balloons without text are passed over, because the later check looks for
                      // the dark pixels of writing. If several qualify, the last one found is
                      // kept.
                      if (button->GetGameObject().ActiveInHierarchy() && face.balloonObject->ActiveSelf() &&
                          !Read(face.balloonText).empty())
                          balloon = BoxOf(*face.balloonObject);
                  }
                  standardApart = BalloonsApart();
                  // All three are required before the shot, as the checks on it need a picture's
                  // name, a background's name and a box with some width.
                  return !banner.picture.empty() && !background.empty() && balloon.width > 0;
              })
        .Frames(3)
        .Shoot("gacha-top")
        .Then("the ticket group shown",
              [&frames] {
                  // Goes on from the standard group with the same arrow. The counter carries on
                  // from its old value: if it stood at 45, the first press comes after 15 more
                  // calls at rest, not 30.
                  auto* panel = Panel();
                  const bool scrolling = panel->GetGachaParts().gachaBannerScrollRect->IsScrollCompletion();
                  if (panel->SelectedGachaGroupData()->GachaCategory() == TICKET_GROUP && !scrolling)
                      return true;
                  if (!scrolling && ++frames % 30 == 0)
                      panel->OnClickBannerScrollDownButton();
                  return false;
              })
        .UntilSettled()
        .Shoot("gacha-tickets")
        .Click("the select ticket's use button",
               []() -> const GameObject* {
                   // The ticket is found by the name on its row, so its place in the list does not
                   // matter. Hidden rows are skipped, since their button could not be clicked.
                   for (const auto* row : GameObject::FindObjectsOfType<GachaUi::GachaTicketItem>()) {
                       if (row->GetGameObject().ActiveInHierarchy() &&
                           Read(row->GetParts().nameText) == "SR以上確定セレクトチケット")
                           return &row->GetParts().ticketUseButton->GetGameObject();
                   }
                   return nullptr;
               })
        .UntilSettled()
        .Frames(5)
        .Then("the question noted",
              [&] {
                  const auto* dialog =
                      GameObject::FindObjectOfType<UI::Scene::Common::ItemUseConfirmDialog>();
                  if (dialog == nullptr || dialog->DialogParts().message == nullptr)
                      return false;
                  const GameObject* use = dialog->GetGameObject().Find("Window/ItemGroup/UseButton");
                  // A button that is missing and one that is hidden are equally good here; only a
                  // visible one makes this true.
                  extraUseButton = use != nullptr && use->ActiveInHierarchy();
                  // Question and description are measured in the same step, so the two boxes
                  // belong to the same state of the dialog.
                  question = BoxOf(dialog->DialogParts().message->GetGameObject());
                  description = BoxOf(*dialog->GetGameObject().Find("Window/ItemGroup/Description"));
                  return true;
              })
        .Shoot("gacha-ticket-use")
        .Click("its use confirmed",
               [] {
                   const auto* dialog =
                       GameObject::FindObjectOfType<UI::Scene::Common::ItemUseConfirmDialog>();
                   return dialog == nullptr ? nullptr : dialog->GetGameObject().Find("Window/RightButton");
               })
        .Then("the card choice open",
              [] {
                  const auto* choice = GameObject::FindObjectOfType<GachaUi::GachaCardSelectDialog>();
                  // The dialog can be found before its pages are there, and with no pages there is
                  // no card to choose.
                  return choice != nullptr && choice->PageCount() > 0;
              })
        .UntilSettled()
        .Click("a card chosen",
               []() -> const GameObject* {
                   // It does not matter which card this finds: the next step looks for the one
                   // that became selected, wherever it stands.
                   const auto* tile = GameObject::FindObjectOfType<GachaUi::GachaSelectCard>();
                   return tile == nullptr ? nullptr : &tile->GetParts().button->GetGameObject();
               })
        .Then("the card framed",
              [&tile] {
                  for (const auto* shown : GameObject::FindObjectsOfType<GachaUi::GachaSelectCard>()) {
                      if (shown->IsSelected())
                          tile = PlacedOf(*shown->GetParts().cardImage);
                  }
                  // A selected card whose image has no picture yet leaves the name empty, which
                  // keeps the step waiting.
                  return !tile.picture.empty();
              })
        .Frames(3)
        .Shoot("gacha-card-choice");
    // Ends the test if the walk broke off, since the shots and noted places used below would then
    // be incomplete.
    ASSERT_EQ(walk.Run(), "");

    using Tools::Placeholders::PlaceholderGenerator;
    const Screenshot& shot = walk.Shot("gacha-top");
    // The selected banner drawn at its enlarged size, in its picture's colour.
    EXPECT_GE(banner.box.width, 495) << "the selected banner is drawn larger";
    // The colour comes from the picture's name, so a banner showing another group's picture at the
    // right place would fail too.
    EXPECT_TRUE(Near(PictureOf(shot, banner.box), PlaceholderGenerator::ColourOf(banner.picture)))
        << banner.picture << " " << Describe(PictureOf(shot, banner.box));
    // The group's background between the appeal and the balloons, clear of its picture's name.
    EXPECT_TRUE(Near(shot.PixelAt(1300, 600), PlaceholderGenerator::ColourOf(background)))
        << background << " " << Describe(shot.PixelAt(1300, 600));
    EXPECT_GT(DarkPixels(shot, balloon), 60) << "the balloon's text";
    // Checked together with the next line: a count of zero blank balloons would also be reached if
    // none had been shown at all.
    EXPECT_GT(stepUpBalloons.first, 0) << "the step-up group's balloons";
    EXPECT_EQ(stepUpBalloons.second, 0) << "an empty balloon over a step-up button";
    // On failure the string itself is printed, with the texts of the balloons that are too close
    // and the left and right edges of each.
    EXPECT_EQ(standardApart, "") << "the standard group's balloons touch";
    EXPECT_EQ(stepUpApart, "") << "the step-up group's balloons touch";

    // The ticket's question stands clear of the ticket's description, with only いいえ and はい under it.
    EXPECT_FALSE(extraUseButton);
    // Measured downwards from the top of the screen: a question at 300 with a height of 80 ends at
    // 380, so the description may start at 380 or lower.
    EXPECT_LE(question.top + question.height, description.top) << "the question runs over the description";

    // The chosen card of the choice in its picture's colour.
    const Screenshot& choice = walk.Shot("gacha-card-choice");
    // The tile's box was noted on the card choice and fits that shot, not the earlier one of the
    // gacha top.
    EXPECT_TRUE(Near(PictureOf(choice, tile.box), PlaceholderGenerator::ColourOf(tile.picture)))
        << tile.picture << " " << Describe(PictureOf(choice, tile.box));
}

}  // namespace
}  // namespace VRDA::EndToEnd
