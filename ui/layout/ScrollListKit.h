#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "ui/layout/LayoutKit.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class ScrollRect;
}

namespace VRDA::UI::Layout {

// A masked view that scrolls a content hung from the view's top left, of the view's size until a
// recycling list sizes it to its rows.
struct ScrollList {
    Platform::Engine::GameObject* view = nullptr;
    Platform::UI::ScrollRect* scroll = nullptr;
    Platform::Engine::GameObject* content = nullptr;
};
// The view at place on parent, its image in colour (clear where the screen shows through).
ScrollList AddScrollList(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                         Platform::UI::Color colour = Platform::UI::Color::Clear());

}  // namespace VRDA::UI::Layout
