// Feeds arbitrary text to the readers under a story script: the CSV rows, each field read as the
// commands read their arguments, and each field laid out as a speech row. Reading must never crash,
// a number that reads must read again from its own digits, a name can never open a tag, and the
// layout must keep every character but the line feeds it breaks at.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/toolkit/CsvReader.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/SentenceParser.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace {

using VRDA::UI::Scene::Story::STO006::Data::ArgumentReader;
using VRDA::UI::Scene::Story::STO006::Data::SentenceParser;
using NovelConst = VRDA::UI::Scene::Story::STO006::Data::StoryConstant::NovelConst;

void ReadArguments(std::string_view field) {
    if (const auto number = ArgumentReader::ReadWholeNumber(field)) {
        if (ArgumentReader::ReadWholeNumber(std::to_string(*number)) != number) {
            std::abort();
        }
        if (const auto command = NovelConst::ToCommand(*number)) {
            static_cast<void>(ArgumentReader::ReadWait(field, *command));
        }
    }
    static_cast<void>(ArgumentReader::ReadDecimal(field));
    try {
        static_cast<void>(ArgumentReader::ReadEnum(field, NovelConst::FadeType::BlackOut, "FadeType"));
    } catch (const Platform::FormatException&) {
        // A word where a number belongs is the script's error, reported to the reader.
    }
}

void LayOut(std::string_view field) {
    const SentenceParser parser;
    const std::string text = parser.ReplaceName(field, "<b>%苗字%", "</color><");
    if (std::count(text.begin(), text.end(), '<') != std::count(field.begin(), field.end(), '<')) {
        std::abort();
    }
    std::string joined;
    for (const auto& line : parser.Parser(text)) {
        // 30 units, a pair ending the line and a closing mark carried onto it; 3 bytes at most per unit.
        if (line.find('\n') != std::string::npos ||
            line.size() > 3 * (SentenceParser::MAX_LENGTH_FOR_LINE + 3)) {
            std::abort();
        }
        joined += line;
    }
    std::string expected = text;
    std::erase(expected, '\n');
    if (joined != expected) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& row : Platform::Toolkit::CsvReader::Parse(text)) {
            for (const auto& field : row) {
                ReadArguments(field);
                LayOut(field);
            }
        }
    } catch (const Platform::Toolkit::CsvException&) {
        // Bad quoting fails the script as a whole.
    }
    return 0;
}
