/*
 * Recolours, blurs and shrinks 32-bit ARGB pictures on the CPU. Apply picks a program by the
 * material's shader name and changes the pixels in place. For a cheaper blur a caller can instead
 * shrink the picture with Reduce and pass the result to Blur with the radius from
 * ReducedBlurRadius. Blur and Reduce average with integers, two channels to a word, and their
 * limits on radius and factor come from that packing. No state is kept between calls.
 */
#include "platform/render_sdl/ImageEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform::RenderSdl {

namespace {

constexpr std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

// Clamps before rounding, so a sum beyond the range saturates: 344.5 gives 255.
std::uint32_t Byte(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

// Selects two channels with eight empty bits above each, the room in which sums grow.
constexpr std::uint32_t PAIR = 0x00FF00FFu;

// Two 16-bit lanes of a word, each divided.
std::uint32_t LaneDivide(std::uint32_t lanes, std::uint32_t by) {
    // The lanes are split first so that the upper one's remainder cannot run into the lower: lanes
    // 100 and 50 divided by 5 give 20 and 10. Fractions are dropped.
    return ((lanes & 0xFFFFu) / by) | (((lanes >> 16) / by) << 16);
}

// One pass of a running box mean along lines of count pixels, stride apart; edges repeat. The
// channels go two a word (red with blue, alpha with green), which a window of up to 257 pixels
// cannot overflow.
void BoxPass(std::uint32_t* line, int count, int stride, int radius, std::vector<std::uint32_t>& scratch) {
    // The limit comes from the lane width: 257 pixels of 255 add up to 65535, the most 16 bits
    // hold. The line needs at least one pixel, as both its ends are read.
    const int window = 2 * radius + 1;
    // One entry more than the edges need, because the last step of the loop below still reads an
    // entering pixel. With count 4 and radius 1 there are 7 entries: one copy of the first pixel,
    // the four pixels, two copies of the last.
    scratch.resize(static_cast<std::size_t>(count + window));
    std::uint32_t* padded = scratch.data();
    const std::uint32_t first = line[0];
    const std::uint32_t last = line[static_cast<std::ptrdiff_t>(count - 1) * stride];
    for (int i = 0; i < radius; ++i) {
        padded[i] = first;
    }
    for (int i = 0; i < count; ++i) {
        padded[radius + i] = line[static_cast<std::ptrdiff_t>(i) * stride];
    }
    for (int i = radius + count; i < count + window; ++i) {
        padded[i] = last;
    }
    std::uint32_t redBlue = 0;
    std::uint32_t alphaGreen = 0;
    for (int i = 0; i < window; ++i) {
        redBlue += padded[i] & PAIR;
        alphaGreen += (padded[i] >> 8) & PAIR;
    }
    const auto size = static_cast<std::uint32_t>(window);
    for (int i = 0; i < count; ++i) {
        // Writing in place is possible because the sums read from the padded copy. Output i
        // averages padded[i] to padded[i + window - 1], whose middle is pixel i itself.
        line[static_cast<std::ptrdiff_t>(i) * stride] =
            (LaneDivide(redBlue, size) & PAIR) | ((LaneDivide(alphaGreen, size) & PAIR) << 8);
        // The leaving pixel is part of the sums, so no lane borrows from its neighbour.
        const std::uint32_t leaving = padded[i];
        const std::uint32_t entering = padded[i + window];
        // Subtracting before adding matters: a full window of 255s already stands at the lane's
        // limit, and adding first would carry into the neighbour.
        redBlue = redBlue - (leaving & PAIR) + (entering & PAIR);
        alphaGreen = alphaGreen - ((leaving >> 8) & PAIR) + ((entering >> 8) & PAIR);
    }
}

}  // namespace

bool ImageEffects::Apply(const UI::Material& material, std::span<std::uint32_t> pixels, int width, int height,
                         float unitsToPixels) {
    const std::string& name = material.ShaderName();
    if (name == UI::ImageEffectShaders::SEPIA) {
        Sepia(pixels);
    } else if (name == UI::ImageEffectShaders::BLUR) {
        // The radius is scaled to pixels and kept at 1 or more, so a small one still blurs: 6
        // units at 1.5 pixels a unit are 9 pixels.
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

// The factor must be from 1 to 16: a block of 256 pixels of 255 sums to 65280, which still fits a
// lane. The span must hold width times height pixels as passed in.
std::vector<std::uint32_t> ImageEffects::Reduce(std::span<const std::uint32_t> pixels, int& width,
                                                int& height, int factor) {
    const int w = width;
    const int h = height;
    // Rounds up so that leftover pixels get a block: a width of 10 with factor 4 gives 3 columns,
    // the last covering only pixels 8 and 9.
    const int rw = (w + factor - 1) / factor;
    const int rh = (h + factor - 1) / factor;
    std::vector<std::uint32_t> reduced(static_cast<std::size_t>(rw) * static_cast<std::size_t>(rh));
    // Two channels a word: red with blue and alpha with green, 16 bits each, which a block of up
    // to 16 x 16 pixels cannot overflow.
    for (int by = 0; by < rh; ++by) {
        const int y0 = by * factor;
        const int y1 = std::min(h, y0 + factor);
        for (int bx = 0; bx < rw; ++bx) {
            const int x0 = bx * factor;
            const int x1 = std::min(w, x0 + factor);
            std::uint32_t redBlue = 0;
            std::uint32_t alphaGreen = 0;
            for (int y = y0; y < y1; ++y) {
                const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * w;
                for (int x = x0; x < x1; ++x) {
                    redBlue += row[x] & PAIR;
                    alphaGreen += (row[x] >> 8) & PAIR;
                }
            }
            // Divides by the pixels really summed, so that partial blocks at the right and bottom
            // do not come out darker.
            const auto count = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            reduced[static_cast<std::size_t>(by) * static_cast<std::size_t>(rw) +
                    static_cast<std::size_t>(bx)] =
                (LaneDivide(redBlue, count) & PAIR) | ((LaneDivide(alphaGreen, count) & PAIR) << 8);
        }
    }
    // Changed only at the end, since the old sizes, held in w and h, drive the loops.
    width = rw;
    height = rh;
    return reduced;
}

int ImageEffects::ReducedBlurRadius(const UI::Material& material, float unitsToPixels) {
    // The reduction is divided out before rounding: 6 units at one pixel a unit give 1.5, which
    // rounds to 2.
    const float radius = material.GetFloat("_Radius", BLUR_RADIUS) * unitsToPixels / BLUR_REDUCTION;
    return std::max(1, static_cast<int>(std::lround(radius)));
}

// Alpha is kept. The weights for red and green add up to more than 1, so bright pixels saturate:
// white becomes 255, 255, 239.
void ImageEffects::Sepia(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& p : pixels) {
        const float r = static_cast<float>(Channel(p, 16));
        const float g = static_cast<float>(Channel(p, 8));
        const float b = static_cast<float>(Channel(p, 0));
        p = (p & 0xFF000000u) | Byte(0.393f * r + 0.769f * g + 0.189f * b) << 16 |
            Byte(0.349f * r + 0.686f * g + 0.168f * b) << 8 | Byte(0.272f * r + 0.534f * g + 0.131f * b);
    }
}

// Does nothing when a size or the radius is not positive, or when the span is too short for the
// picture. Pixels past width times height are left alone.
void ImageEffects::Blur(std::span<std::uint32_t> pixels, int width, int height, int radius) {
    radius = std::min(radius, 128);
    if (width <= 0 || height <= 0 || radius <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return;
    }
    // Two box passes each way come close to a gaussian at a fixed cost per pixel.
    std::vector<std::uint32_t> scratch;
    // Each pass takes half the radius, as the two passes add up in reach: radius 9 gives half 4, a
    // window of 9 pixels, and a total reach of 8.
    const int half = std::max(1, radius / 2);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y) {
            BoxPass(pixels.data() + static_cast<std::ptrdiff_t>(y) * width, width, 1, half, scratch);
        }
        // A column is a line whose pixels lie a whole row apart, so the stride is the width. The
        // columns work on rows already blurred, which makes the mean a square one.
        for (int x = 0; x < width; ++x) {
            BoxPass(pixels.data() + x, height, width, half, scratch);
        }
    }
}

