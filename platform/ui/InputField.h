#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

class Text;

// A single line of text the player types into. A tap focuses it; while focused it shows a
// blinking caret at the insertion point and takes the typed characters at the caret one UTF-16
// unit at a time (the unit the screens count their limits in), each through the validator, which
// answers the unit to insert or 0 to refuse it. The arrows, Home and End move the caret; Tab and
// Shift-Tab move the focus to the next or previous field of the same group (the nearest
// ancestor holding other fields). An input method's composition shows inline at the caret,
// underlined, and counts for nothing until it is committed, which goes through the validator as
// typed text does. The edit ends on submit or when a press lands outside the field.
class InputField : public Selectable, public Engine::IPointerClickHandler {
public:
    // (text so far, index where the unit goes, the unit) -> the unit to insert, or 0.
    using Validator = std::function<char16_t(const std::string& text, int index, char16_t added)>;

    const std::string& GetText() const noexcept { return m_text; }
    // Replaces the text (cut to the limit) and raises the value event when it changed.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    // In UTF-16 units; 0 for none.
    int CharacterLimit() const noexcept { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    void SetValidator(Validator validator) { m_validator = std::move(validator); }

    Text* TextComponent() const noexcept { return m_textComponent; }
    void SetTextComponent(Text* text);
    // Shown while the text is empty.
    void SetPlaceholder(Engine::Component* placeholder);
    // A password field: each character of the text (and of a composition) is drawn as the mask
    // character; GetText still answers what was typed. 0 shows the text itself again.
    void SetMaskCharacter(char32_t mask);
    char32_t MaskCharacter() const noexcept { return m_maskCharacter; }
    bool IsMasked() const noexcept { return m_maskCharacter != 0; }
    static constexpr char32_t DEFAULT_MASK_CHARACTER = U'*';

    UIEvent<const std::string&>& OnValueChanged() noexcept { return m_onValueChanged; }
    UIEvent<const std::string&>& OnEndEdit() noexcept { return m_onEndEdit; }

    bool IsFocused() const noexcept { return m_focused; }
    // In UTF-16 units from the start, never inside a surrogate pair.
    int CaretPosition() const noexcept { return m_caret; }
    void SetCaretPosition(int position);
    // The input method's text in progress, shown but not yet part of the text.
    const std::string& Composition() const noexcept { return m_composition; }
    // What the text component shows: the text with the composition at the caret, masked in a
    // password field.
    std::string DisplayedText() const;
    // The caret's rectangle in world units (where an input method puts its candidates), while
    // focused.
    Engine::Rect CaretWorldRect() const;
    // Whether the blinking caret is showing this frame.
    bool CaretVisible() const;
    // The caret is shown for half of each period while focused, and anew after each edit.
    static constexpr double CARET_BLINK_PERIOD = 1.0;
    static constexpr float CARET_WIDTH = 3;
    void ActivateInputField();
    void DeactivateInputField();
    static InputField* Focused();

    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    // text as drawn: itself, or one mask character per character in a password field.
    std::string Shown(const std::string& text) const;
    void Refresh();
    void Insert(char16_t unit, std::u16string& text);
    void Apply(const TextInput::Edit& edit, std::u16string& text);
    void MoveFocus(bool backwards);
    // Where prefix ends on the text component's line, in its local units.
    float LineX(const std::string& prefix) const;
    void UpdateMarks();
    Engine::GameObject* Mark(Engine::GameObject*& mark, const char* name);

    std::string m_text;
    int m_characterLimit = 0;
    Validator m_validator;
    Text* m_textComponent = nullptr;
    Engine::Component* m_placeholder = nullptr;
    char32_t m_maskCharacter = 0;
    UIEvent<const std::string&> m_onValueChanged;
    UIEvent<const std::string&> m_onEndEdit;
    bool m_focused = false;
    std::int64_t m_focusFrame = -1;
    int m_caret = 0;
    std::string m_composition;
    int m_compositionCursor = 0;
    double m_blinkStart = 0;
    Engine::GameObject* m_caretMark = nullptr;
    Engine::GameObject* m_compositionMark = nullptr;
};

}  // namespace Platform::UI
