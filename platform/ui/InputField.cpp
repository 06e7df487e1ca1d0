/*
 * Edits one line of text. The text is stored as UTF-8, while the caret and the limit count UTF-16
 * units, so editing runs on a UTF-16 copy. While a field is focused, Update takes the pending
 * input, applies it to that copy, drops lone surrogate halves and passes the result to Set, which
 * stores it, redraws through Refresh and then raises the value event. Refresh pushes the displayed
 * text first and places the caret and underline after it, because they are measured from the drawn
 * line. One shared slot holds the focused field, so activating a field first ends the edit in
 * another.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform::UI {

namespace {

// One slot shared by all fields; ActivateInputField fills it and DeactivateInputField empties it.
Engine::WeakRef<InputField>& FocusedField() {
    static Engine::WeakRef<InputField> focused;
    return focused;
}

// The first half of a UTF-16 surrogate pair; IsLow tests the second. U+1F600, for example, is D83D
// followed by DE00.
bool IsHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The composition's first characters, as many as its cursor counts.
std::string CharactersOf(const std::string& utf8, int characters) {
    // Each step takes a lead byte and the continuation bytes (10xxxxxx) after it, so the cut never
    // splits a character. For "éa" and a count of 1 it returns the two bytes of "é"; a count past
    // the end returns everything.
    std::size_t at = 0;
    for (int i = 0; i < characters && at < utf8.size(); ++i) {
        ++at;
        while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) {
            ++at;
        }
    }
    return utf8.substr(0, at);
}

// Picks the sequence length by the size of the code point, then spreads its bits six to a
// continuation byte. U+20AC takes the three-byte branch and gives E2 82 AC.
std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

InputField* InputField::Focused() {
    return FocusedField().Get();
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means no limit. Running the current text through Set cuts
    // it at once, and the value event is raised only if the cut changed something.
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

void InputField::SetMaskCharacter(char32_t mask) {
    m_maskCharacter = mask;
    Refresh();
}

std::string InputField::Shown(const std::string& text) const {
    if (m_maskCharacter == 0) {
        return text;
    }
    // The mask is encoded once and may itself take several bytes, so the result's length in bytes
    // can differ from that of the text.
    const std::string mask = Utf8Of(m_maskCharacter);
    std::string shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // One mask per character: a continuation byte belongs to the character before it.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            shown += mask;
        }
    }
    return shown;
}

void InputField::SetCaretPosition(int position) {
    const std::u16string units = Platform::Text::ToUtf16(m_text);
    position = std::clamp(position, 0, static_cast<int>(units.size()));
    // A position between the halves of a pair moves back to before the pair. In "a" plus U+1F600
    // (units a, D83D, DE00) position 2 becomes 1, while 3, the end, stays.
    if (position > 0 && position < static_cast<int>(units.size()) &&
        IsLow(units[static_cast<std::size_t>(position)])) {
        --position;
    }
    m_caret = position;
    // Restarting the blink makes the caret visible right after it moves.
    m_blinkStart = Engine::Time::UnscaledTime();
    Refresh();
}

void InputField::Set(std::string text, bool notify) {
    if (m_characterLimit > 0 &&
        Platform::Text::Utf16Length(text) > static_cast<std::size_t>(m_characterLimit)) {
        text = std::string(Platform::Text::TakeUtf16(text, static_cast<std::size_t>(m_characterLimit)));
    }
    // Unchanged text causes neither a redraw nor an event, so a listener that sets the same text
    // again does not loop. Callers that changed only the caret or the composition must call
    // Refresh themselves, as Update does.
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    // A shorter text may leave the caret past its end, so it is pulled back before Refresh places
    // the mark by it.
    m_caret = std::min(m_caret, static_cast<int>(Platform::Text::Utf16Length(m_text)));
    Refresh();
    // The event comes last, so a listener that reads or changes the field finds the text, caret
    // and display already updated.
    if (notify) {
        m_onValueChanged.Invoke(m_text);
    }
}

std::string InputField::DisplayedText() const {
    if (m_composition.empty()) {
        return Shown(m_text);
    }
    // The composition is spliced in at the caret and the whole is masked together. With "abcd",
    // the caret at 2 and "xy" being composed, the result is "abxycd".
    const std::u16string units = Platform::Text::ToUtf16(m_text);
    const auto caret = static_cast<std::size_t>(std::min(m_caret, static_cast<int>(units.size())));
    return Shown(Platform::Text::ToUtf8(units.substr(0, caret)) + m_composition +
                 Platform::Text::ToUtf8(units.substr(caret)));
}

void InputField::Refresh() {
    if (m_textComponent && !m_textComponent->IsDestroyed()) {
        m_textComponent->SetText(DisplayedText());
    }
    if (m_placeholder && !m_placeholder->IsDestroyed()) {
        // The placeholder also hides during a composition, when the text itself may still be
        // empty.
        m_placeholder->GetGameObject().SetActive(m_text.empty() && m_composition.empty());
    }
    UpdateMarks();
}

void InputField::ActivateInputField() {
    if (m_focused || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // The other field ends its edit first, so its end event is raised and the slot is released
    // before this field takes it.
    if (InputField* previous = Focused(); previous && previous != this) {
        previous->DeactivateInputField();
    }
    // Input left from before the focus is cleared, so it is not typed into this field.
    TextInput::Clear();
    FocusedField() = this;
    m_focused = true;
    // Update compares this with the current frame so that the press which gave the focus does not
    // end the edit.
    m_focusFrame = Engine::Time::FrameCount();
    m_caret = static_cast<int>(Platform::Text::Utf16Length(m_text));
    m_blinkStart = Engine::Time::UnscaledTime();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!m_focused)
        return;
    // Clearing the flag first makes a nested or repeated call return at the top, so the end event
    // is raised once per edit.
    m_focused = false;
    // A composition not committed when the edit ends is dropped, as the input method drops it.
    m_composition.clear();
    if (Focused() == this) {
        FocusedField().Reset();
        TextInput::Clear();
    }
    Refresh();
    // Raised last, when the field has already let go of the focus, so a listener may activate this
    // field or another.
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(Engine::PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its edit and raises the end event like any other ending.
    DeactivateInputField();
}

void InputField::Insert(char16_t unit, std::u16string& text) {
    // A full field refuses the unit before the validator is asked.
    if (m_characterLimit > 0 && text.size() >= static_cast<std::size_t>(m_characterLimit))
        return;
    const auto caret = static_cast<std::size_t>(m_caret);
    if (m_validator) {
        // The validator gets the text as UTF-8 but the index in UTF-16 units. A character outside
        // the basic plane reaches it as two calls, one for each half, and either half may be
        // replaced or refused.
        unit = m_validator(Platform::Text::ToUtf8(text), m_caret, unit);
        if (unit == 0)
            return;
    }
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(caret), unit);
    ++m_caret;
}

// Changes the working copy and m_caret together; m_text stays as it was until Update calls Set.
// The caret must lie within the text on entry, which Update ensures by clamping it.
void InputField::Apply(const TextInput::Edit& edit, std::u16string& text) {
    const auto size = static_cast<int>(text.size());
    // A step over a whole pair, not half of it.
    const auto before = [&](int at) {
        // With units a, D83D, DE00 and the caret at 3 this answers 2, so Backspace removes the
        // whole pair and leaves the caret at 1.
        return at >= 2 && IsLow(text[static_cast<std::size_t>(at - 1)]) &&
                       IsHigh(text[static_cast<std::size_t>(at - 2)])
                   ? 2
                   : 1;
    };
    const auto after = [&](int at) {
        return at + 1 < size && IsHigh(text[static_cast<std::size_t>(at)]) &&
                       IsLow(text[static_cast<std::size_t>(at + 1)])
                   ? 2
                   : 1;
    };
    if (!edit.isKey) {
        for (char16_t unit : Platform::Text::ToUtf16(edit.text)) {
            Insert(unit, text);
        }
        return;
    }
    switch (edit.key) {
        case TextInput::Key::Backspace:
            if (m_caret > 0) {
                const int count = before(m_caret);
                text.erase(static_cast<std::size_t>(m_caret - count), static_cast<std::size_t>(count));
                m_caret -= count;
            }
            break;
        case TextInput::Key::Delete:
            if (m_caret < size) {
                // Removes what follows the caret, so the caret itself stays in place.
                text.erase(static_cast<std::size_t>(m_caret), static_cast<std::size_t>(after(m_caret)));
            }
            break;
        case TextInput::Key::Left:
            m_caret = m_caret > 0 ? m_caret - before(m_caret) : 0;
            break;
        case TextInput::Key::Right:
            m_caret = m_caret < size ? m_caret + after(m_caret) : size;
            break;
        case TextInput::Key::Home:
            m_caret = 0;
            break;
        case TextInput::Key::End:
            m_caret = size;
            break;
        // Submit and the two tab keys end the loop in Update, so they are not passed here.
        default:
            break;
    }
}

void InputField::MoveFocus(bool backwards) {
    // The group is the nearest ancestor that holds other fields besides this one.
    for (Engine::GameObject* group = GetGameObject().Parent(); group != nullptr; group = group->Parent()) {
        std::vector<InputField*> fields;
        for (InputField* field : group->GetComponentsInChildren<InputField>()) {
            // This field is kept whatever its state, because the search below must find it to know
            // where to start.
            if (field == this || (field->IsActiveAndEnabled() && field->IsInteractable())) {
                fields.push_back(field);
            }
        }
        // A lone entry is this field itself, so the search goes one ancestor higher. If no
        // ancestor holds a second usable field, the focus stays where it is.
        if (fields.size() < 2) {
            continue;
        }
        const auto at = std::find(fields.begin(), fields.end(), this) - fields.begin();
        const auto count = static_cast<std::ptrdiff_t>(fields.size());
        // Steps round the ring in either direction. With three fields, going back from index 0
        // gives (0 + 2) % 3 = 2, and going forward from 2 gives (2 + 1) % 3 = 0.
        InputField* next = fields[static_cast<std::size_t>((at + (backwards ? count - 1 : 1)) % count)];
        DeactivateInputField();
        next->ActivateInputField();
        // The key that moved the focus is not a press outside the new field.
        next->m_focusFrame = Engine::Time::FrameCount();
        return;
    }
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
                // This runs before the pending input is taken, and deactivating clears that input,
                // so nothing more is added to the text.
                DeactivateInputField();
                return;
            }
        }
    }
    TextInput::Pending pending = TextInput::Take();
    if (pending.edits.empty() && !pending.composed) {
        // A frame without input still updates the marks, since the caret has to blink.
        UpdateMarks();
        return;
    }
    std::u16string text = Platform::Text::ToUtf16(m_text);
    m_caret = std::min(m_caret, static_cast<int>(text.size()));
    std::optional<TextInput::Key> ending;
    for (const TextInput::Edit& edit : pending.edits) {
        if (edit.isKey && (edit.key == TextInput::Key::Submit || edit.key == TextInput::Key::Tab ||
                           edit.key == TextInput::Key::ShiftTab)) {
            ending = edit.key;
            // Edits queued behind the ending key are dropped, as Take has already handed over the
            // whole batch.
            break;
        }
        // While composing, the input method owns the editing keys.
        if (!edit.isKey || m_composition.empty()) {
            Apply(edit, text);
        }
    }
    // Half of a pair that the validator or the limit split has no character to stand for.
    std::u16string whole;
    // Counted apart from m_caret, because the loop compares indices with the old caret. Units a,
    // D83D, b with the caret at 3 become "ab" with the caret at 2.
    int caret = m_caret;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHigh(unit) && i + 1 < text.size() && IsLow(text[i + 1])) {
            whole.push_back(unit);
            whole.push_back(text[++i]);
        } else if (!IsHigh(unit) && !IsLow(unit)) {
            whole.push_back(unit);
        } else if (static_cast<int>(i) < m_caret) {
            --caret;
        }
    }
    m_caret = caret;
    // Stored after the edits are applied, so the loop above judged the editing keys by the
    // composition that stood before this batch.
    if (pending.composed) {
        m_composition = pending.composition;
        m_compositionCursor = pending.compositionCursor;
    }
    m_blinkStart = Engine::Time::UnscaledTime();
    const std::string before = m_text;
    Set(Platform::Text::ToUtf8(whole), true);
    // Set returns early on equal text, so a moved caret or a changed composition is drawn here.
    if (m_text == before) {
        Refresh();
    }
    // The ending is handled after Set, so the end event carries the text with this frame's edits
    // in it.
    if (ending == TextInput::Key::Submit) {
        DeactivateInputField();
    } else if (ending) {
        MoveFocus(*ending == TextInput::Key::ShiftTab);
    }
}

// The prefix must already be masked as Shown does it, because the line it is measured against is
// the displayed text. The text component must be present.
float InputField::LineX(const std::string& prefix) const {
    const Engine::Rect rect = m_textComponent->LastRect();
    FontLibrary& font = m_textComponent->Font();
    const int size = m_textComponent->AppliedFontSize();
    const auto width = static_cast<float>(font.MeasureWidth(prefix, size));
    const auto line = static_cast<float>(font.MeasureWidth(DisplayedText(), size));
    // The alignment values run in rows of three, so the remainder is the column: left, centre or
    // right. In a rectangle at x 0 of width 200, with a line of 80 and a prefix of 30, a centred
    // line starts at 60 and the answer is 90.
    const int column = static_cast<int>(m_textComponent->Alignment()) % 3;
    const float start = column == 0   ? rect.x
                        : column == 1 ? rect.x + (rect.width - line) / 2
                                      : rect.x + rect.width - line;
    return start + width;
}

bool InputField::CaretVisible() const {
    if (!m_focused) {
        return false;
    }
    const double since = Engine::Time::UnscaledTime() - m_blinkStart;
    // The first half of each period shows the caret: with a period of 1 it is visible at 0.3,
    // hidden at 0.7 and visible again at 1.2.
    return std::fmod(since, CARET_BLINK_PERIOD) < CARET_BLINK_PERIOD / 2;
}

// Creates the mark on first use and stores it through the reference, so later calls return the
// same object. The result is null if there is no mark yet and no text component to hold one.
Engine::GameObject* InputField::Mark(Engine::GameObject*& mark, const char* name) {
    if (mark == nullptr && m_textComponent && !m_textComponent->IsDestroyed()) {
        mark = Engine::GameObject::CreateUI(name, &m_textComponent->GetGameObject());
        auto& image = mark->AddComponent<Image>();
        image.SetColor(m_textComponent->GetColor());
        image.SetRaycastTarget(false);
        Engine::RectTransform& rect = *mark->GetRectTransform();
        // Centre anchors make the mark's position an offset from the middle of the text's
        // rectangle, which is why UpdateMarks subtracts centreX.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    return mark;
}

void InputField::UpdateMarks() {
    if (!m_textComponent || m_textComponent->IsDestroyed()) {
        return;
    }
    const bool composing = m_focused && !m_composition.empty();
    // A field that has not been focused yet gets no mark objects.
    if (!m_focused && m_caretMark == nullptr && m_compositionMark == nullptr) {
        return;
    }
    m_textComponent->Mesh();  // its rectangle and size as drawn
    const Engine::Rect rect = m_textComponent->LastRect();
    const float centreX = rect.x + rect.width / 2;
    const auto lineHeight =
        static_cast<float>(m_textComponent->Font().Metrics(m_textComponent->AppliedFontSize()).height);
    const std::u16string units = Platform::Text::ToUtf16(m_text);
    const std::string head =
        Platform::Text::ToUtf8(units.substr(0, std::min(units.size(), static_cast<std::size_t>(m_caret))));
    if (Engine::GameObject* caret = Mark(m_caretMark, "Caret")) {
        caret->SetActive(CaretVisible());
        // The caret stands after the text before it plus the part of the composition before the
        // input method's own cursor. Outside a composition the count is 0 and adds nothing.
        const float x = LineX(Shown(head + CharactersOf(m_composition, composing ? m_compositionCursor : 0)));
        caret->GetRectTransform()->SetSizeDelta({CARET_WIDTH, lineHeight});
        caret->GetRectTransform()->SetAnchoredPosition({x - centreX, 0});
    }
    if (Engine::GameObject* underline = Mark(m_compositionMark, "CompositionUnderline")) {
        underline->SetActive(composing);
        if (composing) {
            const float from = LineX(Shown(head));
            const float to = LineX(Shown(head + m_composition));
            // The underline spans the composition and is centred on it: from 40 to 70 it is 30
            // wide with its middle at 55.
            underline->GetRectTransform()->SetSizeDelta({to - from, 3});
            underline->GetRectTransform()->SetAnchoredPosition({(from + to) / 2 - centreX, -lineHeight / 2});
        }
    }
}

Engine::Rect InputField::CaretWorldRect() const {
    if (!m_focused || m_caretMark == nullptr || !m_caretMark->GetRectTransform()) {
        return {};
    }
    Engine::Vector3 corners[4];
    m_caretMark->GetRectTransform()->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their difference gives the width and height.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace Platform::UI
