#pragma once

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/layout/LayoutKit.h"
#include "ui/shell/common/UIPanelBase.h"

// The pieces the training list's and the event screens' templates share.
namespace VRDA::UI::Layout::Event {

inline Platform::UI::Text& Label(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                                 int size, Platform::UI::Color color,
                                 Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleLeft,
                                 std::string text = {}) {
    return AddText(parent, std::move(name), place, std::move(text),
                   TextStyle{.fontSize = size, .color = color, .alignment = alignment});
}

// A tab: a secondary button that shows whether it is on.
inline ::VRDA::UI::Component::Button::ToggleButton& AddTab(Platform::Engine::GameObject& parent,
                                                           std::string name, const Place& place,
                                                           std::string caption) {
    using ::VRDA::UI::Component::Button::ToggleButton;
    const ButtonParts parts =
        AddButton(parent, std::move(name), place, std::move(caption), ButtonRole::Secondary);
    static const auto on = SolidSprite({0.25f, 0.55f, 0.95f, 1}, 4, 4);
    static const auto off = SolidSprite({0.85f, 0.86f, 0.90f, 1}, 4, 4);
    return parts.button->GetGameObject().AddComponent<ToggleButton>(
        ToggleButton::Looks{.button = parts.button,
                            .targetImage = parts.image,
                            .text = parts.label,
                            .onImage = on,
                            .offImage = off});
}

// A sliding panel on root: its left, centre and right parts, in that order, and its canvas group.
template <class Panel>
Panel& AddSlidingPanel(Platform::Engine::GameObject& root) {
    Platform::Engine::GameObject& left = AddPanel(root, "Left");
    Platform::Engine::GameObject& center = AddPanel(root, "Center");
    Platform::Engine::GameObject& right = AddPanel(root, "Right");
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    auto& panel = root.AddComponent<Panel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    return panel;
}

// The texts of an intruder's countdown.
struct CountdownLabels {
    Platform::UI::Text* hour = nullptr;
    Platform::UI::Text* minutes = nullptr;
    Platform::UI::Text* seconds = nullptr;
};

// The sizes of an intruder's mark: its caption on the left, then "hh:mm:ss" in cells of digit width.
struct IntruderMarkLook {
    Platform::Engine::Vector2 caption;
    float captionX;
    int captionFont;
    Platform::Engine::Vector2 digit;
    float colonWidth;
    // The centres of the hour, minute and second cells; each colon stands midway between two.
    float digitX[3];
    int digitFont;
};

// The intruder's mark ("乱入者出現中" and its countdown), hidden until an intruder is there.
inline Platform::Engine::GameObject& AddIntruderMark(Platform::Engine::GameObject& parent, const Place& place,
                                                     const IntruderMarkLook& look, CountdownLabels& labels) {
    using Platform::UI::Color;
    using Platform::UI::TextAnchor;
    Platform::Engine::GameObject& mark =
        AddImage(parent, "TrespassingFight", place, {0.55f, 0.10f, 0.15f, 0.9f}).GetGameObject();
    Label(mark, "Caption", Place::At(look.caption, {look.captionX, 0}), look.captionFont, Color::White(),
          TextAnchor::MiddleLeft, "乱入者出現中");
    const char* names[3] = {"Hour", "Minutes", "Seconds"};
    Platform::UI::Text** texts[3] = {&labels.hour, &labels.minutes, &labels.seconds};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            const float x = (look.digitX[i - 1] + look.digitX[i]) / 2;
            Label(mark, "Colon" + std::to_string(i), Place::At({look.colonWidth, look.digit.y}, {x, 0}),
                  look.digitFont, Color::White(), TextAnchor::MiddleCenter, ":");
        }
        *texts[i] = &Label(mark, names[i], Place::At(look.digit, {look.digitX[i], 0}), look.digitFont,
                           Color::White(), TextAnchor::MiddleCenter);
    }
    mark.SetActive(false);
    return mark;
}

// The template's instance under parent, and its component of type T.
template <class T>
T* Instance(const char* name, Platform::Engine::GameObject& parent) {
    Platform::Engine::GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->GetComponentInChildren<T>(true);
}

}  // namespace VRDA::UI::Layout::Event
