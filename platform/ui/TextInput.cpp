#include "platform/ui/TextInput.h"

#include "platform/ui/InputField.h"

namespace Platform::UI {

TextInput::Pending& TextInput::State() {
    static Pending pending;
    return pending;
}

void TextInput::Type(std::string_view utf8) {
    if (!InputField::Focused()) {
        return;
    }
    Pending& state = State();
    state.edits.push_back({std::string(utf8), false, Key::Backspace});
    // A commit replaces the composition it came from.
    state.composed = true;
    state.composition.clear();
    state.compositionCursor = 0;
}

void TextInput::Press(Key key) {
    if (InputField::Focused()) {
        State().edits.push_back({{}, true, key});
    }
}

void TextInput::Compose(std::string_view utf8, int cursor) {
    if (!InputField::Focused()) {
        return;
    }
    Pending& state = State();
    state.composed = true;
    state.composition = std::string(utf8);
    state.compositionCursor = cursor;
}

TextInput::Pending TextInput::Take() {
    return std::exchange(State(), Pending{});
}

void TextInput::Clear() {
    State() = Pending{};
}

}  // namespace Platform::UI
