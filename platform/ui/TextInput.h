#pragma once

#include <string>
#include <string_view>

namespace Platform::UI {

// Keyboard text for the focused input field: the renderer hands over what the platform's text
// input produced, tests type directly. Text typed while no field has the focus is dropped.
class TextInput {
public:
    // UTF-8 text, delivered to the focused field in its next frame.
    static void Type(std::string_view utf8);
    static void Backspace();
    // The enter key: ends the edit of the focused field.
    static void Submit();

    struct Pending {
        std::string text;
        int backspaces = 0;
        bool submit = false;
    };
    // Takes what was typed since the last call (the focused field calls it once per frame).
    static Pending Take();
    static void Clear();

private:
    static Pending& State();
};

}  // namespace Platform::UI
