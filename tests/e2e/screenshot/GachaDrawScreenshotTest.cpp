#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/data/gacha/GachaGroupData.h"
#include "infrastructure/data/gacha/GachaInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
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

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;

// The sample world's standard group, whose ten-card draw takes crystals.
constexpr std::int32_t TEN_DRAW_GROUP = 11;

using GachaDrawScreenshotTest = DisplayTest;

TEST_F(GachaDrawScreenshotTest, TheResultOfATenCardDrawWithItsIconsAndOk) {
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
            auto found = store.Find(player);
            found->freeCrystal = 5000;
            store.Update(*found);
        },
        change)
        .UntilSettled()
        .Then("the ten-card draw asked for",
              [&roll] {
                  auto* top = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC001::SceneManager>();
                  if (top == nullptr || top->GachaInfoData() == nullptr)
                      return false;
                  for (const auto& group : top->GachaInfoData()->GachaGroupList()) {
                      if (group->ID() != TEN_DRAW_GROUP)
                          continue;
                      for (const auto& gacha : *group->GachaList()) {
                          if (gacha->DrawCount() == 10 &&
                              gacha->PaymentType() ==
                                  Infrastructure::Data::Gacha::GachaData::Payment::Crystal) {
                              roll =
                                  std::make_shared<Platform::Task<void>>(top->OnClickGachaRollButton(gacha));
                              return true;
                          }
                      }
                  }
                  return false;
              })
        .UntilSettled()
        .Frames(5)
        .Then("the confirmation's rows noted",
              [&] {
                  const auto* dialog =
                      GameObject::FindObjectOfType<UI::Project::CrystalConsumConfirmDialog>();
                  if (dialog == nullptr || dialog->DialogParts().message == nullptr)
                      return false;
                  for (const char* label : {"Window/FreeCrystalLabel", "Window/PaidCrystalLabel"}) {
                      const GameObject* found = dialog->GetGameObject().Find(label);
                      const auto* text = found ? found->GetComponent<Platform::UI::Text>() : nullptr;
                      rowLabels.push_back(text ? Read(text) : std::string());
                  }
                  question = BoxOf(dialog->DialogParts().message->GetGameObject());
                  firstRow = BoxOf(dialog->ConsumParts().beforeFreeCrystalText->GetGameObject());
                  return true;
              })
        .Shoot("gacha-crystal-confirm")
        .Click("the crystals' confirmation",
               [] {
                   const auto* dialog =
                       GameObject::FindObjectOfType<UI::Project::CrystalConsumConfirmDialog>();
                   return dialog == nullptr ? nullptr : dialog->GetGameObject().Find("Window/RightButton");
               })
        .UntilScene("GAC002")
        .Click("the intro's tap",
               []() -> const GameObject* {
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
        .UntilScene("GAC003")
        .UntilSettled()
        .Then("the icons noted",
              [&icons, &ok, &newMarks] {
                  const auto* scene = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC003::SceneManager>();
                  if (scene == nullptr)
                      return false;
                  const auto& parts = scene->GetParts().gachaResultUIPanel->GetResultParts();
                  icons.clear();
                  for (const auto* icon :
                       parts.cardListContentRootTransform
                           ->GetComponentsInChildren<UI::Scene::Common::Card::SimpleCardIcon>())
                      icons.push_back(PlacedOf(*icon->GetBaseParts().icon));
                  const GameObject* button =
                      scene->GetParts().gachaResultUIPanel->GetGameObject().Find("Center/Buttons/OkButton");
                  if (button != nullptr)
                      ok = BoxOf(*button);
                  newMarks = 0;
                  for (const auto* icon :
                       parts.cardListContentRootTransform
                           ->GetComponentsInChildren<UI::Scene::Common::Card::SimpleCardIcon>())
                      newMarks += icon->GetNewIcon()->IconObject()->ActiveInHierarchy() ? 1 : 0;
                  return icons.size() == 10 && ok.width > 0;
              })
        .Frames(3)
        .Shoot("gacha-result");
    ASSERT_EQ(walk.Run(), "");

    using Tools::Placeholders::PlaceholderGenerator;
    const Screenshot& shot = walk.Shot("gacha-result");
    for (const Placed& icon : icons) {
        EXPECT_FALSE(icon.picture.empty());
        EXPECT_TRUE(Near(PictureOf(shot, icon.box), PlaceholderGenerator::ColourOf(icon.picture)))
            << icon.picture << " " << Describe(PictureOf(shot, icon.box));
    }
    EXPECT_TRUE(Near(FaceOf(shot, ok), UI::Layout::SECONDARY_FACE.fill)) << Describe(FaceOf(shot, ok));
    EXPECT_GT(DarkPixels(shot, ok), 40) << "OK's label";
    // A new player's first draw: the cards new to the account carry the mark.
    EXPECT_GT(newMarks, 0);

    EXPECT_EQ(rowLabels, (std::vector<std::string>{"無償クリスタル", "有償クリスタル"}));
    EXPECT_LE(question.Bottom(), firstRow.top) << "the question runs over the crystal counts";
}

}  // namespace
}  // namespace VRDA::EndToEnd
