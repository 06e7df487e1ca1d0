/*
 * Checks, from a table of clock readings, whether the time between two of them crosses a voice
 * boundary. The rows agree on one rule: a boundary counts when previous is at or before it and
 * current is strictly after it.
 */
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "ui/scene/mypage/myp001/SceneManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001 {
namespace {

using Platform::DateTime;

struct Span {
    const char* what;
    DateTime previous;
    DateTime current;
    bool crosses;
};

TEST(VoiceBoundaryTest, ASpanCrossesABoundaryWhenItReachesOneOrRunsIntoTheNextDay) {
    // A span ending exactly at 04:00 does not count, but the next one, starting there, does, so
    // consecutive readings report a boundary once. From 03:00 to 13:00 both 04:00 and 12:00 are
    // passed, and the answer is still a single true. A clock set backwards crosses nothing, even
    // over midnight.
    const Span spans[] = {
        {"noon reached", DateTime(2026, 12, 28, 11, 59, 59, 600), DateTime(2026, 12, 28, 12, 0, 0, 400),
         true},
        {"midnight into the next date", DateTime(2026, 12, 28, 23, 59, 59, 700),
         DateTime(2026, 12, 29, 0, 0, 0, 500), true},
        {"the clock re-based backwards", DateTime(2026, 12, 28, 12, 0, 0, 200),
         DateTime(2026, 12, 28, 12, 0, 0, 100), false},
        {"two boundaries in one span", DateTime(2026, 12, 28, 3, 0, 0), DateTime(2026, 12, 28, 13, 0, 0),
         true},
        {"a span ending exactly at 04:00", DateTime(2026, 12, 28, 3, 59, 59, 500),
         DateTime(2026, 12, 28, 4, 0, 0, 0), false},
        {"the span starting exactly at 04:00", DateTime(2026, 12, 28, 4, 0, 0, 0),
         DateTime(2026, 12, 28, 4, 0, 1, 0), true},
        {"17:00 reached", DateTime(2026, 12, 28, 16, 59, 59, 900), DateTime(2026, 12, 28, 17, 0, 0, 900),
         true},
        {"no boundary between", DateTime(2026, 12, 28, 13, 0, 0), DateTime(2026, 12, 28, 13, 0, 1), false},
        {"the same reading", DateTime(2026, 12, 28, 12, 0, 0), DateTime(2026, 12, 28, 12, 0, 0), false},
        {"re-based back over midnight", DateTime(2026, 12, 29, 0, 0, 1), DateTime(2026, 12, 28, 23, 59, 59),
         false},
    };
    for (const Span& span : spans)
        EXPECT_EQ(CrossesVoiceBoundary(span.previous, span.current), span.crosses) << span.what;
}

}  // namespace
}  // namespace VRDA::UI::Scene::Mypage::MYP001
