#pragma once

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}

namespace VRDA::UI::Layout::Frame {

// The frame of the menu screens: dimming background, navigation bar, header, footer and back
// button, with its controller on the root.
inline constexpr const char* FRAME_TEMPLATE = "HeaderFooter";

// Builds the frame as the last child of a menu screen's canvas (so it draws above the screen's
// own content) and answers its controller, which the screen's builder hands to its scene manager
// (SceneBase::SetHeaderFooterController).
Scene::Common::HeaderFooterController& BuildFrame(Platform::Engine::GameObject& canvas);

// Registers the frame's template.
void RegisterFrameLayouts();

}  // namespace VRDA::UI::Layout::Frame
