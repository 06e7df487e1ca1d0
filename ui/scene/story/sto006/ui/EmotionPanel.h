#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::Animation {
class SkeletonData;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

class SkeletonEffect;

// The emotion marks over the characters, kept per character so they go with it.
class EmotionPanel final : public NovelUiPanelBase {
public:
    struct Parts {
        Platform::Engine::GameObject* rootContent = nullptr;
        std::string emotionTemplate;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }

    void Init() override { Clear(); }
    // Loads the skeleton every mark plays; without it the marks stay silent.
    Platform::Task<void> LoadEmotion();
    // Null when the template does not instantiate.
    SkeletonEffect* CreateEmotion(Platform::Engine::Vector3 worldPosition, Platform::Engine::Vector3 scale,
                                  std::int32_t characterId);
    void DestroyCharacterEmotion(std::int32_t characterId);
    // Removes every mark shown.
    void Clear();

    bool HasEmotionSkeleton() const noexcept { return m_emotionSkeleton != nullptr; }
    const std::map<std::int32_t, std::vector<Platform::Engine::WeakRef<SkeletonEffect>>>& Emotions()
        const noexcept {
        return m_emotionDictionary;
    }

private:
    Parts m_parts;
    std::shared_ptr<const Platform::Animation::SkeletonData> m_emotionSkeleton;
    std::map<std::int32_t, std::vector<Platform::Engine::WeakRef<SkeletonEffect>>> m_emotionDictionary;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
