#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"

namespace VRDA::UI::Layout {
namespace {

using Platform::Engine::GameObject;
using Platform::UI::Color;

TEST(ButtonFaceTest, EachRoleHasAFilledRimmedFaceThatShowsPressAndDisabledStates) {
    Platform::Engine::HeadlessHost host;
    host.BootEmptyScene();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    const struct {
        ButtonRole role;
        ButtonFace face;
        Platform::Engine::Vector2 at;
    } cases[] = {
        {ButtonRole::Primary, PRIMARY_FACE, {400, 300}},
        {ButtonRole::Secondary, SECONDARY_FACE, {1200, 300}},
    };
    // The two faces differ in fill so a dialog's two choices never look alike.
    EXPECT_NE(PRIMARY_FACE.fill, SECONDARY_FACE.fill);
    for (const auto& c : cases) {
        Place place = Place::At({320, 100}, c.at);
        place.anchor = {0, 0};
        const ButtonParts parts = AddButton(*canvas, "Button", place, "はい", c.role);
        host.Step();
        const int row = static_cast<int>(c.role);
        EXPECT_EQ(parts.image->GetColor(), c.face.fill) << row;
        EXPECT_EQ(parts.image->RimColor(), c.face.rim) << row;
        EXPECT_GT(parts.image->RimWidth(), 0) << row;
        EXPECT_EQ(parts.label->GetColor(), c.face.label) << row;
        // Fill and four rim bars, side by side.
        EXPECT_EQ(parts.image->Mesh().size(), 5u * 6u) << row;
        EXPECT_EQ(parts.image->Tint(), Color::White()) << row;

        Platform::Engine::PointerInput::Down(0, c.at);
        host.Step();
        EXPECT_EQ(parts.image->Tint(), BUTTON_PRESSED_TINT) << row;
        EXPECT_EQ(parts.label->Tint(), BUTTON_PRESSED_TINT) << row;
        Platform::Engine::PointerInput::Up(0, c.at);
        host.Step();

        parts.button->SetInteractable(false);
        host.Step();
        EXPECT_EQ(parts.image->Tint(), BUTTON_DISABLED_TINT) << row;
        EXPECT_EQ(parts.label->Tint(), BUTTON_DISABLED_TINT) << row << ": the label dims with the face";
        EXPECT_LT(BUTTON_DISABLED_TINT.a, 0.5f);
    }
}

// The fight entry's title, laid over the entry's face, took the taps meant for the entry and the tap
// did nothing. Words of the kit take no taps: a tap on them is the button's under them, whether
// they lie on its face or beside it in its parent.
TEST(ButtonFaceTest, WordsLaidOverAButtonLetItsTapsThrough) {
    Platform::Engine::HeadlessHost host;
    host.BootEmptyScene();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    GameObject& entry = AddPanel(*canvas, "Entry", Place::At({800, 200}, {0, 0}));
    Platform::UI::Image& face = AddImage(entry, "Bg", Place::Fill());
    auto& button = face.GetGameObject().AddComponent<Platform::UI::Button>();
    int taps = 0;
    button.OnClick().AddListener([&taps] { ++taps; });
    const Platform::UI::Text& title =
        AddText(entry, "Title", Place::At({360, 50}, {-120, 60}), "推奨ＲＡＮＫ３");
    const Platform::UI::Text& onFace =
        AddText(face.GetGameObject(), "Label", Place::At({360, 50}, {-120, -60}), "NEW");
    host.Step();
    for (const Platform::UI::Text* words : {&title, &onFace}) {
        EXPECT_FALSE(words->RaycastTarget());
        EXPECT_EQ(Platform::Engine::PointerInput::Raycast(
                      Platform::Engine::HeadlessHost::CenterOf(words->GetGameObject())),
                  &face.GetGameObject());
    }
    host.Tap(title.GetGameObject());
    host.Tap(onFace.GetGameObject());
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace VRDA::UI::Layout
