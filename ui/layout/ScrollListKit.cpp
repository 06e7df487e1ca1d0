/*
 * Builds a clipped scrolling area in one call: a view with image, mask and scroll rect, and a
 * content panel inside it. The content's anchors and pivot all sit at (0, 1), the view's top left,
 * so a change of size makes it grow right and down while its first row stays put. The returned
 * pointers refer to objects in the tree under the parent.
 */
#include "ui/layout/ScrollListKit.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

namespace VRDA::UI::Layout {

ScrollList AddScrollList(Platform::Engine::GameObject& parent, std::string name, const Place& place,
                         Platform::UI::Color colour) {
    Platform::Engine::GameObject& view = AddPanel(parent, std::move(name), place);
    view.AddComponent<Platform::UI::Image>().SetColor(colour);
    view.AddComponent<Platform::UI::Mask>();
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    Platform::Engine::GameObject& content = AddPanel(view, "Content", Place::At(place.size));
    content.GetRectTransform()->SetAnchors({0, 1}, {0, 1});
    content.GetRectTransform()->SetPivot({0, 1});
    content.GetRectTransform()->SetAnchoredPosition({0, 0});
    scroll.SetContent(content.GetRectTransform());
    scroll.SetViewport(view.GetRectTransform());
    return {&view, &scroll, &content};
}

}  // namespace VRDA::UI::Layout
