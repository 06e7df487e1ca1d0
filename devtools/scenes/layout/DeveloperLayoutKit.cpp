#include "devtools/scenes/layout/DeveloperLayoutKit.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"

namespace VRDA::DevTools::Scenes::Layout {

using Platform::UI::Color;

void RegisterDeveloperScene(std::string_view scene, const char* templateName,
                            Platform::Engine::TemplateBuilder builder) {
    Platform::Engine::Templates::Register(templateName, std::move(builder));
    Platform::Engine::SceneManager::RegisterScene(
        std::string(scene), [templateName] { Platform::Engine::Templates::Instantiate(templateName); });
}

UI::Component::Button::ToggleButton& AddDeveloperToggle(Platform::Engine::GameObject& parent,
                                                        std::string name, std::string label,
                                                        const UI::Layout::Place& place) {
    const UI::Layout::ButtonParts parts = UI::Layout::AddButton(
        parent, std::move(name), place, std::move(label), UI::Layout::ButtonRole::Secondary);
    return parts.button->GetGameObject().AddComponent<UI::Component::Button::ToggleButton>(
        UI::Component::Button::ToggleButton::Looks{
            .button = parts.button,
            .text = parts.label,
            .onImage = UI::Layout::SolidSprite(Color(0.25f, 0.55f, 0.95f, 1), 4, 4),
            .offImage = UI::Layout::SolidSprite(Color(0.45f, 0.47f, 0.52f, 1), 4, 4),
        });
}

Platform::UI::InputField& AddDeveloperField(Platform::Engine::GameObject& parent, std::string name,
                                            const UI::Layout::Place& place, std::string placeholder) {
    Platform::UI::Image& box = UI::Layout::TakePresses(
        UI::Layout::AddImage(parent, std::move(name), place, Color(0.93f, 0.93f, 0.93f)));
    auto& field = box.GetGameObject().AddComponent<Platform::UI::InputField>();
    Platform::UI::Text& text =
        UI::Layout::AddText(box.GetGameObject(), "Text", UI::Layout::Place::Fill(), {},
                            UI::Layout::TextStyle{.alignment = Platform::UI::TextAnchor::MiddleLeft});
    Platform::UI::Text& shown = UI::Layout::AddText(
        box.GetGameObject(), "Placeholder", UI::Layout::Place::Fill(), std::move(placeholder),
        UI::Layout::TextStyle{.color = Color::Gray(), .alignment = Platform::UI::TextAnchor::MiddleLeft});
    field.SetTextComponent(&text);
    field.SetPlaceholder(&shown);
    return field;
}

}  // namespace VRDA::DevTools::Scenes::Layout
