#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform::Assets {

// An image held in memory as 8-bit RGBA, row by row from the top, ready for the renderer to
// upload. Loads decode PNG, JPEG and the other formats SDL2_image reads; nothing needs a display.
class Texture2D {
public:
    // A texture of the given size filled with transparent black.
    Texture2D(int width, int height, std::string name = {});
    // Takes RGBA pixels (width * height * 4 bytes). Throws ArgumentException on a size mismatch.
    Texture2D(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});

    // Decodes an image file. Throws IOException when the file is missing or not an image.
    static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& path);
    // Decodes an image held in memory (a package entry). Throws IOException when it is not one.
    static std::shared_ptr<Texture2D> LoadImage(std::span<const std::uint8_t> encoded, std::string name = {});

    const std::string& Name() const noexcept { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Width() const noexcept { return m_width; }
    int Height() const noexcept { return m_height; }

    const std::vector<std::uint8_t>& Pixels() const noexcept { return m_pixels; }
    // The four bytes of the pixel at column x, row y counted from the top. Throws
    // ArgumentOutOfRangeException outside the image.
    std::uint32_t GetPixelRGBA(int x, int y) const;
    // Replaces every pixel; the revision tells the renderer that its copy is stale.
    void SetPixels(std::vector<std::uint8_t> rgba);
    std::uint64_t Revision() const noexcept { return m_revision; }

private:
    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
    std::uint64_t m_revision = 0;
};

}  // namespace Platform::Assets
