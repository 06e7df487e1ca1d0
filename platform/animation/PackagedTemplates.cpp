/*
 * Turns a template reference into a live object with its packaged data attached. Read parses the
 * skeleton and animator texts into shared, read-only data; Instantiate runs the named builder,
 * then gives the skeleton to a skeleton player in the tree and the states to the root's animator.
 * One Data can serve many instances, which then share the parsed data. A builder must be
 * registered before a reference that names it is instantiated.
 */
#include "platform/animation/PackagedTemplates.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerJson.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"

namespace Platform::Animation {

void PackagedTemplates::RegisterBuilders() {
    if (!Engine::Templates::Contains(SKELETON_GRAPHIC_BUILDER)) {
        Engine::Templates::Register(SKELETON_GRAPHIC_BUILDER, [](Engine::GameObject& root) {
            root.UseRectTransform();
            root.AddComponent<SkeletonGraphic>();
        });
    }
    if (!Engine::Templates::Contains(SKELETON_ANIMATION_BUILDER)) {
        Engine::Templates::Register(SKELETON_ANIMATION_BUILDER,
                                    [](Engine::GameObject& root) { root.AddComponent<SkeletonAnimation>(); });
    }
}

PackagedTemplates::Data PackagedTemplates::Read(const Assets::TemplateReference& reference) {
    Data data;
    // An empty text leaves the pointer null, which Instantiate takes as nothing to attach.
    if (!reference.SkeletonJson().empty()) {
        data.skeleton = SkeletonData::Parse(reference.SkeletonJson());
    }
    if (!reference.AnimatorJson().empty()) {
        auto states = ParseAnimatorController(reference.AnimatorJson());
        // The parser lets data without states through, but the first state is the default one, so
        // there must be at least one.
        if (states.states.empty()) {
            throw FormatException("The animator data of " + reference.Name() + " has no state.");
        }
        data.animator = std::make_shared<const AnimatorControllerData>(std::move(states));
    }
    return data;
}

Engine::GameObject* PackagedTemplates::Instantiate(const Assets::TemplateReference& reference,
                                                   Engine::GameObject* parent, bool keepWorldPosition) {
    // Read finishes before the builder runs, so malformed data throws while there is no object to
    // destroy.
    return Instantiate(reference, Read(reference), parent, keepWorldPosition);
}

Engine::GameObject* PackagedTemplates::Instantiate(const Assets::TemplateReference& reference,
                                                   const Data& data, Engine::GameObject* parent,
                                                   bool keepWorldPosition) {
    Engine::GameObject* instance =
        Engine::Templates::Instantiate(reference.TemplateName(), parent, keepWorldPosition);
    try {
        if (data.skeleton) {
            // A skeleton graphic in the tree wins; a skeleton animation is looked for only when
            // there is none.
            SkeletonPlayer* player = instance->GetComponentInChildren<SkeletonGraphic>(true);
            if (!player) {
                player = instance->GetComponentInChildren<SkeletonAnimation>(true);
            }
            if (!player) {
                throw InvalidOperationException("The template " + reference.TemplateName() + " of " +
                                                reference.Name() +
                                                " makes no skeleton to give its skeleton to.");
            }
            player->Initialize(data.skeleton);
        }
        if (data.animator) {
            // The animator keeps only a bare pointer, so this component on the same object holds a
            // share of the data.
            auto& holder = instance->AddComponent<PackagedAnimatorData>();
            holder.data = data.animator;
            Animator* animator = instance->GetComponent<Animator>();
            if (!animator) {
                animator = &instance->AddComponent<Animator>();
            }
            animator->SetController(holder.data.get());
        }
    } catch (...) {
        Engine::Destroy(instance);
        throw;
    }
    return instance;
}

}  // namespace Platform::Animation
