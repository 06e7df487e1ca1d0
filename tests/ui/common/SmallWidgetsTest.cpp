/*
 * Exercises several small UI pieces on the canvas of the shared UI fixture: a text gradation, a
 * sorter of siblings, a page indicator, a timed speech balloon and the cutting of long texts. Each
 * test builds its own objects below the canvas and reads the outcome from the mesh, the child
 * order, the sprites or the text. Where a component works over frames, host.Step() has to be
 * called before the outcome can be read.
 */
#include <gtest/gtest.h>

#include "platform/assets/Texture2D.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/common/FighterSerif.h"
#include "ui/common/component/sort/SortSibilingIndexByPositionY.h"
#include "ui/common/component/text/Ellipsis.h"
#include "ui/common/component/text/Gradation.h"
#include "ui/common/scene/common/PageIndicator.h"

namespace VRDA::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::UI::Color;
using Platform::UI::Color32;

class SmallWidgetsTest : public Platform::UI::Testing::UiTest {};

// The label is green to begin with, so red and blue corners prove that the gradation replaces the
// text's colour, and green afterwards proves that disabling it restores it.
TEST_F(SmallWidgetsTest, AGradationColoursAGlyphsTopCornersAndItsBottomCorners) {
    auto& text = MakeRect("Label", canvasObject, {}, {200, 100})->AddComponent<Platform::UI::Text>();
    text.SetText("A");
    text.SetColor(Color::Green());
    auto& gradation = text.GetGameObject().AddComponent<Component::Text::Gradation>();
    gradation.SetTopColor(Color::Red());
    gradation.SetBottomColor(Color::Blue());
    const auto mesh = text.Mesh();
    ASSERT_EQ(mesh.size(), 6u);
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        // The six vertices form the two triangles of one glyph: 0, 1 and 5 lie on the upper edge,
        // 2, 3 and 4 on the lower. The position check below confirms this split, so the colour
        // check cannot pass on a wrong assumption.
        const bool top = i == 0 || i == 1 || i == 5;
        EXPECT_EQ(mesh[i].color, top ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255)) << i;
        EXPECT_EQ(mesh[i].position.y > mesh[2].position.y, top) << i;
    }
    gradation.SetEnabled(false);
    for (const auto& vertex : text.Mesh()) {
        EXPECT_EQ(vertex.color, Color32(0, 255, 0, 255));
    }
}

// Children are created in the order of heights and named after them, so the expected order can be
// read as names.
TEST_F(SmallWidgetsTest, ChildrenAreKeptInOrderOfHeightHighestFirst) {
    const struct {
        std::vector<float> heights;
        std::vector<std::string> order;
    } cases[] = {
        {{10, 30, 20}, {"30", "20", "10"}},
        {{-5, 40, 0, 40}, {"40", "40b", "0", "-5"}},  // equal heights keep their order
        {{7}, {"7"}},
    };
    for (const auto& c : cases) {
        GameObject* row = MakeRect("Row", canvasObject, {}, {100, 100});
        for (const float y : c.heights) {
            std::string name = std::to_string(static_cast<int>(y));
            // Names must be distinct to tell equal heights apart: the second 40 becomes "40b", and
            // finding it after "40" shows that the sort is stable. A third equal height would get
            // the same name as the second.
            if (row->FindChild(name)) {
                name += "b";
            }
            MakeRect(name, row, {0, y}, {10, 10});
        }
        // Added once all the children exist; the step then lets the component sort them.
        row->AddComponent<Component::Sort::SortSibilingIndexByPositionY>();
        host.Step();
        std::vector<std::string> order;
        for (std::size_t i = 0; i < row->ChildCount(); ++i) {
            order.push_back(row->GetChild(i)->Name());
        }
        EXPECT_EQ(order, c.order);
        Platform::Engine::Destroy(row);
        host.Step();
    }
}

