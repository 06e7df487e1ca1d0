#pragma once

#include <cstdint>
#include <span>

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

    static void Sepia(std::span<std::uint32_t> pixels);
    static void Blur(std::span<std::uint32_t> pixels, int width, int height, int radius);
    static void MistFrame(std::span<std::uint32_t> pixels, int width, int height, float ratioWidth,
                          float ratioHeight);
};

}  // namespace Platform::RenderSdl
