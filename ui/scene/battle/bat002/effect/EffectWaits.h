#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"

namespace Platform::Animation {
class Animator;
class SkeletonGraphic;
struct TrackEntry;
}  // namespace Platform::Animation
namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

// Until waiting() turns false, tested at once and then once per frame. Content whose state never
// fires the event that ends the wait must not stop the fight: the wait also ends, logged with
// what, once the length of the state the animator plays at the call plus one second has passed
// in the animator's own clock (five seconds when nothing with a length plays). The animator is
// read only at the call.
Platform::Engine::Routine WaitAnimatorFlag(Platform::Animation::Animator* animator,
                                           std::function<bool()> waiting, std::string what);

// The animation of exactly that name on track; null when the skeleton is missing, not set up or
// lacks the animation (logged), so a piece of content without it plays nothing.
std::shared_ptr<Platform::Animation::TrackEntry> SetNamedAnimation(
    Platform::Animation::SkeletonGraphic* skeleton, int track, std::string_view name, bool loop);

// The named animation once on track, waited for until it completes (bounded as the animation
// waits are); at once when there is nothing to play.
Platform::Engine::Routine PlayOnceAndWait(Platform::Animation::SkeletonGraphic* skeleton, int track,
                                          std::string name);

// The first skeleton graphic of an instance's tree, inactive parts included.
Platform::Animation::SkeletonGraphic* SkeletonOf(Platform::Engine::GameObject* instance);

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
