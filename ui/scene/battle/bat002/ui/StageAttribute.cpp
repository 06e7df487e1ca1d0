/*
 * Looks the attribute up in a list of entries and shows the sprite found, or hides the icon.
 */
#include "ui/scene/battle/bat002/ui/StageAttribute.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

void StageAttribute::SetStageAttributeIcon(Attribute attribute) {
    if (m_parts.iconImage == nullptr)
        return;
    for (const AttributeData& entry : m_parts.attributeDataList) {
        if (entry.attribute == attribute) {
            m_parts.iconImage->SetSprite(entry.IconSprite);
            m_parts.iconImage->GetGameObject().SetActive(true);
            // The first match wins; a later entry for the same attribute is not reached.
            return;
        }
    }
    m_parts.iconImage->GetGameObject().SetActive(false);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
