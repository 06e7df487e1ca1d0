/*
 * Opens one font for each size asked for, all from a single face, and answers widths, advances and
 * metrics from caches behind one mutex. Widths live in two generations: a lookup tries the current
 * one, then the previous one, then measures with the face. CountWidth drops the older generation
 * once the current one is full, so texts still in use survive and the rest fade out. Entry and
 * CountWidth take no lock themselves; their callers must hold it.
 */
#include "platform/ui/FontLibrary.h"

#include <SDL_ttf.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "platform/core/Exceptions.h"

namespace Platform::UI {

namespace {
// Being transparent, together with equal_to<>, it lets a string_view be looked up without building
// a std::string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};
}  // namespace

// The font is closed by the library's destructor, not by the entry, so an entry must not be
// dropped on its own.
struct FontLibrary::SizeEntry {
    using Widths = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;
    TTF_Font* font = nullptr;
    SizeMetrics metrics;
    Widths widths;          // this turn's
    Widths previousWidths;  // the turn before's
    // Bounded by the face's characters.
    std::unordered_map<char32_t, int> advances;
};

namespace {
void EnsureTtf() {
    // A static's initialiser runs once even when threads race for it; if it throws, the next call
    // tries again.
    static const bool ready = [] {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            throw InvalidOperationException(std::string("Cannot start the font renderer: ") + TTF_GetError());
        }
        return true;
    }();
    (void)ready;
}
}  // namespace

namespace {
constexpr const char* DEFAULT_FACE = "fonts/NotoSansCJK-Regular.ttc";

// The build keeps its copy of the face in a "fonts" folder above this library (or the executable
// that links it statically), and an installed tree beside it. Looked up from the module's own
// place, not a path fixed when the build was configured, so that a clone, a moved tree and an
// installed one all find theirs, and the objects of one clone serve another from the compiler cache.
std::filesystem::path FindDefaultFace() {
    Dl_info info{};
    std::filesystem::path folder;
    // The address of this very function leads to the file of the module that contains it.
    if (::dladdr(reinterpret_cast<void*>(&FindDefaultFace), &info) != 0 && info.dli_fname &&
        *info.dli_fname) {
        std::error_code error;
        // On an error this overload returns an empty path instead of throwing; the search below is
        // then skipped.
        folder = std::filesystem::weakly_canonical(info.dli_fname, error).parent_path();
    }
    // Tries the module's own folder and up to seven above it.
    for (int depth = 0; !folder.empty() && depth < 8; ++depth) {
        std::error_code missing;
        if (std::filesystem::is_regular_file(folder / DEFAULT_FACE, missing)) {
            return folder / DEFAULT_FACE;
        }
        // The root folder is its own parent, so climbing further would only repeat it.
        if (folder == folder.parent_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    // Opening it names the missing file in its error.
    return DEFAULT_FACE;
}
}  // namespace

FontLibrary& FontLibrary::Default() {
    static FontLibrary library(FindDefaultFace(), 0);
    return library;
}

FontLibrary::FontLibrary(std::filesystem::path path, int faceIndex, std::size_t widthsPerTurn)
    : m_path(std::move(path)),
      m_faceIndex(faceIndex),
      m_widthsPerTurn(std::max<std::size_t>(widthsPerTurn, 1)) {
    // The face is not opened here; a wrong path first shows when Entry opens a size.
    EnsureTtf();
}

FontLibrary::~FontLibrary() {
    for (auto& [size, entry] : m_sizes) {
        TTF_CloseFont(entry->font);
    }
}

FontLibrary::SizeEntry& FontLibrary::Entry(int size) {
    // Sizes below 1 share the entry of size 1.
    size = std::max(size, 1);
    auto found = m_sizes.find(size);
    if (found != m_sizes.end()) {
        return *found->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(m_path.c_str(), size, m_faceIndex);
    if (!font) {
        // Nothing has been stored yet, so a later call tries to open the font again.
        throw IOException("Cannot open the font " + m_path.string() + ": " + TTF_GetError());
    }
    auto entry = std::make_unique<SizeEntry>();
    entry->font = font;
    entry->metrics = {TTF_FontHeight(font), TTF_FontAscent(font)};
    return *m_sizes.emplace(size, std::move(entry)).first->second;
}

int FontLibrary::MeasureWidth(std::string_view utf8, int size) {
    if (utf8.empty()) {
        return 0;
    }
    std::lock_guard lock(m_mutex);
    SizeEntry& entry = Entry(size);
    if (auto found = entry.widths.find(utf8); found != entry.widths.end()) {
        return found->second;
    }
    if (auto found = entry.previousWidths.find(utf8); found != entry.previousWidths.end()) {
        const int width = found->second;
        // Moves the node into the current generation without copying the text, which carries it
        // past the next turn. The width was read first because extracting invalidates the
        // iterator.
        entry.widths.insert(entry.previousWidths.extract(found));
        CountWidth();
        return width;
    }
    // SDL_ttf needs a terminated string, which a view does not promise; the copy then becomes the
    // key.
    std::string key(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(entry.font, key.c_str(), &width, &height) != 0) {
        throw FormatException(std::string("Cannot measure the text: ") + TTF_GetError());
    }
    ++m_faceMeasures;
    entry.widths.emplace(std::move(key), width);
    CountWidth();
    return width;
}

void FontLibrary::CountWidth() {
    // The count is shared by all sizes. With a limit of 3, the fourth width added starts a new
    // turn: those four become the previous generation and whatever was left of the one before is
    // dropped.
    if (++m_widthsThisTurn <= m_widthsPerTurn) {
        return;
    }
    for (auto& [size, entry] : m_sizes) {
        entry->previousWidths = std::move(entry->widths);
        // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
        entry->widths.clear();
    }
    m_widthsThisTurn = 0;
}

int FontLibrary::Advance(char32_t codepoint, int size) {
    std::lock_guard lock(m_mutex);
    SizeEntry& entry = Entry(size);
    if (auto found = entry.advances.find(codepoint); found != entry.advances.end()) {
        return found->second;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(entry.font, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY,
                           &advance) != 0) {
        // A glyph without metrics is cached as 0 as well, so the face is not asked again until the
        // cache is cleared.
        advance = 0;
    }
    entry.advances.emplace(codepoint, advance);
    return advance;
}

FontLibrary::SizeMetrics FontLibrary::Metrics(int size) {
    std::lock_guard lock(m_mutex);
    return Entry(size).metrics;
}

void FontLibrary::ClearMeasureCache() {
    std::lock_guard lock(m_mutex);
    // The fonts stay open with their metrics, and the count of face measures runs on.
    for (auto& [size, entry] : m_sizes) {
        entry->widths.clear();
        entry->previousWidths.clear();
        entry->advances.clear();
    }
    m_widthsThisTurn = 0;
}

std::size_t FontLibrary::CachedWidthCount() const {
    std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& [size, entry] : m_sizes) {
        count += entry->widths.size() + entry->previousWidths.size();
    }
    return count;
}

std::size_t FontLibrary::FaceMeasureCount() const {
    std::lock_guard lock(m_mutex);
    return m_faceMeasures;
}

}  // namespace Platform::UI
