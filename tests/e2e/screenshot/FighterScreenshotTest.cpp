#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/HelpSteps.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/scene/fighter/fig001/SceneManager.h"
#include "ui/scene/fighter/fig001/ui/FighterButton.h"
#include "ui/scene/fighter/fig001/ui/FighterDetailsUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterImageChange.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterIntimacyUp.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Tools::Placeholders::PlaceholderGenerator;
using Fighters = UI::Scene::Fighter::FIG001::SceneManager;

const Fighters::Parts& Parts() {
    return GameObject::FindObjectOfType<Fighters>()->GetSceneParts();
}

bool Shown(const Platform::Engine::Component* component) {
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

bool Loading() {
    return UI::Project::SceneRoot::I()->OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
}

using HelpSteps::PastTheHelp;

WindowWalk::Finder Within(std::function<const Platform::Engine::Component*()> owner, std::string path) {
    return [owner = std::move(owner), path]() -> const GameObject* {
        const Platform::Engine::Component* found = owner();
        const GameObject* object = found == nullptr ? nullptr : found->GetGameObject().Find(path);
        return object != nullptr && object->ActiveInHierarchy() ? object : nullptr;
    };
}

const Platform::Engine::Component* List() {
    return Parts().fighterListUIPanel;
}
const Platform::Engine::Component* Details() {
    return Parts().fighterDetailsUIPanel;
}
const Platform::Engine::Component* Interaction() {
    return Parts().fighterInteractUIPanel;
}

// The pose picture in a layout: its placeholder's name, and where on screen a point of it clear of its
// label and of the face comes, the layout seen through the main camera.
struct PoseShown {
    std::string picture;
    int x = 0;
    int y = 0;
};

PoseShown PoseOf(bool portrait) {
    const auto& reaction = Parts().fighterInteractUIPanel->GetParts().fighterIntimacyUp->GetParts();
    const Platform::UI::Image& pose =
        *(portrait ? reaction.portrait : reaction.landscape).fighterImageChange->GetParts().fighterImage;
    // A quarter in from its left edge, above the label in its middle and beside the face.
    const Platform::Engine::Vector3 world = pose.GetTransform().TransformPoint({-200, 300, 0});
    const Platform::UI::Camera* camera = Platform::UI::Camera::Main();
    Platform::Engine::Vector3 screen = world;
    if (camera != nullptr)
        screen = camera->WorldToScreenPoint(world);
    return {pose.GetSprite() ? pose.GetSprite()->Name() : std::string(), static_cast<int>(screen.x),
            static_cast<int>(1080 - screen.y)};
}

using FighterScreenshotTest = DisplayTest;

// The fighter list with the first fighter chosen, then its interaction in both orientations.
TEST_F(FighterScreenshotTest, TheListAndTheInteractionUprightAndSideways) {
    std::vector<Placed> faces;
    Box name;
    PoseShown landscape;
    PoseShown portrait;
    std::vector<Box> emptySlots;
    std::string rankShown;
    std::size_t rankGlyphs = 0;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .FromTheLoginBonusTo("FIG001")
        .Then("the list up", PastTheHelp([] { return Shown(List()); }))
        .Click("the first face", Within(List, "Right/Buttons/FighterButton0"))
        .Frames(20)
        .UntilSettled()
        .Then("the faces noted",
              [&] {
                  for (const auto* button : Parts().fighterListUIPanel->GetParts().fighterIconButtonList) {
                      const auto& sprite = button->GetParts().fighterFace->GetSprite();
                      // A slot without a fighter keeps the layout's unnamed picture of an empty slot.
                      if (sprite && !sprite->Name().empty())
                          faces.push_back(PlacedOf(*button->GetParts().fighterFace));
                      else
                          emptySlots.push_back(BoxOf(button->GetParts().fighterFace->GetGameObject()));
                  }
                  name = BoxOf(Parts().fighterListUIPanel->GetParts().fighterNameText->GetGameObject());
                  return !faces.empty();
              })
        .Shoot("fighter-list")
        .Click("OK", Within(List, "OkButtonRoot/OkButton"))
        .Then("the details up", [] { return Shown(Details()) && !Loading(); })
        .UntilSettled()
        .Frames(10)
        .Then("the rank noted",
              [&] {
                  auto& rank = *Parts().fighterDetailsUIPanel->GetParts().rankText;
                  rank.Mesh();
                  rankShown = rank.GetText();
                  rankGlyphs = rank.Glyphs().size();
                  return true;
              })
        .Shoot("fighter-details")
        .Click("the interaction", Within(Details, "Right/InteractButton"))
        .Then("the interaction up", PastTheHelp([] { return Shown(Interaction()); }))
        .Frames(20)
        .UntilSettled()
        .Then("the sideways pose noted",
              [&] {
                  landscape = PoseOf(false);
                  return true;
              })
        .Shoot("fighter-interaction")
        .Click("upright", Within(Interaction, "Center/Landscape/ChangeScreenButton"))
        .Frames(20)
        .UntilSettled()
        .Then("the upright pose noted",
              [&] {
                  portrait = PoseOf(true);
                  return true;
              })
        .Shoot("fighter-interaction-portrait");
    ASSERT_EQ(walk.Run(600), "");

    const Screenshot& list = walk.Shot("fighter-list");
    for (const Placed& face : faces) {
        SCOPED_TRACE(face.picture);
        EXPECT_TRUE(Near(PictureOf(list, face.box), PlaceholderGenerator::ColourOf(face.picture)))
            << Describe(PictureOf(list, face.box));
    }
    EXPECT_GT(DarkPixels(list, name), 200) << "the chosen fighter's name";
    for (const Box& slot : emptySlots) {
        EXPECT_FALSE(Near(PictureOf(list, slot), Platform::UI::Color::White()))
            << "an empty slot drawn blank white";
    }
    // The current rank is drawn, not only the highest.
    EXPECT_FALSE(rankShown.empty());
    EXPECT_EQ(rankGlyphs, rankShown.size()) << rankShown;

    for (const auto& [shotName, pose] :
         {std::pair{"fighter-interaction", landscape}, std::pair{"fighter-interaction-portrait", portrait}}) {
        SCOPED_TRACE(shotName);
        ASSERT_FALSE(pose.picture.empty());
        const auto pixel = walk.Shot(shotName).PixelAt(pose.x, pose.y);
        EXPECT_TRUE(Near(pixel, PlaceholderGenerator::ColourOf(pose.picture)))
            << pose.picture << " at " << pose.x << "," << pose.y << ": " << Describe(pixel);
    }
    // Upright, the point stands where the -90 degree roll puts it: below the middle of the screen,
    // not above it as the unrolled layout would have it.
    EXPECT_GT(portrait.y, 600);
}

}  // namespace
}  // namespace VRDA::EndToEnd
