/*
 * Tests how a fighter panel marks its HP, power and speed against a second set of values. The
 * fixture builds the panel with its own colours and a known text position, and SetFighter receives
 * the values to show followed by the values to compare with. A single call covers a higher, a
 * lower and an equal value at once, and the same table of widgets is then reused to check that a
 * call without a comparison clears the marks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/scene/common/team/FightFighterSelectDialogFighter.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

using Platform::UI::Color;
using Status = Infrastructure::Data::Fighter::StatusData;

class FightFighterSelectDialogFighterTest : public UI::Testing::CardWidgetsWorld {
protected:
    FightFighterSelectDialogFighterTest() {
        // The widgets are children of the panel's object, so their positions are local to it.
        Platform::Engine::GameObject* root = Platform::Engine::GameObject::CreateUI("Panel", canvasObject);
        const auto object = [&](const char* name) {
            return Platform::Engine::GameObject::CreateUI(name, root);
        };
        const auto text = [&](const char* name) { return &object(name)->AddComponent<Platform::UI::Text>(); };
        const auto image = [&](const char* name) {
            return &object(name)->AddComponent<Platform::UI::Image>();
        };
        FightFighterSelectDialogFighter::Parts parts;
        parts.enableObj = object("Enable");
        parts.disableObj = object("Disable");
        parts.fighterImage = image("Face");
        parts.rankText = text("Rank");
        parts.hpText = text("Hp");
        parts.powerText = text("Power");
        parts.speedText = text("Speed");
        parts.hpAboveImage = image("HpUp");
        parts.hpDownWardImage = image("HpDown");
        parts.powerAboveImage = image("PowerUp");
        parts.powerDownWardImage = image("PowerDown");
        parts.speedAboveImage = image("SpeedUp");
        parts.speedDownWardImage = image("SpeedDown");
        // Three distinct colours, so that a wrong branch is seen in the text colour alone.
        parts.aboveColor = kAbove;
        parts.downwordColor = kDown;
        parts.defaultColor = kDefault;
        // The resting place of the value texts. A marked value is expected 20 further left, at x
        // 80, with y unchanged at 7; an unmarked one stays at x 100.
        parts.parameterTextDefaultPos = {100, 7, 0};
        panel = &root->AddComponent<FightFighterSelectDialogFighter>(parts);
        Host().Step();
    }

    // The values under test are HP, attack and agility, which the panel shows as HP, power and
    // speed. The leading 12 is the rank, and the other numbers are fixed filler.
    static std::shared_ptr<const Status> Values(std::int32_t hp, std::int32_t atk, std::int32_t agi) {
        return std::make_shared<const Status>(12, 20, 0, 0, 0, hp, atk, agi, 0);
    }
    static bool Shown(const Platform::UI::Image* image) { return image->GetGameObject().ActiveSelf(); }

    static constexpr Color kAbove{0, 1, 0, 1};
    static constexpr Color kDown{1, 0, 0, 1};
    static constexpr Color kDefault{1, 1, 1, 1};
    FightFighterSelectDialogFighter* panel = nullptr;
};

// The channels are constants of 0 and 1, so they can be compared without a tolerance.
bool SameTint(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(FightFighterSelectDialogFighterTest, EachValueIsMarkedAgainstTheComparison) {
    // HP higher, attack lower, agility equal.
    panel->SetFighter(Values(12'345, 90, 30), Values(1'000, 100, 30), Picture());
    // HP 12,345 beats 1,000, attack 90 is below 100 and agility 30 equals 30, which gives the up,
    // down and unmarked cases in that order.
    const auto& p = panel->GetParts();
    // One value's widgets next to the state expected of them. The widgets are held as pointers, so
    // the rows stay usable after the next SetFighter and then show the new state.
    struct Row {
        const char* name;
        Platform::UI::Text* text;
        Platform::UI::Image* up;
        Platform::UI::Image* down;
        Color colour;
        float x;
        bool upShown;
        bool downShown;
    };
    // Both marked rows expect x 80, because up and down shift the text by the same amount; the
    // equal row keeps 100.
    const std::vector<Row> rows = {
        {"higher", p.hpText, p.hpAboveImage, p.hpDownWardImage, kAbove, 80, true, false},
        {"lower", p.powerText, p.powerAboveImage, p.powerDownWardImage, kDown, 80, false, true},
        {"equal", p.speedText, p.speedAboveImage, p.speedDownWardImage, kDefault, 100, false, false},
    };
    // The row name is added to each message, since a failure inside the loop would not tell which
    // value was wrong.
    for (const Row& row : rows) {
        EXPECT_TRUE(SameTint(row.text->GetColor(), row.colour)) << row.name;
        EXPECT_EQ(row.text->GetTransform().LocalPosition().x, row.x) << row.name;
        EXPECT_EQ(row.text->GetTransform().LocalPosition().y, 7) << row.name;
        // Both arrows are checked in each row, so showing the right one while leaving the other on
        // also fails.
        EXPECT_EQ(Shown(row.up), row.upShown) << row.name;
        EXPECT_EQ(Shown(row.down), row.downShown) << row.name;
    }
    EXPECT_EQ(p.hpText->GetText(), "12,345");
    EXPECT_EQ(p.rankText->GetText(), "12");
    EXPECT_TRUE(p.enableObj->ActiveSelf());
    EXPECT_FALSE(p.disableObj->ActiveSelf());

    // Shown again without a comparison, every mark is taken back.
    panel->SetFighter(Values(1, 1, 1), nullptr, Picture());
    // HP and power were moved to 80 before, so x 100 here shows that the position is set from the
    // default each time and that shifts don't add up. The colour and both arrows have to go back
    // as well.
    for (const Row& row : rows) {
        EXPECT_TRUE(SameTint(row.text->GetColor(), kDefault)) << row.name;
        EXPECT_EQ(row.text->GetTransform().LocalPosition().x, 100) << row.name;
        EXPECT_FALSE(Shown(row.up) || Shown(row.down)) << row.name;
    }
    // Turning the panel off swaps the two objects; checking both makes sure they are never shown
    // together.
    panel->SetEnable(false);
    EXPECT_FALSE(p.enableObj->ActiveSelf());
    EXPECT_TRUE(p.disableObj->ActiveSelf());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
