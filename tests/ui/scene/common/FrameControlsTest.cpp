/*
 * Tests three small controls of the frame without loading a scene: the point gauge, the battery
 * with its clock, and the button look. Each test builds the needed objects on the fixture's
 * canvas, hands them over through SetParts and reads the results from those same objects. The
 * gauge and the button answer within the call, while the battery needs frames to awaken, show and
 * hide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/data/user/PointData.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/scene/common/BatteryControl.h"
#include "ui/scene/common/ButtonActiveControl.h"
#include "ui/scene/common/HeaderPointController.h"
#include "ui/shell/defines/GameConfig.h"

namespace VRDA::UI::Scene::Common {
namespace {

using Infrastructure::Data::User::PointData;
using Platform::TimeSpan;
using Platform::Engine::GameObject;
using Platform::UI::Color;

class FrameControlsTest : public Platform::UI::Testing::UiTest {
protected:
    // Returns a reference to a component that belongs to the new object under the canvas, so the
    // caller has nothing to free.
    Platform::UI::Text& AddText(const char* name) {
        return MakeRect(name, canvasObject, {}, {300, 50})->AddComponent<Platform::UI::Text>();
    }
};

TEST_F(FrameControlsTest, AGaugeShowsItsPointsCountdownAndWidths) {
    auto& dateTime = AddText("Time");
    auto& point = AddText("Point");
    // Both bars start with a height of 22, the base at full width and the surplus bar at none, so
    // a change of either width or height can be seen.
    auto* base = MakeRect("Base", canvasObject, {}, {300, 22})->GetRectTransform();
    auto* over = MakeRect("Over", canvasObject, {}, {0, 22})->GetRectTransform();
    auto& gauge = canvasObject->AddComponent<HeaderPointController>();
    gauge.SetParts({.dateTimeText = &dateTime,
                    .pointText = &point,
                    .baseGauge = base,
                    .overRecoveryGauge = over,
                    .overRecoveryFontColor = Color(1, 0.05f, 0.5f, 1),
                    .gaugeMaxWidth = 300});
    // The tag comes from the colour given above, with fractions cut off: 0.05 × 255 = 12.75
    // becomes 0C and 0.5 × 255 = 127.5 becomes 7F.
    const std::string max = "<color=#FF0C7Fff>MAX</color>";
    // The base width is point / maximum × 300, capped at 300: 35/50 gives 210 and 1/50 gives 6.
    // Points above the maximum go to the second bar: 60/50 leaves 10 over, and 10/50 × 300 = 60.
    // The countdown shows hours only when there are some, and a full gauge shows MAX in its place.
    const struct {
        const char* name;
        PointData data;
        const char* pointText;
        std::string countdown;
        float base;
        float over;
        bool isMax;
    } cases[] = {
        {"below", PointData(35, 50, TimeSpan(0, 4, 7)), "35/50", "あと04:07", 210, 0, false},
        {"over", PointData(60, 50, TimeSpan(0, 4, 7)), "<color=#fffdb9ff>60</color>/50", max, 300, 60, true},
        {"equal", PointData(50, 50, TimeSpan()), "50/50", max, 300, 0, true},
        {"empty", PointData(0, 50, TimeSpan(0, 0, 59)), "0/50", "あと00:59", 0, 0, false},
        {"hours", PointData(1, 50, TimeSpan(1, 2, 3)), "1/50", "あと01:02:03", 6, 0, false},
        // No maximum to divide by: full, nothing over.
        {"no maximum", PointData(0, 0, TimeSpan()), "0/0", max, 300, 0, true},
    };
    // One gauge takes all the cases in turn, so each call must also undo what the last one set,
    // such as the surplus width after "over".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gauge.SetData(c.data);
        EXPECT_EQ(point.GetText(), c.pointText);
        EXPECT_EQ(dateTime.GetText(), c.countdown);
        EXPECT_FLOAT_EQ(base->SizeDelta().x, c.base);
        EXPECT_FLOAT_EQ(over->SizeDelta().x, c.over);
        // The height has to survive, as setting a width writes the whole size.
        EXPECT_FLOAT_EQ(over->SizeDelta().y, 22);
        EXPECT_EQ(gauge.IsMaxPoint(), c.isMax);
    }
}

TEST_F(FrameControlsTest, BeforeAnyDataAGaugeCountsAsFull) {
    // Neither parts nor data are set, so the answer cannot depend on either of them.
    auto& gauge = canvasObject->AddComponent<HeaderPointController>();
    EXPECT_TRUE(gauge.IsMaxPoint());
}

TEST_F(FrameControlsTest, TheBatteryShowsItsBarsByLevelAndTheClockWhileUp) {
    GameObject* panel = MakeRect("Battery", canvasObject, {}, {150, 100});
    // Inactive while it is put together, as a template is: it awakens with its parts.
    panel->SetActive(false);
    std::vector<GameObject*> bars;
    for (int i = 0; i < 4; ++i)
        bars.push_back(MakeRect("Bar" + std::to_string(i), panel, {}, {10, 10}));
    auto& clock = panel->AddComponent<Platform::UI::Text>();
    auto& battery = panel->AddComponent<BatteryControl>();
    // The panel is at once the object to show and hide and the one that carries the control and
    // the clock.
    battery.SetParts({.mainObject = panel, .batteryBarList = bars, .nowTimeText = &clock});
    panel->SetActive(true);
    // Awakening takes the panel down again, although it was activated just above; it stays down
    // until Show.
    host.Step(1);
    EXPECT_FALSE(panel->ActiveSelf());
    // Bars go out from the first one, and a bar needs a level strictly above its limit: 81 lights
    // all four but 80 lights three, and 11 lights one but 10 lights none.
    const struct {
        int level;
        std::vector<bool> shown;
    } cases[] = {
        {100, {true, true, true, true}},   {81, {true, true, true, true}},
        {80, {false, true, true, true}},   {31, {false, false, true, true}},
        {11, {false, false, false, true}}, {10, {false, false, false, false}},
    };
    // The panel is still down here, so the check reads each bar's own flag and not whether it can
    // be seen.
    for (const auto& c : cases) {
        battery.SetBattery(c.level);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(bars[i]->ActiveSelf(), c.shown[i]) << c.level << " bar " << i;
    }
    Platform::Task<void> show = battery.Show();
    host.RunUntilCompleted(show, 30);
    EXPECT_TRUE(panel->ActiveSelf());
    host.Step(1);
    const std::string time = clock.GetText();
    // The length is asserted first because the next line indexes into the text. Five characters
    // with a colon in the middle fit a clock such as 09:41, whatever the time of the run.
    ASSERT_EQ(time.size(), 5u);
    EXPECT_EQ(time[2], ':');
    Platform::Task<void> hide = battery.Hide();
    host.RunUntilCompleted(hide, 30);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(FrameControlsTest, AButtonsLookFollowsItsStateAndItsTapsCanBeTurnedOff) {
    GameObject* object = MakeRect("Home", canvasObject, {}, {100, 100});
    auto& image = object->AddComponent<Platform::UI::Image>();
    auto& button = object->AddComponent<Platform::UI::Button>();
    auto& label = MakeRect("Text", object, {}, {100, 40})->AddComponent<Platform::UI::Text>();
    // The control sits on the same object as the button. SetParts is not given the button, yet
    // SetInteractable below reaches it.
    auto& control = object->AddComponent<ButtonActiveControl>();
    control.SetParts({.buttonImage = &image, .font = &label});
    control.ChangeActive(false);
    // The colour is turned into its 32-bit form to match the type of the configured constants,
    // which also avoids comparing floats.
    EXPECT_EQ(label.GetColor().ToColor32(), Defines::GameConfig::BUTTON_OFF_FONT_COLOR);
    control.ChangeActive(true);
    EXPECT_EQ(label.GetColor().ToColor32(), Defines::GameConfig::BUTTON_ON_FONT_COLOR);
    control.SetInteractable(false);
    EXPECT_FALSE(button.Interactable());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common
