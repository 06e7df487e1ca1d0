/*
 * Gives a root canvas the reference rectangle, keeps the object's sorting order in step with the
 * canvas, and finds the canvas or camera that governs an object by walking up its parents.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Platform::UI {

void Canvas::Awake() {
    if (!GetRectTransform()) {
        GetGameObject().UseRectTransform();
    }
    // Centred anchors and pivot with the position (960, 540) put the bottom-left corner at the
    // origin. A nested canvas keeps the rectangle it has.
    if (IsRootCanvas()) {
        Engine::RectTransform& rect = *GetRectTransform();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(ReferenceSize());
        rect.SetAnchoredPosition(ReferenceSize() * 0.5f);
    }
    GetGameObject().SetSortingOrder(m_sortingOrder);
}

void Canvas::SetSortingOrder(int order) {
    m_sortingOrder = order;
    GetGameObject().SetSortingOrder(order);
}

bool Canvas::IsRootCanvas() const {
    for (const Engine::GameObject* object = GetGameObject().Parent(); object; object = object->Parent()) {
        // Enabled() is not asked here, unlike in RootOf: a disabled canvas above still makes this
        // one nested.
        if (object->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

void Canvas::LateUpdate() {
    LayoutRebuilder::RebuildOncePerFrame();
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    // Filtering the frame loop's list keeps its drawing order.
    for (Engine::GameObject* object : Engine::FrameLoop::Require().DrawOrder()) {
        if (!object->IsChildOf(&GetGameObject())) {
            continue;
        }
        for (Graphic* graphic : object->GetComponents<Graphic>()) {
            if (graphic->Enabled()) {
                graphics.push_back(graphic);
            }
        }
    }
    return graphics;
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera = camera;
}

Camera* Canvas::CameraOf(const Engine::GameObject& object) {
    for (const Engine::GameObject* each = &object; each; each = each->Parent()) {
        if (auto* canvas = each->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
            // A canvas without a living camera does not end the walk, so a nested canvas falls
            // back on the camera of one further out.
            if (Camera* camera = canvas->WorldCamera()) {
                return camera;
            }
        }
    }
    return nullptr;
}

Canvas* Canvas::RootOf(const Engine::GameObject& object) {
    Canvas* root = nullptr;
    for (const Engine::GameObject* each = &object; each; each = each->Parent()) {
        if (auto* canvas = each->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
            // The walk goes on after a hit, so the last one kept is the outermost enabled canvas.
            root = canvas;
        }
    }
    return root;
}

}  // namespace Platform::UI
