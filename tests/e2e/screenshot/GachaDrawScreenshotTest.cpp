/*
 * Draws ten cards for crystals in a seeded account and checks what the player then sees and what
 * the store then holds. The steps are chained onto a WindowWalk and carried out by Run; they write
 * boxes, texts and counts into locals of the test, and the expectations after Run compare those
 * with the named screenshots. Both tests share the same road: the gacha top, the request for the
 * draw, the crystals' confirmation, the skipped production, the result screen. The first looks at
 * the confirmation and the ten icons, the second at the notice and the store's contents when the
 * card box has one place left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/data/gacha/GachaGroupData.h"
#include "infrastructure/data/gacha/GachaInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "tests/e2e/screenshot/GachaShots.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/gacha/gac001/SceneManager.h"
#include "ui/scene/gacha/gac001/ui/GachaUIPanel.h"
#include "ui/scene/gacha/gac002/SceneManager.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectUIPanel.h"
#include "ui/scene/gacha/gac003/SceneManager.h"
#include "ui/scene/gacha/gac003/ui/GachaResultUIPanel.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;

// The sample world's standard group, whose ten-card draw takes crystals.
constexpr std::int32_t TEN_DRAW_GROUP = 11;

using GachaDrawScreenshotTest = DisplayTest;

// Asks the gacha top for the standard group's ten-card draw for crystals, once the top knows its
// gachas; roll holds the click's task.
bool AskTheTenDraw(std::shared_ptr<Platform::Task<void>>& roll) {
    // False from here means "not yet": the scene or its gacha data may still be loading, and
    // nothing has been clicked, so the step can be tried again without asking for a second draw.
    auto* top = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC001::SceneManager>();
    if (top == nullptr || top->GachaInfoData() == nullptr)
        return false;
    for (const auto& group : top->GachaInfoData()->GachaGroupList()) {
        if (group->ID() != TEN_DRAW_GROUP)
            continue;
        for (const auto& gacha : *group->GachaList()) {
            // The count alone does not settle the choice, since a ten-card draw with another kind
            // of payment would not open the crystals' confirmation that the walk goes on to click.
            if (gacha->DrawCount() == 10 &&
                gacha->PaymentType() == Infrastructure::Data::Gacha::GachaData::Payment::Crystal) {
                // The task goes into the caller's pointer, so it outlives this call while the walk
                // moves through the following scenes. It is set just before the true that ends the
                // step, which keeps the click to a single one.
                roll = std::make_shared<Platform::Task<void>>(top->OnClickGachaRollButton(gacha));
                return true;
            }
        }
    }
    return false;
}

// From the crystals' confirmation through the draw's production, skipped, to the result screen.
WindowWalk& ThroughTheProduction(WindowWalk& walk) {
    // Expects the confirmation to have been asked for already. The order follows the screens: the
    // confirmation leads to GAC002, whose intro is tapped before its skip button, and GAC003 ends
    // the road. The same walk comes back, so a caller can chain its own steps on.
    return walk
        .Click("the crystals' confirmation",
               [] {
                   const auto* dialog =
                       GameObject::FindObjectOfType<UI::Project::CrystalConsumConfirmDialog>();
                   return dialog == nullptr ? nullptr : dialog->GetGameObject().Find("Window/RightButton");
               })
        .UntilScene("GAC002")
        .Click("the intro's tap",
               []() -> const GameObject* {
                   // A null result stands for a button that is not there yet, as while the scene's
                   // manager cannot be found. The written return type lets the button's pointer
                   // and nullptr share one lambda.
                   const auto* scene = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC002::SceneManager>();
                   return scene ? scene->GetParts().gachaEffectUIPanel->GetEffectParts().introOutButtonObject
                                : nullptr;
               })
        .Click("the skip",
               []() -> const GameObject* {
                   const auto* scene = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC002::SceneManager>();
                   return scene ? scene->GetParts().gachaEffectUIPanel->GetEffectParts().skipButtonObject
                                : nullptr;
               })
        .UntilScene("GAC003");
}

// Notes the confirmation's row labels and boxes before its button is clicked, because that dialog
// belongs to a screen the walk leaves; the icons and OK are noted on the result screen. The pixel
// checks wait until the walk has ended.
TEST_F(GachaDrawScreenshotTest, TheResultOfATenCardDrawWithItsIconsAndOk) {
    // The steps capture these locals by reference and fill them during Run, so they have to live
    // in the test's body and not in a helper that returns before the walk has run.
    std::shared_ptr<Platform::Task<bool>> change;
    std::shared_ptr<Platform::Task<void>> roll;
    std::vector<Placed> icons;
    Box ok;
    std::vector<std::string> rowLabels;
    Box question;
    Box firstRow;
    int newMarks = 0;
    WindowWalk walk;
    GachaShots::IntoTheGachaTop(
        walk, "crystals for a ten-card draw",
        [](DevTools::SampleServer::PlayerStore& store, const std::string& player) {
            // The player has to exist when this runs, since the result is used directly. The new
            // balance reaches the store through Update.
            auto found = store.Find(player);
            found->freeCrystal = 5000;
            store.Update(*found);
        },
        change)
        .UntilSettled()
        .Then("the ten-card draw asked for", [&roll] { return AskTheTenDraw(roll); })
        .UntilSettled()
        .Frames(5)
        .Then("the confirmation's rows noted",
              [&] {
                  const auto* dialog =
                      GameObject::FindObjectOfType<UI::Project::CrystalConsumConfirmDialog>();
                  // Returning before anything is pushed matters: rowLabels is not cleared here, so
                  // a retry after a push would leave more than the two labels the test compares.
                  if (dialog == nullptr || dialog->DialogParts().message == nullptr)
                      return false;
                  for (const char* label : {"Window/FreeCrystalLabel", "Window/PaidCrystalLabel"}) {
                      const GameObject* found = dialog->GetGameObject().Find(label);
                      const auto* text = found ? found->GetComponent<Platform::UI::Text>() : nullptr;
                      // A label that is missing or has no Text becomes an empty string. The step
                      // still ends, and the fault shows up in the comparison of rowLabels instead
                      // of as a walk that hangs here.
                      rowLabels.push_back(text ? Read(text) : std::string());
                  }
                  question = BoxOf(dialog->DialogParts().message->GetGameObject());
                  // The free crystals' count before the draw marks the top of the rows that the
                  // question must stay above.
                  firstRow = BoxOf(dialog->ConsumParts().beforeFreeCrystalText->GetGameObject());
                  return true;
              })
        .Shoot("gacha-crystal-confirm");
    ThroughTheProduction(walk)
        .UntilSettled()
        .Then("the icons noted",
              [&icons, &ok, &newMarks] {
                  const auto* scene = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC003::SceneManager>();
                  if (scene == nullptr)
                      return false;
                  const auto& parts = scene->GetParts().gachaResultUIPanel->GetResultParts();
                  // This step may run several times before the list is complete, so it starts
                  // afresh. With six icons on one try and ten on the next, the vector would
                  // otherwise hold sixteen and the size check could not succeed.
                  icons.clear();
                  for (const auto* icon :
                       parts.cardListContentRootTransform
                           ->GetComponentsInChildren<UI::Scene::Common::Card::SimpleCardIcon>())
                      icons.push_back(PlacedOf(*icon->GetBaseParts().icon));
                  const GameObject* button =
                      scene->GetParts().gachaResultUIPanel->GetGameObject().Find("Center/Buttons/OkButton");
                  if (button != nullptr)
                      ok = BoxOf(*button);
                  // Reset for the same reason as the icons: marks counted on an unfinished try
                  // would be added to those of the last one.
                  newMarks = 0;
                  for (const auto* icon :
                       parts.cardListContentRootTransform
                           ->GetComponentsInChildren<UI::Scene::Common::Card::SimpleCardIcon>())
                      newMarks += icon->GetNewIcon()->IconObject()->ActiveInHierarchy() ? 1 : 0;
                  // Holds the walk until the list has exactly ten icons and OK has a box with some
                  // width, so the screenshot is not taken of a half-built screen.
                  return icons.size() == 10 && ok.width > 0;
              })
        .Frames(3)
        .Shoot("gacha-result");
    // Run gives an empty string on success. The assertion stops the test otherwise, because the
    // boxes and shots read below exist only if their steps were reached.
    ASSERT_EQ(walk.Run(), "");

    using Tools::Placeholders::PlaceholderGenerator;
    const Screenshot& shot = walk.Shot("gacha-result");
    // The expected colour is worked out from the picture's name, so a match shows that the icon's
    // own picture was drawn at its place, not merely that something was.
    for (const Placed& icon : icons) {
        EXPECT_FALSE(icon.picture.empty());
        EXPECT_TRUE(Near(PictureOf(shot, icon.box), PlaceholderGenerator::ColourOf(icon.picture)))
            << icon.picture << " " << Describe(PictureOf(shot, icon.box));
    }
    EXPECT_TRUE(Near(FaceOf(shot, ok), UI::Layout::SECONDARY_FACE.fill)) << Describe(FaceOf(shot, ok));
    // The face's colour would also match on a button without text; the dark pixels show that the
    // label was drawn on it.
    EXPECT_GT(DarkPixels(shot, ok), 40) << "OK's label";
    // A new player's first draw: the cards new to the account carry the mark.
    EXPECT_GT(newMarks, 0);

    EXPECT_EQ(rowLabels, (std::vector<std::string>{"無償クリスタル", "有償クリスタル"}));
    // Positions grow downwards, so the question's bottom must not exceed the first row's top. A
    // bottom of 400 against a top of 400 still passes, 401 does not.
    EXPECT_LE(question.Bottom(), firstRow.top) << "the question runs over the crystal counts";
}

// A ten-card draw into a card box with one place left: the result screen tells the player that the
// cards past the capacity went to the present box, and they wait there. The draw stored all ten past
// the capacity, and no notice came.
TEST_F(GachaDrawScreenshotTest, ADrawIntoAFullCardBoxShowsThePresentBoxNotice) {
    using Notice = UI::Scene::Common::Dialog::SingleButtonDialog;
    std::shared_ptr<Platform::Task<bool>> change;
    std::shared_ptr<Platform::Task<void>> roll;
    std::string message;
    Box window;
    WindowWalk walk;
    GachaShots::IntoTheGachaTop(
        walk, "crystals and a card box with one place left",
        [](DevTools::SampleServer::PlayerStore& store, const std::string& player) {
            auto found = store.Find(player);
            found->freeCrystal = 5000;
            // The capacity is taken from the cards held at this moment. With 20 cards it becomes
            // 21: a draw of ten fills one place, and 10 - 1 = 9 cards are left for the present
            // box, the number checked at the end.
            found->cardCapacity = static_cast<std::int32_t>(store.Cards(player).size()) + 1;
            store.Update(*found);
        },
        change)
        .UntilSettled()
        .Then("the ten-card draw asked for", [&roll] { return AskTheTenDraw(roll); })
        .UntilSettled()
        .Frames(5);
    ThroughTheProduction(walk)
        .Then("the present box notice at full size",
              [] {
                  // The window's scale is awaited because a box noted while the window is still
                  // growing would be too small, and the shot would show it unfinished.
                  const Notice* notice = Shown<Notice>();
                  const GameObject* frame =
                      notice == nullptr ? nullptr : notice->GetGameObject().Find("Window");
                  return frame != nullptr && frame->GetTransform().LocalScale().x >= 1;
              })
        .UntilSettled()
        .Then("the notice noted",
              [&] {
                  // Used without a null check: the step before ended only once the notice and its
                  // window were there, and the notice is closed by a later click.
                  const Notice* notice = Shown<Notice>();
                  message = Read(notice->DialogParts().message);
                  window = BoxOf(*notice->GetGameObject().Find("Window"));
                  return true;
              })
        .Shoot("gacha-result-card-box-full")
        .Click("the notice closed", [] { return &Shown<Notice>()->GetButtonParts().button->GetGameObject(); })
        .Then("the notice gone", [] { return Shown<Notice>() == nullptr; });
    ASSERT_EQ(walk.Run(), "");

    EXPECT_EQ(message, "所持上限を超えたカードはプレゼントボックスに送付されます。");
    EXPECT_GT(window.width, 0);
    // One card took the last place; the other nine wait in the present box.
    walk.Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
        // The test does not know the id of the account the walk made, so it reads the ids from the
        // table and applies the checks to the rows it finds.
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        while (rows.Step()) {
            const std::string player = rows.GetText(0);
            // Equality checks both sides: fewer cards would mean the free place was left unused,
            // more would mean cards were stored past the capacity.
            EXPECT_EQ(static_cast<std::int32_t>(store.Cards(player).size()),
                      store.Find(player)->cardCapacity);
            // Presents are counted by their message, so one that came for another reason does not
            // disturb the nine.
            const auto waiting = store.Presents(player, false);
            EXPECT_EQ(
                std::count_if(waiting.begin(), waiting.end(),
                              [](const DevTools::SampleServer::Present& present) {
                                  return present.message ==
                                         "カード所持枠がいっぱいのため、プレゼントボックスに送りました。";
                              }),
                9);
        }
    });
}

}  // namespace
}  // namespace VRDA::EndToEnd
