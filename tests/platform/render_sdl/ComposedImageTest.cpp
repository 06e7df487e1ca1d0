#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/render_sdl/RenderFixture.h"

namespace Platform::RenderSdl::Testing {
namespace {

using Engine::GameObject;
using UI::Color;
using UI::Color32;

// A 30x30 frame with 10-pixel borders: corners, edges and middle each of their own colour.
std::shared_ptr<Assets::Sprite> Frame(std::uint8_t rimAlpha, std::uint8_t middleAlpha) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool edgeX = x < 10 || x >= 20;
            const bool edgeY = y < 10 || y >= 20;
            const Color32 c = edgeX && edgeY   ? Color32{230, 40, 40, rimAlpha}
                              : edgeX || edgeY ? Color32{40, 60, 220, rimAlpha}
                                               : Color32{40, 200, 90, middleAlpha};
            // A texel pattern, so that a piece stretched from the wrong texels shows.
            rgba.insert(rgba.end(), {c.r, static_cast<std::uint8_t>(c.g + (x + y) % 3 * 10), c.b, c.a});
        }
    }
    auto texture = std::make_shared<Assets::Texture2D>(30, 30, std::move(rgba), "frame");
    return Assets::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
}

// The first frame draws a frame's pieces one by one; the second composes them into a picture and
// draws it, and the third draws the picture alone. All three must show the same pixels, over a
// background that blending would let through. A blended piece goes through another of SDL's
// software blitters than the blended picture, and on some processors the two round a channel apart
// by up to two levels; unblended, they are exact.
TEST_F(RenderTest, ASlicedFrameDrawnAsOnePictureShowsThePixelsOfItsPieces) {
    Panel("Left", canvasObject, 0, 0, 960, 1080, Color(0.9f, 0.8f, 0.1f, 1));
    Panel("Right", canvasObject, 960, 0, 960, 1080, Color(0.1f, 0.3f, 0.5f, 1));
    const struct {
        const char* what;
        std::uint8_t rimAlpha;
        std::uint8_t middleAlpha;
        Color colour;
        float x;
        int rounding;
    } cases[] = {
        {"opaque", 255, 255, Color::White(), 800, 0},
        {"translucent middle and rim", 200, 90, Color::White(), 800, 2},
        {"tinted and half transparent", 255, 255, Color(1, 0.5f, 0.25f, 0.5f), 800, 2},
        {"off the pixel grid", 255, 255, Color::White(), 800.5f, 0},
    };
    std::size_t pictures = 0;
    for (const auto& c : cases) {
        UI::Image& frame = Panel("Frame", canvasObject, c.x, 300.25f, 333, 201, c.colour);
        frame.SetSprite(Frame(c.rimAlpha, c.middleAlpha));
        frame.SetType(UI::Image::Type::Sliced);
        const Screenshot pieces = Draw();
        const int pieceCalls = renderer->LastFrame().drawCalls;
        const Screenshot composing = Draw();
        EXPECT_EQ(renderer->Composed().PictureCount(), ++pictures) << c.what;
        const Screenshot picture = Draw();
        EXPECT_LT(renderer->LastFrame().drawCalls, pieceCalls) << c.what;
        EXPECT_EQ(DifferingPixels(pieces, composing, c.rounding), 0) << c.what;
        EXPECT_EQ(DifferingPixels(pieces, picture, c.rounding), 0) << c.what;
        frame.GetGameObject().SetActive(false);
    }
}

TEST_F(RenderTest, AComposedFrameFollowsItsTextureGoesOnceNotDrawnAndWaitsForItsSizeToStay) {
    UI::Image& frame = Panel("Frame", canvasObject, 100, 100, 400, 300, Color::White());
    const std::shared_ptr<Assets::Sprite> sprite = Frame(255, 255);
    frame.SetSprite(sprite);
    frame.SetType(UI::Image::Type::Sliced);
    Draw(480, 270);
    Draw(480, 270);
    ASSERT_EQ(renderer->Composed().PictureCount(), 1U);

    constexpr Color32 RED{255, 0, 0, 255};
    sprite->Texture()->SetPixels(SolidTexture(30, 30, RED)->Pixels());
    // The frame's middle, at a quarter of the reference size (origin top-left).
    EXPECT_TRUE(Near(Draw(480, 270).PixelAt(75, 269 - 62), RED));

    frame.GetGameObject().SetActive(false);
    for (int i = 0; i <= ComposedImages::KEEP_FRAMES; ++i) {
        Draw(480, 270);
    }
    EXPECT_EQ(renderer->Composed().PictureCount(), 0U);

    // An image whose size changes every frame is drawn piece by piece; once it stays, composed.
    frame.GetGameObject().SetActive(true);
    for (int i = 1; i <= 4; ++i) {
        frame.GetGameObject().GetRectTransform()->SetSizeDelta({400 + static_cast<float>(i) * 8, 300});
        Draw(480, 270);
        EXPECT_EQ(renderer->Composed().PictureCount(), 0U) << "frame " << i;
    }
    Draw(480, 270);
    Draw(480, 270);
    EXPECT_EQ(renderer->Composed().PictureCount(), 1U);
}

}  // namespace
}  // namespace Platform::RenderSdl::Testing
