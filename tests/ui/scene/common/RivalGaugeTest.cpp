/*
 * Checks the rows of the rival detail dialog and the HP gauge on real widgets built from the card
 * layouts. Each fixture makes its widget in the constructor, and the tests then drive it through
 * its public calls and read the result back from its parts. The row tests depend on pictures
 * queued in row order before SetFighter runs, since every fighter that is reached takes the next
 * one. The gauge tests mostly measure the top image against the fill's own rect, so they hold at
 * any fill width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/Rival.h"
#include "ui/scene/common/battle/HPGauge.h"
#include "ui/scene/common/battle/HPGaugeImage.h"
#include "ui/scene/common/dialog/RivalDetailDialog.h"

namespace VRDA::UI::Scene::Common {
namespace {

namespace Layouts = Layout::Card;
using Infrastructure::Data::Fight::EnemyFighterDetailData;

// The image name is derived from the fighter's name ("甲" asks for "甲_image"), so the list of
// requested pictures shows which rows were filled and in what order.
std::shared_ptr<const EnemyFighterDetailData> Enemy(std::string name, int hp, int rank = 12345) {
    return std::make_shared<const EnemyFighterDetailData>(name, rank, hp, 2300, 0, "敵全体", "icon",
                                                          name + "_image");
}

class RivalTest : public UI::Testing::CardWidgetsWorld {
protected:
    RivalTest() : dialog(Make<Dialog::RivalDetailDialog>(Layouts::RIVAL_DETAIL_DIALOG)) {}
    static bool Filtered(const Rival& row) {
        return row.GetParts().charaImage->GetGameObject().FindChild(Rival::FILTER_NAME)->ActiveSelf();
    }
    // Enabled and Disabled both look at the two objects, so a row with both on or both off is
    // neither and fails either expectation.
    static bool Enabled(const Rival& row) {
        return row.GetParts().enableObj->ActiveSelf() && !row.GetParts().disableObj->ActiveSelf();
    }
    static bool Disabled(const Rival& row) {
        return !row.GetParts().enableObj->ActiveSelf() && row.GetParts().disableObj->ActiveSelf();
    }
    Rival& Row(std::size_t i) { return *dialog.RivalUiList().at(i); }

    Dialog::RivalDetailDialog& dialog;
};

TEST_F(RivalTest, TwoEnemiesFillTwoRowsAndTheThirdIsEmptyAndOnlyAFighterWithoutHpIsDarkened) {
    ASSERT_EQ(dialog.RivalUiList().size(), 3u);
    NextPicture(Picture());
    NextPicture(Picture());
    // HP 0 and 1 sit on the two sides of the darkening rule: only 0 turns the filter on, and a
    // darkened row still counts as enabled.
    ASSERT_TRUE(Finish(dialog.SetFighter({Enemy("甲", 0), Enemy("乙", 1)})).Result());
    EXPECT_TRUE(Filtered(Row(0)));
    EXPECT_FALSE(Filtered(Row(1)));
    EXPECT_TRUE(Enabled(Row(0)));
    EXPECT_TRUE(Enabled(Row(1)));
    EXPECT_TRUE(Disabled(Row(2)));
    const Rival::Parts& parts = Row(0).GetParts();
    EXPECT_EQ(parts.characterNameText->GetText(), "甲");
    EXPECT_EQ(parts.rankText->GetText(), "12,345");
    EXPECT_EQ(parts.hpText->GetText(), "0");
    EXPECT_EQ(parts.powerText->GetText(), "2,300");
    EXPECT_EQ(parts.speedText->GetText(), "0");
    EXPECT_EQ(parts.techniqueRangeText->GetText(), "敵全体");
    EXPECT_EQ(PicturesAsked(), (std::vector<std::string>{"甲_image", "乙_image"}));
    EXPECT_EQ(dialog.GetButtonParts().buttonText->GetText(), "");  // captions come on the first frame
}

TEST_F(RivalTest, AFailedPictureInTheSecondRowAnswersFalseAndLeavesTheLaterRowsUntouched) {
    NextPicture(Picture());
    NextPicture(nullptr);
    // Only two pictures are queued for three entries, because the null picture in the second row
    // has to stop the filling there.
    ASSERT_FALSE(Finish(dialog.SetFighter({Enemy("甲", 10), Enemy("乙", 0), nullptr})).Result());
    EXPECT_TRUE(Enabled(Row(0)));
    // The name is still blank, so a row's texts are written only after its picture has arrived.
    EXPECT_EQ(Row(1).GetParts().characterNameText->GetText(), "");
    EXPECT_TRUE(Filtered(Row(1)));  // set before the picture loads
    EXPECT_TRUE(Enabled(Row(2)));   // as the template made it
    EXPECT_EQ(PicturesAsked().size(), 2u);
}

class HPGaugeTest : public UI::Testing::CardWidgetsWorld {
protected:
    HPGaugeTest() : gauge(Make<Battle::HPGauge>(Layouts::HP_GAUGE)) { Host().Step(); }
    float TopX() { return gauge.GetParts().topImage->GetTransform().LocalPosition().x; }
    float FillX() { return gauge.GetParts().gaugeImage->GetTransform().LocalPosition().x; }
    float FillWidth() { return gauge.GetParts().gaugeImage->GetRectTransform()->GetRect().width; }

    Battle::HPGauge& gauge;
};

TEST_F(HPGaugeTest, TheTopImageSitsAtTheFillsEndAndValuesOffTheBarAreClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The order matters: each value off the bar follows a different slider value, so ignoring it
    // would show. NaN comes after 0.5 and must give 0, 1.5 comes after 0 and must give 1, and -0.2
    // comes after 1 and must give 0.
    const struct {
        float value, slider;
    } cases[] = {{1, 1}, {0, 0}, {0.5f, 0.5f}, {nan, 0}, {1.5f, 1}, {-0.2f, 0}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        gauge.UpdateUI(c.value);
        EXPECT_FLOAT_EQ(gauge.GetParts().slider->Value(), c.slider) << c.value;
        // The fill's position is its centre, so its right end lies half a width further on.
        EXPECT_FLOAT_EQ(TopX(), FillX() + FillWidth() * 0.5f) << c.value;
        EXPECT_FALSE(std::isnan(TopX()));
    }
    gauge.UpdateUI(0);
    EXPECT_FLOAT_EQ(FillWidth(), 0);
    EXPECT_FLOAT_EQ(TopX(), FillX());
    gauge.UpdateUI(1);
    EXPECT_FLOAT_EQ(TopX(), 300);  // the right end of the 600-unit bar
    gauge.SetActive(false);
    EXPECT_FALSE(gauge.GetParts().gaugeImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(gauge.GetParts().topImage->GetGameObject().ActiveSelf());
}

TEST_F(HPGaugeTest, TheFillLeansRightByTheSlopeAboveThePivotAndLeftBelowIt) {
    // The rect is 100 by 20 around its centre, so the plain corners are at x = ±50 and y = ±10.
    // The lean is 0.65 per unit of height, which moves the top edge by +6.5 and the bottom edge by
    // -6.5: the top corners land at 56.5 and -43.5. Taking the lean off again must give 50 on both
    // sides.
    Platform::Engine::GameObject* object = Platform::Engine::GameObject::CreateUI("Slanted", canvasObject);
    object->GetRectTransform()->SetSizeDelta({100, 20});
    auto& slanted = object->AddComponent<Battle::HPGaugeImage>();
    const std::vector<Platform::UI::UIVertex> mesh = slanted.Mesh();
    // Two triangles without shared vertices.
    ASSERT_EQ(mesh.size(), 6u);
    for (const Platform::UI::UIVertex& vertex : mesh) {
        const float plainX = vertex.position.y > 0 ? (vertex.position.x - 6.5f) : (vertex.position.x + 6.5f);
        EXPECT_FLOAT_EQ(std::abs(plainX), 50) << vertex.position.x << "," << vertex.position.y;
        EXPECT_FLOAT_EQ(std::abs(vertex.position.y), 10);
    }
    // A vertex on the pivot's height stays where it is.
    object->GetRectTransform()->SetPivot({0.5f, 0});
    slanted.SetVerticesDirty();
    for (const Platform::UI::UIVertex& vertex : slanted.Mesh()) {
        if (vertex.position.y == 0) {
            EXPECT_FLOAT_EQ(std::abs(vertex.position.x), 50);
        } else {
            // With the pivot on the bottom edge the top is 20 above it, so the lean is 20 x 0.65 =
            // 13 and the top corners are at 63 and -37.
            EXPECT_FLOAT_EQ(std::abs(vertex.position.x - 13), 50);
        }
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common
