#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "ui/layout/mypage/MypageLayouts.h"

namespace VRDA::UI::Layout {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// Characters that draw a glyph: everything but spaces and line breaks.
std::size_t Drawable(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) {
        const auto unit = static_cast<unsigned char>(byte);
        count += (unit & 0xC0) != 0x80 && unit != ' ' && unit != '\n' ? 1 : 0;
    }
    return count;
}

// The home fighter's balloon says each of the home lines whole: a line that wrapped onto one line
// more than the balloon holds lost its last characters with that line.
TEST(HomeBalloonLayoutTest, TheBalloonDrawsEveryHomeLineWhole) {
    ShellWorld world;
    GameObject* made = BuiltHidden(world, Mypage::MYPAGE_PANEL);
    ASSERT_NE(made, nullptr);
    GameObject* balloon = made->Find("Center/Serif/Text");
    ASSERT_NE(balloon, nullptr);
    auto* line = balloon->GetComponent<Platform::UI::Text>();
    ASSERT_NE(line, nullptr);
    // The home lines of the sample master, the morning one first: a space after its greeting.
    for (const std::string said : {
             "おはよう！ 朝のロードワーク、一緒に行くか？",
             "昼飯はカツ丼に限る。\nお前も食うか？",
             "今日もよく戦ったな。ゆっくり休めよ。",
             "まだ起きてたのか？ 明日に響くぞ。",
             "夏だ！ 海だ！ トーナメントだ！",
         }) {
        line->SetText(said);
        line->Mesh();
        EXPECT_EQ(line->Glyphs().size(), Drawable(said)) << said;
        const Platform::Engine::Rect box = line->LastRect();
        for (const Platform::UI::GlyphPlacement& glyph : line->Glyphs()) {
            EXPECT_LE(glyph.rect.x + glyph.rect.width, box.x + box.width + 0.5f) << said;
        }
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout
