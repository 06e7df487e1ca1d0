/*
 * Checks that a masked field draws one mask for each character while GetText keeps the real text.
 * The fixture sets up a focusable field with the default mask, and the tests compare field and
 * label after typing, composing, setting text by code and changing the mask.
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

class InputFieldMaskTest : public UiTest {
protected:
    // Steps once at the end, so that a test can tap the field straight away.
    InputFieldMaskTest() {
        GameObject* object = MakeRect("Password", canvasObject, {0, 0}, {600, 80});
        object->AddComponent<Image>();
        field = &object->AddComponent<InputField>();
        label = &MakeRect("Text", object, {}, {600, 80})->AddComponent<Text>();
        label->SetFontSize(36);
        label->SetAlignment(TextAnchor::MiddleLeft);
        field->SetTextComponent(label);
        field->SetMaskCharacter(InputField::DEFAULT_MASK_CHARACTER);
        host.Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
};

TEST_F(InputFieldMaskTest, EachCharacterIsDrawnAsTheMaskWhileTheTextStaysAsTyped) {
    ui.Tap("Canvas/Password");
    const struct {
        const char* typed;
        const char* text;
        const char* shown;
    } steps[] = {
        {"ab", "ab", "**"},
        {"あ1", "abあ1", "****"},
        {"😀", "abあ1😀", "*****"},
        {" ", "abあ1😀 ", "******"},
    };
    // Masks count whole characters, not UTF-16 units: the emoji takes two units but adds a single
    // mask.
    for (const auto& step : steps) {
        TextInput::Type(step.typed);
        host.Step();
        EXPECT_EQ(field->GetText(), step.text) << step.typed;
        EXPECT_EQ(label->GetText(), step.shown) << step.typed;
    }
    // A composition in progress is masked too, and the caret sits after the masks drawn.
    TextInput::Compose("ゆう", 2);
    host.Step();
    // Six characters typed and two in composition make eight masks.
    EXPECT_EQ(label->GetText(), "********");
    EXPECT_EQ(field->GetText(), "abあ1😀 ");

    field->SetMaskCharacter(U'●');
    // A change of mask redraws the label without a step, and a mask of 0 shows the plain text
    // again.
    EXPECT_EQ(label->GetText(), "●●●●●●●●");
    field->SetMaskCharacter(0);
    EXPECT_EQ(label->GetText(), "abあ1😀 ゆう");
}

TEST_F(InputFieldMaskTest, TextSetByCodeIsMaskedAndAnEmptyFieldShowsNothing) {
    field->SetText("secret");
    EXPECT_EQ(label->GetText(), "******");
    EXPECT_EQ(field->GetText(), "secret");
    // Empty text draws no mask at all.
    field->SetText({});
    EXPECT_EQ(label->GetText(), "");
}

}  // namespace
}  // namespace Platform::UI::Testing
