/*
 * Drives buttons, toggles, sliders, input fields, drop-downs and masks the way a player would,
 * with taps, drags and typing sent to a canvas that runs without a display. A test builds its
 * controls under canvasObject, steps the host so that they are laid out and ready for input, then
 * acts through ui, host or the static input classes. Listeners write what they hear into the
 * journal or a local list, so the assertions check the order and number of events as well as the
 * final state. Setters are often checked without a step in between, which pins down that they take
 * effect at once.
 */
#include <gmock/gmock.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace Platform::UI::Testing {
namespace {

using Engine::GameObject;
using ::testing::ElementsAre;

class ControlTest : public UiTest {
protected:
    // Makes a 200x80 button. The Image is added first and serves as the graphic that the button
    // tints.
    Button& MakeButton(const std::string& name, GameObject* parent, Engine::Vector2 at = {}) {
        GameObject* object = MakeRect(name, parent, at, {200, 80});
        object->AddComponent<Image>();
        return object->AddComponent<Button>();
    }
};

// RemoveAllListeners drops "old" but keeps the persistent listener, and a listener added
// afterwards works as usual. The persistent one is heard before the runtime one.
TEST_F(ControlTest, RemovingListenersDropsOnlyTheRuntimeOnes) {
    Button& button = MakeButton("Ok", canvasObject);
    button.OnClick().AddPersistentListener([this] { journal.push_back("template"); });
    button.OnClick().AddListener([this] { journal.push_back("old"); });
    button.OnClick().RemoveAllListeners();
    button.OnClick().AddListener([this] { journal.push_back("screen"); });
    host.Step();
    ui.Tap("Canvas/Ok");
    EXPECT_THAT(journal, ElementsAre("template", "screen"));
}

// Ok and Below share the same centre, so each tap on Ok also lies over Below, and the journal
// shows which of the two took it. Only the first and the last tap leave an entry. A button that is
// disabled, by itself or through a group, still stops the tap, as "below" would otherwise appear
// earlier.
TEST_F(ControlTest, ClicksNeedAnInteractableButtonUnderGroupsThatAllowAndBlock) {
    GameObject* outer = MakeRect("Outer", canvasObject, {}, {1920, 1080});
    auto& outerGroup = outer->AddComponent<CanvasGroup>();
    GameObject* inner = MakeRect("Inner", outer, {}, {1920, 1080});
    auto& innerGroup = inner->AddComponent<CanvasGroup>();
    Button& button = MakeButton("Ok", inner);
    Button& below = MakeButton("Below", canvasObject);
    below.GetGameObject().SetAsFirstSibling();  // drawn beneath the groups
    button.OnClick().AddListener([this] { journal.push_back("ok"); });
    below.OnClick().AddListener([this] { journal.push_back("below"); });
    host.Step();

    ui.Tap("Canvas/Outer/Inner/Ok");
    button.SetInteractable(false);
    ui.Tap("Canvas/Outer/Inner/Ok");
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    button.SetInteractable(true);

    outerGroup.SetInteractable(false);  // the outer group wins over the inner one
    // The inner group's own consent changes nothing while a group above it refuses.
    innerGroup.SetInteractable(true);
    ui.Tap("Canvas/Outer/Inner/Ok");
    EXPECT_FALSE(button.IsInteractable());
    outerGroup.SetInteractable(true);

    innerGroup.SetBlocksRaycasts(false);  // the tap falls through to the button below
    ui.Tap("Canvas/Outer/Inner/Ok");
    EXPECT_THAT(journal, ElementsAre("ok", "below"));

    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    // Alphas multiply up the chain of groups: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(button.GetGameObject()), 0.25f);
}

TEST_F(ControlTest, PressedAndDisabledLooksTintTheTargetGraphic) {
    Button& button = MakeButton("Ok", canvasObject);
    auto* image = button.GetComponent<Image>();
    host.Step();
    // The button sits at the middle of the 1920x1080 canvas, which is this point. The step after
    // each pointer change lets the press or release be handled before the tint is read.
    Engine::PointerInput::Down(0, {960, 540});
    host.Step();
    EXPECT_EQ(image->Tint(), button.Colors().pressedColor);
    Engine::PointerInput::Up(0, {960, 540});
    host.Step();
    button.SetInteractable(false);
    // No step comes before this check: disabling the button recolours its graphic at once.
    EXPECT_EQ(image->Tint(), button.Colors().disabledColor);
}

TEST_F(ControlTest, ToggleGroupsKeepOneOnAndTheSilentSetRaisesNothing) {
    auto& group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at -300, 0 and 300 and are 200 wide, so they do not overlap and a
        // tap by name reaches just one.
        GameObject* object = MakeRect("Tab" + std::to_string(i), canvasObject,
                                      {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 80});
        object->AddComponent<Image>();
        auto& toggle = object->AddComponent<Toggle>();
        toggle.SetGroup(&group);
        toggle.OnValueChanged().AddListener(
            [this, i](bool on) { journal.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    // Switches the first tab on before any tap, so the group starts with one on and the journal
    // stays empty.
    toggles[0]->SetIsOnWithoutNotify(true);
    host.Step();
    EXPECT_TRUE(journal.empty());

    ui.Tap("Canvas/Tab2");
    // The toggle that gives way reports before the one that was tapped.
    EXPECT_THAT(journal, ElementsAre("0-", "2+"));
    ui.Tap("Canvas/Tab2");  // the group allows no switching off
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(toggles[2]));

    journal.clear();
    // Silent means only that no listener hears it: the group still switches tab 2 off, as the list
    // of active toggles shows.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(toggles[1]));

    UIEvent<bool> replaced;
    replaced.AddListener([this](bool on) { journal.push_back(on ? "replaced+" : "replaced-"); });
    // The new event takes the place of the old one together with its listeners, so tab 1 now
    // reports "replaced-" and no longer "1-".
    toggles[1]->SetOnValueChanged(std::move(replaced));
    ui.Tap("Canvas/Tab0");
    EXPECT_THAT(journal, ElementsAre("replaced-", "0+"));
}

TEST_F(ControlTest, SliderClampsRoundsAndFollowsThePointer) {
    GameObject* object = MakeRect("Gauge", canvasObject, {}, {1000, 40});
    object->AddComponent<Image>();
    auto& slider = object->AddComponent<Slider>();
    GameObject* fill = MakeRect("Fill", object, {}, {0, 0});
    // The slider shows its value by moving the fill's right anchor, so the fill needs no size of
    // its own.
    slider.SetFillRect(fill->GetRectTransform());
    std::vector<float> values;
    slider.OnValueChanged().AddListener([&](float v) { values.push_back(v); });

    slider.SetMaxValue(20);
    // Raising the minimum pulls the value up to 10 and notifies, which is the first entry in
    // values.
    slider.SetMinValue(10);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(25);
    EXPECT_EQ(slider.Value(), 20);
    slider.SetValue(12.5f);
    // (12.5 - 10) / (20 - 10) = 0.25, and the fill's anchor takes the same fraction.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->GetRectTransform()->AnchorMax().x, 0.25f);
    // Turning whole numbers on rounds the value already held and notifies, so 12 is recorded after
    // 12.5.
    slider.SetWholeNumbers(true);
    EXPECT_EQ(slider.Value(), 12);  // halves go to even
    slider.SetValueWithoutNotify(17.4f);
    EXPECT_EQ(slider.Value(), 17);
    // One entry for each change that notifies: the raised minimum, 25 clamped to 20, 12.5, and its
    // rounding to 12. The silent 17 is missing.
    EXPECT_THAT(values, ElementsAre(10, 20, 12.5f, 12));

    host.Step();
    ui.Tap("Canvas/Gauge");  // the middle
    // Half of the way along the range from 10 to 20.
    EXPECT_EQ(slider.Value(), 15);
}

TEST_F(ControlTest, InputFieldValidatesEachUnitLimitsAndEndsTheEdit) {
    GameObject* object = MakeRect("Name", canvasObject, {0, 200}, {400, 60});
    object->AddComponent<Image>();
    auto& field = object->AddComponent<InputField>();
    auto& label = MakeRect("Text", object, {}, {400, 60})->AddComponent<Text>();
    // The label covers the whole field, so it must take no hits of its own if the tap is to reach
    // the field.
    label.SetRaycastTarget(false);
    field.SetTextComponent(&label);
    field.SetCharacterLimit(4);
    // Refuses digits and halves of surrogate pairs, upper-cases the rest.
    field.SetValidator([](const std::string&, int, char16_t added) -> char16_t {
        if (added >= u'0' && added <= u'9')
            return 0;
        if (added >= 0xD800 && added <= 0xDFFF)
            return 0;
        return added >= u'a' && added <= u'z' ? static_cast<char16_t>(added - 32) : added;
    });
    field.OnValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    field.OnEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });
    host.Step();

    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"ab", "AB"},
        {"1c", "ABC"},
        {"😀", "ABC"},
        {"あいう", "ABCあ"},
    };
    ui.Tap("Canvas/Name");
    ASSERT_TRUE(field.IsFocused());
    // The text carries over from case to case. "1c" loses its digit and adds C, and of the three
    // kana only the first fits, as ABC leaves one place under the limit of 4.
    for (const auto& c : cases) {
        TextInput::Type(c.typed);
        host.Step();
        EXPECT_EQ(field.GetText(), c.text) << c.typed;
    }
    EXPECT_EQ(label.GetText(), "ABCあ");
    TextInput::Submit();
    host.Step();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_THAT(ends, ElementsAre("ABCあ"));

    // The field keeps the focus after this call, which is why the Backspace that follows still
    // edits it.
    ui.Type("Canvas/Name", "z", false);  // full: nothing goes in
    TextInput::Backspace();
    host.Step();
    EXPECT_EQ(field.GetText(), "ABC");
    host.Tap({100, 100});  // a press elsewhere ends the edit too
    EXPECT_THAT(ends, ElementsAre("ABCあ", "ABC"));
    // Refused input raises no change: neither the emoji nor the "z" typed into the full field has
    // an entry.
    EXPECT_THAT(changes, ElementsAre("AB", "ABC", "ABCあ", "ABC"));

    // Text typed without a focused field is thrown away, not kept for the next field to gain the
    // focus.
    TextInput::Type("lost");  // nothing is focused
    ui.Tap("Canvas/Name");
    host.Step();
    EXPECT_EQ(field.GetText(), "ABC");
}

