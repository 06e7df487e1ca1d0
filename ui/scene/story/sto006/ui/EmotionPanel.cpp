/*
 * Shows skeletal emotion marks over characters. LoadEmotion reads one skeleton that the marks
 * share, and CreateEmotion instantiates a mark, gives it that skeleton and files a weak reference
 * under the character's id for later removal. Loading has to finish first: a mark created earlier
 * is handed a null skeleton, and the load does not go back to update it.
 */
#include "ui/scene/story/sto006/ui/EmotionPanel.h"

#include <exception>

#include "platform/animation/PackagedTemplates.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/ui/SkeletonEffect.h"
#include "ui/scene/story/sto006/ui/StageAssets.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

Platform::Task<void> EmotionPanel::LoadEmotion() {
    Project::AssetLoader* loader = StageAssets::Loader();
    if (loader == nullptr) {
        co_return;
    }
    // Taken before the wait because the panel may be destroyed while the file loads; it is tested
    // afterwards, before any member is touched.
    Platform::Engine::WeakRef<EmotionPanel> self(this);
    auto loading = loader->LoadNovelEffect(Data::StoryConstant::LOAD_CHARACTER_EMOTION_FILE_NAME);
    const auto reference = co_await loading;
    if (!reference || !self) {
        co_return;
    }
    // A failed read is logged and leaves m_emotionSkeleton as it was.
    try {
        m_emotionSkeleton = Platform::Animation::PackagedTemplates::Read(*reference).skeleton;
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("the emotion marks do not read: ") + e.what());
    }
}

SkeletonEffect* EmotionPanel::CreateEmotion(Platform::Engine::Vector3 worldPosition,
                                            Platform::Engine::Vector3 scale, std::int32_t characterId) {
    Platform::Engine::GameObject* object =
        Platform::Engine::Templates::Instantiate(m_parts.emotionTemplate, m_parts.rootContent, true);
    // An instance without a SkeletonEffect counts as a failure too, and is destroyed so that no
    // bare object stays under rootContent.
    auto* effect = object != nullptr ? object->GetComponent<SkeletonEffect>() : nullptr;
    if (effect == nullptr) {
        Platform::Engine::Destroy(object);
        return nullptr;
    }
    effect->SetSkeletonData(m_emotionSkeleton);
    // The position is in world space, while the scale is local to rootContent.
    object->GetTransform().SetPosition(worldPosition);
    object->GetTransform().SetLocalScale(scale);
    m_emotionDictionary[characterId].emplace_back(effect);
    return effect;
}

void EmotionPanel::DestroyCharacterEmotion(std::int32_t characterId) {
    const auto it = m_emotionDictionary.find(characterId);
    if (it == m_emotionDictionary.end()) {
        return;
    }
    for (const auto& mark : it->second) {
        // The reference is weak, so a mark that has already gone yields null and is skipped.
        if (SkeletonEffect* effect = mark.Get()) {
            effect->Destroy();
        }
    }
    m_emotionDictionary.erase(it);
}

void EmotionPanel::Clear() {
    for (const auto& [id, marks] : m_emotionDictionary) {
        for (const auto& mark : marks) {
            if (SkeletonEffect* effect = mark.Get()) {
                effect->Destroy();
            }
        }
    }
    m_emotionDictionary.clear();
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
