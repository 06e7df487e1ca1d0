/*
 * Bubble sorts the children by height, each pass carrying the highest one left up to index i.
 */
#include "ui/common/component/sort/SortSibilingIndexByPositionY.h"

#include "platform/engine/GameObject.h"

namespace VRDA::UI::Component::Sort {

void SortSibilingIndexByPositionY::Update() {
    const auto& object = GetGameObject();
    // Signed, so that n - 1 is -1 without children and the loop does not run.
    const auto n = static_cast<int>(object.ChildCount());
    for (int i = 0; i < n - 1; ++i) {
        for (int j = n - 2; j >= i; --j) {
            Platform::Engine::GameObject* upper = object.GetChild(static_cast<std::size_t>(j));
            Platform::Engine::GameObject* lower = object.GetChild(static_cast<std::size_t>(j + 1));
            if (lower->GetTransform().LocalPosition().y > upper->GetTransform().LocalPosition().y) {
                // Heights 10, 30, 20 become 30, 10, 20, then 30, 20, 10.
                lower->SetSiblingIndex(j);
            }
        }
    }
}

}  // namespace VRDA::UI::Component::Sort
