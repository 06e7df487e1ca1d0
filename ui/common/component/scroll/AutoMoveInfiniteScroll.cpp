/*
 * Adds a timer to the pager, running the base update first so that MoveNext starts from the
 * current index. A turn that falls due during a glide is ignored by MoveNext, and the timer still
 * restarts.
 */
#include "ui/common/component/scroll/AutoMoveInfiniteScroll.h"

#include "platform/engine/Time.h"

namespace VRDA::UI::Component::Scroll {

void AutoMoveInfiniteScroll::Update() {
    if (ItemCount() < 2) {
        return;
    }
    InfiniteScroll::Update();
    if (!(m_duration > 0)) {
        return;
    }
    if (IsFollowingDrag()) {
        m_elapsed = 0;
        return;
    }
    m_elapsed += Platform::Engine::Time::DeltaTime();
    if (m_elapsed >= m_duration) {
        MoveNext();
        m_elapsed = 0;
    }
}

}  // namespace VRDA::UI::Component::Scroll
