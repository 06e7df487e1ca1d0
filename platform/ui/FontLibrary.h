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
//
// The widths are kept in two turns of at most widthsPerTurn runs: once the current turn is full it
// becomes the previous one and the one before is dropped, and a run found in the previous turn
// moves back into the current one. Labels shown again and again stay; the texts of counters and
// clocks, new every second, go, so the cache stays bounded however long the client runs.
class FontLibrary {
public:
    static constexpr std::size_t DEFAULT_WIDTHS_PER_TURN = 4096;

    struct SizeMetrics {
        int height = 0;  // line height: ascent plus descent
        int ascent = 0;
    };

    // The build's copy of the default face, found in a "fonts" folder beside this library or in one
    // of its parents.
    static FontLibrary& Default();

    FontLibrary(std::filesystem::path path, int faceIndex,
                std::size_t widthsPerTurn = DEFAULT_WIDTHS_PER_TURN);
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
    // The runs whose widths are kept, of every size and both turns.
    std::size_t CachedWidthCount() const;
    // The runs the face itself has measured: each one the cache did not hold.
    std::size_t FaceMeasureCount() const;

private:
    struct SizeEntry;
    SizeEntry& Entry(int size);
    // Counts one more run in the current turn, and begins a new turn when it is full.
    void CountWidth();

    std::filesystem::path m_path;
    int m_faceIndex;
    std::size_t m_widthsPerTurn;
    std::size_t m_widthsThisTurn = 0;
    std::size_t m_faceMeasures = 0;
    mutable std::mutex m_mutex;
    std::unordered_map<int, std::unique_ptr<SizeEntry>> m_sizes;
};

}  // namespace Platform::UI
