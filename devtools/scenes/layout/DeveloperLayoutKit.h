#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Templates.h"
#include "ui/layout/LayoutKit.h"

namespace Platform::UI {
class InputField;
}
namespace VRDA::UI::Component::Button {
class ToggleButton;
}

// The pieces the developer scenes' templates share.
namespace VRDA::DevTools::Scenes::Layout {

// Registers builder as templateName and the developer scene of that name, which instantiates it.
void RegisterDeveloperScene(std::string_view scene, const char* templateName,
                            Platform::Engine::TemplateBuilder builder);

// A button with a label that shows its state: blue when on, grey when off.
UI::Component::Button::ToggleButton& AddDeveloperToggle(Platform::Engine::GameObject& parent,
                                                        std::string name, std::string label,
                                                        const UI::Layout::Place& place);

// A one-line input on a light box, with placeholder shown while it is empty.
Platform::UI::InputField& AddDeveloperField(Platform::Engine::GameObject& parent, std::string name,
                                            const UI::Layout::Place& place, std::string placeholder = {});

}  // namespace VRDA::DevTools::Scenes::Layout
