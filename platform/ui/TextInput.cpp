#include "platform/ui/TextInput.h"

#include "platform/ui/InputField.h"

namespace Platform::UI {

TextInput::Pending& TextInput::State() {
    static Pending pending;
    return pending;
}

void TextInput::Type(std::string_view utf8) {
    if (InputField::Focused()) {
        State().text += utf8;
    }
}

void TextInput::Backspace() {
    if (InputField::Focused()) {
        ++State().backspaces;
    }
}

void TextInput::Submit() {
    if (InputField::Focused()) {
        State().submit = true;
    }
}

TextInput::Pending TextInput::Take() {
    return std::exchange(State(), Pending{});
}

void TextInput::Clear() {
    State() = Pending{};
}

}  // namespace Platform::UI
