/*
 * Builds a damage number from one image object per digit, then lifts and fades it. SetDamageValue
 * has to come before PlayFadeOutMove, which takes the centred position of the root as its starting
 * point. The routine leaves the object in place at alpha 0; removing it is a separate call to
 * Destroy.
 */
#include "ui/scene/battle/bat002/ui/DamageMessage.h"

#include <algorithm>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

// Takes digits from the units upward, each placed left of the last. For 120: the 0 stands at 12,
// the 2 at 12 - 48 = -36, the 1 at 23 - 96 = -73. The widths add up to 127, so the root moves
// right by 63.5 to centre the number.
void DamageMessage::SetDamageValue(std::int32_t damage) {
    if (m_parts.root == nullptr)
        return;
    // A negative damage is shown as 0, and the do-while still draws that single digit.
    std::uint32_t rest = static_cast<std::uint32_t>(std::max(damage, 0));
    std::int32_t advance = 0;
    do {
        const std::size_t digit = rest % 10;
        rest /= 10;
        Platform::Engine::GameObject* object =
            Platform::Engine::GameObject::CreateUI("Digit" + std::to_string(digit), m_parts.root);
        auto& image = object->AddComponent<Platform::UI::Image>();
        image.SetRaycastTarget(false);
        image.SetSprite(m_parts.damageSprites[digit]);
        if (m_parts.damageSprites[digit])
            image.SetNativeSize();
        object->GetTransform().SetLocalPosition(
            {static_cast<float>(NUM_OFFSET[digit] - advance), m_parts.digitY, 0});
        advance += NUM_WIDTH[digit];
    } while (rest != 0);
    m_parts.root->GetTransform().SetLocalPosition({static_cast<float>(advance) * 0.5f, 0, 0});
}

Platform::Engine::Routine DamageMessage::PlayFadeOutMove() {
    co_yield Platform::Engine::Wait::Seconds(FADE_OUT_MOVE_DELAY);
    if (m_parts.canvas != nullptr)
        m_parts.canvas->SetAlpha(1);
    const Platform::Engine::Vector3 start =
        m_parts.root != nullptr ? m_parts.root->GetTransform().LocalPosition() : Platform::Engine::Vector3{};
    const Platform::Engine::Vector3 end{start.x, start.y + FADE_OUT_MOVE_DISTANCE, 0};
    for (float elapsed = 0; elapsed < FADE_OUT_MOVE_TIME;) {
        // Time is added before drawing, so the first pass already moves. At 0.15 seconds the ratio
        // is 0.5: alpha 0.5 and 40 units up. The clamp keeps a long last frame from overshooting.
        elapsed += Platform::Engine::Time::DeltaTime();
        const float ratio = std::clamp(elapsed / FADE_OUT_MOVE_TIME, 0.0f, 1.0f);
        if (m_parts.canvas != nullptr)
            m_parts.canvas->SetAlpha(1 - ratio);
        if (m_parts.root != nullptr)
            m_parts.root->GetTransform().SetLocalPosition(Platform::Engine::Vector3::Lerp(start, end, ratio));
        co_yield Platform::Engine::Wait::NextFrame();
    }
    if (m_parts.root != nullptr)
        m_parts.root->GetTransform().SetLocalPosition(end);
    if (m_parts.canvas != nullptr)
        m_parts.canvas->SetAlpha(0);
}

void DamageMessage::Destroy() {
    Platform::Engine::Destroy(&GetGameObject());
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
