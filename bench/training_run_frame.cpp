// A frame of a training turn at double speed: three fighter figures and an attack effect
// animating, two particle systems, the target taking hits and six drops bouncing and flying to the
// counter, updated and drawn off-screen at 1920x1080 through the software renderer. The frame's
// budget is 33 ms; the run aims at a third of it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/SwingingFigures.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/render_sdl/OffscreenTarget.h"
#include "platform/render_sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "ui/layout/training/TrainingLayouts.h"
#include "ui/scene/training/tra002/ui/DropItem.h"
#include "ui/scene/training/tra002/ui/TrainingEnemy.h"

namespace {

using namespace Platform;
using Engine::GameObject;
namespace Run = VRDA::UI::Scene::Training::TRA002::UI;

using Bench::Figure;
using Bench::Place;

// Holds the whole scene for one benchmark run: the constructor builds it once, Drive() keeps the
// hit and the drops going between frames, and the destructor undoes what reaches beyond it. The
// render callback captures this object's address, so a Turn has to stay where it was built.
struct Turn {
    Engine::HeadlessHost host;
    RenderSdl::OffscreenTarget target{1920, 1080};
    // Built from the target's renderer, so it must stay declared after target: members are
    // initialised in declaration order and destroyed in reverse.
    RenderSdl::SceneRenderer renderer{target.Renderer()};
    GameObject* canvas = nullptr;
    Run::TrainingEnemy* enemy = nullptr;
    Run::TrainingDropItemList* drops = nullptr;
    // Both tasks start out invalid, which Drive() reads as "nothing started yet"; they are members
    // so that the work lives on across frames.
    Platform::Task<void> hit;
    Platform::Task<void> collecting;

    Turn() {
        host.BootEmptyScene();
        VRDA::UI::Layout::Training::RegisterTrainingLayouts();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        host.Loop().SetRenderCallback([this] { renderer.Draw(); });
        auto part = Assets::Sprite::Create(std::make_shared<Assets::Texture2D>(16, 16));
        // Every sprite name resolves to the same 16x16 sprite, so the drawing cost does not hang
        // on any image file.
        renderer.SetSpriteResolver([part](const std::string&) { return part; });
        const auto fighter = Figure("1_wait");
        for (int i = 0; i < 3; ++i) {
            // The three figures stand on a diagonal: 300,300, then 480,420, then 660,540.
            auto& figure =
                Place("Fighter", canvas, 300 + static_cast<float>(i) * 180, 300 + static_cast<float>(i) * 120)
                    ->AddComponent<Animation::SkeletonGraphic>();
            figure.Initialize(fighter);
            figure.State().SetAnimation(0, "1_wait", true);
        }
        auto& effect = Place("Effect", canvas, 1300, 500)->AddComponent<Animation::SkeletonGraphic>();
        effect.Initialize(Figure("attack_1"));
        effect.State().SetAnimation(0, "attack_1", true);
        for (int i = 0; i < 2; ++i) {
            auto& sparks = Place("Sparks", canvas, 1200 + static_cast<float>(i) * 200, 500)
                               ->AddComponent<Animation::ParticleSystem>();
            // Looping keeps the sparks emitting however many iterations the benchmark picks.
            sparks.Main().loop = true;
            sparks.Main().emissionRate = 100;
            sparks.Main().startSize = 20;
            sparks.Play();
        }
        GameObject* root = Place("EnemyRoot", canvas, 1390, 500);
        enemy = Engine::Templates::Instantiate(VRDA::UI::Layout::Training::TRAINING_ENEMY, root)
                    ->GetComponent<Run::TrainingEnemy>();
        enemy->Init();
        enemy->SetFight();
        GameObject* list = Place("DropItemList", canvas, 1390, 400);
        GameObject* content = Place("Content", list, 0, 0);
        drops = &list->AddComponent<Run::TrainingDropItemList>();
        drops->SetParts({.collectionTarget = Place("Counter", canvas, 400, 1000),
                         .dropPos = Place("DropPos", canvas, 1300, 250),
                         .content = content});
        // The time scale is static, not part of host, so it would outlast this scene; the
        // destructor sets it back to 1 for the benchmarks that follow in the same process.
        Engine::Time::SetTimeScale(2);
    }
    ~Turn() {
        Engine::Time::SetTimeScale(1);
        // The renderer is destroyed before host, so the callback that draws with it is dropped
        // while both still exist.
        host.Loop().SetRenderCallback({});
    }

    // Keeps the target taking hits and six drops in the air.
    void Drive() {
        // A hit still under way is left alone; a new one starts only on the first call or once the
        // last has completed, so hits never overlap.
        if (!hit.IsValid() || hit.IsCompleted())
            hit = enemy->Damage();
        if (!collecting.IsValid() || collecting.IsCompleted()) {
            for (int i = 0; i < 6; ++i) {
                auto* drop = Engine::Templates::Instantiate(VRDA::UI::Layout::Training::TRAINING_DROP_ITEM)
                                 ->GetComponent<Run::DropItem>();
                // Even indices become cards and odd ones items, three of each per batch.
                if (i % 2 == 0)
                    drop->SetCard();
                else
                    drop->SetItem();
                drops->Add(drop);
            }
            // Started after all six drops are added; the next batch waits until this task
            // completes.
            collecting = drops->Collection();
        }
    }
};

void BM_TrainingTurnFrameAtDoubleSpeed(benchmark::State& state) {
    Turn turn;
    // Called before the warm-up so that its 30 untimed frames already include a hit and a batch of
    // drops.
    turn.Drive();
    turn.host.Step(30);  // glyphs cached, textures uploaded, particles under way
    for (auto _ : state) {
        turn.Drive();
        // A fixed step, not measured time, moves the scene equally far per iteration on a fast or
        // slow machine: 1/30 s, or about 67 ms of game time at scale 2.
        turn.host.Loop().RunFrame(1.0 / 30.0);
    }
    // Both counters describe the last frame alone, not an average, so they can vary with the
    // moment at which the run ends.
    state.counters["drawCalls"] = turn.renderer.LastFrame().drawCalls;
    state.counters["triangles"] = turn.renderer.LastFrame().triangles;
}
BENCHMARK(BM_TrainingTurnFrameAtDoubleSpeed)->Unit(benchmark::kMillisecond);

}  // namespace
