#include "platform/render_sdl/ImageEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform::RenderSdl {

namespace {

constexpr std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

std::uint32_t Byte(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

// One pass of a running box mean along lines of count pixels, stride apart; edges repeat.
void BoxPass(std::uint32_t* line, int count, int stride, int radius, std::vector<std::uint32_t>& scratch) {
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<std::size_t>(i)] = line[static_cast<std::ptrdiff_t>(i) * stride];
    }
    const auto at = [&](int i) { return scratch[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
    std::uint32_t sums[4] = {};
    for (int i = -radius; i <= radius; ++i) {
        const std::uint32_t p = at(i);
        for (int c = 0; c < 4; ++c) {
            sums[c] += Channel(p, c * 8);
        }
    }
    const std::uint32_t window = static_cast<std::uint32_t>(2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        std::uint32_t out = 0;
        for (int c = 0; c < 4; ++c) {
            out |= ((sums[c] + window / 2) / window) << (c * 8);
        }
        line[static_cast<std::ptrdiff_t>(i) * stride] = out;
        const std::uint32_t leaving = at(i - radius);
        const std::uint32_t entering = at(i + radius + 1);
        for (int c = 0; c < 4; ++c) {
            sums[c] = sums[c] - Channel(leaving, c * 8) + Channel(entering, c * 8);
        }
    }
}

}  // namespace

bool ImageEffects::Apply(const UI::Material& material, std::span<std::uint32_t> pixels, int width, int height,
                         float unitsToPixels) {
    const std::string& name = material.ShaderName();
    if (name == UI::ImageEffectShaders::SEPIA) {
        Sepia(pixels);
    } else if (name == UI::ImageEffectShaders::BLUR) {
        const float radius = material.GetFloat("_Radius", BLUR_RADIUS) * unitsToPixels;
        Blur(pixels, width, height, std::max(1, static_cast<int>(std::lround(radius))));
    } else if (name == UI::ImageEffectShaders::MIST_FRAME) {
        MistFrame(pixels, width, height, material.GetFloat("_RatioWidth", 1),
                  material.GetFloat("_RatioHeight", 1));
    } else {
        return false;
    }
    return true;
}

void ImageEffects::Sepia(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& p : pixels) {
        const float r = static_cast<float>(Channel(p, 16));
        const float g = static_cast<float>(Channel(p, 8));
        const float b = static_cast<float>(Channel(p, 0));
        p = (p & 0xFF000000u) | Byte(0.393f * r + 0.769f * g + 0.189f * b) << 16 |
            Byte(0.349f * r + 0.686f * g + 0.168f * b) << 8 | Byte(0.272f * r + 0.534f * g + 0.131f * b);
    }
}

void ImageEffects::Blur(std::span<std::uint32_t> pixels, int width, int height, int radius) {
    if (width <= 0 || height <= 0 || radius <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return;
    }
    // Two box passes each way come close to a gaussian at a fixed cost per pixel.
    std::vector<std::uint32_t> scratch;
    const int half = std::max(1, radius / 2);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y) {
            BoxPass(pixels.data() + static_cast<std::ptrdiff_t>(y) * width, width, 1, half, scratch);
        }
        for (int x = 0; x < width; ++x) {
            BoxPass(pixels.data() + x, height, width, half, scratch);
        }
    }
}

void ImageEffects::MistFrame(std::span<std::uint32_t> pixels, int width, int height, float ratioWidth,
                             float ratioHeight) {
    if (width <= 0 || height <= 0) {
        return;
    }
    constexpr float MIST[3] = {18, 20, 28};
    constexpr float INNER = 0.55f;
    constexpr float OUTER = 1.2f;
    constexpr float DEPTH = 0.9f;
    const float rw = ratioWidth > 0 ? ratioWidth : 1;
    const float rh = ratioHeight > 0 ? ratioHeight : 1;
    for (int y = 0; y < height; ++y) {
        const float v = ((static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2 - 1) / rh;
        for (int x = 0; x < width; ++x) {
            const float u = ((static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2 - 1) / rw;
            const float d = std::sqrt(u * u + v * v);
            const float t = std::clamp((d - INNER) / (OUTER - INNER), 0.0f, 1.0f);
            const float f = t * t * (3 - 2 * t) * DEPTH;
            if (f <= 0) {
                continue;
            }
            std::uint32_t& p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x)];
            const float a = static_cast<float>(Channel(p, 24));
            std::uint32_t out = Byte(a + (255 - a) * f) << 24;
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - c * 8;
                const float value = static_cast<float>(Channel(p, shift));
                out |= Byte(value + (MIST[c] - value) * f) << shift;
            }
            p = out;
        }
    }
}

}  // namespace Platform::RenderSdl
