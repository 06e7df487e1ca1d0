/*
 * Place puts a 10 by 10 UI object into a scene, and Figure builds skeleton data with one animation
 * under the name the caller passes, which is also the name to play it by.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/SkeletonData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace Bench {

// A small UI object at (x, y) under parent.
inline Platform::Engine::GameObject* Place(const std::string& name, Platform::Engine::GameObject* parent,
                                           float x, float y) {
    Platform::Engine::GameObject* object = Platform::Engine::GameObject::CreateUI(name, parent);
    object->GetRectTransform()->SetAnchoredPosition({x, y});
    object->GetRectTransform()->SetSizeDelta({10, 10});
    return object;
}

// A figure of a dozen parts swinging, as the sample content's fighters and effects are.
inline std::shared_ptr<Platform::Animation::SkeletonData> Figure(const char* animation) {
    using namespace Platform::Animation;
    std::vector<PartData> parts;
    AnimationData swing{animation, 1, {}, {}};
    for (int i = 0; i < 12; ++i) {
        PartData part;
        part.name = "part" + std::to_string(i);
        part.image = "part";
        // Gives a binary tree: part 0 is the root, 1 and 2 hang on 0, 3 and 4 on 1, and 11 on 5. A
        // parent thus comes before its children in the list.
        part.parent = i == 0 ? -1 : (i - 1) / 2;
        part.drawOrder = i;
        part.width = 40;
        part.height = 60;
        part.setup.x = static_cast<float>(i % 3) * 15;
        part.setup.y = 20;
        parts.push_back(part);
        // The timeline names its part by the index i, so it has to match the part's place in
        // parts.
        swing.timelines.push_back({i, {{0, {}, {}, 0.0f, {}, {}, {}}, {1, {}, {}, 20.0f, {}, {}, {}}}});
    }
    return std::make_shared<SkeletonData>(std::move(parts), std::vector{swing});
}

}  // namespace Bench
