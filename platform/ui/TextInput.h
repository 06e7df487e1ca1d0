#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::UI {

// Keyboard text for the focused input field: the renderer hands over what the platform's text
// input produced, tests type directly. Text typed while no field has the focus is dropped. The
// edits keep the order they came in, so a backspace typed between two letters removes the first.
class TextInput {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End, Tab, ShiftTab, Submit };
    struct Edit {
        // Typed (or committed) text when key is none.
        std::string text;
        bool isKey = false;
        Key key = Key::Backspace;
    };

    // UTF-8 text, delivered to the focused field in its next frame; it ends a composition.
    static void Type(std::string_view utf8);
    static void Press(Key key);
    static void Backspace() { Press(Key::Backspace); }
    // The enter key: ends the edit of the focused field.
    static void Submit() { Press(Key::Submit); }
    // An input method's text in progress (empty: none), with its cursor in characters; shown at
    // the caret until it is committed as typed text or cancelled.
    static void Compose(std::string_view utf8, int cursor);

    struct Pending {
        std::vector<Edit> edits;
        // The latest composition, when one came since the last take.
        bool composed = false;
        std::string composition;
        int compositionCursor = 0;
    };
    // Takes what was typed since the last call (the focused field calls it once per frame).
    static Pending Take();
    static void Clear();

private:
    static Pending& State();
};

}  // namespace Platform::UI
