#include "tools/placeholders/PlaceholderList.h"

#include <charconv>
#include <set>
#include <sstream>

#include "platform/core/Exceptions.h"

namespace Tools::Placeholders {
namespace {

[[noreturn]] void Fail(int line, const std::string& why) {
    throw Platform::FormatException("names list line " + std::to_string(line) + ": " + why);
}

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
    return path.find("//") == std::string::npos;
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
        if (!(words >> path) || path.front() == '#') {
            continue;
        }
        if (!SafePath(path)) {
            Fail(number, "the path \"" + path + "\" is not a plain relative path");
        }
        PlaceholderEntry entry;
        entry.path = path;
        entry.line = number;
        const std::string extension = entry.path.extension().string();
        if (extension == ".png") {
            entry.kind = PlaceholderKind::Image;
        } else if (extension == ".wav") {
            entry.kind = PlaceholderKind::Tone;
        } else if (extension == ".mp4") {
            entry.kind = PlaceholderKind::Video;
            entry.seconds = 2;
        } else {
            Fail(number, "unknown extension \"" + extension + "\" (.png, .wav or .mp4)");
        }
        std::string option;
        if (words >> option) {
            if (entry.kind == PlaceholderKind::Image) {
                const auto x = option.find('x');
                int w = 0, h = 0;
                const char* end = option.data() + option.size();
                if (x == std::string::npos ||
                    std::from_chars(option.data(), option.data() + x, w).ptr != option.data() + x ||
                    std::from_chars(option.data() + x + 1, end, h).ptr != end || w < 1 || h < 1 || w > 4096 ||
                    h > 4096) {
                    Fail(number, "\"" + option + "\" is not a size WIDTHxHEIGHT of 1 to 4096");
                }
                entry.width = w;
                entry.height = h;
            } else {
                double seconds = 0;
                const char* end = option.data() + option.size();
                if (std::from_chars(option.data(), end, seconds).ptr != end || !(seconds > 0) ||
                    seconds > 60) {
                    Fail(number, "\"" + option + "\" is not a length of up to 60 seconds");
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
