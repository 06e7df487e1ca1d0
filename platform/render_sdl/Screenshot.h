#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/ui/Color.h"

struct SDL_Renderer;

namespace Platform::RenderSdl {

// The pixels a renderer has drawn so far, read back (origin top-left, as the window shows them).
class Screenshot {
public:
    // Throws InvalidOperationException when the renderer cannot be read.
    static Screenshot Capture(SDL_Renderer* renderer);

    int Width() const noexcept { return m_width; }
    int Height() const noexcept { return m_height; }
    // Throws ArgumentOutOfRangeException outside the picture.
    UI::Color32 PixelAt(int x, int y) const;
    // Throws IOException when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_rgba;
};

}  // namespace Platform::RenderSdl
