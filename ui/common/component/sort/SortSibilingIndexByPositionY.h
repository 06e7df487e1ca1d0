#pragma once

#include "platform/engine/Component.h"

namespace VRDA::UI::Component::Sort {

// Keeps its children in sibling order by local height, highest first, so that the ones lower on
// the screen are drawn over the ones above. Equal heights keep their order. It compares every
// neighbouring pair each frame: meant for a handful of children.
class SortSibilingIndexByPositionY : public Platform::Engine::Component {
protected:
    void Update() override;
};

}  // namespace VRDA::UI::Component::Sort
