/*
 * Keeps a registry of the enabled layout groups and lays them out, outer groups before inner ones.
 * Groups join and leave as they are enabled and disabled, and the first late update of a frame
 * runs the pass for all of them. A group that joins later in the same frame causes another pass.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform::UI {

namespace {
struct Registry {
    std::vector<LayoutGroup*> groups;
    const Engine::FrameLoop* loop = nullptr;
    std::int64_t lastFrame = -1;
    bool joined = false;  // a group was enabled since the last rebuild
};
Registry& State() {
    static Registry registry;
    return registry;
}
int Depth(const LayoutGroup& group) {
    int depth = 0;
    for (const Engine::GameObject* object = group.GetGameObject().Parent(); object;
         object = object->Parent()) {
        ++depth;
    }
    return depth;
}
}  // namespace

void LayoutRebuilder::Register(LayoutGroup& group) {
    auto& groups = State().groups;
    if (std::find(groups.begin(), groups.end(), &group) == groups.end())
        groups.push_back(&group);
    State().joined = true;
}

void LayoutRebuilder::Unregister(LayoutGroup& group) {
    std::erase(State().groups, &group);
}

// The list is a copy, so sorting leaves the registry's order alone, and groups joining or leaving
// during the pass do not disturb the loop.
void LayoutRebuilder::Rebuild(std::vector<LayoutGroup*> groups) {
    std::stable_sort(groups.begin(), groups.end(),
                     [](const LayoutGroup* a, const LayoutGroup* b) { return Depth(*a) < Depth(*b); });
    // All widths are settled before any height, so a height that depends on a width sees the final
    // one.
    for (int axis = 0; axis < 2; ++axis) {
        for (LayoutGroup* group : groups) {
            if (group->IsActiveAndEnabled() && group->GetRectTransform())
                group->SetLayout(axis);
        }
    }
}

void LayoutRebuilder::RebuildOncePerFrame() {
    Registry& state = State();
    const Engine::FrameLoop* loop = Engine::FrameLoop::Current();
    const std::int64_t frame = Engine::Time::FrameCount();
    // A different loop counts as a new frame even when the frame numbers match.
    if (loop == state.loop && frame == state.lastFrame && !state.joined)
        return;
    // Cleared before the pass, so a group enabled during it still gets another.
    state.joined = false;
    state.loop = loop;
    state.lastFrame = frame;
    RebuildAll();
}

void LayoutRebuilder::RebuildAll() {
    Rebuild(State().groups);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform& root) {
    std::vector<LayoutGroup*> groups;
    for (LayoutGroup* group : State().groups) {
        if (group->GetGameObject().IsChildOf(&root.GetGameObject()))
            groups.push_back(group);
    }
    Rebuild(groups);
}

}  // namespace Platform::UI
