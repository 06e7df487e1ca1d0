/*
 * Creates skeleton effects from a template under a content object and removes them again. Init
 * simply clears, so the panel starts with no effects.
 */
#include "ui/scene/story/sto006/ui/ScreenEffectPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "ui/scene/story/sto006/ui/SkeletonEffect.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void ScreenEffectPanel::Clear() {
    if (m_parts.content == nullptr) {
        return;
    }
    // Runs from the last child down, so removing one cannot shift the indexes still to be visited.
    for (std::size_t i = m_parts.content->ChildCount(); i > 0; --i) {
        Platform::Engine::Destroy(m_parts.content->GetChild(i - 1));
    }
}

Platform::Engine::Vector3 ScreenEffectPanel::CentrePosition() const {
    // Without a content object the panel's own position serves as the centre.
    const Platform::Engine::GameObject& centre =
        m_parts.content != nullptr ? *m_parts.content : GetGameObject();
    return centre.GetTransform().Position();
}

SkeletonEffect* ScreenEffectPanel::CreateEffect(std::int32_t, Platform::Engine::Vector3 worldPosition,
                                                Platform::Engine::Vector3 scale) {
    Platform::Engine::GameObject* object =
        Platform::Engine::Templates::Instantiate(m_parts.effectTemplate, m_parts.content, true);
    auto* effect = object != nullptr ? object->GetComponent<SkeletonEffect>() : nullptr;
    // Covers a failed instantiation and a template without the component; in the second case the
    // new object is destroyed so it does not linger under the content.
    if (effect == nullptr) {
        Platform::Engine::Destroy(object);
        return nullptr;
    }
    // The position is in world space, so the parent's placement does not offset it, while the
    // scale is local and multiplies with the parent's.
    object->GetTransform().SetPosition(worldPosition);
    object->GetTransform().SetLocalScale(scale);
    return effect;
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