TEST_F(ControlTest, DropdownListOpensAboveTheCanvasAndAChoiceChangesTheValue) {
    GameObject* object = MakeRect("Month", canvasObject, {0, 300}, {300, 60});
    object->AddComponent<Image>();
    auto& dropdown = object->AddComponent<Dropdown>();
    auto& caption = MakeRect("Label", object, {}, {300, 60})->AddComponent<Text>();
    caption.SetRaycastTarget(false);
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions({"1月", "2月", "3月"});
    // Adding the first options fills in the caption at once, with the value still at 0.
    EXPECT_EQ(caption.GetText(), "1月");
    std::vector<int> values;
    dropdown.OnValueChanged().AddListener([&](int v) { values.push_back(v); });
    // Something drawn later than the drop-down, where its list will open.
    MakeButton("Cover", canvasObject, {0, 300 - 30 - 90});
    host.Step();

    ui.Tap("Canvas/Month");
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list hangs directly under the canvas and not under the drop-down, which lets it draw
    // over Cover. A row's name holds its index from 0 and then its caption.
    ui.Tap("Canvas/Dropdown List/Content/Item 1: 2月");
    EXPECT_THAT(values, ElementsAre(1));
    EXPECT_EQ(caption.GetText(), "2月");
    EXPECT_FALSE(dropdown.IsExpanded());

    ui.Tap("Canvas/Month");
    host.Tap({100, 100});  // the blocker closes it without a choice
    EXPECT_FALSE(dropdown.IsExpanded());
    // An index past the end is clamped to the last option, here 2, and the silent setter adds
    // nothing to values.
    dropdown.SetValueWithoutNotify(7);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_THAT(values, ElementsAre(1));
}

