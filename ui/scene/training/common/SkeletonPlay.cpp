/*
 * Finds the skeleton of a built object, starts an animation on it and waits for a pass to end. The
 * steps chain through null: without a skeleton PlayOnce returns null, and WaitComplete ends at
 * once on a null entry, so a caller needs no checks in between.
 */
#include "ui/scene/training/common/SkeletonPlay.h"

#include <utility>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace VRDA::UI::Scene::Training {

Platform::Animation::SkeletonPlayer* FindSkeleton(Platform::Engine::GameObject& object) {
    if (auto* graphic = object.GetComponentInChildren<Platform::Animation::SkeletonGraphic>(true);
        graphic && graphic->IsValid())
        return graphic;
    // A graphic that exists but is not valid also falls through to here, so the world figure still
    // gets its turn.
    if (auto* figure = object.GetComponentInChildren<Platform::Animation::SkeletonAnimation>(true);
        figure && figure->IsValid())
        return figure;
    return nullptr;
}

std::shared_ptr<Platform::Animation::TrackEntry> PlayOnce(Platform::Animation::SkeletonPlayer* skeleton,
                                                          std::string_view name, bool loop) {
    if (!skeleton || !skeleton->IsValid() || !skeleton->Data().FindAnimationExact(name))
        return nullptr;
    return skeleton->State().SetAnimation(0, name, loop);
}

Platform::Engine::OwnedTask<void> WaitComplete(Platform::Engine::Component& owner,
                                               std::shared_ptr<Platform::Animation::TrackEntry> entry) {
    (void)owner;
    if (!entry || entry->IsEmpty())
        co_return;
    auto done = std::make_shared<bool>(false);
    // A handler already on the entry is kept and called after the flag is set. The flag is shared
    // because the new handler stays on the entry after a timeout, when this coroutine's locals are
    // gone.
    auto before = std::move(entry->complete);
    entry->complete = [done, before](Platform::Animation::TrackEntry& track) {
        *done = true;
        if (before)
            before(track);
    };
    // A 1.5 s animation is given up once 2.5 s have been counted.
    const float bound = entry->animation->duration + 1;
    float waited = 0;
    while (!*done) {
        if (waited >= bound) {
            Platform::Log::Warning("training: animation \"" + entry->animation->name + "\" never completed");
            break;
        }
        auto frame = Platform::Engine::NextFrame();
        co_await frame;
        waited += Platform::Engine::Time::DeltaTime();
    }
}

}  // namespace VRDA::UI::Scene::Training
