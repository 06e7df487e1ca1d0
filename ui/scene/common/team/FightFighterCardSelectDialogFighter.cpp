/*
 * Fills one panel of the card picker with a card's level and skill levels, and marks the level
 * against a second card. SetCard first puts the panel back to its unmarked look and then adds
 * slide, colour and arrow if the levels differ, so no mark of an earlier card lingers. SetEnable
 * switches between the card and the empty notice, and SetCard calls it for both cases.
 */
#include "ui/scene/common/team/FightFighterCardSelectDialogFighter.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/team/SkillLevelText.h"
#include "ui/scene/common/team/TeamEditRules.h"

namespace VRDA::UI::Scene::Common::Team {

namespace {

void Show(Platform::UI::Image* image, bool shown) {
    if (image != nullptr) {
        image->GetGameObject().SetActive(shown);
    }
}

void Write(Platform::UI::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void FightFighterCardSelectDialogFighter::SetCard(const CardRecord& card, const CardRecord& comparison,
                                                  std::shared_ptr<Platform::Assets::Sprite> image,
                                                  Platform::UI::CanvasGroup* canvasGroup) {
    if (card == nullptr) {
        SetEnable(false);
        return;
    }
    SetEnable(true);
    if (m_parts.cardIcon != nullptr) {
        m_parts.cardIcon->SetCardData(card);
        m_parts.cardIcon->SetCardIcon(std::move(image));
        m_parts.cardIcon->SetCanvasGroup(canvasGroup);
    }
    Write(m_parts.levelText, Utility::StringUtility::ConvertNumToCommaSeparatedNum(card->Level()));
    Write(m_parts.skillText1, SkillLevelText(card->SkillData1().get()));
    Write(m_parts.skillText2, SkillLevelText(card->SkillData2().get()));
    // Both arrows go off before the early returns below, so a panel without a comparison, or with
    // an equal level, shows none.
    Show(m_parts.aboveImage, false);
    Show(m_parts.downWardImage, false);
    if (m_parts.levelText == nullptr) {
        return;
    }
    m_parts.levelText->SetColor(m_parts.defaultColor);
    m_parts.levelText->GetTransform().SetLocalPosition(m_parts.parameterTextDefaultPos);
    if (comparison == nullptr) {
        return;
    }
    const Compare mark = CompareValue(card->Level(), comparison->Level());
    if (mark == Compare::Equal) {
        return;
    }
    // The slide starts from the default position, not the current one, so repeated calls do not
    // add up: with a default x of 100 the text stands at 80 each time.
    Platform::Engine::Vector3 slid = m_parts.parameterTextDefaultPos;
    slid.x -= STATUS_SLIDE_NUM;
    m_parts.levelText->GetTransform().SetLocalPosition(slid);
    m_parts.levelText->SetColor(mark == Compare::Higher ? m_parts.aboveColor : m_parts.downwordColor);
    Show(mark == Compare::Higher ? m_parts.aboveImage : m_parts.downWardImage, true);
}

void FightFighterCardSelectDialogFighter::SetEnable(bool enable) {
    if (m_parts.cardIcon != nullptr) {
        m_parts.cardIcon->GetGameObject().SetActive(enable);
    }
    if (m_parts.disableText != nullptr) {
        m_parts.disableText->GetGameObject().SetActive(!enable);
    }
    // This method leaves the text objects active, so they have to be blanked. Enabling writes no
    // text, since SetCard fills it in straight after.
    if (!enable) {
        Write(m_parts.levelText, "");
        Write(m_parts.skillText1, "");
        Write(m_parts.skillText2, "");
        Show(m_parts.aboveImage, false);
        Show(m_parts.downWardImage, false);
    }
}

}  // namespace VRDA::UI::Scene::Common::Team
