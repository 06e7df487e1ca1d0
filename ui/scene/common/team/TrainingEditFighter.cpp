/*
 * Fills one fighter slot of a training team's page and passes clicks on to the owner. SetFighter
 * writes the fighter's data into the widgets, while SetEnable separately switches between the
 * slot's two looks. Widgets left null are skipped.
 */
#include "ui/scene/common/team/TrainingEditFighter.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/team/TeamEditRules.h"

namespace VRDA::UI::Scene::Common::Team {

namespace {

void Write(Platform::UI::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void TrainingEditFighter::SetFighter(const Infrastructure::Data::Team::TeamFighterData& fighter,
                                     std::shared_ptr<Platform::Assets::Sprite> image) {
    using Utility::StringUtility;
    Write(m_parts.nameText, fighter.FullName());
    // A fighter without a status still gets a name and picture, but the rank, experience and
    // intimacy widgets keep what they showed before.
    if (const auto& status = fighter.Status(); status != nullptr) {
        Write(m_parts.rankText, std::to_string(status->Rank()));
        Write(m_parts.nextExpText, StringUtility::ConvertNumToCommaSeparatedNum(status->NextExp()));
        Write(m_parts.intimacyText, StringUtility::ConvertNumToCommaSeparatedNum(status->Intimacy()));
        if (m_parts.expSlider != nullptr) {
            const ExpSlider gauge = TrainingExpSlider(status->MinExp(), status->MaxExp(), status->NextExp());
            // The bounds go in before the value, so that the value is not measured against the
            // previous fighter's range.
            m_parts.expSlider->SetMinValue(gauge.Min);
            m_parts.expSlider->SetMaxValue(gauge.Max);
            m_parts.expSlider->SetValueWithoutNotify(gauge.Value);
        }
    }
    if (m_parts.fighterImage != nullptr) {
        // A null image is passed on as well, so the slot does not keep the last fighter's picture
        // by omission.
        m_parts.fighterImage->SetSprite(std::move(image));
    }
}

void TrainingEditFighter::SetEnable(bool enable) {
    if (m_parts.enableObj != nullptr) {
        m_parts.enableObj->SetActive(enable);
    }
    if (m_parts.disableObj != nullptr) {
        m_parts.disableObj->SetActive(!enable);
    }
}

Platform::Task<void> TrainingEditFighter::OnClickSlot() {
    if (m_onClickSlotCallback) {
        // The copy lives in the coroutine frame, so registering another callback during the wait
        // cannot destroy the closure that is running.
        ClickSlotCallback callback = m_onClickSlotCallback;
        co_await callback();
    }
}

}  // namespace VRDA::UI::Scene::Common::Team
