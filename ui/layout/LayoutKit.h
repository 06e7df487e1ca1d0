#pragma once

#include <memory>
#include <optional>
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
namespace Platform::Assets {
class Sprite;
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

// A picture of one colour and its own size (dots, frames, faces whose size a screen reads).
std::shared_ptr<Platform::Assets::Sprite> SolidSprite(Platform::UI::Color color, int width, int height);

// A built-in picture of the templates (assets/placeholders.txt) by its path under the resources,
// named by its file's name; a plain picture of the fallback colour in a tree without the built-in
// package (a unit test's).
std::shared_ptr<Platform::Assets::Sprite> BuiltInPicture(const std::string& path,
                                                         Platform::UI::Color fallback);

// The campaign marks of the fight list and the training list: one for several campaigns at once and
// one a kind.
inline constexpr const char* CAMPAIGN_COMPOSITE_PICTURE = "Images/Campaign/campaign_icon_composite";
inline constexpr const char* CAMPAIGN_EXP_PICTURE = "Images/Campaign/campaign_icon_exp";
inline constexpr const char* CAMPAIGN_INTIMACY_PICTURE = "Images/Campaign/campaign_icon_intimacy";
inline constexpr const char* CAMPAIGN_FIGHT_STAR_PICTURE = "Images/Campaign/campaign_icon_fightstar";
inline constexpr const char* CAMPAIGN_DUMBBELL_PICTURE = "Images/Campaign/campaign_icon_dumbbell";

// An empty rectangle.
Platform::Engine::GameObject& AddPanel(Platform::Engine::GameObject& parent, std::string name,
                                       const Place& place = Place::Fill());

// A plain coloured rectangle (the placeholder look of a picture). A picture is decoration and takes
// no press, shown or hidden by its alpha: a press on it goes to what lies under it, so a picture laid
// beside a button, over its edge, leaves the button its presses.
Platform::UI::Image& AddImage(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                              Platform::UI::Color color = Platform::UI::Color::White());

// Makes picture take the presses over it, for what is built to: the face of a control added to it,
// or a cover (a dim, a window, a panel) that must keep presses from what lies under it. Answers it.
Platform::UI::Image& TakePresses(Platform::UI::Image& picture);

struct TextStyle {
    int fontSize = 36;
    Platform::UI::Color color = Platform::UI::Color::Black();
    Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleCenter;
};

// Words are decoration as pictures are: a tap on them goes to what lies under them.
Platform::UI::Text& AddText(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                            std::string text = {}, const TextStyle& style = {});

// Words written on a picture whose opacity a screen drives (a blinking prompt): drawn at their own
// opacity times the picture's, as if painted on it, so that a transparent prompt shows nothing.
Platform::UI::Text& AddWordsOn(Platform::UI::Image& picture, std::string text, const TextStyle& style = {});

struct ButtonParts {
    Platform::UI::Button* button = nullptr;
    Platform::UI::Image* image = nullptr;
    Platform::UI::Text* label = nullptr;
};

// The two faces of a button. A dialog's choice that goes on (agree, yes, OK, register, close)
// is primary; the one that backs out (disagree, no, cancel), a menu's entries, links and arrows
// are secondary. Every face has a fill and a rim, darkens while pressed and fades, label and
// all, while not interactable.
enum class ButtonRole { Primary, Secondary };

struct ButtonFace {
    Platform::UI::Color fill;
    Platform::UI::Color rim;
    Platform::UI::Color label;
};
inline constexpr float BUTTON_RIM_WIDTH = 4;
inline constexpr ButtonFace PRIMARY_FACE{{0.16f, 0.42f, 0.80f, 1}, {0.07f, 0.23f, 0.50f, 1}, {1, 1, 1, 1}};
inline constexpr ButtonFace SECONDARY_FACE{
    {0.93f, 0.94f, 0.96f, 1}, {0.42f, 0.45f, 0.52f, 1}, {0.12f, 0.13f, 0.16f, 1}};
// The tints of the states over a face (normal, under the mouse, pressed, not interactable).
inline constexpr Platform::UI::Color BUTTON_HIGHLIGHTED_TINT{0.92f, 0.92f, 0.92f, 1};
inline constexpr Platform::UI::Color BUTTON_PRESSED_TINT{0.70f, 0.70f, 0.70f, 1};
inline constexpr Platform::UI::Color BUTTON_DISABLED_TINT{0.85f, 0.85f, 0.85f, 0.4f};

const ButtonFace& FaceOf(ButtonRole role);

// A button: an image that takes the press, with its label text as a child named "Text", in the
// face of its role.
ButtonParts AddButton(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                      std::string label = {}, ButtonRole role = ButtonRole::Primary);

// A button with no face at all that takes presses over place (a screen's tap anywhere).
ButtonParts AddTapArea(Platform::Engine::GameObject& parent, std::string name, const Place& place);

// The height of a dialog's title bar, and the bottom height its row of buttons takes (a
// 100-unit button whose centre sits 100 units above the window's bottom, and a margin).
inline constexpr float DIALOG_TITLE_HEIGHT = 100;
inline constexpr float DIALOG_BUTTON_ROW_RESERVE = 170;
// Below its size a message does not shrink further to fit.
inline constexpr int DIALOG_MESSAGE_MIN_SIZE = 22;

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
    // The height at the window's bottom that the message leaves free: the button row by default,
    // more where the dialog puts contents of its own under the message.
    float bottomReserve = DIALOG_BUTTON_ROW_RESERVE;
    // Where the message stands instead, for a dialog whose contents of its own leave it a band
    // elsewhere in the window.
    std::optional<Place> messagePlace{};
};

// The frame of a dialog on a template's root: the dimming background "Bg" over the whole
// screen, the window "Window" with its title "Title" and message "Message", and the animator
// that opens and closes the window (the animator data of DIALOG_ANIMATOR).
// The message takes the window's whole free height between the title and the reserve, wraps at
// its width and shrinks to fit where it still would not: no text a dialog is given is cut.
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
