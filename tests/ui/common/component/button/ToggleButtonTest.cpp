/*
 * Checks toggle buttons, the two groups that coordinate them, and a component that swaps a
 * button's look when it is disabled. MakeTab() builds one tab with its parts, and MakeGroup()
 * builds three and hands their toggles to the group under test. A tap then goes from the canvas
 * through the button to the group, which sets the toggles' states and runs the registered callback
 * with the tapped toggle. The tests read back the on/off flags, the sprites and label colours
 * shown, and the recorded indices. Flag and look are checked apart because they can differ on a
 * disabled toggle.
 */
#include <gtest/gtest.h>

#include "platform/assets/Texture2D.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/common/component/button/IntaractableButtonChanger.h"
#include "ui/common/component/button/IntaractableToggleButton.h"
#include "ui/common/component/button/SwitchButtonGroup.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"

namespace VRDA::UI::Component::Button {
namespace {

using Platform::Assets::Sprite;
using Platform::Engine::GameObject;
using Platform::UI::Color;
using Platform::UI::Color32;
using Platform::UI::Image;
using Platform::UI::Text;

// Each call makes a separate object, and the tests compare sprites by pointer, so on, off and
// disabled stay distinct even though their textures have the same size.
std::shared_ptr<Sprite> MakeSprite(const std::string& name) {
    auto sprite = Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4, name));
    sprite->SetName(name);
    return sprite;
}

// Three tabs side by side, each a button with an image and a label.
class ToggleButtonTest : public Platform::UI::Testing::UiTest {
protected:
    struct Tab {
        GameObject* object = nullptr;
        Image* image = nullptr;
        Text* label = nullptr;
        ToggleButton* toggle = nullptr;
    };

    Tab MakeTab(int i, bool interactableVariant = false) {
        Tab tab;
        // Centres lie at x = -300, 0 and 300 for i = 0, 1 and 2; at 200 wide the tabs leave gaps
        // of 100, so a tap reaches one tab.
        tab.object = MakeRect("Tab" + std::to_string(i), canvasObject, {-300.0f + 300.0f * i, 0}, {200, 100});
        tab.image = &tab.object->AddComponent<Image>();
        tab.image->SetRaycastTarget(true);
        auto& button = tab.object->AddComponent<Platform::UI::Button>();
        button.SetTargetGraphic(tab.image);
        tab.label = &MakeRect("Label", tab.object, {}, {200, 100})->AddComponent<Text>();
        const ToggleButton::Looks looks{.button = &button, .text = tab.label, .onImage = on, .offImage = off};
        if (interactableVariant) {
            tab.toggle = &tab.object->AddComponent<IntaractableToggleButton>(looks, disabled);
        } else {
            tab.toggle = &tab.object->AddComponent<ToggleButton>(looks);
        }
        return tab;
    }

    // The order of the list sets each toggle's Index(). The callback registered here returns a
    // finished task, so a tap does not wait on it; the test of waiting registers its own.
    template <class Group>
    Group& MakeGroup(bool interactableVariant = false) {
        std::vector<ToggleButton*> list;
        for (int i = 0; i < 3; ++i) {
            tabs.push_back(MakeTab(i, interactableVariant));
            list.push_back(tabs.back().toggle);
        }
        auto& group = canvasObject->AddComponent<Group>(list);
        group.RegisterClickEvent([this](ToggleButton& tapped) {
            clicked.push_back(tapped.Index());
            return Platform::Tasks::CompletedTask();
        });
        host.Step();
        return group;
    }

    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Tab& tab : tabs) {
            states.push_back(tab.toggle->IsOn());
        }
        return states;
    }
    void TapTab(int i) { ui.Tap("Canvas/Tab" + std::to_string(i)); }

    std::shared_ptr<Sprite> on = MakeSprite("on"), off = MakeSprite("off"), disabled = MakeSprite("disabled");
    std::vector<Tab> tabs;
    std::vector<int> clicked;
};

