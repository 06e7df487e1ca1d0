#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/ui/ScrollRect.h"

namespace VRDA::UI::Component::Scroll {

// A horizontal pager over equally wide items laid out as an endless loop: after the last item
// comes the first again. A swipe of more than half an item or an arrow glides to the neighbour
// with an exponential ease-out; a release snaps to the item at the centre point (half an item
// right of the view's left edge). The layout suits a view about one item wide.
class InfiniteScroll : public Platform::UI::ScrollRect {
public:
    static constexpr float MOVE_DURATION = 0.5f;

    void AddItem(Platform::Engine::GameObject* itemObject);
    // Destroys every child of the content at the end of the frame.
    void Clear();
    // Jumps without animation to the item in the current position's cycle.
    void SetIndex(std::int32_t idx);
    void MoveNext();
    void MovePrev();
    bool IsMoving() const noexcept { return m_isMoving; }
    // The item at the centre point.
    std::int32_t Index() const noexcept { return m_index; }
    std::size_t ItemCount() const noexcept { return m_itemList.size(); }

    // The cycle a content position lies in and the item slot that holds content coordinate -p.
    std::int32_t CycleOf(float p) const;
    std::int32_t ItemOf(float p) const;
    float TargetOf(std::int32_t cycle, std::int32_t item) const;

    void OnBeginDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

    // At least two items and a width to page by, on a horizontal view.
    bool CanPage() const;
    bool IsFollowingDrag() const noexcept { return m_beginDragItemIdx >= 0; }

private:
    float X() const;
    void SetX(float x);
    void Move(std::int32_t cycle, std::int32_t item);
    Platform::Engine::Routine MoveRoutine(float from, float to);
    void LayOut();

    std::vector<Platform::Engine::GameObject*> m_itemList;
    float m_beginDragItemIdx = -1;
    float m_size = 0;
    float m_sizeMax = 0;
    bool m_isMoving = false;
    std::int32_t m_index = 0;
};

}  // namespace VRDA::UI::Component::Scroll
