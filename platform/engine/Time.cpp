/*
 * Forwards each clock read and setting to the frame loop, which is looked up again through
 * FrameLoop::Require() on every call. No state is kept and no argument is checked here: a new
 * scale or step reaches the loop as given.
 */
#include "platform/engine/Time.h"

#include "platform/engine/FrameLoop.h"

namespace Platform::Engine {

float Time::DeltaTime() {
    return FrameLoop::Require().DeltaTime();
}
float Time::UnscaledDeltaTime() {
    return FrameLoop::Require().UnscaledDeltaTime();
}
double Time::ScaledTime() {
    return FrameLoop::Require().ScaledTime();
}
double Time::UnscaledTime() {
    return FrameLoop::Require().UnscaledTime();
}
std::int64_t Time::FrameCount() {
    return FrameLoop::Require().FrameCount();
}
float Time::TimeScale() {
    return FrameLoop::Require().TimeScale();
}
void Time::SetTimeScale(float scale) {
    FrameLoop::Require().SetTimeScale(scale);
}
float Time::FixedDeltaTime() {
    return FrameLoop::Require().FixedDeltaTime();
}
void Time::SetFixedDeltaTime(float seconds) {
    FrameLoop::Require().SetFixedDeltaTime(seconds);
}

}  // namespace Platform::Engine
