/*
 * Drives a hold button and a long-tap detector with simulated touches on a headless canvas and
 * records the events they raise. A test puts a finger down, moves it or lifts it through
 * PointerInput and then steps the host, because input and timing take effect as frames run. A step
 * is 1/30 s, so durations are checked as frame counts with a small tolerance. The fixtures collect
 * events through listeners: plain counters for the hold button, frame numbers for the detector.
 */
#include <gtest/gtest.h>

#include "platform/engine/PointerInput.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/button/LongTapDetector.h"

namespace VRDA::UI::Component::Button {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::PointerInput;
using Platform::Engine::Time;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// A 100x100 card in a 400x400 list at the canvas centre.
class HoldButtonTest : public Platform::UI::Testing::UiTest {
protected:
    HoldButtonTest() {
        list = MakeRect("List", canvasObject, {}, {400, 400});
        card = MakeRect("Card", list, {}, {100, 100});
        card->AddComponent<Platform::UI::Image>().SetRaycastTarget(true);
        button = &card->AddComponent<HoldButton>();
        button->onClick.AddListener([this] { ++clicks; });
        button->onHold.AddListener([this] { ++holds; });
        host.Step();
    }

    // Read anew at each call, so after a test has moved the card, a release lands on its new
    // centre and not where the press was.
    Vector2 Centre() const { return Platform::Engine::HeadlessHost::CenterOf(*card); }
    void Press() {
        PointerInput::Down(0, Centre());
        host.Step();
    }
    void Release() {
        PointerInput::Up(0, Centre());
        host.Step();
    }
    // Frames until the hold fired, counted from the press.
    int FramesUntilHold(int maxFrames) {
        // The press itself runs a frame, so counting starts at 1. The method relies on holds being
        // 0 beforehand, returns -1 when no hold was seen, and leaves the finger down for the
        // caller to release.
        Press();
        for (int frames = 1; frames <= maxFrames; ++frames) {
            if (holds > 0) {
                return frames;
            }
            host.Step();
        }
        return -1;
    }

