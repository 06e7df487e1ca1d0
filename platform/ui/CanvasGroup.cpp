/*
 * Works out opacity and interactivity by walking from an object up to the top of its tree. Nothing
 * is cached, so a change to a group counts from the next query on.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Platform::UI {

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::IsRaycastLocationValid(Engine::Vector2) const {
    return m_blocksRaycasts;
}

float CanvasGroup::AlphaOf(const Engine::GameObject& object) {
    float alpha = 1;
    for (const Engine::GameObject* each = &object; each; each = each->Parent()) {
        for (CanvasGroup* group : each->GetComponents<CanvasGroup>()) {
            // Disabled groups are left out: two enabled groups at 0.5 give 0.25, and switching one
            // off gives 0.5.
            if (group->Enabled()) {
                alpha *= group->m_alpha;
            }
        }
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Engine::GameObject& object) {
    for (const Engine::GameObject* each = &object; each; each = each->Parent()) {
        for (CanvasGroup* group : each->GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !group->m_interactable) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Platform::UI
