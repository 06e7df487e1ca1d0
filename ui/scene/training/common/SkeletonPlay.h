#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class SkeletonPlayer;
struct TrackEntry;
}  // namespace Platform::Animation
namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Training {

// The skeleton of an object built from a template, whichever form (canvas graphic or world
// figure) it takes; null when it has none or none that was initialised.
Platform::Animation::SkeletonPlayer* FindSkeleton(Platform::Engine::GameObject& object);

// Plays name once (or looping) on track 0; null when the skeleton is missing or lacks it.
std::shared_ptr<Platform::Animation::TrackEntry> PlayOnce(Platform::Animation::SkeletonPlayer* skeleton,
                                                          std::string_view name, bool loop = false);

// Waits until entry completes its first pass, at the latest its duration plus one second of
// scaled time (content may never complete it); an empty entry ends at once.
Platform::Engine::OwnedTask<void> WaitComplete(Platform::Engine::Component& owner,
                                               std::shared_ptr<Platform::Animation::TrackEntry> entry);

}  // namespace VRDA::UI::Scene::Training