// The list of a year picker near the screen's bottom: it once ran off the screen from the first
// year down, with blank rows, and took no scrolling.
TEST_F(ControlTest, ALongDropdownListFitsTheScreenOpensOnTheChoiceAndScrolls) {
    GameObject* object = MakeRect("Year", canvasObject, {0, -400}, {300, 60});
    object->AddComponent<Image>();
    auto& dropdown = object->AddComponent<Dropdown>();
    std::vector<std::string> years;
    // 127 years, where the index is the year less 1900, so the value 90 set below stands for 1990.
    for (int year = 1900; year <= 2026; ++year) {
        years.push_back(std::to_string(year));
    }
    dropdown.AddOptions(years);
    dropdown.SetValueWithoutNotify(90);
    host.Step();
    ui.Tap("Canvas/Year");
    ASSERT_TRUE(dropdown.IsExpanded());
    host.Step();

    // Gives the heights of the bottom and top edges: corner 0 is the lower left and corner 1 the
    // upper left.
    const auto corners = [](const GameObject& shown) {
        Engine::Vector3 at[4];
        shown.GetRectTransform()->GetWorldCorners(at);
        return std::pair{at[0].y, at[1].y};
    };
    const auto [bottom, top] = corners(*dropdown.List());
    EXPECT_GE(bottom, 0);
    EXPECT_LE(top, Canvas::REFERENCE_HEIGHT);
    EXPECT_LE(top - bottom, Dropdown::ITEM_HEIGHT * Dropdown::MAX_SHOWN_ITEMS + 0.01f);
    const GameObject& chosen = HeadlessUi::Find("Canvas/Dropdown List/Content/Item 90: 1990");
    const auto [chosenBottom, chosenTop] = corners(chosen);
    // The chosen row must lie wholly inside the list as it opens. The 0.01 allows for float
    // rounding.
    EXPECT_GE(chosenBottom, bottom - 0.01f);
    EXPECT_LE(chosenTop, top + 0.01f);
    const Text& label = *chosen.Find("Item Label")->GetComponent<Text>();
    EXPECT_EQ(label.GetText(), "1990");
    EXPECT_LT(label.GetColor().r, 0.5f) << "a white label on the white row";
    EXPECT_GE(label.FontSize(), 30);

    const Engine::RectTransform& content =
        *HeadlessUi::Find("Canvas/Dropdown List/Content").GetRectTransform();
    const float opened = content.AnchoredPosition().y;
    const Engine::Vector3 middle{960, (bottom + top) / 2, 0};
    // Turning the wheel by -1 moves the content up one notch, which brings later years into view.
    EXPECT_TRUE(ScrollRect::DeliverWheel({middle.x, middle.y}, {0, -1}));
    EXPECT_NEAR(content.AnchoredPosition().y, opened + ScrollRect::WHEEL_NOTCH_DISTANCE, 0.01f);
    const float wheeled = content.AnchoredPosition().y;
    ui.Drag("Canvas/Dropdown List", {0, 200}, 5);
    const ScrollRect& scroll = *dropdown.List()->GetComponent<ScrollRect>();
    // The list may glide on after the drag, so the test waits until it rests. The limit of 600
    // frames turns a glide that never ends into an end of the wait instead of a hang.
    for (int frame = 0; frame < 600 && scroll.Velocity() != Engine::Vector2(); ++frame) {
        host.Step();
    }
    EXPECT_GT(content.AnchoredPosition().y, wheeled + 100);
    ASSERT_TRUE(dropdown.IsExpanded()) << "a drag chooses nothing";

    // The row now in the middle of the list is the one a tap there chooses.
    const GameObject* hit = Engine::PointerInput::Raycast({middle.x, middle.y});
    ASSERT_NE(hit, nullptr);
    // The hit may be a graphic inside the row, so the search climbs to the Toggle that owns it.
    const Toggle* row = hit->GetComponentInParent<Toggle>();
    ASSERT_NE(row, nullptr);
    // The name is copied before the tap, since the tap closes the list that the row belongs to.
    const std::string name = row->GetGameObject().Name();
    host.Tap({middle.x, middle.y});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(name, "Item " + std::to_string(dropdown.Value()) + ": " +
                        years.at(static_cast<std::size_t>(dropdown.Value())));
    // Both the wheel and the drag moved towards later years, so the choice must lie beyond the
    // index it opened on.
    EXPECT_GT(dropdown.Value(), 90);
}

