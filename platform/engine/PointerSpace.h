#pragma once

#include "platform/engine/Math.h"

namespace Platform::Engine {

// A tree seen through a view of its own (a canvas drawn through a camera): the point of the tree's
// world under a screen point. Pointer hits on the tree test that point; of several such components
// above an object the topmost decides.
class IPointerSpace {
public:
    virtual ~IPointerSpace() = default;
    virtual Vector2 ToTreePoint(Vector2 screen) const = 0;
};

}  // namespace Platform::Engine
