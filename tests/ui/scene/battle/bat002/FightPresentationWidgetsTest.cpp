/*
 * Checks single widgets of the battle screen without a fight: damage numbers, the skill gauge, the
 * team's hit points and the canvas fades. Each fixture builds a small object tree in an empty
 * scene and hands it to the widget through its parts. Tests then call the widget, step the host in
 * frames of 1/30 s and read positions, texts, alpha and active flags. Animated calls do their
 * first frame at once, before the host is stepped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/scene/battle/bat002/effect/Fade.h"
#include "ui/scene/battle/bat002/ui/DamageMessage.h"
#include "ui/scene/battle/bat002/ui/SpSkillGauge.h"
#include "ui/scene/battle/bat002/ui/TeamStatusView.h"
#include "ui/scene/common/battle/HPGauge.h"
#include "ui/scene/common/battle/HPGaugeImage.h"

namespace VRDA::UI::Scene::Battle::BAT002 {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Time;

// The base constructor boots the scene, so it exists before a derived fixture creates its objects.
// The destructor restores the static time scale, which a test may have left at 0.
class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest() {
        host.BootEmptyScene();
        host.Step();
    }
    ~WidgetsTest() override { Time::SetTimeScale(1); }

    Platform::Engine::HeadlessHost host;
};

// ---- Damage numbers ----

class DamageMessageTest : public WidgetsTest {
protected:
    DamageMessageTest() { message = &Make(); }
    // A number whose digits stand 7 units above its container's line.
    static UI::DamageMessage& Make() {
        GameObject* object = GameObject::CreateUI("Damage");
        GameObject* root = GameObject::CreateUI("Root", object);
        auto& canvas = object->AddComponent<Platform::UI::CanvasGroup>();
        auto& made = object->AddComponent<UI::DamageMessage>();
        made.SetParts({.digitY = 7, .root = root, .canvas = &canvas});
        return made;
    }
    GameObject& Root() const { return *message->GetParts().root; }
    float Alpha() const { return message->GetParts().canvas->Alpha(); }

    UI::DamageMessage* message = nullptr;
};

TEST_F(DamageMessageTest, DigitsStandFromRightToLeftAndTheNumberIsCentred) {
    struct Case {
        std::int32_t damage;
        std::vector<float> digits;  // least significant first
        float container;
    };
    // Digits stand 48 apart leftwards from 12, and a 1 stands 11 further right: 12 + 11 = 23
    // alone, and -84 + 11 = -73 as the third digit of 105. For centring, a digit adds 24 to the
    // container's x, but a 1 adds 15.5, so 105 gives 15.5 + 24 + 24 = 63.5. Zero still shows one
    // digit.
    for (const Case& c : {Case{0, {12}, 24}, Case{1, {23}, 15.5f}, Case{105, {12, -36, -73}, 63.5f},
                          Case{47, {12, -35}, 48}}) {
        SCOPED_TRACE(c.damage);
        UI::DamageMessage& made = Make();
        made.SetDamageValue(c.damage);
        const GameObject& root = *made.GetParts().root;
        std::vector<float> xs;
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            xs.push_back(root.GetChild(i)->GetTransform().LocalPosition().x);
            EXPECT_FLOAT_EQ(root.GetChild(i)->GetTransform().LocalPosition().y, 7);
        }
        // An exact comparison of floats works because the expected positions are whole numbers. It
        // also fixes the order of the children, with the ones digit first.
        EXPECT_EQ(xs, c.digits);
        EXPECT_FLOAT_EQ(root.GetTransform().LocalPosition().x, c.container);
    }
}

TEST_F(DamageMessageTest, TheNumberWaitsThenRisesAndFadesInGameTime) {
    message->SetDamageValue(5);
    const auto rise = message->StartCoroutine(message->PlayFadeOutMove());
    host.Step(5);  // 0.17 s: still waiting
    EXPECT_FLOAT_EQ(Root().GetTransform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // Eleven frames are now about 0.37 s: 0.2 s of waiting and 0.17 s of rising. The bounds lie
    // loosely around half of the 80 units and half of the opacity.
    host.Step(6);  // 0.2 s waited, then half of the rise
    EXPECT_GT(Root().GetTransform().LocalPosition().y, 20);
    EXPECT_LT(Root().GetTransform().LocalPosition().y, 60);
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 0.8f);
    // With the time scale at 0 the number must hang where it is for 20 frames, which shows that
    // the rise follows game time.
    Time::SetTimeScale(0);
    const float held = Root().GetTransform().LocalPosition().y;
    host.Step(20);
    EXPECT_FLOAT_EQ(Root().GetTransform().LocalPosition().y, held);
    Time::SetTimeScale(1);
    host.Step(10);
    EXPECT_FALSE(rise.IsRunning());
    EXPECT_FLOAT_EQ(Root().GetTransform().LocalPosition().y, 80);
    // The rise changes y only: 24 is the centring offset of a single digit and must survive the
    // move.
    EXPECT_FLOAT_EQ(Root().GetTransform().LocalPosition().x, 24);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

// ---- Gauges ----

TEST_F(WidgetsTest, TheSpGaugeShowsABarForEveryTwentyPointsAndIgnoresValuesOutOfRange) {
    std::vector<GameObject*> bars;
    for (int i = 0; i < 5; ++i)
        bars.push_back(GameObject::CreateUI("Bar" + std::to_string(i)));
    auto& gauge = GameObject::CreateUI("Gauge")->AddComponent<UI::SpecialSkillGauge>();
    gauge.SetGaugeBars(bars);
    const auto shown = [&] {
        int count = 0;
        for (const GameObject* bar : bars)
            count += bar->ActiveSelf() ? 1 : 0;
        return count;
    };
    struct Case {
        std::int32_t gauge;
        int bars;
    };
    // A value out of range leaves what the 39 before it showed.
    for (const Case& c : {Case{0, 0}, Case{19, 0}, Case{20, 1}, Case{39, 1}, Case{101, 1}, Case{-1, 1},
                          Case{40, 2}, Case{100, 5}}) {
        SCOPED_TRACE(c.gauge);
        gauge.UpdateGauge(c.gauge);
        EXPECT_EQ(shown(), c.bars);
        // The count alone would accept a gap. This also requires that the bars fill from the first
        // one on.
        for (std::size_t i = 0; i < bars.size(); ++i)
            EXPECT_EQ(bars[i]->ActiveSelf(), static_cast<int>(i) < c.bars);
    }
}

class TeamHpTest : public WidgetsTest {
protected:
    TeamHpTest() {
        GameObject* object = GameObject::CreateUI("Team");
        fill = &GameObject::CreateUI("Fill", object)->AddComponent<Common::Battle::HPGaugeImage>();
        top = &GameObject::CreateUI("Top", object)->AddComponent<Platform::UI::Image>();
        label = &GameObject::CreateUI("Label", object)->AddComponent<Platform::UI::Text>();
        // This gauge draws through images and has no slider; the test of a team without hit points
        // swaps in one with only a slider.
        auto& gauge = object->AddComponent<Common::Battle::HPGauge>(
            Common::Battle::HPGauge::Parts{.gaugeImage = fill, .topImage = top, .slider = nullptr});
        view = &object->AddComponent<UI::TeamStatusView>();
        view->SetParts({.hpLabel = label, .hpGauge = &gauge});
    }

    Common::Battle::HPGaugeImage* fill = nullptr;
    Platform::UI::Image* top = nullptr;
    Platform::UI::Text* label = nullptr;
    UI::TeamStatusView* view = nullptr;
};

TEST_F(TeamHpTest, TheHpRunsToItsNewValueAndTheGaugeGoesAtZero) {
    view->Init(1000, 1000);
    EXPECT_EQ(label->GetText(), "1000/1000");
    // 0.5 s are 15 frames, and the call itself covers the first: 1000 / 15 is about 67, which
    // leaves 933. The gauge must stay visible until the value reaches 0.
    view->UpdateHP(0, 0.5f);
    EXPECT_EQ(label->GetText(), "933/1000") << "a 1/30 s frame covers a fifteenth of the way";
    EXPECT_TRUE(fill->GetGameObject().ActiveSelf());
    host.Step(20);
    EXPECT_FALSE(view->IsGaugeAnimating());
    EXPECT_EQ(label->GetText(), "0/1000");
    EXPECT_FALSE(fill->GetGameObject().ActiveSelf());
    EXPECT_FALSE(top->GetGameObject().ActiveSelf());
}

TEST_F(TeamHpTest, ASecondHitGoesOnFromTheValueShownAndTheSameValueStartsNothing) {
    view->Init(1000, 1000);
    view->UpdateHP(600, 0.5f);
    host.Step(3);
    // The value is read from the view instead of being written down, so the next call is sure to
    // pass exactly what is shown.
    const std::int32_t shown = view->Hp();
    EXPECT_LT(shown, 1000);
    EXPECT_GT(shown, 600);
    view->UpdateHP(shown, 0.5f);
    EXPECT_TRUE(view->IsGaugeAnimating()) << "the value shown stops no running animation";
    view->UpdateHP(400, 0.5f);
    // A restart from 1000 would show 960 after its first frame, 600 / 15 = 40 lower, and that is
    // more than the value of roughly 893 reached here.
    EXPECT_LE(view->Hp(), shown) << "the second animation starts where the first stood";
    host.Step(20);
    EXPECT_EQ(label->GetText(), "400/1000");
    EXPECT_TRUE(fill->GetGameObject().ActiveSelf());
}

TEST_F(TeamHpTest, ATeamWithoutHpShowsAnEmptyGauge) {
    auto& slider = GameObject::CreateUI("Slider")->AddComponent<Platform::UI::Slider>();
    // The slider starts full, so that the 0 expected below must have been written by Init. With a
    // maximum of 0, the share of hit points can't be had by a plain division.
    slider.SetValueWithoutNotify(1);
    auto& gauge = GameObject::CreateUI("Gauge")->AddComponent<Common::Battle::HPGauge>(
        Common::Battle::HPGauge::Parts{.gaugeImage = nullptr, .topImage = nullptr, .slider = &slider});
    view->SetParts({.hpLabel = label, .hpGauge = &gauge});
    view->Init(0, 0);
    EXPECT_EQ(label->GetText(), "0/0");
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    EXPECT_FALSE(view->IsGaugeAnimating());
}

// ---- Fades ----

class FadeTest : public WidgetsTest {
protected:
    FadeTest() {
        for (const char* name : {"Main", "Other"}) {
            GameObject* object = GameObject::CreateUI(name);
            groups.push_back(&object->AddComponent<Platform::UI::CanvasGroup>());
        }
        fade = &GameObject::CreateUI("Fade")->AddComponent<Effect::Fade>();
        // One group is the main canvas and the other stands in the list of further canvases.
        // Expect looks at both, so a fade that forgets the list fails.
        fade->SetParts({.canvas = groups[0], .otherCanvasList = {groups[1]}});
    }
    void Expect(float alpha, bool active, bool interactable) const {
        for (const Platform::UI::CanvasGroup* group : groups) {
            EXPECT_FLOAT_EQ(group->Alpha(), alpha);
            EXPECT_EQ(group->GetGameObject().ActiveSelf(), active);
            EXPECT_EQ(group->Interactable(), interactable);
        }
    }

    std::vector<Platform::UI::CanvasGroup*> groups;
    Effect::Fade* fade = nullptr;
};

TEST_F(FadeTest, FadesOfNoDurationEndAtOnceOnEveryGroup) {
    // With no duration the fade completes inside StartCoroutine, so neither the handle nor the
    // groups need a frame to pass.
    const auto in = fade->StartCoroutine(fade->FadeIn(0));
    EXPECT_FALSE(in.IsRunning());
    Expect(1, true, true);
    const auto out = fade->StartCoroutine(fade->FadeOut(0, false));
    EXPECT_FALSE(out.IsRunning());
    Expect(0, false, false);
}

TEST_F(FadeTest, AFadeOutStartsFromFullOpacityAndCanLeaveTheGroupsShown) {
    // Only the first group is dimmed, yet both must show the same alpha after the first frame. 0.2
    // s are 6 frames, so a fade from 1 stands near 0.83 by then, while one from 0.3 couldn't
    // exceed 0.3.
    groups[0]->SetAlpha(0.3f);
    const auto out = fade->StartCoroutine(fade->FadeOut(0.2f, true));
    EXPECT_GT(groups[0]->Alpha(), 0.6f) << "from 1, not from the 0.3 it had";
    EXPECT_FLOAT_EQ(groups[0]->Alpha(), groups[1]->Alpha());
    host.Step(10);
    EXPECT_FALSE(out.IsRunning());
    // The flag keeps the groups active at alpha 0, but they must not take input any more.
    Expect(0, true, false);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT002