// Counts the frames it spends pressed.
class PressCounter : public Button {
public:
    int pressedFrames = 0;

protected:
    void Update() override { pressedFrames += IsPressed() ? 1 : 0; }
};

TEST_F(ControlTest, HoldKeepsThePressForItsTimeAndDragMovesOffTheButton) {
    GameObject* object = MakeRect("Card", canvasObject, {}, {200, 200});
    object->AddComponent<Image>();
    auto& card = object->AddComponent<PressCounter>();
    card.OnClick().AddListener([this] { journal.push_back("click"); });
    host.Step();
    ui.Hold("Canvas/Card", 1.0);
    // One second is about 30 frames at the host's step, and the upper bound leaves two more for
    // the press and the release.
    EXPECT_GE(card.pressedFrames, 30);
    EXPECT_LE(card.pressedFrames, 32);
    EXPECT_THAT(journal, ElementsAre("click"));

    // The card reaches 100 units from its centre, so 400 ends well outside it.
    ui.Drag("Canvas/Card", {400, 0}, 4);  // released away from the button: no click
    EXPECT_THAT(journal, ElementsAre("click"));
    EXPECT_THROW(HeadlessUi::Find("Canvas/Missing"), KeyNotFoundException);
}

TEST_F(ControlTest, MaskRefusesHitsOnItsChildrenOutsideItsRectangle) {
    GameObject* window = MakeRect("Window", canvasObject, {}, {200, 200});
    auto& mask = window->AddComponent<Mask>();
    Button& wide = MakeButton("Wide", window);
    // Wide now runs from 560 to 1360 on the screen, while the window shows only 860 to 1060.
    wide.GetRectTransform()->SetSizeDelta({800, 80});
    wide.OnClick().AddListener([this] { journal.push_back("wide"); });
    host.Step();
    host.Tap({960 + 50, 540});
    // 1260 is on the button but outside the window, so this tap is refused. A mask width of 700
    // reaches from 610 to 1310, and the same point then counts.
    host.Tap({960 + 300, 540});
    mask.SetWidth(700);
    host.Tap({960 + 300, 540});
    EXPECT_THAT(journal, ElementsAre("wide", "wide"));
    // The clip rectangle is centred on the window: left 960 - 350 = 610, bottom 540 - 100 = 440.
    EXPECT_EQ(Mask::ClipRectOf(wide.GetGameObject()), Engine::Rect(960 - 350, 440, 700, 200));
}

}  // namespace
}  // namespace Platform::UI::Testing