    GameObject* list = nullptr;
    GameObject* card = nullptr;
    HoldButton* button = nullptr;
    int clicks = 0;
    int holds = 0;
};

TEST_F(HoldButtonTest, ATapClicksWithOrWithoutAHoldHandler) {
    for (const bool registered : {true, false}) {
        button->SetRegisterdHoldEvent(registered);
        ui.Tap("Canvas/List/Card");
        EXPECT_FALSE(button->IsPressed()) << registered;
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(holds, 0);
}

TEST_F(HoldButtonTest, ASecondOfHoldingFiresTheHoldOnceAndTheReleaseNoClick) {
    button->SetRegisterdHoldEvent(true);
    const int frames = FramesUntilHold(60);
    // 1.0 s at 30 frames a second, give or take the frame the sum of the steps crosses it in.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32);
    EXPECT_FALSE(button->IsPressed());  // the hold ends the pressed look with the finger still down
    // Another 40 frames, 1.33 s, would be enough for a second hold if the timer started again.
    host.Step(40);
    Release();
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(HoldButtonTest, TimeScaleTwoHalvesTheHold) {
    button->SetRegisterdHoldEvent(true);
    // Each frame now adds 2/30 s, so the 1.0 s hold is reached after 15 frames instead of 30.
    Time::SetTimeScale(2);
    const int frames = FramesUntilHold(60);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
}

TEST_F(HoldButtonTest, WithoutAHoldHandlerALongPressIsAClickAndNothingIsTimed) {
    Press();
    // The hold is timed by a routine that a press starts when a hold handler is registered; here
    // there must be none.
    EXPECT_EQ(button->RunningRoutineCount(), 0u);
    host.Step(60);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holds, 0);
}

TEST_F(HoldButtonTest, AButtonMovedPastTheThresholdDuringThePressFiresNeither) {
    // The finger stays still and the card moves, so what counts is the card's distance from where
    // it was at the press. 3 units either way cancel both events, while exactly 2 do not.
    const struct {
        float move;
        int clicks;
        int holds;
    } cases[] = {
        {3, 0, 0},  // a list scrolled under the finger
        {-3, 0, 0},
        {2, 0, 1},  // at the threshold the hold still comes
    };
    for (const auto& c : cases) {
        // The rounds share one card and its counters, so both go back to the start before the next
        // press.
        clicks = holds = 0;
        card->GetRectTransform()->SetAnchoredPosition({});
        button->SetRegisterdHoldEvent(true);
        Press();
        card->GetRectTransform()->SetAnchoredPosition({0, c.move});
        host.Step();
        if (c.holds == 0) {
            EXPECT_FALSE(button->IsPressed()) << c.move;  // the pressed look goes as soon as the move is seen
        }
        host.Step(40);
        Release();
        EXPECT_EQ(clicks, c.clicks) << c.move;
        EXPECT_EQ(holds, c.holds) << c.move;
    }
}

TEST_F(HoldButtonTest, ADragOfTheListUnderTheButtonFiresNeitherClickNorHold) {
    auto& scroll = list->AddComponent<Platform::UI::ScrollRect>();
    scroll.SetContent(card->GetRectTransform());
    scroll.SetInertia(false);
    for (const bool registered : {true, false}) {
        button->SetRegisterdHoldEvent(registered);
        ui.Drag("Canvas/List/Card", {0, 30}, 3);
        // Longer than the 1.0 s hold, so a timer that outlived the drag would show up as a hold.
        host.Step(40);
        EXPECT_FALSE(button->IsPressed()) << registered;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(holds, 0);
}

TEST_F(HoldButtonTest, LeavingTheButtonCancelsThePress) {
    button->SetRegisterdHoldEvent(true);
    Press();
    // 300 is far beyond the card's half height of 50, so the finger is off the button for the hold
    // time and for the release.
    PointerInput::Move(0, Centre() + Vector2{0, 300});
    host.Step(40);
    PointerInput::Up(0, Centre() + Vector2{0, 300});
    host.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(holds, 0);
}

TEST_F(HoldButtonTest, ANonInteractableButtonFiresNothing) {
    button->SetRegisterdHoldEvent(true);
    button->SetInteractable(false);
    ui.Tap("Canvas/List/Card");
    FramesUntilHold(40);
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(holds, 0);
}

// A stepper detector on a 100x100 button.
class LongTapDetectorTest : public Platform::UI::Testing::UiTest {
protected:
    LongTapDetectorTest() {
        GameObject* plus = MakeRect("Plus", canvasObject, {}, {100, 100});
        plus->AddComponent<Platform::UI::Image>().SetRaycastTarget(true);
        detector = &plus->AddComponent<LongTapDetector>();
        detector->OnTap().AddListener([this] { taps.push_back(Time::FrameCount()); });
        detector->OnLongTap().AddListener([this] { longTaps.push_back(Time::FrameCount()); });
        detector->SetIsActive(true);
        host.Step();
        centre = Platform::Engine::HeadlessHost::CenterOf(*plus);
    }

    // Returns the frame count after the press was handled, on the same counter the listeners
    // record, so the two can be subtracted.
    std::int64_t Press() {
        PointerInput::Down(0, centre);
        host.Step();
        return Time::FrameCount();
    }
    void Release() {
        PointerInput::Up(0, centre);
        host.Step();
    }

    LongTapDetector* detector = nullptr;
    Vector2 centre;
    std::vector<std::int64_t> taps, longTaps;
};

TEST_F(LongTapDetectorTest, KeptDownItRepeatsAfterTheFirstLongTapAndTheReleaseIsNoTap) {
    const std::int64_t pressed = Press();
    host.Step(49);  // 1.65 s
    Release();
    // Stops the test unless there are exactly two entries, since longTaps[1] is read below.
    ASSERT_EQ(longTaps.size(), 2u);
    // 1.5 s, then 0.1 s later: 45 and 3 frames of 1/30 s, one frame either way for the float sums.
    EXPECT_NEAR(static_cast<double>(longTaps[0] - pressed), 45, 1);
    EXPECT_NEAR(static_cast<double>(longTaps[1] - longTaps[0]), 4, 1);
    EXPECT_TRUE(taps.empty());
}

TEST_F(LongTapDetectorTest, AShortPressIsATap) {
    Press();
    host.Step(10);
    Release();
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_TRUE(longTaps.empty());
}

TEST_F(LongTapDetectorTest, CancelStopsTheRepetitionAndTheReleaseTaps) {
    Press();
    host.Step(50);
    ASSERT_FALSE(longTaps.empty());
    // Cancel() also makes the button forget that a long tap has fired: the release then counts as
    // a tap, unlike in the test where the finger is simply lifted after the long taps.
    detector->Cancel();
    const std::size_t fired = longTaps.size();
    host.Step(60);
    EXPECT_EQ(longTaps.size(), fired);
    Release();
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(LongTapDetectorTest, AnInactiveDetectorIgnoresThePress) {
    detector->SetIsActive(false);
    Press();
    host.Step(60);
    Release();
    EXPECT_TRUE(longTaps.empty());
    EXPECT_TRUE(taps.empty());
}

}  // namespace
}  // namespace VRDA::UI::Component::Button
