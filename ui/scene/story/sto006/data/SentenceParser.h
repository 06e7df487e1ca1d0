#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace VRDA::UI::Scene::Story::STO006::Data {

// Prepares the text of the speech rows: puts the player's names in and breaks the text into display
// lines of at most 30 UTF-16 units, a closing mark kept on the line it closes.
class SentenceParser {
public:
    static constexpr std::size_t MAX_LENGTH_FOR_LINE = 30;
    static constexpr std::string_view FIRST_NAME_STRING = "%名前%";
    static constexpr std::string_view LAST_NAME_STRING = "%苗字%";
    // The closing marks that must not begin a line.
    static constexpr char32_t PROHIBITED_CHARACTERS[] = {U'。', U'、', U'！', U'？', U'…',
                                                         U'～', U'ー', U'）', U'」', U'』'};

    // Every first-name placeholder, then every last-name placeholder, replaced. The names are the
    // player's own typing: a "<" in them is written as the full-width "＜" so that it never opens a
    // rich-text tag of the window.
    std::string ReplaceName(std::string_view text, std::string_view firstName,
                            std::string_view lastName) const;
    // The display lines. Only a line feed breaks a line; a character outside the basic plane is never
    // split, so a line may reach 31 units when such a character ends it.
    std::vector<std::string> Parser(std::string_view fullSentence) const;
    // The character that begins at byte index, or U+0000 at or past the end.
    static char32_t GetNextCharacter(std::string_view fullSentence, std::size_t index);
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data
