/*
 * Checks how text reaches the screen: how many draw calls it takes, how its colour and fade blend,
 * and how the glyph atlas behaves once it outgrows its budget. The tests place labels on the
 * fixture's canvas, draw a frame, and then read either the renderer's counters or the pixels. The
 * atlas test needs its draws in order and at one size, because the fixture keeps the same
 * renderer, and so the same atlas, only while the size stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/render_sdl/RenderFixture.h"

namespace Platform::RenderSdl::Testing {
namespace {

using Engine::GameObject;
using UI::Color;
using UI::Color32;

class TextDrawTest : public RenderTest {
protected:
    UI::Text& Label(const std::string& line, float x, float y, int size) {
        UI::Text& text = Rect("Label", canvasObject, x, y, 1600, 200)->AddComponent<UI::Text>();
        text.SetFontSize(size);
        text.SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
        text.SetText(line);
        return text;
    }
};

TEST_F(TextDrawTest, LabelsOfMixedSizesAndColoursGoToTheRendererTogether) {
    for (int i = 0; i < 3; ++i) {
        Label("Tap <color=#FF0000>日本語</color><size=20>の文字</size> " + std::to_string(i), 100,
              100 + static_cast<float>(i) * 100, 28);
    }
    Draw();
    // Each label has four runs, plain, red, small and plain again, so twelve runs in two sizes and
    // two colours must fit into a single call.
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1);
}

// A full block's middle is fully inked, so it shows the text's colour exactly as blended.
TEST_F(TextDrawTest, TextKeepsItsColourAndItsFade) {
    constexpr Color32 GREY{128, 128, 128, 255};
    const auto mix = [](Color32 c, float a, Color32 under) {
        const auto channel = [a](int over, int back) {
            // Source-over blending of one channel, rounded to the nearest level. Blue at 0.5 over
            // grey 128 gives 255 * 0.5 + 128 * 0.5 = 191.5, so 192, and its red and green become
            // 64.
            return static_cast<std::uint8_t>(
                std::lround(static_cast<float>(over) * a + static_cast<float>(back) * (1 - a)));
        };
        return Color32{channel(c.r, under.r), channel(c.g, under.g), channel(c.b, under.b), 255};
    };
    const struct {
        const char* what;
        Color32 colour;
        float textAlpha;
        float groupAlpha;
    } cases[] = {
        {"red", {255, 0, 0, 255}, 1, 1},
        {"a mixed colour", {20, 200, 90, 255}, 1, 1},
        {"blue, half transparent", {0, 0, 255, 255}, 0.5f, 1},
        {"white in a fading group", {255, 255, 255, 255}, 1, 0.4f},
        {"the same mixed colour, fading", {20, 200, 90, 255}, 1, 0.4f},
    };
    Panel("Grey", canvasObject, 0, 0, 1920, 1080,
          Color(GREY.r / 255.0f, GREY.g / 255.0f, GREY.b / 255.0f, 1));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        GameObject* group = Rect("Group", canvasObject, 100 + static_cast<float>(i) * 300, 400, 300, 300);
        group->AddComponent<UI::CanvasGroup>().SetAlpha(cases[i].groupAlpha);
        UI::Text& text = Rect("Block", group, 0, 0, 300, 300)->AddComponent<UI::Text>();
        text.SetFontSize(160);
        text.SetAlignment(UI::TextAnchor::MiddleCenter);
        const Color32 c = cases[i].colour;
        text.SetColor(Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, cases[i].textAlpha));
        text.SetText("\u25A0");
    }
    const Screenshot shot = Draw();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The text's alpha and its group's multiply. The sample is the middle of block i, whose
        // 300-unit square starts at (100 + 300 * i, 400).
        const Color32 expected = mix(cases[i].colour, cases[i].textAlpha * cases[i].groupAlpha, GREY);
        EXPECT_TRUE(Near(At(shot, 250 + static_cast<int>(i) * 300, 550), expected)) << cases[i].what;
    }
}

// Colours drawn once must not keep their pages: past its budget the atlas starts afresh, and the
// text drawn from the new pages is the text drawn from a fresh renderer.
TEST_F(TextDrawTest, PastItsBudgetTheAtlasStartsAfreshAndDrawsTheSameText) {
    const std::string line = "Hamburg 日本\u3000語の文字";
    Label(line, 100, 500, 40);
    const Screenshot fresh = Draw();

    std::vector<GameObject*> rainbow;
    for (int i = 0; i < 320; ++i) {
        UI::Text& text =
            Label("虹色の文字列を描く", static_cast<float>(i % 4) * 460, static_cast<float>(i / 4) * 12, 48);
        // The three channels count like digits, 8 * 8 * 5 = 320 combinations, so no two labels
        // share a colour. Label 319, for example, gets 7/8, 7/8 and 4/8.
        text.SetColor(Color(static_cast<float>(i % 8) / 8, static_cast<float>(i / 8 % 8) / 8,
                            static_cast<float>(i / 64) / 8, 1));
        rainbow.push_back(&text.GetGameObject());
    }
    Draw();
    // The crowded frame must really overrun the budget, or the rest would prove nothing. The count
    // is still above it after that frame and has to be back within it after the next.
    ASSERT_GT(renderer->Glyphs().PageCount(), GlyphAtlas::PAGE_BUDGET);

    for (GameObject* object : rainbow) {
        object->SetActive(false);
    }
    const Screenshot after = Draw();
    EXPECT_LE(renderer->Glyphs().PageCount(), GlyphAtlas::PAGE_BUDGET);
    // No tolerance is given: the glyphs made again after the restart must match the first shot in
    // every channel.
    EXPECT_EQ(DifferingPixels(fresh, after), 0);
}

}  // namespace
}  // namespace Platform::RenderSdl::Testing
