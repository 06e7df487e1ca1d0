// A headless frame of the fight playback at its busiest: six fighter figures moving, three attack
// effects, six damage numbers rising and both teams' HP running down, beside a frame of the idle
// stage (six figures waiting). Updates only, no drawing; the busy frame aims at under 1 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench/SwingingFigures.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/layout/battle/FightPresentationLayouts.h"
#include "ui/scene/battle/bat002/ui/DamageMessage.h"
#include "ui/scene/battle/bat002/ui/TeamStatusView.h"

namespace {

using namespace Platform;
using Engine::GameObject;
namespace Fight = VRDA::UI::Scene::Battle::BAT002::UI;

using Bench::Figure;
using Bench::Place;

// Builds a canvas with six looping figures and two HP panels on a headless host, then times ticks
// of its loop. The idle benchmark only lets the stage run, while the busiest one adds the effects
// once and calls Drive ahead of each frame. Its frame counter carries on from the warm-up into the
// timed loop, so movement and bursts keep their rhythm. Both take thirty warm-up steps before the
// timing begins.
struct Stage {
    Engine::HeadlessHost host;
    GameObject* canvas = nullptr;
    std::vector<GameObject*> fighters;
    std::array<Fight::TeamStatusView*, 2> teams{};
    std::array<std::int32_t, 2> hp{100000, 100000};

    Stage() {
        host.BootEmptyScene();
        VRDA::UI::Layout::Battle::RegisterFightPresentationLayouts();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        // Made once and passed to all six figures, so the set-up does not build the same figure
        // data six times.
        const auto wait = Figure("1_wait");
        for (int i = 0; i < 6; ++i) {
            GameObject* slot = Place("Fighter", canvas, 300 + static_cast<float>(i) * 250, 400);
            auto& figure = slot->AddComponent<Animation::SkeletonGraphic>();
            figure.Initialize(wait);
            figure.State().SetAnimation(0, "1_wait", true);
            fighters.push_back(slot);
        }
        for (std::size_t side = 0; side < 2; ++side) {
            GameObject* team = Place("Team", canvas, 300 + static_cast<float>(side) * 1300, 1000);
            auto& label = Place("Label", team, 0, 0)->AddComponent<UI::Text>();
            teams[side] = &team->AddComponent<Fight::TeamStatusView>();
            teams[side]->SetParts({.hpLabel = &label});
            teams[side]->Init(hp[side], hp[side]);
        }
    }

    // Three attack effects swinging over the enemies.
    void Effects() {
        const auto attack = Figure("effect");
        for (int i = 0; i < 3; ++i) {
            auto& effect = Place("Effect", canvas, 1100 + static_cast<float>(i) * 250, 450)
                               ->AddComponent<Animation::SkeletonGraphic>();
            effect.Initialize(attack);
            effect.State().SetAnimation(0, "effect", true);
        }
    }

    // Every character on the move, six damage numbers in the air and both teams' HP running.
    void Drive(int frame) {
        // Each position is worked out afresh from the index, so nothing drifts: x runs 0 to 39
        // units past the start and then snaps back. Fighter 2 at frame 45 stands at 300 + 500 + 5
        // = 805.
        for (std::size_t i = 0; i < fighters.size(); ++i)
            fighters[i]->GetTransform().SetLocalPosition(
                {300 + static_cast<float>(i) * 250 + static_cast<float>(frame % 40), 400, 0});
        // Frames 0 and 15 fall in the warm-up and frame 30 is the first timed one, so the timing
        // opens with a burst.
        if (frame % 15 == 0) {
            for (int i = 0; i < 6; ++i) {
                GameObject* number =
                    Engine::Templates::Instantiate(VRDA::UI::Layout::Battle::FIGHT_DAMAGE_MESSAGE, canvas);
                auto* message = number->GetComponent<Fight::DamageMessage>();
                message->SetDamageValue(1000 + i * 37);
                number->GetTransform().SetLocalPosition({1100 + static_cast<float>(i % 3) * 250, 500, 0});
                message->StartCoroutine(Rise(message));
            }
            // The subtraction happens inside the call, so the stored HP and the value handed to
            // the view stay equal; the first burst passes 99000.
            for (std::size_t side = 0; side < 2; ++side)
                teams[side]->UpdateHP(hp[side] -= 1000, 0.5f);
        }
    }

    // The message comes in as a parameter, which the coroutine keeps across its suspension; being
    // static, the routine holds no pointer to the Stage.
    static Engine::Routine Rise(Fight::DamageMessage* message) {
        // Destroy stands after the yield, so it runs only when the routine is resumed, not in the
        // frame that starts the fade.
        co_yield message->PlayFadeOutMove();
        message->Destroy();
    }
};

void BM_FightFrameIdleStage(benchmark::State& state) {
    Stage stage;
    stage.host.Step(30);
    for (auto _ : state)
        stage.host.Loop().RunFrame(1.0 / 30.0);
}
BENCHMARK(BM_FightFrameIdleStage)->Unit(benchmark::kMicrosecond);

void BM_FightFrameBusiest(benchmark::State& state) {
    Stage stage;
    stage.Effects();
    int frame = 0;
    for (; frame < 30; ++frame) {
        stage.Drive(frame);
        stage.host.Step();
    }
    // Drive is inside the timed region, so the cost of creating six numbers every fifteenth frame
    // is averaged into the result.
    for (auto _ : state) {
        stage.Drive(frame++);
        stage.host.Loop().RunFrame(1.0 / 30.0);
    }
}
BENCHMARK(BM_FightFrameBusiest)->Unit(benchmark::kMicrosecond);

}  // namespace
