#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/HelpSteps.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/scene/fighter/fig001/SceneManager.h"
#include "ui/scene/fighter/fig001/ui/FighterButton.h"
#include "ui/scene/fighter/fig001/ui/FighterDetailsUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterImageChange.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractSerihuControl.h"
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

// A point of the layout where the main camera shows it, in shot pixels.
Point OnScreen(Platform::Engine::Vector3 world) {
    const Platform::UI::Camera* camera = Platform::UI::Camera::Main();
    const Platform::Engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    return {static_cast<int>(screen.x), static_cast<int>(1080 - screen.y)};
}

// The bounds on screen of what an object's rectangle covers, whichever way the camera turns it.
struct Covered {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -(1 << 20);
    int bottom = -(1 << 20);

    bool Holds(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

Covered CoveredBy(const GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    Covered covered;
    for (const auto& corner : corners) {
        const Point p = OnScreen(corner);
        covered = {std::min(covered.left, p.x), std::min(covered.top, p.y), std::max(covered.right, p.x),
                   std::max(covered.bottom, p.y)};
    }
    return covered;
}

// A texel of a picture's label: where it should come out on screen, and how light it is drawn (its
// darkest channel), halfway down to the picture's plain colour.
struct LabelTexel {
    Point at;
    int lightAtLeast = 0;
};

// Where a picture's label should come out on screen: the centre of each texel of its light
// label carried through the picture's transform and the main camera, leaving out those under
// something drawn over it. A picture turned otherwise than the layout around it puts its label
// on its plain colour instead.
std::vector<LabelTexel> LabelOf(const Platform::UI::Image& picture,
                                const std::vector<const GameObject*>& over) {
    std::vector<LabelTexel> label;
    const auto& sprite = picture.GetSprite();
    if (!sprite)
        return label;
    const auto plain = PlaceholderGenerator::ColourOf(sprite->Name());
    const int plainLight = *std::min_element(plain.begin(), plain.end());
    const Platform::Assets::Texture2D& texture = *sprite->Texture();
    const Platform::Engine::Rect rect = picture.GetGameObject().GetRectTransform()->GetRect();
    std::vector<Covered> covers;
    for (const GameObject* object : over) {
        if (object != nullptr && object->ActiveInHierarchy())
            covers.push_back(CoveredBy(*object));
    }
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const std::uint32_t rgba = texture.GetPixelRGBA(x, y);
            const int light =
                std::min({static_cast<int>(rgba >> 24 & 0xFF), static_cast<int>(rgba >> 16 & 0xFF),
                          static_cast<int>(rgba >> 8 & 0xFF)});
            // Only the label's core, well above the plain colour in every channel.
            if (light < plainLight + 80)
                continue;
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(texture.Width());
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(texture.Height());
            const Platform::Engine::Vector3 local{rect.x + u * rect.width, rect.y + (1 - v) * rect.height, 0};
            const Point p = OnScreen(picture.GetTransform().TransformPoint(local));
            const bool inWindow = p.x >= 0 && p.x < 1920 && p.y >= 0 && p.y < 1080;
            if (inWindow &&
                std::none_of(covers.begin(), covers.end(), [p](const Covered& c) { return c.Holds(p); }))
                label.push_back({p, (light + plainLight) / 2});
        }
    }
    return label;
}

// How many of a label's texels the shot draws as light as they are.
int LabelShown(const Screenshot& shot, const std::vector<LabelTexel>& label) {
    return static_cast<int>(std::count_if(label.begin(), label.end(), [&shot](const LabelTexel& texel) {
        const Platform::UI::Color32 c = shot.PixelAt(texel.at.x, texel.at.y);
        return std::min({c.r, c.g, c.b}) >= texel.lightAtLeast;
    }));
}

using FighterScreenshotTest = DisplayTest;

// The fighter list with the first fighter chosen, then its interaction in both orientations.
TEST_F(FighterScreenshotTest, TheListAndTheInteractionUprightAndSideways) {
    std::vector<Placed> faces;
    Box name;
    PoseShown landscape;
    PoseShown portrait;
    std::map<std::string, std::vector<LabelTexel>> uprightLabels;
    std::vector<Box> emptySlots;
    std::string rankShown;
    std::size_t rankGlyphs = 0;
    float firstSkillHeight = 0;
    float firstSkillBox = 0;
    Box firstSkillText;
    Box secondSkillName;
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
                  rankShown = Read(rank);
                  rankGlyphs = rank.Glyphs().size();
                  const auto& details = Parts().fighterDetailsUIPanel->GetParts();
                  const Platform::UI::Text& first = *details.spAttack01MessageText;
                  const Platform::Engine::Rect text = first.GetGameObject().GetRectTransform()->GetRect();
                  firstSkillHeight = first.StackHeight(first.Layout(text.width));
                  firstSkillBox = text.height;
                  firstSkillText = BoxOf(first.GetGameObject());
                  secondSkillName = BoxOf(details.spAttack02Text->GetGameObject());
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
                  const auto& upright =
                      Parts().fighterInteractUIPanel->GetParts().fighterIntimacyUp->GetParts().portrait;
                  const auto& picture = upright.fighterImageChange->GetParts();
                  const GameObject& serif = upright.serifControl->GetGameObject();
                  uprightLabels["pose"] =
                      LabelOf(*picture.fighterImage,
                              {&picture.fighterFaceImage->GetGameObject(), &serif, upright.intimacyHeart});
                  uprightLabels["face"] = LabelOf(*picture.fighterFaceImage, {&serif, upright.intimacyHeart});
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
    // The first skill's description, of two lines, holds inside its box, which ends a gap above the
    // second skill's name.
    EXPECT_LE(firstSkillHeight, firstSkillBox);
    EXPECT_GE(secondSkillName.top, firstSkillText.Bottom() + 6) << "the description against the next name";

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
    // The pictures turn with the layout around them, as its buttons and speech do: their labels
    // come out where the rolled camera puts them.
    for (const auto& [picture, label] : uprightLabels) {
        SCOPED_TRACE(picture);
        ASSERT_GT(label.size(), 20u) << "no label left uncovered to look at";
        const int shown = LabelShown(walk.Shot("fighter-interaction-portrait"), label);
        EXPECT_GT(shown * 10, static_cast<int>(label.size()) * 7)
            << shown << " of " << label.size() << " label texels drawn where the camera puts them";
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
