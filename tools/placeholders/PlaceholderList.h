#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Placeholders {

enum class PlaceholderKind { Image, Tone, Video, Template };

// What a template placeholder's skeleton is: a fighter's figure, an attack effect whose animations
// carry hits, or a plain figure with the animations the line names; a widget is a plain one whose
// builder is the client's of the template's own name rather than the bare skeleton's.
enum class TemplateRole { Figure, Attack, Plain, Widget };

// One asset of the names list: where it goes (relative to the output folder) and what it is.
struct PlaceholderEntry {
    std::filesystem::path path;
    PlaceholderKind kind = PlaceholderKind::Image;
    int width = 256;
    int height = 256;
    // A picture a screen draws its own text over (a button's face) carries no name of its own.
    bool labelled = true;
    double seconds = 0.5;
    TemplateRole role = TemplateRole::Plain;
    std::vector<std::string> animations;  // a template's animations besides its role's own
    int line = 0;

    // The asset's name as a package knows it: the file name without its extension.
    std::string Name() const { return path.stem().string(); }
};

// The word after a picture's size that leaves its name off it.
inline constexpr std::string_view UNLABELLED = "unlabelled";

// Reads a names list: one path a line, then for a picture an optional WIDTHxHEIGHT and an optional
// "unlabelled", for a tone or
// a clip an optional length in seconds, for a template its role ("figure", "attack", "plain" or "widget") and
// the names of further animations (letters, digits, '_' and '-'; a plain one or a widget needs one at least);
// blank lines and lines starting with '#' say nothing. The extension (.png, .wav, .mp4, .template)
// gives the kind. Paths stay below the output folder: an absolute
// path, a ".." part or a character outside letters, digits, '_', '-', '.' and '/' is refused, as
// is a path named twice. Throws FormatException naming the line.
std::vector<PlaceholderEntry> ParseNamesList(std::string_view text);

}  // namespace Tools::Placeholders
