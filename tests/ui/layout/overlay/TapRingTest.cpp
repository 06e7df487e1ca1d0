/*
 * Follows one tap through a scene that holds a button at the tapped point. The tap must click the
 * button and also leave a ring under the overlay's effect object, whose image takes no raycasts.
 * The ring is then stepped forward to see it grow, fade and vanish. The scene change has to come
 * first, since it runs the builder that makes the button.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/overlay/OverlayLayouts.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TapEffectGenerator.h"

namespace VRDA::UI::Layout::Overlay {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

TEST(TapRingTest, ATapShowsATranslucentRingThatGrowsAndIsGoneWithinTheEffectsLifeAndTakesNoPress) {
    ShellWorld world{"SPL001", [](ShellWorld& w) {
                         w.AddScene("MYP001", [] {
                             // A button under the tap, which the effect must not keep from its click.
                             GameObject* canvas = GameObject::CreateUI("SceneCanvas");
                             MakeRect(*canvas);
                             canvas->AddComponent<Platform::UI::Canvas>();
                             // The button has to cover the point {300, 300} tapped below; move one
                             // without the other and the click count stays at 0.
                             AddButton(*canvas, "Under", Place::At({300, 100}, {-660, -240}), "はい");
                         });
                     }};
    ASSERT_TRUE(world.Finish(world.Root().ChangeScene("MYP001")).Result());
    int clicks = 0;
    GameObject* under = GameObject::FindByName("Under");
    ASSERT_NE(under, nullptr);
    under->GetComponent<Platform::UI::Button>()->OnClick().AddListener([&clicks] { ++clicks; });

    world.Host().Tap({300, 300});
    EXPECT_EQ(clicks, 1) << "the press went through the effect";
    const GameObject& effects = world.Root().OverlayCanvas()->TapEffect()->GetGameObject();
    TapRing* ring = effects.GetComponentInChildren<TapRing>();
    ASSERT_NE(ring, nullptr);
    auto* image = ring->GetComponent<Platform::UI::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->GetSprite(), nullptr) << "a ring, not a filled square";
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_GT(image->GetColor().a, 0.0f);
    EXPECT_LT(image->GetColor().a, 1.0f) << "translucent";
    // Scale and alpha are read before any further step, as the starting values that the checks
    // after five steps compare against.
    const float firstScale = ring->GetTransform().LocalScale().x;
    const float firstAlpha = image->GetColor().a;
    world.Host().Step(5);
    EXPECT_GT(ring->GetTransform().LocalScale().x, firstScale);
    EXPECT_LT(image->GetColor().a, firstAlpha);
    // Gone well before the generator removes the effect.
    world.Host().Step(static_cast<int>(TapRing::GROW_SECONDS * 30) + 2);
    // An assertion rather than an expectation, because the next line reads the image through a raw
    // pointer: the ring has to finish growing while the effect object still exists.
    ASSERT_LT(TapRing::GROW_SECONDS, Common::TapEffectGenerator::EFFECT_LIFE_TIME);
    EXPECT_TRUE(!image->Enabled() || image->GetColor().a <= 0.0f);
}

}  // namespace
}  // namespace VRDA::UI::Layout::Overlay
