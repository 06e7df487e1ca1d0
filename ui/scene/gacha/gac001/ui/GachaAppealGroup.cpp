/*
 * Shows a gacha group's appeal text, with or without its period, in the layout that fits its
 * category. SetGachaAppeal picks the normal or the step-up description area, hides the other one
 * and passes the texts to SetAppealText, which switches between the layouts with and without a
 * period. Parts that are not set are skipped.
 */
#include "ui/scene/gacha/gac001/ui/GachaAppealGroup.h"

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Gacha::GAC001::UI {
namespace {

using Category = Infrastructure::Data::Gacha::GachaGroupData::Category;

void Show(Platform::Engine::GameObject* object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

}  // namespace

void GachaAppealDescriptionArea::SetAppealText(bool isNotTimeLimit, const std::string& periodText,
                                               const std::string& appealText) {
    // Both layouts are switched each time, because the same area is filled again for other groups.
    Show(m_parts.normalGroupObject, !isNotTimeLimit);
    Show(m_parts.notTimeLimitGroupObject, isNotTimeLimit);
    if (isNotTimeLimit) {
        if (m_parts.notTimeLimitAppealText) {
            m_parts.notTimeLimitAppealText->SetText(appealText);
        }
        return;
    }
    if (m_parts.periodText) {
        m_parts.periodText->SetText(periodText);
    }
    if (m_parts.appealText) {
        m_parts.appealText->SetText(appealText);
    }
}

bool GachaAppealGroup::IsNotTimeLimit(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData) {
    // Both ends must be the smallest date-time. A group with only one of them set still counts as
    // limited and shows its period.
    return gachaGroupData.StartDate() == Platform::DateTime::MinValue() &&
           gachaGroupData.EndDate() == Platform::DateTime::MinValue();
}

std::string GachaAppealGroup::PeriodText(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData) {
    return Platform::Text::Format::ToString(gachaGroupData.StartDate(), PERIOD_FORMAT) + "～" +
           Platform::Text::Format::ToString(gachaGroupData.EndDate(), PERIOD_FORMAT);
}

void GachaAppealGroup::SetGachaAppeal(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData) {
    const bool isNotTimeLimit = IsNotTimeLimit(gachaGroupData);
    // Built even for a group without a period; SetAppealText then leaves it unused.
    const std::string period = PeriodText(gachaGroupData);
    GachaAppealDescriptionArea* area = nullptr;
    switch (gachaGroupData.GachaCategory()) {
        case Category::Ticket:
            // Hides this component's own object, and with it whatever lies beneath it. The rates
            // button is switched separately.
            GetGameObject().SetActive(false);
            Show(m_parts.provisionRateButtonObject, false);
            return;
        case Category::StepUp:
            area = m_parts.stepUpGachaAppealDescriptionArea;
            Show(m_parts.gachaAppealDescriptionArea ? &m_parts.gachaAppealDescriptionArea->GetGameObject()
                                                    : nullptr,
                 false);
            break;
        case Category::Normal:
            area = m_parts.gachaAppealDescriptionArea;
            Show(m_parts.stepUpGachaAppealDescriptionArea
                     ? &m_parts.stepUpGachaAppealDescriptionArea->GetGameObject()
                     : nullptr,
                 false);
            break;
        default:
            // An unknown category leaves the display as it was.
            return;
    }
    // Needed when the group shown before was a ticket group, which switched this object off.
    GetGameObject().SetActive(true);
    Show(area ? &area->GetGameObject() : nullptr, true);
    Show(m_parts.provisionRateButtonObject, true);
    if (area) {
        area->SetAppealText(isNotTimeLimit, period, gachaGroupData.Text());
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
