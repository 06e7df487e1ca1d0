/*
 * Fills the three texts of one special-effect row from its record, skipping a text that is not
 * set.
 */
#include "ui/scene/common/SpEffectUI.h"

#include "platform/core/Format.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common {

void SpecialEffectUI::Setup(const Infrastructure::Data::Card::SpecialEffectData& effect) {
    if (m_parts.specialEffectName) {
        m_parts.specialEffectName->SetText(effect.Name());
    }
    if (m_parts.specialEffectDescription) {
        m_parts.specialEffectDescription->SetText(effect.Descript());
    }
    // Shown to the minute on a 24-hour clock: five past nine in the evening ends in 21:05.
    if (m_parts.timeLimit) {
        m_parts.timeLimit->SetText(Platform::Text::Format::ToString(effect.EndDate(), "yyyy/MM/dd HH:mm") +
                                   " まで有効");
    }
}

}  // namespace VRDA::UI::Scene::Common
