/*
 * Exercises editing inside an input field: moving the caret, its blinking, changing fields with
 * Tab, and text composed by an input method. Keys and text go in through the static TextInput and
 * reach the focused field when the host steps, so each input is followed by a step before the
 * result is read. The caret and the underline are found as child objects of the field's text
 * component.
 */
#include <gmock/gmock.h>

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "tests/platform/ui/UiFixture.h"

namespace Platform::UI::Testing {
namespace {

using Engine::GameObject;
using Key = TextInput::Key;

class InputFieldEditTest : public UiTest {
protected:
    // Builds a left-aligned, validated field at the given height. The label ignores raycasts so
    // that taps reach the field beneath it, and a limit of 0 sets no bound on the length.
    InputField& Field(const std::string& name, float y, int limit = 0) {
        GameObject* object = MakeRect(name, canvasObject, {0, y}, {600, 80});
        object->AddComponent<Image>();
        auto& field = object->AddComponent<InputField>();
        auto& label = MakeRect("Text", object, {}, {600, 80})->AddComponent<Text>();
        label.SetRaycastTarget(false);
        label.SetFontSize(36);
        label.SetAlignment(TextAnchor::MiddleLeft);
        field.SetTextComponent(&label);
        field.SetCharacterLimit(limit);
        // The name dialog's rule: no half of a surrogate pair.
        field.SetValidator([](const std::string&, int, char16_t added) -> char16_t {
            return added >= 0xD800 && added <= 0xDFFF ? 0 : added;
        });
        return field;
    }
    // Looks up one of the field's marks by name under its text object; the callers check the
    // result for null before they use it.
    static Engine::GameObject* MarkOf(InputField& field, const char* name) {
        return field.TextComponent()->GetGameObject().Find(name);
    }
};

TEST_F(InputFieldEditTest, TheCaretFollowsTypingArrowsHomeEndAndDeleting) {
    InputField& field = Field("Name", 0);
    host.Step();
    ui.Tap("Canvas/Name");
    ASSERT_TRUE(field.IsFocused());
    // Each step starts from the text and caret the last one left. Rows that type hold Key::Submit
    // only to fill the column, and it is not pressed. At either end of the text, arrows and
    // Backspace change nothing: Left at 0 stays at 0, and Right at 3 stays at 3.
    const struct {
        const char* typed;  // null: the key
        Key key;
        const char* text;
        int caret;
    } steps[] = {
        {"abc", Key::Submit, "abc", 3},       {nullptr, Key::Left, "abc", 2},
        {"X", Key::Submit, "abXc", 3},        {nullptr, Key::Home, "abXc", 0},
        {nullptr, Key::Left, "abXc", 0},      {nullptr, Key::Delete, "bXc", 0},
        {nullptr, Key::End, "bXc", 3},        {nullptr, Key::Right, "bXc", 3},
        {"😀", Key::Submit, "bXc", 3},  // refused by the validator, as typed
        {nullptr, Key::Left, "bXc", 2},       {nullptr, Key::Backspace, "bc", 1},
        {"あ", Key::Submit, "bあc", 2},       {nullptr, Key::Home, "bあc", 0},
        {nullptr, Key::Backspace, "bあc", 0},
    };
    for (const auto& step : steps) {
        if (step.typed != nullptr) {
            TextInput::Type(step.typed);
        } else {
            TextInput::Press(step.key);
        }
        host.Step();
        EXPECT_EQ(field.GetText(), step.text) << (step.typed ? step.typed : "a key") << " to " << step.text;
        EXPECT_EQ(field.CaretPosition(), step.caret) << step.text;
    }
    // The caret stands where the text up to it ends on the line, and moves on with it.
    GameObject* caret = MarkOf(field, "Caret");
    ASSERT_NE(caret, nullptr);
    // The last step left the caret at 0, so this is the start of the line. End then moves it past
    // all three characters.
    const float atStart = field.CaretWorldRect().x;
    TextInput::Press(Key::End);
    host.Step();
    EXPECT_GT(field.CaretWorldRect().x, atStart + 40);
    EXPECT_TRUE(field.IsFocused()) << "the editing keys never end the edit";
}

TEST_F(InputFieldEditTest, TheCaretBlinksOnlyWhileFocused) {
    InputField& field = Field("Name", 0);
    host.Step();
    ui.Tap("Canvas/Name");
    GameObject* caret = MarkOf(field, "Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->ActiveSelf());
    // Half a period on it is hidden, and back after the other half.
    host.Step(static_cast<int>(InputField::CARET_BLINK_PERIOD * 30 / 2) + 2);
    // The period is in seconds and the host steps 30 times a second. The two extra frames carry
    // the wait clearly past the half period, so the check does not sit on the moment of the
    // change.
    EXPECT_FALSE(caret->ActiveSelf());
    host.Step(static_cast<int>(InputField::CARET_BLINK_PERIOD * 30 / 2));
    EXPECT_TRUE(caret->ActiveSelf());
    TextInput::Submit();
    host.Step();
    EXPECT_FALSE(caret->ActiveSelf());
    // Waits on after the edit has ended, to show that the blinking has stopped and not merely
    // reached its hidden half.
    host.Step(20);
    EXPECT_FALSE(caret->ActiveSelf());
}

TEST_F(InputFieldEditTest, TabAndShiftTabMoveAlongTheGroupsFieldsAndWrap) {
    InputField& first = Field("First", 200);
    InputField& second = Field("Second", 0);
    InputField& third = Field("Third", -200);
    host.Step();
    ui.Tap("Canvas/First");
    const struct {
        Key key;
        InputField* focused;
    } steps[] = {
        {Key::Tab, &second},     {Key::Tab, &third},       {Key::Tab, &first},
        {Key::ShiftTab, &third}, {Key::ShiftTab, &second},
    };
    for (const auto& step : steps) {
        TextInput::Press(step.key);
        host.Step();
        EXPECT_EQ(InputField::Focused(), step.focused);
    }
    // Typing goes to the field that has the focus now, and the edit of the one left has ended.
    TextInput::Type("ok");
    host.Step();
    // The steps end on Second, so it alone receives the text.
    EXPECT_EQ(second.GetText(), "ok");
    EXPECT_EQ(first.GetText(), "");
    EXPECT_FALSE(third.IsFocused());
}

TEST_F(InputFieldEditTest, ACompositionShowsAtTheCaretUnderlinedAndItsCommitIsValidatedAsTyped) {
    InputField& field = Field("Name", 0, 5);
    host.Step();
    ui.Tap("Canvas/Name");
    TextInput::Type("ab");
    // Puts the caret between a and b, so the composition has to appear in the middle of the text
    // and not at its end.
    TextInput::Press(Key::Left);
    host.Step();
    TextInput::Compose("ゆう", 2);
    host.Step();
    EXPECT_EQ(field.GetText(), "ab") << "a composition is no text yet";
    EXPECT_EQ(field.Composition(), "ゆう");
    // The label shows the text with the composition inserted at the caret, while GetText still
    // leaves it out.
    EXPECT_EQ(field.TextComponent()->GetText(), "aゆうb");
    GameObject* underline = MarkOf(field, "CompositionUnderline");
    ASSERT_NE(underline, nullptr);
    EXPECT_TRUE(underline->ActiveSelf());
    EXPECT_GT(underline->GetRectTransform()->SizeDelta().x, 30);
    // The keys belong to the input method while it composes.
    TextInput::Press(Key::Backspace);
    // Without this rule the key would delete the "a" before the caret.
    host.Step();
    EXPECT_EQ(field.GetText(), "ab");

    const struct {
        const char* committed;
        const char* text;
    } commits[] = {
        {"ゆう", "aゆうb"},
        {"😀", "aゆうb"},         // a surrogate pair is refused, as typed
        {"きらり", "aゆうきb"},  // the limit of five keeps the first that fit
    };
    // A commit comes as typed text after its composition, and it clears the composition even when
    // the validator refuses it all. The text builds up over the cases: "aゆうb" holds four
    // characters, so of the last three only one fits under the limit of five.
    for (const auto& c : commits) {
        TextInput::Compose(c.committed, 1);
        host.Step();
        TextInput::Type(c.committed);
        host.Step();
        EXPECT_EQ(field.GetText(), c.text) << c.committed;
        EXPECT_EQ(field.Composition(), "") << c.committed;
        EXPECT_EQ(field.TextComponent()->GetText(), c.text) << c.committed;
        EXPECT_FALSE(underline->ActiveSelf()) << c.committed;
    }
    // A composition left when the edit ends is dropped.
    TextInput::Compose("ん", 1);
    host.Step();
    TextInput::Submit();
    host.Step();
    // The label falls back to the committed text, with no trace of the composition.
    EXPECT_EQ(field.TextComponent()->GetText(), "aゆうきb");
}

}  // namespace
}  // namespace Platform::UI::Testing
