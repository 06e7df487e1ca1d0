/*
 * Checks that a price written with a backslash is drawn with the font face's own yen sign. One
 * label is drawn three times: with U+00A5 itself as the model, with the backslash and the switch
 * on, and with the switch off. The pixels of the label's area are then compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Text.h"
#include "tests/platform/render_sdl/RenderFixture.h"

namespace Platform::RenderSdl::Testing {
namespace {

// How many pixels of the line's area differ between two drawings.
int Differing(const Screenshot& a, const Screenshot& b) {
    int count = 0;
    // The label stands at (100, 560) and is 400 by 120, so counted from the top it fills rows 1080
    // - 680 = 400 to 519.
    for (int y = 400; y < 520; ++y) {
        for (int x = 100; x < 500; ++x) {
            if (!(a.PixelAt(x, y) == b.PixelAt(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

TEST_F(RenderTest, APriceDrawsTheYenSignOfTheFaceWhereItsTextHasTheBackslash) {
    UI::Text& text = Rect("Price", canvasObject, 100, 560, 400, 120)->AddComponent<UI::Text>();
    text.SetFontSize(44);
    text.SetColor(UI::Color::White());
    const auto draw = [&](const std::string& line, bool asYen) {
        text.SetText(line);
        text.SetBackslashAsYen(asYen);
        return Draw();
    };
    const Screenshot yen = draw("\u00A5120", false);
    const Screenshot price = draw("\\120", true);
    EXPECT_EQ(text.GetText(), "\\120") << "the text stays as the price was built";
    ASSERT_FALSE(text.Glyphs().empty());
    EXPECT_EQ(text.Glyphs()[0].codepoint, U'\u00A5');
    const Screenshot backslash = draw("\\120", false);
    EXPECT_EQ(Differing(price, yen), 0) << "the price's first glyph is the face's own U+00A5";
    EXPECT_GT(Differing(backslash, yen), 20) << "the face draws the backslash otherwise";
}

}  // namespace
}  // namespace Platform::RenderSdl::Testing
