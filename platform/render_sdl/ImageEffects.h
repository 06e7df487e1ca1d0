#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/Material.h"

namespace Platform::RenderSdl {

// The picture programs of UI::ImageEffectShaders, run on a camera's picture as 32-bit ARGB pixels
// in rows from the top. A material naming none of them leaves the picture as it is. Lengths in the
// parameters are reference units; unitsToPixels turns them into pixels.
class ImageEffects {
public:
    // The blur's radius when its material sets none.
    static constexpr float BLUR_RADIUS = 6;

    // False when the material names no program here (the picture is untouched).
    static bool Apply(const UI::Material& material, std::span<std::uint32_t> pixels, int width, int height,
                      float unitsToPixels);

    // The blur draws at a quarter of the picture's size in each direction and is scaled back up as
    // it is copied: cheap enough for a frame of the software renderer.
    static constexpr int BLUR_REDUCTION = 4;

    // The picture averaged over blocks of factor x factor pixels (a partial block at the edges
    // over what it holds); width and height become the reduced size.
    static std::vector<std::uint32_t> Reduce(std::span<const std::uint32_t> pixels, int& width, int& height,
                                             int factor);
    // The blur's radius in pixels of the reduced picture.
    static int ReducedBlurRadius(const UI::Material& material, float unitsToPixels);

    static void Sepia(std::span<std::uint32_t> pixels);
    static void Blur(std::span<std::uint32_t> pixels, int width, int height, int radius);
    static void MistFrame(std::span<std::uint32_t> pixels, int width, int height, float ratioWidth,
                          float ratioHeight);
};

}  // namespace Platform::RenderSdl
