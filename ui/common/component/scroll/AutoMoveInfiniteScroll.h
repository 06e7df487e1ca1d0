#pragma once

#include "ui/common/component/scroll/InfiniteScroll.h"

namespace VRDA::UI::Component::Scroll {

// A pager that turns to the next item by itself every duration seconds; a drag being followed
// holds the timer at 0. A duration of 0 or less leaves the paging to the player.
class AutoMoveInfiniteScroll : public InfiniteScroll {
public:
    void SetDuration(float duration) noexcept { m_duration = duration; }
    float Elapsed() const noexcept { return m_elapsed; }

protected:
    void Update() override;

private:
    float m_elapsed = 0;
    float m_duration = 0;
};

}  // namespace VRDA::UI::Component::Scroll
