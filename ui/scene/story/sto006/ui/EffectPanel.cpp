/*
 * Builds character effects from packaged templates, fits their size and speed, and schedules each
 * for destruction after its duration. CreateEffect files a weak reference under the character's
 * id, so DestroyCharacterEffect can take away one character's effects early and Clear can take
 * away all of them. An effect whose time has run out leaves its entry in the map until one of
 * those two erases it.
 */
#include "ui/scene/story/sto006/ui/EffectPanel.h"

#include <exception>

#include "platform/animation/PackagedTemplates.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/scene/story/sto006/ui/StageRatio.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

namespace {

// Multiplies axis by axis: {1, 2, 1} and {0.5, 0.5, 0.5} give {0.5, 1, 0.5}.
Vector3 Times(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

}  // namespace

Platform::Engine::GameObject* EffectPanel::CreateEffect(std::int32_t effectId, Vector3 position,
                                                        Vector3 scale, float speed,
                                                        std::int32_t characterId) {
    // D3 pads the id to three digits, so effect 5 loads
    // "Prefabs/Novel/novel_character_effect_005".
    const std::string path = Platform::Text::Format::Composite(LOAD_EFFECT_FILE_PATH, {effectId});
    const auto reference = Platform::Assets::Resources::Load<Platform::Assets::TemplateReference>(path);
    if (!reference) {
        return nullptr;
    }
    // For ids 5, 6 and 7 the caller's scale is replaced by 1. This comes before the screen ratio
    // is applied, so these effects still shrink on a narrow screen.
    if (m_noExpansionEffectId.contains(effectId)) {
        scale = Vector3::One();
    }
    // With a 16:9 reference, a 4:3 screen gives a factor of 0.75, turning a scale of 2 into 1.5.
    // Wider screens leave the scale alone.
    const float ratio = StageRatio::ScreenRatio();
    if (ratio < StageRatio::REFERENCE_RATIO) {
        scale = scale * (ratio / StageRatio::REFERENCE_RATIO);
    }
    GameObject* instance = nullptr;
    // A template that throws while being built is logged and then treated like a missing one, so a
    // bad asset costs the effect and not the scene.
    try {
        instance = Platform::Animation::PackagedTemplates::Instantiate(*reference, &GetGameObject(), true);
    } catch (const std::exception& e) {
        Platform::Log::Warning("character effect " + path + " does not build: " + e.what());
        return nullptr;
    }
    if (instance == nullptr) {
        return nullptr;
    }
    instance->GetTransform().SetLocalPosition(position);
    instance->GetTransform().SetLocalScale(scale);
    for (std::size_t i = 0; i < instance->ChildCount(); ++i) {
        GameObject* child = instance->GetChild(i);
        // Direct children get the scale multiplied into their own local scale, on top of the one
        // set on the root; deeper descendants are not visited.
        child->GetTransform().SetLocalScale(Times(child->GetTransform().LocalScale(), scale));
        if (auto* particles = child->GetComponent<Platform::Animation::ParticleSystem>()) {
            particles->Main().simulationSpeed = speed;
        }
    }
    if (instance->GetComponent<Platform::Animation::ParticleSystem>() == nullptr) {
        // The skeletal form: its one animation stands for the particles, at the effect's speed.
        if (auto* skeleton = instance->GetComponent<Platform::Animation::SkeletonGraphic>();
            skeleton != nullptr && skeleton->IsValid()) {
            skeleton->SetTimeScale(speed);
            if (skeleton->FindAnimation(SKELETON_EFFECT_ANIMATION_NAME) != nullptr) {
                skeleton->State().SetAnimation(0, *skeleton->FindAnimation(SKELETON_EFFECT_ANIMATION_NAME),
                                               false);
            }
        }
    }
    m_effectDictionary[characterId].emplace_back(instance);
    // The delay is the duration at speed 1: a 2-second effect is destroyed after 2 seconds
    // whatever speed was passed.
    Platform::Engine::Destroy(instance, DurationOf(*instance));
    return instance;
}

// Looks only at the root object. A particle system there decides first, then a valid skeleton's
// "effect" animation; with neither the result is 0.
float EffectPanel::DurationOf(const GameObject& effect) {
    if (const auto* particles = effect.GetComponent<Platform::Animation::ParticleSystem>()) {
        return particles->Main().duration;
    }
    if (const auto* skeleton = effect.GetComponent<Platform::Animation::SkeletonGraphic>();
        skeleton != nullptr && skeleton->IsValid()) {
        return skeleton->Duration(SKELETON_EFFECT_ANIMATION_NAME);
    }
    return 0;
}

void EffectPanel::DestroyCharacterEffect(std::int32_t characterId) {
    const auto it = m_effectDictionary.find(characterId);
    if (it == m_effectDictionary.end()) {
        return;
    }
    for (const auto& effect : it->second) {
        Platform::Engine::Destroy(effect.Get());
    }
    // Erased last, since the loop above walks the list held in this entry.
    m_effectDictionary.erase(it);
}

void EffectPanel::Clear() {
    for (const auto& [id, effects] : m_effectDictionary) {
        for (const auto& effect : effects) {
            Platform::Engine::Destroy(effect.Get());
        }
    }
    m_effectDictionary.clear();
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
