/*
 * Plays the motions of a training target and of a dropped item on a headless host and checks where
 * they end, how high they rise and how long they last. The fixture boots an empty scene and sets
 * the global time scale from the test parameter, so both tests run at normal and at double speed.
 * A motion starts as a task, the host steps it to its end, and the frames used are compared with
 * its game-time length converted by Scaled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/RandomRange.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/scene/training/tra002/ui/DropItem.h"
#include "ui/scene/training/tra002/ui/TrainingEnemy.h"

namespace VRDA::UI::Scene::Training::TRA002::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Time;
using Platform::Engine::Vector3;

// Widgets on a headless loop, at a time scale of the case.
class TrainingMotionTest : public ::testing::TestWithParam<float> {
protected:
    TrainingMotionTest() {
        host.BootEmptyScene();
        Time::SetTimeScale(GetParam());
    }
    // The time scale is static state, so it goes back to 1 or the next test in the process would
    // inherit it.
    ~TrainingMotionTest() override { Time::SetTimeScale(1); }

    // Seconds of game time the task took, in real seconds at this time scale.
    template <class T>
    double RealSeconds(const Platform::Task<T>& task) {
        return host.RunUntilCompleted(task, 600) * host.FrameSeconds();
    }
    // Game time divided by the scale is real time: 0.25 s lasts 0.125 s at scale 2.
    double Scaled(double seconds) const { return seconds / GetParam(); }

    Platform::Engine::HeadlessHost host;
};

TEST_P(TrainingMotionTest, TheTargetsArcsPeakAtFiftyAndItsFallFadesIt) {
    GameObject* root = GameObject::CreateUI("Target");
    root->GetTransform().SetLocalPosition({100, 0, 0});
    auto& group = root->AddComponent<Platform::UI::CanvasGroup>();
    auto& target = root->AddComponent<TrainingEnemy>();
    target.SetParts({.canvasGroup = &group, .enemyAnim = nullptr});
    // Init derives its places from the position set above: from x = 100 it gets 800 for waiting
    // and 1500 for hiding. The position must therefore be set first.
    target.Init();
    EXPECT_EQ(target.WaitPos(), (Vector3{800, 0, 0}));
    EXPECT_EQ(target.HidePos(), (Vector3{1500, 0, 0}));
    EXPECT_FALSE(root->ActiveSelf());

    const auto showing = target.Show();
    float peak = 0;
    while (!showing.IsCompleted()) {
        // Single frames, because the peak lies in mid-motion and the end position would not show
        // it.
        host.Step(1);
        peak = std::max(peak, root->GetTransform().LocalPosition().y);
    }
    EXPECT_NEAR(peak, TrainingEnemy::SLIDE_IN_CURVE, 1.0f);
    EXPECT_NEAR(root->GetTransform().LocalPosition().x, 800, 1.0f);
    const auto sliding = target.SlideIn();
    EXPECT_NEAR(RealSeconds(sliding), Scaled(TrainingEnemy::SLIDE_IN_TIME), 2 * host.FrameSeconds());
    EXPECT_NEAR(root->GetTransform().LocalPosition().x, 100, 1.0f);

    // Without a figure the fall still takes its pause before the sound and leaves the target hidden.
    const auto falling = target.Down(nullptr);
    EXPECT_NEAR(RealSeconds(falling), Scaled(TrainingEnemy::FALL_SE_DELAY), 2 * host.FrameSeconds());
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_P(TrainingMotionTest, DropsHopTenNinthsOrThirtyEightTwentySeventhsAndFlyOffFadingAndShrinking) {
    // Hop k covers (2/3)^k of the step: 2/3 + 4/9 = 10/9, and 8/27 more makes 38/27. With a step
    // of 90 the drop lands at x = 100 or about 126.7.
    for (const auto& [hops, share] : std::vector<std::pair<int, float>>{{2, 10.0f / 9}, {3, 38.0f / 27}}) {
        SCOPED_TRACE(hops);
        GameObject* root = GameObject::CreateUI("Drop");
        auto& group = root->AddComponent<Platform::UI::CanvasGroup>();
        auto& item = GameObject::CreateUI("Item", root)->AddComponent<Platform::UI::Image>();
        auto& card = GameObject::CreateUI("Card", root)->AddComponent<Platform::UI::Image>();
        auto& drop = root->AddComponent<DropItem>();
        drop.SetParts({.itemImage = &item, .cardImage = &card, .effect = nullptr, .canvasGroup = &group});
        drop.SetItem();
        root->GetTransform().SetPosition({0, 0, 0});
        const auto dropping = drop.Drop({90, 0, 0}, 0.3f, 2, hops);
        double hopTime = 0;
        for (int k = 1; k <= hops; ++k)
            hopTime += 0.3 * std::pow(2.0 / 3, k);
        // The hop times shrink by the same factor, 0.2 + 0.133 s for two hops and 0.089 s more for
        // three. The tolerance grows by a frame with each hop.
        EXPECT_NEAR(RealSeconds(dropping), Scaled(hopTime), (hops + 2) * host.FrameSeconds());
        EXPECT_NEAR(root->GetTransform().Position().x, 90 * share, 0.5f);

        const auto flying = drop.Collection({500, 300, 0}, 0.5f);
        // Stops halfway through the 0.5 s flight, where alpha and scale are between their end
        // values; the other half is timed below.
        host.Step(static_cast<int>(Scaled(0.25) / host.FrameSeconds()));
        EXPECT_NEAR(group.Alpha(), 0.5f, 0.1f);
        EXPECT_NEAR(item.GetGameObject().GetTransform().LocalScale().x, 0.65f, 0.05f);
        EXPECT_NEAR(RealSeconds(flying), Scaled(0.25), 2 * host.FrameSeconds());
        EXPECT_FALSE(root->ActiveSelf());
        EXPECT_NEAR(root->GetTransform().Position().x, 500, 0.5f);
        Platform::Engine::Destroy(root);
        host.Step(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, TrainingMotionTest, ::testing::Values(1.0f, 2.0f));

}  // namespace
}  // namespace VRDA::UI::Scene::Training::TRA002::UI
