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

// The drawing layer of the frame's dimming background, header and footer: above every part of the
// screen, whatever order its builder put them in, below the dialogs (DialogBase's layer). The
// navigation bar stays among the screen's parts, under the background.
inline constexpr int FRAME_MENU_SORTING_ORDER = 40;

// The drawing layer of a screen's part that covers its frame while it shows (the home's messenger, an
// opened still): above the frame's menus, which cannot be opened under it, and below the dialogs.
inline constexpr int FRAME_COVER_SORTING_ORDER = FRAME_MENU_SORTING_ORDER + 1;

// Builds the frame as a child of a menu screen's canvas and answers its controller, which the
// screen's builder hands to its scene manager (SceneBase::SetHeaderFooterController).
Scene::Common::HeaderFooterController& BuildFrame(Platform::Engine::GameObject& canvas);

// Registers the frame's template.
void RegisterFrameLayouts();

}  // namespace VRDA::UI::Layout::Frame
