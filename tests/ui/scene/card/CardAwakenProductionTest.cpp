/*
 * Checks the two animated layers of the card awakening frame by frame: which state each one is in,
 * when its task completes and what a tap does. Each case starts the "in" phase on the main layer
 * and, where that succeeds, runs the "get" phase on both layers side by side. The main layer then
 * holds in "idol" until a tap, while the second layer reaches "out" without waiting for it.
 */
#include "ui/scene/card/car001/CardAwakenProduction00.h"

#include <gtest/gtest.h>

#include <string>

#include "infrastructure/data/card/AwakeningResultData.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "tests/ui/scene/card/CardWorld.h"
#include "ui/scene/card/car001/CardAwakenProduction01.h"

namespace VRDA::UI::Scene::Card::CAR001 {
namespace {

using namespace Testing;
using Infrastructure::Data::Card::AwakeningResultData;

class CardAwakenProductionTest : public ::testing::Test {
protected:
    // Main and Layer dereference the current screen, so the scene has to be up first; a failed
    // assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(w.Enter(MakeCards({{.uid = 1}}))); }

    CardAwakenProduction00& Main() { return *CardWorld::Screen()->GetParts().cardChangeProduction00; }
    CardAwakenProduction01& Layer() { return *CardWorld::Screen()->GetParts().cardChangeProduction01; }
    std::string MainState() { return Main().GetParts().animator->GetCurrentAnimatorStateInfo().shortName; }
    std::string LayerState() { return Layer().GetAnimator()->GetCurrentAnimatorStateInfo().shortName; }
    std::size_t Shots() { return w.Root().Sound()->GetReferences().seAudioSource->OneShotsStarted(); }
    void Tap() { CardWorld::Screen()->OnClickAwakenProduction(); }
    static std::shared_ptr<const AwakeningResultData> Result() {
        return std::make_shared<const AwakeningResultData>(MakeCard({.uid = 1, .awakening = 1}), DetailOf(),
                                                           "voice", "fighter_before", "fighter_after");
    }
    // Steps until done or frames have passed; answers whether it is done.
    template <class T>
    bool Within(const Platform::Task<T>& task, int frames) {
        // Completion is checked before each step, so a task that is already done costs no frames,
        // and the return catches one that finishes on the last step.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) {
            w.Host().Step(1);
        }
        return task.IsCompleted();
    }

    CardWorld w;
};

TEST_F(CardAwakenProductionTest, WithoutATapEachStatePlaysToItsEndAndTheHoldWaitsForTheTap) {
    const std::size_t before = Shots();
    Platform::Task<bool> in = Main().StartInProduction(Result());
    // No sound before "in" has begun, and it follows within a frame.
    for (int i = 0; i < 30 && MainState() != "in"; ++i) {
        EXPECT_EQ(Shots(), before);
        w.Host().Step(1);
    }
    ASSERT_EQ(MainState(), "in");
    w.Host().Step(1);
    EXPECT_EQ(Shots(), before + 1);
    // Brackets the length of "in": 15 more frames must be too few, and 45 in all must be enough.
    EXPECT_FALSE(Within(in, 15));
    ASSERT_TRUE(Within(in, 30));
    EXPECT_TRUE(in.Result());

    // Both tasks are started before the next step, so the two layers enter "get" on the same
    // frame.
    Platform::Task<void> main = Main().StartGetProduction();
    Platform::Task<void> layer = Layer().ProcProduction();
    w.Host().Step(1);
    EXPECT_EQ(MainState(), "get");
    EXPECT_EQ(LayerState(), "get");
    ASSERT_TRUE(Within(layer, 40));
    w.Host().Step(1);
    EXPECT_EQ(LayerState(), "out");
    w.Host().Step(5);
    EXPECT_EQ(MainState(), "idol");
    EXPECT_FALSE(Within(main, 120));  // held until the tap
    Tap();
    w.Host().Step(2);
    EXPECT_EQ(MainState(), "out");
    // Entering "out" does not complete the task; it ends some frames later, within the 30 allowed
    // below.
    EXPECT_FALSE(main.IsCompleted());
    EXPECT_TRUE(Within(main, 30));
}

TEST_F(CardAwakenProductionTest, ATapDuringInSkipsGetAndTheHoldNeedsASecondTap) {
    Platform::Task<bool> in = Main().StartInProduction(Result());
    w.Host().Step(5);
    Tap();
    // The tap cuts "in" short, from over 15 frames to at most 2 more, yet the result is still
    // true: skipping is not a failure.
    ASSERT_TRUE(Within(in, 2));
    EXPECT_TRUE(in.Result());
    Platform::Task<void> main = Main().StartGetProduction();
    Platform::Task<void> layer = Layer().ProcProduction();
    w.Host().Step(1);
    // The earlier tap carries over: the main layer goes straight to the hold, while the second
    // layer still shows "get" for one frame.
    EXPECT_EQ(MainState(), "idol");
    EXPECT_EQ(LayerState(), "get");
    w.Host().Step(1);
    EXPECT_EQ(LayerState(), "out");
    EXPECT_TRUE(layer.IsCompleted());
    // That tap is used up by the skip, so 60 frames pass without releasing the hold.
    EXPECT_FALSE(Within(main, 60));
    Tap();
    EXPECT_TRUE(Within(main, 30));
}

TEST_F(CardAwakenProductionTest, ATapDuringGetMovesBothOnAndTheMainLayerStillWaitsForAnother) {
    Platform::Task<bool> in = Main().StartInProduction(Result());
    ASSERT_TRUE(Within(in, 60));
    Platform::Task<void> main = Main().StartGetProduction();
    Platform::Task<void> layer = Layer().ProcProduction();
    w.Host().Step(8);
    EXPECT_EQ(MainState(), "get");
    // One tap reaches both layers, but for the main one it only ends "get"; leaving the hold takes
    // the next tap.
    Tap();
    w.Host().Step(2);
    EXPECT_EQ(MainState(), "idol");
    EXPECT_EQ(LayerState(), "out");
    EXPECT_FALSE(Within(main, 60));
    Tap();
    EXPECT_TRUE(Within(main, 30));
}

TEST_F(CardAwakenProductionTest, AMissingAfterPictureAnswersFalseBeforeAnythingPlays) {
    w.facades.Asset().OnGetSprite.Answer(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
        Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
    // The order of these two answers matters: the first picture loads and the second does not.
    w.facades.Asset().OnGetSprite.Answer(std::nullopt);
    const std::size_t before = Shots();
    Platform::Task<bool> in = Main().StartInProduction(Result());
    ASSERT_TRUE(Within(in, 30));
    EXPECT_FALSE(in.Result());
    // "Idle" is the state before "in" and is not the "idol" hold, so this shows that the animation
    // never started.
    EXPECT_EQ(MainState(), "Idle");
    EXPECT_EQ(Shots(), before);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Card::CAR001
