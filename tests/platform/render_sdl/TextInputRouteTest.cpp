#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/InputRouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace Platform::RenderSdl {
namespace {

SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

// The window's text events reach the focused field: typed text, the editing keys and the input
// method's composition, whose candidate window is kept at the caret.
TEST(TextInputRouteTest, TheWindowsTextEventsEditTheFocusedFieldAndTheCandidatesSitAtTheCaret) {
    Engine::HeadlessHost host;
    host.BootEmptyScene();
    Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<UI::Canvas>();
    Engine::GameObject* object = Engine::GameObject::CreateUI("Field", canvas);
    object->GetRectTransform()->SetSizeDelta({600, 80});
    object->AddComponent<UI::Image>();
    auto& field = object->AddComponent<UI::InputField>();
    Engine::GameObject* label = Engine::GameObject::CreateUI("Text", object);
    label->GetRectTransform()->SetSizeDelta({600, 80});
    auto& text = label->AddComponent<UI::Text>();
    text.SetFontSize(36);
    text.SetAlignment(UI::TextAnchor::MiddleLeft);
    field.SetTextComponent(&text);
    host.Step();
    host.Tap(*object);
    ASSERT_TRUE(field.IsFocused());

    UI::Screen::SetSize(1920, 1080);
    InputRouter router;
    router.SetSizes(1920, 1080, 1920, 1080);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "abc");
    EXPECT_TRUE(router.Handle(typed));
    EXPECT_TRUE(router.Handle(Key(SDLK_LEFT)));
    EXPECT_TRUE(router.Handle(Key(SDLK_BACKSPACE)));
    host.Step();
    EXPECT_EQ(field.GetText(), "ac");
    EXPECT_EQ(field.CaretPosition(), 1);
    EXPECT_TRUE(router.Handle(Key(SDLK_HOME)));
    EXPECT_TRUE(router.Handle(Key(SDLK_DELETE)));
    host.Step();
    EXPECT_EQ(field.GetText(), "c");

    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::strcpy(editing.edit.text, "ゆ");
    editing.edit.start = 1;
    EXPECT_TRUE(router.Handle(editing));
    host.Step();
    EXPECT_EQ(field.Composition(), "ゆ");
    EXPECT_EQ(text.GetText(), "ゆc");

    router.UpdateTextInput();
    const Engine::Rect caret = field.CaretWorldRect();
    const SDL_Rect placed = router.TextInputRect();
    EXPECT_NEAR(placed.x, caret.x, 1);
    EXPECT_NEAR(placed.y, 1080 - (caret.y + caret.height), 1) << "the window counts from the top";
    EXPECT_GT(placed.h, 20);
    // After the caret that stands behind the composition.
    EXPECT_GT(caret.x, object->GetRectTransform()->AnchoredPosition().x + 960 - 300 + 20);
    // Tab with shift is a key of its own; a key the field has no use for is left to others.
    EXPECT_TRUE(router.Handle(Key(SDLK_TAB, KMOD_LSHIFT)));
    EXPECT_FALSE(router.Handle(Key(SDLK_a)));
}

}  // namespace
}  // namespace Platform::RenderSdl
