/*
 * Converts a template entry between its text body and a TemplateEntry. The text holds the
 * builder's name on its first non-blank line, then optional "skeleton" and "animator" lines in
 * either order. Parsing throws PackageFormatException at the first bad line, so a caller gets a
 * whole entry or none.
 */
#include "platform/assets/PackagedTemplate.h"

#include "platform/assets/PackageFormat.h"

namespace Platform::Assets {
namespace {

// Stripping '\r' lets bodies with CRLF line ends parse like those with LF.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

[[noreturn]] void Fail(const std::string& reason) {
    throw PackageFormatException("bad template entry: " + reason);
}

void CheckName(std::string_view name, const char* what) {
    if (name.empty() || name.size() > MAX_ASSET_NAME_LENGTH) {
        Fail(std::string(what) + " name is empty or too long");
    }
    if (name.find_first_of(" \t") != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        Fail(std::string(what) + " name \"" + std::string(name) + "\" holds a space or NUL");
    }
}

}  // namespace

TemplateEntry ParseTemplateEntry(std::string_view body) {
    TemplateEntry entry;
    bool first = true;
    while (!body.empty()) {
        const auto end = body.find('\n');
        const std::string_view line = Trim(body.substr(0, end));
        // Without a final newline, end is npos: the line above took all that was left, and the
        // empty body ends the loop.
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (line.empty()) {
            continue;
        }
        if (first) {
            CheckName(line, "the builder");
            entry.builder = std::string(line);
            first = false;
            continue;
        }
        const auto space = line.find_first_of(" \t");
        const std::string_view key = line.substr(0, space);
        // "skeleton  hero" gives the value "hero"; a lone "skeleton" gives an empty one, which
        // CheckName rejects below.
        const std::string_view value =
            space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
        std::string* slot = key == "skeleton"   ? &entry.skeletonAsset
                            : key == "animator" ? &entry.animatorAsset
                                                : nullptr;
        if (!slot) {
            Fail("unknown line \"" + std::string(line) + "\"");
        }
        // CheckName lets no empty name through, so a non-empty slot means the key came before.
        if (!slot->empty()) {
            Fail("the " + std::string(key) + " is named twice");
        }
        CheckName(value, key == "skeleton" ? "the skeleton's" : "the animator's");
        *slot = std::string(value);
    }
    if (first) {
        Fail("no builder");
    }
    return entry;
}

// Unset assets get no line, since the parser refuses a key without a value.
std::string FormatTemplateEntry(const TemplateEntry& entry) {
    std::string body = entry.builder + "\n";
    if (!entry.skeletonAsset.empty()) {
        body += "skeleton " + entry.skeletonAsset + "\n";
    }
    if (!entry.animatorAsset.empty()) {
        body += "animator " + entry.animatorAsset + "\n";
    }
    return body;
}

}  // namespace Platform::Assets
