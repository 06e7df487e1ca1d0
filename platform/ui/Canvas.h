#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::UI {

class Graphic;

// The root of a UI tree: its rectangle is the 1920x1080 reference screen, with the origin at
// the bottom-left, and its sorting order puts the whole tree above or below other canvases.
// A canvas inside another one only changes the sorting order of its subtree. Once per frame,
// before drawing, the layout groups are rebuilt.
class Canvas : public Engine::Component {
public:
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;
    static constexpr Engine::Vector2 ReferenceSize() { return {REFERENCE_WIDTH, REFERENCE_HEIGHT}; }

    int SortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int order);
    bool IsRootCanvas() const;

    // The graphics of this canvas's tree that are active, in drawing order.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // The enabled root canvas that an object belongs to, or null.
    static Canvas* RootOf(const Engine::GameObject& object);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int m_sortingOrder = 0;
};

}  // namespace Platform::UI
