#pragma once

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class RectTransform;
}

namespace Platform::UI {

class LayoutGroup;

// Lays out the enabled layout groups: every one once per frame (the first canvas or group to
// reach its late update does it, so it happens before drawing), or a subtree at once on demand.
class LayoutRebuilder {
public:
    static void RebuildOncePerFrame();
    static void RebuildAll();
    // The groups on root and below it, outer ones first.
    static void ForceRebuildLayoutImmediate(Engine::RectTransform& root);

private:
    friend class LayoutGroup;
    static void Register(LayoutGroup& group);
    static void Unregister(LayoutGroup& group);
    static void Rebuild(std::vector<LayoutGroup*> groups);
};

}  // namespace Platform::UI
