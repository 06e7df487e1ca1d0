/*
 * Checks frame by frame, at 30 frames a second, how a speech bubble fades in, holds and fades out.
 * The tests start a display with SetSerif, advance the host and read the group's alpha, the draw
 * flag and the returned task. One overload holds the line for a given time, the other takes the
 * caller's token and answers true or false. Both are also tried against an early end, such as a
 * newer line, Cancel or the loss of the bubble.
 */
#include <gtest/gtest.h>

#include "platform/async/CancellationToken.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/common/component/serif/SerifControl.h"

namespace VRDA::UI::Component::Serif {
namespace {

using Platform::Engine::GameObject;

// A fade lasts 0.2 s, so this is about 0.167, and six such steps reach full alpha.
constexpr float FIRST_STEP = (1.0f / 30) / SerifControl::SHOW_SPEECH_DURATION;  // alpha after one frame

class SerifControlTest : public Platform::UI::Testing::UiTest {
protected:
    SerifControlTest() {
        GameObject* bubble = MakeRect("Bubble", canvasObject, {}, {300, 100});
        group = &bubble->AddComponent<Platform::UI::CanvasGroup>();
        group->SetAlpha(0);
        text = &MakeRect("Line", bubble, {}, {300, 100})->AddComponent<Platform::UI::Text>();
        serif = &bubble->AddComponent<SerifControl>(group, text);
        host.Step();
    }

    Platform::UI::CanvasGroup* group = nullptr;
    Platform::UI::Text* text = nullptr;
    SerifControl* serif = nullptr;
};

TEST_F(SerifControlTest, TheFirstFadeStepRunsInTheCallingFrameAndAShownBubbleNeedsNoFade) {
    Platform::Task<void> display = serif->SetSerif("Hello", 1000);
    EXPECT_EQ(text->GetText(), "Hello");
    EXPECT_NEAR(group->Alpha(), FIRST_STEP, 1e-4);
    EXPECT_TRUE(serif->IsDraw());
    host.Step(6);
    EXPECT_EQ(group->Alpha(), 1);
    // 0.2 s in, 1 s held, 0.2 s out: about 42 frames in all.
    const int frames = host.RunUntilCompleted(display) + 7;
    // The 7 added above stands for the calling frame and the six steps already run.
    EXPECT_NEAR(frames, 42, 2);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(serif->IsDraw());

    group->SetAlpha(1);
    Platform::Task<void> again = serif->SetSerif("Again", 0);
    EXPECT_EQ(group->Alpha(), 1);
    host.RunUntilCompleted(again);
}

TEST_F(SerifControlTest, ASecondLineEndsTheFirstWithinAFrameAndThenFadesInForItsOwnDuration) {
    Platform::Task<void> first = serif->SetSerif("first", 5000);
    host.Step(3);
    ASSERT_GT(group->Alpha(), FIRST_STEP);
    Platform::Task<void> second = serif->SetSerif("second", 1000);
    EXPECT_EQ(text->GetText(), "second");
    host.Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    // Four steps of the first fade had reached about 0.67, so a value this low shows that the new
    // fade began again from 0.
    EXPECT_LE(group->Alpha(), FIRST_STEP + 1e-4);  // back to 0, then at most one step of the new fade
    const int frames = host.RunUntilCompleted(second);
    // 42 frames are the second line's own 1.4 s; the first line's 5 s hold alone would take 150.
    EXPECT_NEAR(frames, 42, 3);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(SerifControlTest, ACancelledCallerTokenAnswersFalseAndHidesTheBubble) {
    Platform::CancellationTokenSource source;
    Platform::Task<bool> display = serif->SetSerif("line", source.Token());
    host.Step(10);  // holding
    ASSERT_EQ(group->Alpha(), 1);
    source.Cancel();
    host.RunUntilCompleted(display, 3);
    EXPECT_FALSE(display.Result());
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(serif->IsDraw());
}

TEST_F(SerifControlTest, CancelDuringACallerTokenDisplayHidesTheBubbleButTheRunGoesOnToTrue) {
    Platform::CancellationTokenSource source;
    Platform::Task<bool> display = serif->SetSerif("line", source.Token());
    host.Step(2);
    serif->Cancel();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(serif->IsDraw());
    host.Step();
    // Four steps have run since SetSerif, which makes about 0.67; a fade begun anew after Cancel
    // would be at about 0.167.
    EXPECT_GT(group->Alpha(), 0.5f);  // the fade-in goes on from its own start
    const int frames = host.RunUntilCompleted(display) + 3;
    EXPECT_TRUE(display.Result());
    // 5.4 s is the hold plus 0.2 s of fade at each end, about 162 frames, with the three steps
    // above counted in.
    EXPECT_NEAR(frames, 30 * 5.4, 3);  // the default 5 s held in full
}

TEST_F(SerifControlTest, ABubbleDestroyedDuringEitherDisplayEndsItCancelledNotFaulted) {
    Platform::CancellationTokenSource source;
    Platform::Task<bool> untilToken = serif->SetSerif("line", source.Token());
    host.Step(10);
    Platform::Task<void> timed = serif->SetSerif("next", 1000);
    host.Step(2);
    // The group and the text go with the bubble, so both runs have to end before they touch them
    // again.
    Platform::Engine::Destroy(&serif->GetGameObject());
    host.Step(2);
    EXPECT_TRUE(untilToken.IsCanceled());
    EXPECT_TRUE(timed.IsCanceled());
}

TEST_F(SerifControlTest, WithoutATextNothingIsShownAndTheDisplayReportsSuccess) {
    auto& bare = canvasObject->AddComponent<SerifControl>(group, nullptr);
    Platform::Task<bool> display = bare.SetSerif("line", Platform::CancellationToken());
    ASSERT_TRUE(display.IsCompleted());
    EXPECT_TRUE(display.Result());
    EXPECT_TRUE(bare.SetSerif("line", 1000).IsCompletedSuccessfully());
    // The bare control shares the fixture's group, so an alpha still at 0 shows that no fade
    // began.
    EXPECT_EQ(group->Alpha(), 0);
    bare.Cancel();  // nothing was started
}

}  // namespace
}  // namespace VRDA::UI::Component::Serif
