/*
 * Turns the text of a names list into checked entries, working down it line by line and word by
 * word. The first word of a line is the path, whose extension picks the kind; the kind then
 * decides how the remaining words are read, and any left over are refused. A fault goes through
 * one helper that throws with the line number, so a caller gets either the whole list, in the
 * order written, or nothing. The helpers fill in or judge one piece each and keep no state between
 * lines.
 */
#include "tools/placeholders/PlaceholderList.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "platform/core/Exceptions.h"

namespace Tools::Placeholders {
namespace {

[[noreturn]] void Fail(int line, const std::string& why) {
    throw Platform::FormatException("names list line " + std::to_string(line) + ": " + why);
}

// Holds a path to one spelling per file, which the duplicate test in ParseNamesList relies on:
// "a/./b.png" and "a//b.png" are refused, so neither can pass as a second name for "a/b.png".
// Letter case still tells paths apart.
bool SafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        return false;
    }
    for (const char c : path) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.' || c == '/';
        if (!allowed) {
            return false;
        }
    }
    for (const auto& part : std::filesystem::path(path)) {
        if (part == ".." || part == "." || part.empty()) {
            return false;
        }
    }
    // Iterating a path skips over doubled separators without yielding an empty part, so the loop
    // above cannot catch "a//b" and the text itself is searched.
    return path.find("//") == std::string::npos;
}

bool PlainName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Takes every word left on the line, so the caller's test for extra words finds nothing after a
// template. "x.template attack hit burst" gives the role Attack and the animations hit and burst,
// in that order.
void ReadTemplate(std::istringstream& words, PlaceholderEntry& entry, int number) {
    std::string role;
    if (!(words >> role)) {
        Fail(number, "a template needs its role: figure, attack, plain or widget");
    }
    if (role == "figure") {
        entry.role = TemplateRole::Figure;
    } else if (role == "attack") {
        entry.role = TemplateRole::Attack;
    } else if (role == "plain") {
        entry.role = TemplateRole::Plain;
    } else if (role == "widget") {
        entry.role = TemplateRole::Widget;
    } else {
        Fail(number, "\"" + role + "\" is no template role (figure, attack, plain or widget)");
    }
    for (std::string name; words >> name;) {
        if (!PlainName(name)) {
            Fail(number, "\"" + name + "\" is no plain animation name");
        }
        if (std::find(entry.animations.begin(), entry.animations.end(), name) != entry.animations.end()) {
            Fail(number, "the animation \"" + name + "\" is named twice");
        }
        entry.animations.push_back(name);
    }
    // A figure or an attack may stop at its role, since the role brings animations of its own.
    if ((entry.role == TemplateRole::Plain || entry.role == TemplateRole::Widget) &&
        entry.animations.empty()) {
        Fail(number, "a plain template or a widget names its animations");
    }
}

}  // namespace

std::vector<PlaceholderEntry> ParseNamesList(std::string_view text) {
    std::vector<PlaceholderEntry> entries;
    std::set<std::string> seen;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::istringstream words(raw);
        std::string path;
        // Extraction skips leading blanks, so an indented '#' also starts a comment line. After a
        // path it does not: "a.png 64x64 # big" fails on the "#".
        if (!(words >> path) || path.front() == '#') {
            continue;
        }
        if (!SafePath(path)) {
            Fail(number, "the path \"" + path + "\" is not a plain relative path");
        }
        PlaceholderEntry entry;
        entry.path = path;
        entry.line = number;
        // The match is case-sensitive, and a bare ".png" counts as a name without an extension, so
        // both "a.PNG" and "a/.png" are refused.
        const std::string extension = entry.path.extension().string();
        if (extension == ".png") {
            entry.kind = PlaceholderKind::Image;
        } else if (extension == ".wav") {
            entry.kind = PlaceholderKind::Tone;
        } else if (extension == ".mp4") {
            entry.kind = PlaceholderKind::Video;
            entry.seconds = 2;
        } else if (extension == ".template") {
            entry.kind = PlaceholderKind::Template;
        } else {
            Fail(number, "unknown extension \"" + extension + "\" (.png, .wav, .mp4 or .template)");
        }
        std::string option;
        if (entry.kind == PlaceholderKind::Template) {
            ReadTemplate(words, entry, number);
        } else if (words >> option) {
            // Tested before the size, so "a.png unlabelled" keeps the default 256x256.
            if (entry.kind == PlaceholderKind::Image && option == UNLABELLED) {
                entry.labelled = false;
            } else if (entry.kind == PlaceholderKind::Image) {
                const auto x = option.find('x');
                int w = 0, h = 0;
                const char* end = option.data() + option.size();
                // Only where parsing stopped is compared, not the error code. That suffices
                // because a missing or overflowing number leaves w or h at 0, which the range test
                // refuses: "x64" fails on w < 1, and "64x64x2" because h stops at the second 'x'.
                if (x == std::string::npos ||
                    std::from_chars(option.data(), option.data() + x, w).ptr != option.data() + x ||
                    std::from_chars(option.data() + x + 1, end, h).ptr != end || w < 1 || h < 1 || w > 4096 ||
                    h > 4096) {
                    Fail(number, "\"" + option + "\" is not a size WIDTHxHEIGHT of 1 to 4096");
                }
                entry.width = w;
                entry.height = h;
                if (std::string word; words >> word) {
                    if (word != UNLABELLED) {
                        Fail(number, "unexpected \"" + word + "\"");
                    }
                    entry.labelled = false;
                }
            } else {
                // A tone stands in for a track as long as the master data's longest ("59:59"); a
                // clip is a logo's moment, made by a slower tool.
                const double longest = entry.kind == PlaceholderKind::Tone ? 3600 : 60;
                double seconds = 0;
                const char* end = option.data() + option.size();
                // Written as !(seconds > 0) so that "nan" is refused too; a number out of range
                // leaves seconds at 0 and fails here as well.
                if (std::from_chars(option.data(), end, seconds).ptr != end || !(seconds > 0) ||
                    seconds > longest) {
                    Fail(number, "\"" + option + "\" is not a length of up to " +
                                     std::to_string(static_cast<int>(longest)) + " seconds");
                }
                entry.seconds = seconds;
            }
        }
        if (std::string extra; words >> extra) {
            Fail(number, "unexpected \"" + extra + "\"");
        }
        if (!seen.insert(path).second) {
            Fail(number, "\"" + path + "\" is named twice");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace Tools::Placeholders
