/*
 * Takes an effect through its whole path: it is written into a package in memory, read back as a
 * template reference, loaded through AssetLoader and built as a game object. The fixture packs one
 * good effect and one whose skeleton is broken, and has the fake asset API answer with their
 * references. A test must await LoadBattleEffect before InstantiatePrefab can build anything, and
 * the host must step for loads and animations to move on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/LoadedPackage.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/api/ApiLinks.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Project::Testing {
namespace {

using Platform::Assets::AsBytes;
using Platform::Assets::AssetKind;

// An effect as the fight packages it: three hits between its sound and its damage events, and an
// animator that shows it and then idles.
constexpr const char* SKELETON = R"({
  "parts": [{"name": "root"}, {"name": "flash", "parent": "root", "image": "flash", "width": 40, "height": 40,
             "color": "#FFAA00FF"}],
  "animations": [
    {"name": "effect", "duration": 1.0,
     "timelines": [{"part": "flash", "keys": [{"time": 0, "scaleX": 0.5}, {"time": 1.0, "scaleX": 2}]}],
     "events": [{"time": 0.05, "name": "se", "int": 1}, {"time": 0.2, "name": "hit"},
                {"time": 0.21, "name": "damage_poze"}, {"time": 0.45, "name": "hit"},
                {"time": 0.7, "name": "hit"}, {"time": 0.8, "name": "damage_move"}]},
    {"name": "effect_all", "duration": 0.5, "events": [{"time": 0.2, "name": "hit"}]}]})";
// The state appear lasts 0.2 and leaves for idle at exitTime 1, which is its end, so an effect
// that has played for its full 1.0 must be found in idle.
constexpr const char* ANIMATOR = R"({"states": [
  {"name": "appear", "length": 0.2, "transitions": [{"to": "idle", "exitTime": 1}]},
  {"name": "idle", "length": 1, "loop": true}]})";

// Members are built before the constructor body runs, so the policy and the API already exist when
// the body registers and fills them. The host is declared first and therefore outlives the
// package, the API and the loader.
class PackagedTemplateLoadTest : public ::testing::Test {
protected:
    PackagedTemplateLoadTest() {
        host.BootEmptyScene();
        Api::ApiLinks::RegisterErrorPolicy(policy);
        Platform::Assets::PackageWriter writer;
        // The template names its parts by their entry names, so these lines must match the names
        // of the skeleton and animator entries added below.
        writer.Add("battle_effect_test", AssetKind::Template,
                   AsBytes("PackagedSkeletonGraphic\nskeleton battle_effect_test.skeleton\n"
                           "animator battle_effect_test.animator\n"));
        writer.Add("battle_effect_test.skeleton", AssetKind::Text, AsBytes(SKELETON), {}, true);
        writer.Add("battle_effect_test.animator", AssetKind::Text, AsBytes(ANIMATOR), {}, true);
        writer.Add("battle_effect_broken", AssetKind::Template,
                   AsBytes("PackagedSkeletonGraphic\nskeleton battle_effect_broken.skeleton\n"));
        // Its one part has an image but no name, while each part of the good skeleton is named.
        // This is the skeleton that the last test expects not to load.
        writer.Add("battle_effect_broken.skeleton", AssetKind::Text,
                   AsBytes(R"({"parts": [{"image": "x"}]})"));
        package = Platform::Assets::LoadedPackage::FromBytes("battle_effects", writer.Build());
        for (const char* id : {"battle_effect_test", "battle_effect_broken"}) {
            // The reference is found for the broken effect too, because its template entry is
            // there. Its failure shows only when the loader loads the effect.
            auto reference = package->LoadAsset(id, typeid(TemplateReference)).As<TemplateReference>();
            EXPECT_NE(reference, nullptr) << id;
            api.AnswerTemplate(id, reference);
        }
    }
    // ApiLinks holds the registration statically, beyond the life of one fixture, so it is taken
    // back here to keep the policy of one test out of the next.
    ~PackagedTemplateLoadTest() override { Api::ApiLinks::RegisterErrorPolicy(nullptr); }

    template <class T>
    T Await(const Platform::Task<T>& task) {
        // The task finishes only as the host steps, so waiting on it without stepping would not
        // end.
        EXPECT_TRUE(StepUntil(host, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    Platform::Engine::HeadlessHost host;
    std::shared_ptr<Platform::Assets::LoadedPackage> package;
    FakeAssetApi api;
    std::shared_ptr<CountingErrorPolicy> policy = std::make_shared<CountingErrorPolicy>();
    // The API is handed over as a function that returns the fixture's own fake, so answers added
    // in the constructor body, after the loader was built, still reach it.
    AssetLoader loader{
        {[this]() -> Infrastructure::Api::IAssetApi& { return api; }, [](const std::string&) {}}};
};

TEST_F(PackagedTemplateLoadTest, ALoadedEffectBuildsWithItsSkeletonAndRaisesItsHitsInOrder) {
    ASSERT_NE(Await(loader.LoadBattleEffect("battle_effect_test")), nullptr);
    Platform::Engine::GameObject* effect = loader.InstantiatePrefab("battle_effect_test");
    ASSERT_NE(effect, nullptr);
    auto* graphic = effect->GetComponent<Platform::Animation::SkeletonGraphic>();
    ASSERT_NE(graphic, nullptr);
    ASSERT_TRUE(graphic->IsValid());
    // Parts are numbered in the order of the JSON: root is 0 and flash is 1. The pose check
    // further down relies on the same index.
    EXPECT_EQ(graphic->Data().FindPart("flash"), 1);

    std::vector<std::string> events;
    int hits = 0;
    bool complete = false;
    auto entry = graphic->State().SetAnimation(0, "effect", false);
    // The handlers are set before the first step, so the earliest event, at 0.05, can't pass
    // unheard.
    entry->event = [&](auto&, const Platform::Animation::EventData& event) {
        events.push_back(event.name);
        hits += event.name == "hit";
    };
    entry->complete = [&](auto&) { complete = true; };
    // The limit of 45 frames lets an animation that never completes fail the check below instead
    // of looping forever.
    for (int frame = 0; frame < 45 && !complete; ++frame) {
        host.Step();
    }
    EXPECT_TRUE(complete);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"se", "hit", "damage_poze", "hit", "hit", "damage_move"}));
    // The keyed part moved with the animation: at its end the flash is at its last key.
    EXPECT_FLOAT_EQ(graphic->GetSkeleton().Poses()[1].scaleX, 2.0f);

    auto* animator = effect->GetComponent<Platform::Animation::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().shortName, "idle");
}

TEST_F(PackagedTemplateLoadTest, EachInstanceStartsAfreshAndAnUncachedIdBuildsNothing) {
    // This must come before the load: it shows that a template the API could answer is still not
    // built until it has been loaded.
    EXPECT_EQ(loader.InstantiatePrefab("battle_effect_test"), nullptr);
    ASSERT_NE(Await(loader.LoadBattleEffect("battle_effect_test")), nullptr);
    auto* first = loader.InstantiatePrefab("battle_effect_test");
    auto* second = loader.InstantiatePrefab("battle_effect_test", first);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Parent(), first);
    auto* firstAnimator = first->GetComponent<Platform::Animation::Animator>();
    // The host has not stepped since the effect was built, so its animator is still in the first
    // state.
    EXPECT_EQ(firstAnimator->GetCurrentAnimatorStateInfo().shortName, "appear");
    // Both instances come from one cached template, so an animation started on the first would
    // turn up on the second if they shared their state.
    first->GetComponent<Platform::Animation::SkeletonGraphic>()->State().SetAnimation(0, "effect_all", true);
    EXPECT_EQ(second->GetComponent<Platform::Animation::SkeletonGraphic>()->State().GetCurrent(0), nullptr);
}

TEST_F(PackagedTemplateLoadTest, ATemplateWhoseSkeletonDoesNotReadLoadsAsNothing) {
    EXPECT_EQ(Await(loader.LoadBattleEffect("battle_effect_broken")), nullptr);
    // A failed load leaves nothing in the cache, so building the effect afterwards gives null,
    // just as for an id that was never loaded.
    EXPECT_FALSE(loader.IsCached("battle_effect_broken"));
    EXPECT_EQ(loader.InstantiatePrefab("battle_effect_broken"), nullptr);
}

}  // namespace
}  // namespace VRDA::UI::Project::Testing
