#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::Data {

// How a script's arguments are read: leniently, with the command's default where a text does not
// fit, except that an enumerated argument that is no number at all is a script error.
class ArgumentReader {
public:
    // Digits with blanks around them and one leading sign ("022" is 22); none for anything else,
    // a decimal point or a value outside 32 bits included.
    static std::optional<std::int32_t> ReadWholeNumber(std::string_view text);
    // The number or fallback.
    static std::int32_t ReadWholeNumber(std::string_view text, std::int32_t fallback);
    // A decimal in the invariant form (point, optional sign and exponent); 0 when it does not read.
    static float ReadDecimal(std::string_view text);

    // Empty, or a number that is no member: fallback. Throws FormatException naming column for a
    // text that is no whole number.
    template <class E>
    static E ReadEnum(std::string_view text, E fallback, std::string_view column) {
        if (text.empty()) {
            return fallback;
        }
        const auto number = ReadWholeNumber(text);
        if (!number) {
            throw Platform::FormatException(std::string(column) + " is not a number: \"" + std::string(text) +
                                            "\"");
        }
        return StoryConstant::NovelConst::IsDefined<E>(*number) ? static_cast<E>(*number) : fallback;
    }

    // The Wait column of a row of that command; its default is NoWait for the effects that run on
    // beside the rows that follow (character effects and emotions, screen effects, music) and Wait
    // for every other command.
    static StoryConstant::NovelConst::Wait ReadWait(std::string_view text,
                                                    StoryConstant::NovelConst::Command command);
    static StoryConstant::NovelConst::Wait DefaultWait(StoryConstant::NovelConst::Command command);
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data
