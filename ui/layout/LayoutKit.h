#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Animation {
class Animator;
}
namespace VRDA::UI::Common {
class DialogBase;
}
namespace Platform::UI {
class Button;
class CanvasGroup;
class Image;
}  // namespace Platform::UI

// The few pieces every template is put together from, so that builders read as a description of
// the layout: rectangles, images, texts, buttons and the frame of a dialog.
namespace VRDA::UI::Layout {

// Where a rectangle sits in its parent: stretched over the whole parent, or of a size at an
// anchored position (canvas units from an anchor point, the parent's centre by default).
struct Place {
    bool fill = false;
    Platform::Engine::Vector2 size{};
    Platform::Engine::Vector2 position{};
    Platform::Engine::Vector2 anchor{0.5f, 0.5f};

    static Place Fill() { return Place{.fill = true}; }
    static Place At(Platform::Engine::Vector2 size, Platform::Engine::Vector2 position = {}) {
        return Place{.size = size, .position = position};
    }
};

// Turns a template's root into a UI rectangle at place (by default filling its parent).
void MakeRect(Platform::Engine::GameObject& object, const Place& place = Place::Fill());

// An empty rectangle.
Platform::Engine::GameObject& AddPanel(Platform::Engine::GameObject& parent, std::string name,
                                       const Place& place = Place::Fill());

// A plain coloured rectangle (the placeholder look of a picture).
Platform::UI::Image& AddImage(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                              Platform::UI::Color color = Platform::UI::Color::White());

struct TextStyle {
    int fontSize = 36;
    Platform::UI::Color color = Platform::UI::Color::Black();
    Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleCenter;
};

Platform::UI::Text& AddText(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                            std::string text = {}, const TextStyle& style = {});

struct ButtonParts {
    Platform::UI::Button* button = nullptr;
    Platform::UI::Image* image = nullptr;
    Platform::UI::Text* label = nullptr;
};

// A button: an image that takes the press, with its label text as a child named "Text".
ButtonParts AddButton(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                      std::string label = {}, Platform::UI::Color color = Platform::UI::Color::White());

struct DialogFrameParts {
    Platform::Animation::Animator* animator = nullptr;
    Platform::UI::CanvasGroup* bgCanvasGroup = nullptr;
    Platform::Engine::GameObject* window = nullptr;
    Platform::UI::Text* title = nullptr;
    Platform::Engine::GameObject* titleObject = nullptr;
    Platform::UI::Text* message = nullptr;
};

struct DialogFrameStyle {
    Platform::Engine::Vector2 windowSize{1000, 600};
    bool withTitle = true;
    bool withMessage = true;
};

// The frame of a dialog on a template's root: the dimming background "Bg" over the whole
// screen, the window "Window" with its title "Title" and message "Message", and the animator
// that opens and closes the window (the animator data of DIALOG_ANIMATOR).
DialogFrameParts AddDialogFrame(Platform::Engine::GameObject& root, const DialogFrameStyle& style = {});

// Hands the frame's parts to the dialog component (auto-destroy stays off, as for a dialog placed
// in a scene; the dialog manager turns it on for the dialogs it makes).
void BindDialogFrame(Common::DialogBase& dialog, const DialogFrameParts& frame);

// The animator data of every dialog: "Open" grows the window, "Close" shrinks it, and each ends
// with the animation event that tells the dialog.
inline constexpr const char* DIALOG_ANIMATOR = "Dialog";
// Registers the dialog animator data once per process.
void RegisterDialogAnimator();

}  // namespace VRDA::UI::Layout
