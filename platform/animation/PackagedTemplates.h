#pragma once

#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonData.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Animation {

// Builds the object templates that packages carry (the package form is in
// platform/assets/PackagedTemplate.h): the registered builder makes the tree, then the packaged
// skeleton goes to the first skeleton component of the tree and the packaged animator states to the
// root's animator.
class PackagedTemplates {
public:
    // Builders for templates whose whole figure is their packaged data: a UI object with a skeleton
    // graphic, and a world object with a skeleton animation.
    static constexpr const char* SKELETON_GRAPHIC_BUILDER = "PackagedSkeletonGraphic";
    static constexpr const char* SKELETON_ANIMATION_BUILDER = "PackagedSkeletonAnimation";

    // Registers the builders above in the running frame loop unless they are there already.
    static void RegisterBuilders();

    // The packaged data read once: throws FormatException for a skeleton or animator text that does
    // not read.
    struct Data {
        std::shared_ptr<const SkeletonData> skeleton;            // null when the template has none
        std::shared_ptr<const AnimatorControllerData> animator;  // null when the template has none
    };
    static Data Read(const Assets::TemplateReference& reference);

    // Instantiates the reference's builder (Engine::Templates::Instantiate) and gives the instance its
    // packaged data. Throws KeyNotFoundException for an unregistered builder, FormatException for
    // data that does not read and InvalidOperationException when the template has a skeleton but its
    // builder made no skeleton component; the half-made instance is destroyed then.
    static Engine::GameObject* Instantiate(const Assets::TemplateReference& reference,
                                           Engine::GameObject* parent = nullptr,
                                           bool keepWorldPosition = false);
    static Engine::GameObject* Instantiate(const Assets::TemplateReference& reference, const Data& data,
                                           Engine::GameObject* parent = nullptr,
                                           bool keepWorldPosition = false);
};

// Keeps a packaged template's animator states alive as long as the instance whose animator plays them.
class PackagedAnimatorData : public Engine::Component {
public:
    std::shared_ptr<const AnimatorControllerData> data;
};

}  // namespace Platform::Animation