TEST_F(SmallWidgetsTest, APageIndicatorRebuiltAfterClearStartsAfresh) {
    auto on = Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(20, 20));
    auto off = Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(10, 10));
    // The indicator refers to this template by name, so it is registered before Initialize asks
    // for dots.
    Platform::Engine::Templates::Register("Dot", [](GameObject& root) {
        root.UseRectTransform();
        root.AddComponent<Platform::UI::Image>();
    });
    GameObject* dotBase = MakeRect("DotBase", canvasObject, {}, {5, 5});
    GameObject* dots = MakeRect("Dots", canvasObject, {}, {300, 20});
    auto& indicator = canvasObject->AddComponent<Scene::Common::PageIndicator>(
        Scene::Common::PageIndicator::Parts{.pageBaseObj = dotBase,
                                            .pageBaseTemplate = "Dot",
                                            .parentTransForm = dots,
                                            .onSprite = on,
                                            .offSprite = off});

    // The placeholder is hidden and three dots are made. Each takes the size of its sprite, 10 by
    // 10 for the off picture, not the 5 by 5 of the placeholder.
    indicator.Initialize(3);
    EXPECT_FALSE(dotBase->ActiveSelf());
    ASSERT_EQ(indicator.PageImages().size(), 3u);
    EXPECT_EQ(indicator.PageImages()[1]->GetSprite(), off);
    EXPECT_EQ(indicator.PageImages()[1]->GetRectTransform()->SizeDelta(),
              (Platform::Engine::Vector2{10, 10}));
    // Moving from page 2 to page 1 has to switch the old dot off as well as the new one on.
    indicator.SetPage(2);
    indicator.SetPage(1);
    EXPECT_EQ(indicator.PageImages()[2]->GetSprite(), off);
    EXPECT_EQ(indicator.PageImages()[1]->GetSprite(), on);

    indicator.Clear();
    // The cleared dots are counted only after a frame has passed.
    host.Step();
    EXPECT_EQ(dots->ChildCount(), 0u);
    // With no pages left even index 0 is out of range.
    EXPECT_THROW(indicator.SetPage(0), Platform::ArgumentOutOfRangeException);
    // Four children, not seven, and index 0 show that neither the old dots nor the old page
    // survive the clear.
    indicator.Initialize(4);
    EXPECT_EQ(indicator.PageIdx(), 0);
    EXPECT_EQ(dots->ChildCount(), 4u);
    indicator.SetPage(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(indicator.PageImages()[static_cast<std::size_t>(i)]->GetSprite(), off) << i;
    }
    // Valid pages run from 0 to 3. A refused page throws before changing anything, so the dot of
    // page 3 stays lit.
    EXPECT_THROW(indicator.SetPage(4), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(indicator.SetPage(-1), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(indicator.PageImages()[3]->GetSprite(), on);
}

TEST_F(SmallWidgetsTest, TheYellBalloonDriftsForThreeUnscaledSecondsAndEachShowStartsWhereTheFirstBegan) {
    GameObject* balloon = MakeRect("Balloon", canvasObject, {50, 80}, {200, 80});
    auto& line = MakeRect("Line", balloon, {}, {200, 80})->AddComponent<Platform::UI::Text>();
    auto& serif = balloon->AddComponent<FighterSerif>(&line);
    balloon->SetActive(false);
    serif.SetSerifText("Go!");
    EXPECT_EQ(line.GetText(), "Go!");
    // At double speed a show measured in scaled time would last about 45 frames instead of the 91
    // expected below.
    Platform::Engine::Time::SetTimeScale(2);
    const auto start = balloon->GetTransform().LocalPosition();

    for (int show = 0; show < 2; ++show) {
        // The canvas runs the coroutine, as the balloon is still inactive here and is switched on
        // by the show itself.
        auto handle = canvas->StartCoroutine(serif.ShowMaxYellSerif());
        int visible = 0;
        float furthest = start.x;
        while (handle.IsRunning()) {
            // Counted before the step, so the frame in which the show starts is included.
            visible += balloon->ActiveSelf() ? 1 : 0;
            furthest = std::max(furthest, balloon->GetTransform().LocalPosition().x);
            host.Step();
        }
        EXPECT_NEAR(visible, 91, 2) << show;  // 3 s at 30 frames a second, and one more
        // The speed is a distance per frame: 90 frames of drift, measured from the start, which
        // has to hold for the second show too.
        EXPECT_NEAR(furthest - start.x, 90 * FighterSerif::MAX_YELL_SERIF_MOVE_SPEED, 0.4f) << show;
        // The show ends hidden and back at its starting x; without that return the second show
        // would begin where the first one stopped.
        EXPECT_FALSE(balloon->ActiveSelf());
        EXPECT_EQ(balloon->GetTransform().LocalPosition().x, start.x);
    }
}

// A text longer than its label's box is cut to the longest head that fits with the ellipsis mark,
// never inside a colour tag; one that fits, or a label that draws past its box, keeps it whole.
TEST_F(SmallWidgetsTest, ATextCutToItsBoxEndsWithTheEllipsisMark) {
    constexpr int SIZE = 24;
    // The box is one line high plus 4, so a text that wraps to a second line no longer fits and
    // must be cut.
    const float line = static_cast<float>(Platform::UI::FontLibrary::Default().Metrics(SIZE).height);
    const std::string reason = "カード所持枠がいっぱいのため、プレゼントボックスに送付されました。";
    // The reason has 33 glyphs, too long for each box it is tried in. A width of 10.5 leaves half
    // a glyph over, which must not be used up, and the last row draws past its box and so keeps
    // the whole text.
    const struct {
        std::string text;
        float glyphs;  // the box's width in glyphs of the size
        bool overflow;
        bool cut;
    } cases[] = {
        {"短い理由", 10, false, false},
        {reason, 20, false, true},
        {reason, 10.5f, false, true},
        {"ab <color=#C9E9FFff>とても長い色付きの文字列です</color>", 8, false, true},
        {reason, 10, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.glyphs));
        auto& label = MakeRect("Label", canvasObject, {}, {c.glyphs * SIZE, line + 4})
                          ->AddComponent<Platform::UI::Text>();
        label.SetFontSize(SIZE);
        label.SetVerticalOverflow(c.overflow ? Platform::UI::VerticalWrapMode::Overflow
                                             : Platform::UI::VerticalWrapMode::Truncate);
        Component::Text::SetTextWithEllipsis(label, c.text);
        const std::string shown = label.GetText();
        if (!c.cut) {
            EXPECT_EQ(shown, c.text);
            continue;
        }
        const std::string mark = Component::Text::ELLIPSIS;
        // A colour cut short is closed after the mark, which it colours too.
        const std::string closing = c.text.find("</color>") != std::string::npos ? "</color>" : "";
        // Has to stop the test on failure: the lengths subtracted next are unsigned and would wrap
        // round if the text were shorter than its ending.
        ASSERT_TRUE(shown.ends_with(mark + closing)) << shown;
        const std::string head = shown.substr(0, shown.size() - mark.size() - closing.size());
        ASSERT_FALSE(head.empty());
        // What precedes the mark must be an unchanged beginning of the original, byte for byte.
        EXPECT_TRUE(c.text.starts_with(head)) << shown;
        const float width = c.glyphs * SIZE;
        EXPECT_EQ(label.Layout(width).size(), 1u) << shown;
        // One character more would not have fitted.
        std::size_t next = head.size() + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. A kana takes three bytes, so next
        // moves on two more and the longer text does not end inside a character.
        while (next < c.text.size() && (static_cast<unsigned char>(c.text[next]) & 0xC0) == 0x80)
            ++next;
        // The same ending is put back on, so the only difference is the one extra character;
        // wrapping to a second line proves that the cut was the longest possible.
        label.SetText(c.text.substr(0, next) + mark + closing);
        EXPECT_GT(label.Layout(width).size(), 1u) << label.GetText();
    }
}

}  // namespace
}  // namespace VRDA::UI