// Blends each pixel towards the mist colour by its distance from the centre. Larger ratios push
// the mist outwards; a ratio of zero or less counts as 1.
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
        // Samples at pixel centres, which keeps the frame symmetric: four rows with ratio 1 give
        // -0.75, -0.25, 0.25 and 0.75.
        const float v = ((static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2 - 1) / rh;
        for (int x = 0; x < width; ++x) {
            const float u = ((static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2 - 1) / rw;
            const float d = std::sqrt(u * u + v * v);
            // Nothing happens up to INNER and the full DEPTH is reached at OUTER. With both ratios
            // 1 the middle of an edge lies near distance 1, so t is about 0.69 and f about 0.7.
            const float t = std::clamp((d - INNER) / (OUTER - INNER), 0.0f, 1.0f);
            const float f = t * t * (3 - 2 * t) * DEPTH;
            if (f <= 0) {
                continue;
            }
            std::uint32_t& p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x)];
            const float a = static_cast<float>(Channel(p, 24));
            // Alpha moves towards opaque by the same share, so the mist also shows where the
            // picture was transparent.
            std::uint32_t out = Byte(a + (255 - a) * f) << 24;
            for (int c = 0; c < 3; ++c) {
                // Shifts 16, 8 and 0 match the red, green and blue order of MIST. A red of 200 at
                // f 0.9 becomes 36.
                const int shift = 16 - c * 8;
                const float value = static_cast<float>(Channel(p, shift));
                out |= Byte(value + (MIST[c] - value) * f) << shift;
            }
            p = out;
        }
    }
}

}  // namespace Platform::RenderSdl
