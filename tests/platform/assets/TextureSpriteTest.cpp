/*
 * Tests the decoding of images into Texture2D and the cutting of sprites from textures. A PNG with
 * known pixels is written to a temporary folder, then decoded once from the file and once from
 * memory, and both results must agree. The sprite tests follow the rectangle, pivot, scale and
 * border given to Sprite::Create into a size in units and fractions of the texture. The refusal
 * tests fix which exception type each kind of bad input raises.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Exceptions.h"
#include "tests/support/db/TempDirectory.h"

namespace Platform::Assets::Testing {
namespace {

using Engine::Rect;
using Engine::Vector2;

// A 3x2 image whose every pixel differs, written as PNG with the decoder's own encoder.
std::filesystem::path WriteSamplePng(const std::filesystem::path& path) {
    // RGBA32 means the byte order R, G, B, A on any endianness, so the loop can write the channels
    // by byte index.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Rows are stepped by the pitch, because a surface row may be longer than its 3 * 4 =
            // 12 bytes of pixels.
            std::uint8_t* p = pixels + y * surface->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(10 * x);
            p[1] = static_cast<std::uint8_t>(100 + y);
            p[2] = 200;
            // The last pixel alone is fully transparent yet keeps its colour bytes, so the test
            // notices a decoder that clears or premultiplies them.
            p[3] = static_cast<std::uint8_t>(x == 2 && y == 1 ? 0 : 255);
        }
    }
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
    return path;
}

TEST(Texture2DTest, DecodesFilesAndMemoryToTopDownRgba) {
    VRDA::Tests::Support::TempDirectory folder;
    const auto path = WriteSamplePng(folder / "sample.png");
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};

    const auto fromFile = Texture2D::LoadFile(path);
    const auto fromMemory = Texture2D::LoadImage(bytes, "sample");
    for (const auto& texture : {fromFile, fromMemory}) {
        EXPECT_EQ(texture->Name(), "sample");
        EXPECT_EQ(texture->Width(), 3);
        EXPECT_EQ(texture->Height(), 2);
        // Red is the highest byte. Pixel (0, 0) is 0, 100, 200, 255, or 00 64 C8 FF; pixel (2, 1)
        // is 20, 101, 200, 0, or 14 65 C8 00. Flipped rows would swap the greens 64 and 65.
        EXPECT_EQ(texture->GetPixelRGBA(0, 0), 0x0064C8FFu);
        EXPECT_EQ(texture->GetPixelRGBA(2, 1), 0x1465C800u);
    }
    EXPECT_EQ(fromFile->Pixels(), fromMemory->Pixels());
}

TEST(Texture2DTest, RefusesWhatIsNoImageAndPixelDataOfTheWrongSize) {
    VRDA::Tests::Support::TempDirectory folder;
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_THROW(Texture2D::LoadImage(garbage), IOException);
    EXPECT_THROW(Texture2D::LoadImage({}), IOException);
    EXPECT_THROW(Texture2D::LoadFile(folder / "missing.png"), IOException);
    // A 2x2 texture takes 2 * 2 * 4 = 16 bytes, so 15 is one short.
    EXPECT_THROW(Texture2D(2, 2, std::vector<std::uint8_t>(15)), ArgumentException);

    Texture2D texture(2, 2);
    EXPECT_THROW(texture.GetPixelRGBA(2, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(texture.SetPixels(std::vector<std::uint8_t>(4)), ArgumentException);
    texture.SetPixels(std::vector<std::uint8_t>(16, 0xFF));
    // The refused SetPixels above must not count as a change; the accepted one makes the revision
    // 1.
    EXPECT_EQ(texture.Revision(), 1u);
    EXPECT_EQ(texture.GetPixelRGBA(1, 1), 0xFFFFFFFFu);
}

TEST(SpriteTest, WholeTextureSpriteIsCentredAtOneHundredPixelsPerUnit) {
    const auto sprite = Sprite::Create(std::make_shared<Texture2D>(200, 50, "frame"));
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 200, 50));
    EXPECT_EQ(sprite->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->PixelsPerUnit(), 100);
    // 200 / 100 = 2 units wide and 50 / 100 = 0.5 high.
    EXPECT_EQ(sprite->BoundsSize(), Vector2(2, 0.5f));
    EXPECT_EQ(sprite->Name(), "frame");
    EXPECT_TRUE(sprite->Border().IsZero());
}

TEST(SpriteTest, SubRectangleKeepsItsBorderAndMapsToTextureFractions) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    const auto sprite = Sprite::Create(texture, Rect(16, 8, 32, 16), {0, 1}, 32, {4, 2, 4, 2});
    // The fractions are 16/64, 8/32, 32/64 and 16/32. At 32 pixels per unit the same rectangle
    // measures 32/32 = 1 by 16/32 = 0.5 units.
    EXPECT_EQ(sprite->UvRect(), Rect(0.25f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(sprite->BoundsSize(), Vector2(1, 0.5f));
    EXPECT_EQ(sprite->Border(), (SpriteBorder{4, 2, 4, 2}));
}

TEST(SpriteTest, RefusesRectanglesBordersAndScalesThatCannotBeDrawn) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    struct Case {
        Rect rect;
        float pixelsPerUnit;
        SpriteBorder border;
    };
    // Each case breaks one rule and is otherwise valid: 60 + 8 = 68 passes the width of 64, and
    // borders of 5 + 5 = 10 do not fit in 8.
    const Case cases[] = {
        {{0, 0, 0, 10}, 100, {}},           // empty
        {{60, 0, 8, 8}, 100, {}},           // past the right edge
        {{0, -1, 8, 8}, 100, {}},           // below the bottom
        {{0, 0, 8, 8}, 0, {}},              // no scale
        {{0, 0, 8, 8}, 100, {5, 0, 5, 0}},  // border wider than the rect
        {{0, 0, 8, 8}, 100, {-1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Sprite::Create(texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit, c.border),
                     ArgumentException)
            << c.rect;
    }
    EXPECT_THROW(Sprite::Create(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Platform::Assets::Testing
