#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Platform::UI {

class Camera;
class Graphic;

// The root of a UI tree: its rectangle is the 1920x1080 reference screen, with the origin at
// the bottom-left, and its sorting order puts the whole tree above or below other canvases.
// A canvas inside another one only changes the sorting order of its subtree, and may give it a
// camera of its own. A canvas with a world camera has its subtree drawn through that camera (its
// reference units are the camera's world; a camera at the reference screen's centre with an
// orthographic size of 540 draws it as it stands); without one a tree is drawn in reference units. Once per
// frame, before drawing, the layout groups are rebuilt.
class Canvas : public Engine::Component {
public:
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;
    static constexpr Engine::Vector2 ReferenceSize() { return {REFERENCE_WIDTH, REFERENCE_HEIGHT}; }

    int SortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int order);
    bool IsRootCanvas() const;

    Camera* WorldCamera() const noexcept { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // The world camera of the nearest enabled canvas at or above the object that has a living one,
    // or null.
    static Camera* CameraOf(const Engine::GameObject& object);

    // The graphics of this canvas's tree that are active, in drawing order.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // The enabled root canvas that an object belongs to, or null.
    static Canvas* RootOf(const Engine::GameObject& object);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int m_sortingOrder = 0;
    Engine::WeakRef<Camera> m_worldCamera;
};

}  // namespace Platform::UI
