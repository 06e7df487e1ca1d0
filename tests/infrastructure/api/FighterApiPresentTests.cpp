#include <gtest/gtest.h>

#include "infrastructure/api/FighterApi.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"

namespace VRDA::Infrastructure::Api {
namespace {

using Platform::Engine::Time;

// The present answer is fixed and comes one second of game time later, so a doubled time scale
// halves the frames it takes.
TEST(FighterApiPresentTest, AnyPresentIsAnsweredWithTheFixedResultOneSecondOfGameTimeLater) {
    Platform::Engine::HeadlessHost host;
    host.BootEmptyScene();
    FighterApi api;

    const double start = Time::ScaledTime();
    const auto task = api.PresentForFighter(9, 12345);
    const int frames = host.RunUntilCompleted(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_GE(Time::ScaledTime() - start, 1.0 - 1e-9);
    EXPECT_LT(Time::ScaledTime() - start, 1.0 + 2 * host.FrameSeconds());
    const auto& response = task.Result();
    ASSERT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.Data()->Intimacy(), 30);
    EXPECT_TRUE(response.Data()->IsSuccess());

    Time::SetTimeScale(2.0F);
    const auto fast = api.PresentForFighter(1, 7001);
    const int fastFrames = host.RunUntilCompleted(fast);
    Time::SetTimeScale(1.0F);
    ASSERT_TRUE(fast.IsCompletedSuccessfully());
    EXPECT_NEAR(fastFrames, frames / 2.0, 1.5);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
