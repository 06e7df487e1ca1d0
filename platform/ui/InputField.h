#pragma once

#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

class Text;

// A single line of text the player types into. A tap focuses it; while focused it takes the
// typed characters one UTF-16 unit at a time (the unit the screens count their limits in),
// each through the validator, which answers the unit to insert or 0 to refuse it. The edit
// ends on submit or when a press lands outside the field.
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

    UIEvent<const std::string&>& OnValueChanged() noexcept { return m_onValueChanged; }
    UIEvent<const std::string&>& OnEndEdit() noexcept { return m_onEndEdit; }

    bool IsFocused() const noexcept { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();
    static InputField* Focused();

    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void Refresh();
    void Insert(char16_t unit, std::u16string& text);

    std::string m_text;
    int m_characterLimit = 0;
    Validator m_validator;
    Text* m_textComponent = nullptr;
    Engine::Component* m_placeholder = nullptr;
    UIEvent<const std::string&> m_onValueChanged;
    UIEvent<const std::string&> m_onEndEdit;
    bool m_focused = false;
    std::int64_t m_focusFrame = -1;
};

}  // namespace Platform::UI
