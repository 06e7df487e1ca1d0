/*
 * Checks two pieces of the fight stage without playing a fight: the split of a damage number over
 * its hits, and BattleFieldRoot's camera moves and shakes. FieldRootTest builds a field with a
 * background under it in a headless scene and starts the coroutines directly; they run up to their
 * first wait at once, so a test can read positions before stepping a frame. The shakes run on
 * scaled time, so a time scale of 0 pauses them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/RandomRange.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/ui/BattleFieldRoot.h"

namespace VRDA::UI::Scene::Battle::BAT002 {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Time;
using Platform::Engine::Vector3;

TEST(FightStagePartsTest, ADamageIsSplitOverTheHitsWithTheRemainderOnTheLast) {
    struct Case {
        std::int32_t hits;
        std::int32_t damage;
        std::vector<std::int32_t> parts;
    };
    // Integer division gives the hits equal shares and the last takes the rest: 100 over 3 is 33,
    // 33 and 100 - 66 = 34. Zero hits give an empty list rather than a division by zero.
    for (const Case& c : {Case{3, 100, {33, 33, 34}}, Case{1, 7, {7}}, Case{3, 2, {0, 0, 2}}, Case{0, 50, {}},
                          Case{4, 0, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(Effect::EffectManager::GetHitDamageList(c.hits, c.damage), c.parts);
    }
}

// A field root over a background root, both away from the origin so that a restore is visible.
class FieldRootTest : public ::testing::Test {
protected:
    FieldRootTest() {
        host.BootEmptyScene();
        GameObject* field = GameObject::Create("Field");
        field->GetTransform().SetLocalPosition(ORIGIN);
        bg = GameObject::Create("Bg", field);
        bg->GetTransform().SetLocalPosition(BG_ORIGIN);
        root = &field->AddComponent<UI::BattleFieldRoot>();
        root->SetBgRoot(bg);
    }
    // The time scale is global state, so a test that paused must not hand its zero to the next
    // one.
    ~FieldRootTest() override { Time::SetTimeScale(1); }

    Vector3 Field() const { return root->GetTransform().LocalPosition(); }
    Vector3 Bg() const { return bg->GetTransform().LocalPosition(); }

    static constexpr Vector3 ORIGIN{10, 20, 0};
    static constexpr Vector3 BG_ORIGIN{-5, 5, 0};
    Platform::Engine::HeadlessHost host;
    // Declared before the override built from it, since members are built in this order and
    // destroyed in reverse.
    Platform::Toolkit::RandomRange fixed{7};
    Platform::Toolkit::ScopedRandomOverride random{fixed};
    GameObject* bg = nullptr;
    UI::BattleFieldRoot* root = nullptr;
};

TEST_F(FieldRootTest, AShakeMovesFieldAndBackgroundAlikeAndASecondOneIsDropped) {
    const auto first = root->StartCoroutine(root->Quake(0.2f, 40, true));
    const auto second = root->StartCoroutine(root->Quake(0.2f, 80, false));
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(root->IsQuake());
    const Vector3 moved = Field();
    EXPECT_NE(moved.x, ORIGIN.x);
    // The bound is the first shake's 40, not the 80 of the dropped one.
    EXPECT_LE(std::abs(moved.x - ORIGIN.x), 40.0f);
    EXPECT_FLOAT_EQ(Bg().x - BG_ORIGIN.x, moved.x - ORIGIN.x);
    EXPECT_FLOAT_EQ(Bg().y - BG_ORIGIN.y, moved.y - ORIGIN.y);
    host.Step(10);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(root->IsQuake());
    EXPECT_FLOAT_EQ(Field().x, ORIGIN.x);
    EXPECT_FLOAT_EQ(Bg().y, BG_ORIGIN.y);
}

TEST_F(FieldRootTest, APausedShakeHoldsWhereItIsAndSpendsItsTimeAfterThePause) {
    const auto shake = root->StartCoroutine(root->Quake(0.2f, 80, false));
    host.Step(1);
    Time::SetTimeScale(0);
    const Vector3 held = Field();
    // Thirty frames would outlast the 0.2 s shake if it ran on unscaled time.
    host.Step(30);
    EXPECT_TRUE(shake.IsRunning());
    EXPECT_FLOAT_EQ(Field().x, held.x);
    EXPECT_FLOAT_EQ(Bg().x, BG_ORIGIN.x) << "an sp skill's shake leaves the background";
    Time::SetTimeScale(1);
    host.Step(10);
    EXPECT_FALSE(shake.IsRunning());
    EXPECT_FLOAT_EQ(Field().x, ORIGIN.x);
}

TEST_F(FieldRootTest, AfterTheLastResetNoShakeMovesTheField) {
    root->StartCoroutine(root->NewMove({100, 50, 0}, 2, 0));
    // The offset is negated and scaled, -100 * 2 = -200, and is reached before any frame is
    // stepped.
    EXPECT_FLOAT_EQ(Field().x, -200);
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 2);
    const auto running = root->StartCoroutine(root->Quake(0.2f, 80, false));
    root->Reset(true);
    EXPECT_FLOAT_EQ(Field().x, ORIGIN.x);
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 1);
    host.Step(10);
    EXPECT_FALSE(running.IsRunning());
    // The reset has to end the running shake and also keep a new one from moving the field.
    root->StartCoroutine(root->Quake(0.2f, 80, true));
    host.Step(10);
    EXPECT_FLOAT_EQ(Field().x, ORIGIN.x);
    EXPECT_FLOAT_EQ(Field().y, ORIGIN.y);
    EXPECT_FLOAT_EQ(Bg().x, BG_ORIGIN.x);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT002
