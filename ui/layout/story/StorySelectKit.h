#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "ui/layout/LayoutKit.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class ScrollRect;
}
namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}

// What the story selection screens' layouts share.
namespace VRDA::UI::Layout::Story::Kit {

inline const Platform::UI::Color SCREEN_BACKGROUND{0.90f, 0.92f, 0.97f, 1};
inline const Platform::UI::Color ROW_FILL{1, 1, 1, 0.92f};
inline const Platform::UI::Color LOCK_COVER{0.15f, 0.15f, 0.2f, 0.55f};
inline const Platform::UI::Color BADGE{0.9f, 0.2f, 0.25f, 1};
inline const Platform::UI::Color SONG{0.35f, 0.6f, 0.95f, 1};

// A panel with the three slide roots and the canvas group its base moves; hidden until shown.
struct Panel {
    Platform::Engine::GameObject* object = nullptr;
    VRDA::UI::Common::UIPanelBase::Parts parts{};
};
Panel AddSlidingPanel(Platform::Engine::GameObject& parent, std::string name);

// A masked scroll view with its content hung from the view's top left.
struct ScrollView {
    Platform::UI::ScrollRect* scroll = nullptr;
    Platform::Engine::GameObject* view = nullptr;
    Platform::Engine::RectTransform* content = nullptr;
};
ScrollView AddScrollView(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                         bool horizontal = false);

// A small mark: a coloured box with a short word on it.
Platform::UI::Image& AddMark(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                             Platform::UI::Color color, std::string word);

// A lock mark over a whole row: a darkening cover with a label.
Platform::Engine::GameObject& AddLockCover(Platform::Engine::GameObject& row);

// The canvas, the background and, after the caller's panels, the header and footer.
void BeginScene(Platform::Engine::GameObject& root);
Scene::Common::HeaderFooterController& AddFrame(Platform::Engine::GameObject& root);

}  // namespace VRDA::UI::Layout::Story::Kit
