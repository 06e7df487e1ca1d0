#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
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
// Words and pictures laid over a row's face, beside it or on it, shown or hidden by their group's
// alpha, leave the face its taps; a cover made to take presses keeps them.
TEST(ButtonFaceTest, WordsAndPicturesLaidOverAButtonLetItsTapsThroughButACoverKeepsThem) {
    Platform::Engine::HeadlessHost host;
    host.BootEmptyScene();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    GameObject& entry = AddPanel(*canvas, "Entry", Place::At({800, 200}, {0, 0}));
    Platform::UI::Image& face = TakePresses(AddImage(entry, "Bg", Place::Fill()));
    auto& button = face.GetGameObject().AddComponent<Platform::UI::Button>();
    int taps = 0;
    button.OnClick().AddListener([&taps] { ++taps; });
    const Platform::UI::Text& title =
        AddText(entry, "Title", Place::At({360, 50}, {-120, 60}), "推奨ＲＡＮＫ３");
    const Platform::UI::Text& onFace =
        AddText(face.GetGameObject(), "Label", Place::At({360, 50}, {-120, -60}), "NEW");
    const Platform::UI::Image& icon = AddImage(entry, "Icon", Place::At({150, 150}, {-300, 0}));
    Platform::UI::Image& bubble = AddImage(entry, "Bubble", Place::At({200, 80}, {250, 40}));
    bubble.GetGameObject().AddComponent<Platform::UI::CanvasGroup>().SetAlpha(0);
    host.Step();
    for (const Platform::UI::Graphic* laid :
         std::initializer_list<const Platform::UI::Graphic*>{&title, &onFace, &icon, &bubble}) {
        SCOPED_TRACE(laid->GetGameObject().Name());
        EXPECT_EQ(Platform::Engine::PointerInput::Raycast(
                      Platform::Engine::HeadlessHost::CenterOf(laid->GetGameObject())),
                  &face.GetGameObject());
        const int before = taps;
        host.Tap(laid->GetGameObject());
        EXPECT_EQ(taps, before + 1);
    }

    GameObject& cover = TakePresses(AddImage(entry, "Cover", Place::Fill(), Color::Clear())).GetGameObject();
    host.Step();
    const int before = taps;
    host.Tap(cover);
    EXPECT_EQ(taps, before);
}

}  // namespace
}  // namespace VRDA::UI::Layout
