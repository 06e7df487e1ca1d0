/*
 * Shows one fighter's status in a panel of the picker and marks HP, attack and agility against a
 * second status. SetFighter writes the numbers and hands these three values one by one to
 * MarkValue, which resets text and arrows before it marks a difference; rank is written but not
 * compared. The panel stores no fighter between calls, only its parts.
 */
#include "ui/scene/common/team/FightFighterSelectDialogFighter.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/team/TeamEditRules.h"

namespace VRDA::UI::Scene::Common::Team {

namespace {

void Show(Platform::UI::Image* image, bool shown) {
    if (image != nullptr) {
        image->GetGameObject().SetActive(shown);
    }
}

void SetText(Platform::UI::Text* text, std::int64_t value) {
    if (text != nullptr) {
        text->SetText(Utility::StringUtility::ConvertNumToCommaSeparatedNum(value));
    }
}

}  // namespace

void FightFighterSelectDialogFighter::SetFighter(
    const Infrastructure::Data::Shared<Infrastructure::Data::Fighter::StatusData>& status,
    const Infrastructure::Data::Shared<Infrastructure::Data::Fighter::StatusData>& comparison,
    std::shared_ptr<Platform::Assets::Sprite> image) {
    SetEnable(true);
    if (status == nullptr) {
        return;
    }
    SetText(m_parts.rankText, status->Rank());
    SetText(m_parts.hpText, status->HP());
    SetText(m_parts.powerText, status->Atk());
    SetText(m_parts.speedText, status->Agi());
    if (m_parts.fighterImage != nullptr) {
        m_parts.fighterImage->SetSprite(std::move(image));
    }
    // A null comparison is passed on as a null pointer. The 0 that goes with it is not compared,
    // because MarkValue returns on the pointer first; a real value of 0 thus stays distinct from
    // having no comparison.
    const auto* compared = comparison.get();
    MarkValue(m_parts.hpText, m_parts.hpAboveImage, m_parts.hpDownWardImage, status->HP(), compared,
              compared != nullptr ? compared->HP() : 0);
    MarkValue(m_parts.powerText, m_parts.powerAboveImage, m_parts.powerDownWardImage, status->Atk(), compared,
              compared != nullptr ? compared->Atk() : 0);
    MarkValue(m_parts.speedText, m_parts.speedAboveImage, m_parts.speedDownWardImage, status->Agi(), compared,
              compared != nullptr ? compared->Agi() : 0);
}

void FightFighterSelectDialogFighter::MarkValue(Platform::UI::Text* text, Platform::UI::Image* above,
                                                Platform::UI::Image* downward, std::int64_t value,
                                                const Infrastructure::Data::Fighter::StatusData* comparison,
                                                std::int64_t compared) {
    Show(above, false);
    Show(downward, false);
    if (text == nullptr) {
        return;
    }
    // Colour and position are reset before the returns below, so an equal value or no comparison
    // undoes the mark of the fighter shown before.
    text->SetColor(m_parts.defaultColor);
    text->GetTransform().SetLocalPosition(m_parts.parameterTextDefaultPos);
    if (comparison == nullptr) {
        return;
    }
    const Compare mark = CompareValue(value, compared);
    if (mark == Compare::Equal) {
        return;
    }
    // Counted from the default position: with x 50 there, the text goes to 30, and a second marked
    // call leaves it at 30.
    Platform::Engine::Vector3 slid = m_parts.parameterTextDefaultPos;
    slid.x -= STATUS_SLIDE_NUM;
    text->GetTransform().SetLocalPosition(slid);
    text->SetColor(mark == Compare::Higher ? m_parts.aboveColor : m_parts.downwordColor);
    Show(mark == Compare::Higher ? above : downward, true);
}

// The two objects are switched as opposites. The texts are not cleared, so they keep their last
// values until the next SetFighter.
void FightFighterSelectDialogFighter::SetEnable(bool enable) {
    if (m_parts.enableObj != nullptr) {
        m_parts.enableObj->SetActive(enable);
    }
    if (m_parts.disableObj != nullptr) {
        m_parts.disableObj->SetActive(!enable);
    }
}

}  // namespace VRDA::UI::Scene::Common::Team
