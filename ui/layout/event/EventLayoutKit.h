#pragma once

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/layout/LayoutKit.h"

// The pieces the training list's and the event screens' templates share.
namespace VRDA::UI::Layout::Event {

inline Platform::UI::Text& Label(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                                 int size, Platform::UI::Color color,
                                 Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleLeft,
                                 std::string text = {}) {
    return AddText(parent, std::move(name), place, std::move(text),
                   TextStyle{.fontSize = size, .color = color, .alignment = alignment});
}

// A picture that takes no presses.
inline Platform::UI::Image& Plain(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                                  Platform::UI::Color color) {
    Platform::UI::Image& image = AddImage(parent, std::move(name), place, color);
    image.SetRaycastTarget(false);
    return image;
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

// The template's instance under parent, and its component of type T.
template <class T>
T* Instance(const char* name, Platform::Engine::GameObject& parent) {
    Platform::Engine::GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->GetComponentInChildren<T>(true);
}

}  // namespace VRDA::UI::Layout::Event
