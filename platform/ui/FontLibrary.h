#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

struct _TTF_Font;

namespace Platform::UI {

// The face text is measured and drawn with, opened once per pixel size, with the widths it has
// measured kept per size so a label measured again costs a lookup. Measuring needs no display.
class FontLibrary {
public:
    struct SizeMetrics {
        int height = 0;  // line height: ascent plus descent
        int ascent = 0;
    };

    // The build's copy of the default face (its path is fixed when the build is configured).
    static FontLibrary& Default();

    FontLibrary(std::filesystem::path path, int faceIndex);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const std::filesystem::path& Path() const noexcept { return m_path; }
    int FaceIndex() const noexcept { return m_faceIndex; }

    // The width SDL2_ttf measures for a run of UTF-8 text at a size (sizes below 1 count as 1).
    int MeasureWidth(std::string_view utf8, int size);
    // The horizontal advance of one character.
    int Advance(char32_t codepoint, int size);
    SizeMetrics Metrics(int size);

    // Drops the measured widths (the opened sizes stay), for cold measurements.
    void ClearMeasureCache();
    std::size_t CachedWidthCount() const;

private:
    struct SizeEntry;
    SizeEntry& Entry(int size);

    std::filesystem::path m_path;
    int m_faceIndex;
    mutable std::mutex m_mutex;
    std::unordered_map<int, std::unique_ptr<SizeEntry>> m_sizes;
};

}  // namespace Platform::UI
