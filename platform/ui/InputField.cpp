#include "platform/ui/InputField.h"

#include "platform/core/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace Platform::UI {

namespace {
Engine::WeakRef<InputField>& FocusedField() {
    static Engine::WeakRef<InputField> focused;
    return focused;
}
}  // namespace

InputField* InputField::Focused() {
    return FocusedField().Get();
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = std::max(limit, 0);
    Set(m_text, true);
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(Engine::Component* placeholder) {
    m_placeholder = placeholder;
    Refresh();
}

void InputField::Set(std::string text, bool notify) {
    if (m_characterLimit > 0 &&
        Platform::Text::Utf16Length(text) > static_cast<std::size_t>(m_characterLimit)) {
        text = std::string(Platform::Text::TakeUtf16(text, static_cast<std::size_t>(m_characterLimit)));
    }
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    Refresh();
    if (notify) {
        m_onValueChanged.Invoke(m_text);
    }
}

void InputField::Refresh() {
    if (m_textComponent && !m_textComponent->IsDestroyed()) {
        m_textComponent->SetText(m_text);
    }
    if (m_placeholder && !m_placeholder->IsDestroyed()) {
        m_placeholder->GetGameObject().SetActive(m_text.empty());
    }
}

void InputField::ActivateInputField() {
    if (m_focused || !IsActiveAndEnabled() || !IsInteractable())
        return;
    if (InputField* previous = Focused(); previous && previous != this) {
        previous->DeactivateInputField();
    }
    TextInput::Clear();
    FocusedField() = this;
    m_focused = true;
    m_focusFrame = Engine::Time::FrameCount();
}

void InputField::DeactivateInputField() {
    if (!m_focused)
        return;
    m_focused = false;
    if (Focused() == this) {
        FocusedField().Reset();
        TextInput::Clear();
    }
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(Engine::PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Insert(char16_t unit, std::u16string& text) {
    if (m_characterLimit > 0 && text.size() >= static_cast<std::size_t>(m_characterLimit))
        return;
    if (m_validator) {
        unit = m_validator(Platform::Text::ToUtf8(text), static_cast<int>(text.size()), unit);
        if (unit == 0)
            return;
    }
    text.push_back(unit);
}

void InputField::Update() {
    if (!m_focused)
        return;
    // A press that lands elsewhere ends the edit (the press that focused the field does not).
    if (Engine::Time::FrameCount() != m_focusFrame) {
        for (int i = 0; i < Engine::PointerInput::TouchCount(); ++i) {
            const Engine::Touch touch = Engine::PointerInput::GetTouch(i);
            const Engine::RectTransform* rect = GetRectTransform();
            if (touch.phase == Engine::TouchPhase::Began && rect &&
                !rect->ContainsWorldPoint(touch.position)) {
                DeactivateInputField();
                return;
            }
        }
    }
    const TextInput::Pending pending = TextInput::Take();
    std::u16string text = Platform::Text::ToUtf16(m_text);
    for (int i = 0; i < pending.backspaces && !text.empty(); ++i) {
        const bool pair = text.size() >= 2 && text.back() >= 0xDC00 && text.back() <= 0xDFFF;
        text.resize(text.size() - (pair ? 2 : 1));
    }
    for (char16_t unit : Platform::Text::ToUtf16(pending.text)) {
        Insert(unit, text);
    }
    // Half of a pair that the validator or the limit split has no character to stand for.
    std::u16string whole;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            whole.push_back(unit);
            whole.push_back(text[++i]);
        } else if (!high && !low) {
            whole.push_back(unit);
        }
    }
    text = std::move(whole);
    Set(Platform::Text::ToUtf8(text), true);
    if (pending.submit) {
        DeactivateInputField();
    }
}

}  // namespace Platform::UI
