#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class SkeletonPlayer;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Training::TRA002::UI {

// One dropped item or card: it bounces onto the floor over its light and flies to the counter.
class DropItem : public Platform::Engine::Component {
public:
    static constexpr const char* EFFECT_ANIM_NAME = "light_basic01";
    // Every hop shrinks by this share of the one before.
    static constexpr float HOP_SHRINK = 0.6666667f;

    struct Parts {
        Platform::UI::Image* itemImage = nullptr;
        Platform::UI::Image* cardImage = nullptr;
        Platform::Animation::SkeletonPlayer* effect = nullptr;
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetItem();
    void SetCard();
    Platform::Engine::OwnedTask<void> Drop(Platform::Engine::Vector3 boundPos, float boundSecond, float curve,
                                           std::int32_t boundCount);
    Platform::Engine::OwnedTask<void> Collection(Platform::Engine::Vector3 targetPos, float collectionSecond);
    void StartEffectAnim(float second);
    void StopEffectAnim();
    Platform::Engine::OwnedTask<void> RotationItem(float second);

private:
    Parts m_parts;
};

// The drops of one defeated target: scattered, left a moment, collected and cleared.
class TrainingDropItemList : public Platform::Engine::Component {
public:
    static constexpr float COLLECTION_TIME = 0.5f;

    struct Parts {
        Platform::Engine::GameObject* collectionTarget = nullptr;
        Platform::Engine::GameObject* dropPos = nullptr;
        Platform::Engine::GameObject* content = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }

    void Add(DropItem* item);
    Platform::Engine::OwnedTask<void> Collection();
    void Clear();
    const std::vector<DropItem*>& Items() const noexcept { return m_itemList; }

private:
    Parts m_parts;
    std::vector<DropItem*> m_itemList;
};

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