TEST_F(ToggleButtonTest, ATapInARadioGroupTurnsTheTappedTabOnAndTheOthersOffEvenWhenAlreadyOn) {
    MakeGroup<ToggleButtonGroup>();
    EXPECT_EQ(tabs[2].toggle->Index(), 2);
    TapTab(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tabs[2].image->GetSprite(), on);
    EXPECT_EQ(tabs[0].image->GetSprite(), off);
    EXPECT_EQ(tabs[2].label->GetColor(), ToggleButton::ON_TEXT_COLOR.ToColor());
    EXPECT_EQ(tabs[1].label->GetColor(), ToggleButton::OFF_TEXT_COLOR.ToColor());
    // The tapped tab is on already: the states stay, yet the callback runs again, which is why
    // clicked holds 2 twice.
    TapTab(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    TapTab(0);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(clicked, (std::vector<int>{2, 2, 0}));
}

TEST_F(ToggleButtonTest, TheGroupAwaitsItsCallback) {
    auto& group = MakeGroup<ToggleButtonGroup>();
    Platform::TaskCompletionSource<void> release;
    // This task stays pending until release.SetResult(), which lets the test look at the group in
    // the middle of a click.
    group.RegisterClickEvent([&](ToggleButton&) { return release.Task(); });
    // Called directly rather than through a tap, to get hold of the task it returns. The toggle is
    // turned on before the callback's task has finished.
    Platform::Task<void> click = group.OnClickToggleButton(tabs[1].toggle);
    EXPECT_TRUE(tabs[1].toggle->IsOn());
    EXPECT_FALSE(click.IsCompleted());
    release.SetResult();
    host.Step();
    EXPECT_TRUE(click.IsCompletedSuccessfully());
}

TEST_F(ToggleButtonTest, ASwitchGroupFlipsTheTappedSwitchAlone) {
    auto& group = MakeGroup<SwitchButtonGroup>();
    group.SetOnState(0);
    // Turning tab 1 on leaves tab 0 on, unlike in the radio group. Neither call reaches the
    // callback, so clicked later holds just the two taps.
    group.SetOnState(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
    TapTab(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tabs[1].image->GetSprite(), off);
    TapTab(2);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
    group.SetAllOffState();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // Valid indices for three tabs are 0 to 2; one past the end and a negative one are refused
    // with an exception.
    EXPECT_THROW(group.SetOnState(3), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(group.SetInteractable(-1, false), Platform::ArgumentOutOfRangeException);
}

TEST_F(ToggleButtonTest, ANonInteractableToggleKeepsItsStateButNotItsLook) {
    auto& group = MakeGroup<ToggleButtonGroup>();
    group.SetOnState(0);
    group.SetInteractable(1, false);
    // On a disabled toggle SetState() records the flag but skips the painting, so IsOn() is true
    // while the off sprite still shows.
    tabs[1].toggle->SetState(true);
    EXPECT_TRUE(tabs[1].toggle->IsOn());
    EXPECT_EQ(tabs[1].image->GetSprite(), off);
    group.SetInteractable(1, true);  // enabling does not repaint
    EXPECT_EQ(tabs[1].image->GetSprite(), off);
    tabs[1].toggle->UpdateUI();
    EXPECT_EQ(tabs[1].image->GetSprite(), on);
}

TEST_F(ToggleButtonTest, TheInteractableVariantShowsItsDisabledLookAndTheOnLookWhenEnabled) {
    auto& group = MakeGroup<ToggleButtonGroup>(true);
    group.SetOnState(0);
    group.SetInteractable(false);
    for (const Tab& tab : tabs) {
        EXPECT_EQ(tab.image->GetSprite(), disabled);
        EXPECT_EQ(tab.label->GetColor(), IntaractableToggleButton::DISABLE_TEXT_COLOR.ToColor());
        EXPECT_FALSE(tab.toggle->Button()->Interactable());
    }
    // A tap on a disabled tab must not change the group: tab 0 stays on through the whole disabled
    // phase.
    TapTab(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    group.SetInteractable(true);
    EXPECT_EQ(tabs[2].image->GetSprite(), on);  // off, yet shown on
    EXPECT_TRUE(tabs[2].toggle->Button()->Interactable());
}

TEST_F(ToggleButtonTest, ALabelLessToggleRefusesText) {
    GameObject* object = MakeRect("Bare", canvasObject, {}, {10, 10});
    auto& button = object->AddComponent<Platform::UI::Button>();
    // Only the button is given, so the toggle has no label and SetText() throws instead of
    // dropping the text.
    auto& toggle = object->AddComponent<ToggleButton>(ToggleButton::Looks{.button = &button});
    EXPECT_THROW(toggle.SetText("x"), Platform::InvalidOperationException);
    tabs.push_back(MakeTab(0));
    tabs.back().toggle->SetText("Mission");
    EXPECT_EQ(tabs.back().label->GetText(), "Mission");
}

TEST_F(ToggleButtonTest, TheChangerSwapsToTheDisabledLookAndBackToTheOneItCaptured) {
    const Color normalText{0.1f, 0.2f, 0.3f, 1};
    const Color normalOutline{0.4f, 0.5f, 0.6f, 1};
    Tab tab = MakeTab(0);
    // The sprite and both colours have to be set before the changer is added, since it captures
    // them at creation as the look to go back to.
    tab.image->SetSprite(on);
    tab.label->SetColor(normalText);
    auto& outline = tab.label->GetGameObject().AddComponent<Platform::UI::Outline>();
    outline.SetEffectColor(normalOutline);
    tab.object->AddComponent<IntaractableButtonChanger>(
        IntaractableButtonChanger::Parts{.image = tab.image,
                                         .button = tab.toggle->Button(),
                                         .text = tab.label,
                                         .outline = &outline,
                                         .disableSprite = disabled});
    tab.image->SetSprite(off);  // changed after creation: not the captured look
    host.Step();
    EXPECT_EQ(tab.image->GetSprite(), off);  // nothing applied while the state stays

    tab.toggle->Button()->SetInteractable(false);
    host.Step();
    EXPECT_EQ(tab.image->GetSprite(), disabled);
    EXPECT_EQ(tab.label->GetColor(), IntaractableButtonChanger::DISABLE_TEXT_COLOR.ToColor());
    EXPECT_EQ(outline.EffectColor(), IntaractableButtonChanger::DISABLE_OUTLINE_COLOR.ToColor());

    tab.toggle->Button()->SetInteractable(true);
    host.Step();
    // The captured sprite comes back, not the off sprite set in between.
    EXPECT_EQ(tab.image->GetSprite(), on);
    EXPECT_EQ(tab.label->GetColor(), normalText);
    EXPECT_EQ(outline.EffectColor(), normalOutline);
}

TEST_F(ToggleButtonTest, TheChangerLeavesTheOutlineAloneWithoutALabelAndSleepsWithoutAButton) {
    Tab tab = MakeTab(0);
    auto& outline = tab.label->GetGameObject().AddComponent<Platform::UI::Outline>();
    const Color outlineBefore = outline.EffectColor();
    // No .text is passed here, and without a label the changer leaves the outline as it is,
    // although one was given.
    tab.object->AddComponent<IntaractableButtonChanger>(IntaractableButtonChanger::Parts{
        .image = tab.image, .button = tab.toggle->Button(), .outline = &outline, .disableSprite = disabled});
    // Without a button there is no state to follow, so this changer is disabled from the start.
    // Its sprite differs from the first changer's, so if it painted the shared image last, the
    // check below would fail.
    auto& sleeper = tab.object->AddComponent<IntaractableButtonChanger>(
        IntaractableButtonChanger::Parts{.image = tab.image, .disableSprite = on});
    EXPECT_FALSE(sleeper.Enabled());
    tab.toggle->Button()->SetInteractable(false);
    host.Step();
    EXPECT_EQ(tab.image->GetSprite(), disabled);
    EXPECT_EQ(outline.EffectColor(), outlineBefore);
}

}  // namespace
}  // namespace VRDA::UI::Component::Button
