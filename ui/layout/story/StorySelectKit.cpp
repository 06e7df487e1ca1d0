/*
 * Puts together the pieces the story selection screens share from the general kit's panels,
 * images, texts and scroll lists. The helpers add their objects under the one they are given, and
 * what they return points into that tree. A scene starts with BeginScene, takes the caller's
 * panels and ends with AddFrame, so the background lies under everything and the frame comes last.
 */
#include "ui/layout/story/StorySelectKit.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/frame/FrameLayouts.h"

namespace VRDA::UI::Layout::Story::Kit {

using Platform::Engine::GameObject;

Panel AddSlidingPanel(GameObject& parent, std::string name) {
    GameObject& panel = AddPanel(parent, std::move(name));
    // Braced initialisers are evaluated in order, so the roots are created left, centre, right.
    // The canvas group goes on the panel itself and so spans all three.
    Panel made{&panel,
               {.leftRootObject = &AddPanel(panel, "Left"),
                .centerRootObject = &AddPanel(panel, "Center"),
                .rightRootObject = &AddPanel(panel, "Right"),
                .canvasGroup = &panel.AddComponent<Platform::UI::CanvasGroup>()}};
    return made;
}

ScrollView AddScrollView(GameObject& parent, std::string name, const Place& place, bool horizontal) {
    const ScrollList list = AddScrollList(parent, std::move(name), place);
    // Exactly one axis scrolls: false, the default, gives vertical and true gives horizontal.
    list.scroll->SetHorizontal(horizontal);
    list.scroll->SetVertical(!horizontal);
    return {list.scroll, list.view, list.content->GetRectTransform()};
}

Platform::UI::Image& AddMark(GameObject& parent, std::string name, const Place& place,
                             Platform::UI::Color color, std::string word) {
    Platform::UI::Image& mark = AddImage(parent, std::move(name), place, color);
    AddText(mark.GetGameObject(), "Text", Place::Fill(), std::move(word),
            {.fontSize = 24, .color = Platform::UI::Color::White()});
    return mark;
}

GameObject& AddLockCover(GameObject& row) {
    Platform::UI::Image& cover = AddImage(row, "Lock", Place::Fill(), LOCK_COVER);
    AddText(cover.GetGameObject(), "Text", Place::At({200, 60}, {0, 0}), "LOCK",
            {.fontSize = 34, .color = Platform::UI::Color::White()});
    return cover.GetGameObject();
}

void BeginScene(GameObject& root) {
    // The rect comes first because the background is then placed to fill it.
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), SCREEN_BACKGROUND);
}

Scene::Common::HeaderFooterController& AddFrame(GameObject& root) {
    return Frame::BuildFrame(root);
}

}  // namespace VRDA::UI::Layout::Story::Kit
