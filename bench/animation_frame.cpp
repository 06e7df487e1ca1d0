// A frame of 50 skeletons of 30 parts and 200 animators with keyed children, beside an empty
// frame of the same engine.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"

namespace {

using namespace Platform::Engine;
using namespace Platform::Animation;

// Builds the data once; the benchmark hands the same shared pointer to its 50 skeletons.
std::shared_ptr<SkeletonData> FighterOf30Parts() {
    std::vector<PartData> parts;
    // Both events lie within the length of 1.2, so a full loop passes each of them once.
    AnimationData idle{"idle", 1.2f, {}, {{0.3f, "step", 1, "se_step"}, {0.9f, "step", 2, "se_step"}}};
    for (int i = 0; i < 30; ++i) {
        PartData part;
        part.name = "part" + std::to_string(i);
        part.image = part.name;
        part.parent = i == 0 ? -1 : (i - 1) / 2;  // a tree two children wide
        // Runs against the index: part 0 gets 30 and part 29 gets 1.
        part.drawOrder = 30 - i;
        part.width = 40;
        part.height = 60;
        part.setup.x = static_cast<float>(i % 5) * 10;
        parts.push_back(part);
        // The first and last keys are equal, so the loop wraps without a jump.
        idle.timelines.push_back({i,
                                  {{0, 0, 0, 0, 1, 1, Platform::UI::Color::White()},
                                   {0.6f, 5, 3, 15, 1.1f, 0.9f, std::nullopt},
                                   {1.2f, 0, 0, 0, 1, 1, Platform::UI::Color::White()}}});
    }
    return std::make_shared<SkeletonData>(std::move(parts), std::vector<AnimationData>{idle});
}

// One looping state with an event halfway. Its tracks find their target by the name Icon, so the
// animated object needs a child of that name.
AnimatorControllerData Blink() {
    AnimatorStateData loop{"loop", 1, true, 1, {}, {{0.5f, "OnHalf", "", 0, 0}}, {}};
    loop.tracks.push_back(
        {"Icon", TrackProperty::Scale, {{0, {1, 1, 1, 0}}, {0.5f, {1.2f, 1.2f, 1, 0}}, {1, {1, 1, 1, 0}}}});
    // 0 and 360 degrees are the same pose, so the turn has no visible seam.
    loop.tracks.push_back({"Icon", TrackProperty::Rotation, {{0, {0, 0, 0, 0}}, {1, {360, 0, 0, 0}}}});
    return {{loop}};
}

// The baseline to subtract from the loaded frame below: same host, same two warm-up steps, same
// time step.
void BM_EmptyFrame(benchmark::State& state) {
    HeadlessHost host;
    host.BootEmptyScene();
    host.Step(2);
    for (auto _ : state) {
        host.Loop().RunFrame(1.0 / 30.0);
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameOf50SkeletonsAnd200Animators(benchmark::State& state) {
    HeadlessHost host;
    host.BootEmptyScene();
    const auto fighter = FighterOf30Parts();
    const AnimatorControllerData blink = Blink();
    long steps = 0;
    GameObject* scene = GameObject::Create("Scene");
    for (int i = 0; i < 50; ++i) {
        auto& skeleton = GameObject::Create("Fighter", scene)->AddComponent<SkeletonAnimation>();
        skeleton.Initialize(fighter);
        // Staggers the skeletons by 0.05 so that their events do not fall in one frame. A loop of
        // 1.2 holds 24 such steps, so skeleton 24 is in phase with skeleton 0 again.
        skeleton.State().SetAnimation(0, "idle", true)->trackTime = static_cast<float>(i) * 0.05f;
        skeleton.State().event = [&steps](TrackEntry&, const EventData&) { ++steps; };
    }
    for (int i = 0; i < 200; ++i) {
        GameObject* icon = GameObject::Create("Badge", scene);
        GameObject::Create("Icon", icon);
        auto& animator = icon->AddComponent<Animator>();
        animator.SetController(&blink);
        // Start points run from 0 to 0.995 of the loop, which spreads the OnHalf events: 200
        // animators over about 30 frames a loop make six or seven a frame.
        animator.Play("loop", 0, static_cast<float>(i) / 200.0f);
        animator.RegisterEventHandler("OnHalf", [&steps](const StateEvent&) { ++steps; });
    }
    // Runs the first frames outside the timed loop, so that work done once at the start is not
    // measured.
    host.Step(2);
    for (auto _ : state) {
        host.Loop().RunFrame(1.0 / 30.0);
    }
    // Keeps the count, which nothing else reads, from being optimised away.
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_FrameOf50SkeletonsAnd200Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
