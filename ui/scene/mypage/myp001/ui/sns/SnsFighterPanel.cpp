/*
 * Fills one fighter's list entry and answers questions about it from the state of its own UI
 * objects; a part that is null is skipped.
 */
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

void SnsFighterPanel::SetParameter(std::int32_t fighterId, bool isPartner,
                                   std::shared_ptr<Platform::Assets::Sprite> fighterIcon,
                                   const std::string& fighterName, const std::string& lastResponse) {
    if (m_parts.characterIcon)
        m_parts.characterIcon->SetSprite(std::move(fighterIcon));
    if (m_parts.fighterText)
        m_parts.fighterText->SetText(fighterName);
    if (m_parts.partnerIconImage)
        m_parts.partnerIconImage->GetGameObject().SetActive(isPartner);
    SetLastResponse(lastResponse);
    m_fighterId = fighterId;
    // The partner starts out selected; for other fighters the list switches the mark on later.
    SetSelectPanel(isPartner);
}

void SnsFighterPanel::SetSelectPanel(bool isActive) {
    if (m_parts.selectPanel)
        m_parts.selectPanel->SetActive(isActive);
}

// Read from the mark object itself, so there is no separate flag to keep in step; without the
// object the answer is false.
bool SnsFighterPanel::IsSelected() const {
    return m_parts.selectPanel != nullptr && m_parts.selectPanel->ActiveSelf();
}

// Depends on the partner icon: a panel without that part does not count as the partner's.
bool SnsFighterPanel::IsPartnerFighter() const {
    return m_parts.partnerIconImage != nullptr && m_parts.partnerIconImage->GetGameObject().ActiveSelf();
}

std::string SnsFighterPanel::GetFighterName() const {
    return m_parts.fighterText ? m_parts.fighterText->GetText() : std::string();
}

void SnsFighterPanel::SetLastResponse(const std::string& time) {
    if (m_parts.lastResponseText)
        m_parts.lastResponseText->SetText(time);
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
