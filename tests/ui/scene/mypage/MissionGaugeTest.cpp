#include <gtest/gtest.h>

#include <cstdint>

#include "ui/scene/mypage/myp001/ui/mission/Mission.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission {
namespace {

TEST(MissionGaugeTest, TheGaugeFillsWithTheShareOfTheGoalWithinItsBounds) {
    struct Case {
        std::int32_t current;
        std::int32_t goal;
        float scale;
    };
    const Case cases[] = {
        {1234, 10000, 0.1234f},
        {0, 5, 0.0f},
        {5, 5, 1.0f},
        // Past the goal or below nothing, the gauge stays within its frame.
        {12, 5, 1.0f},
        {-3, 5, 0.0f},
        // Without a goal to reach the mission counts as done.
        {0, 0, 1.0f},
        {3, -1, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mission::GaugeScale(c.current, c.goal), c.scale) << c.current << "/" << c.goal;
}

}  // namespace
}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission
