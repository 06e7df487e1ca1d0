/*
 * Builds the fighter panels from the fetched list and keeps track of which one is selected. The
 * first fighter is the default selection; a partner, if present, replaces it and goes to the top.
 * A tap moves the selection and reports it through the registered callback, and a sent stamp moves
 * the selected panel up. CreateCharacterList has to finish before the selection getters are of
 * use.
 */
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterListControl.h"

#include <algorithm>

#include "infrastructure/api/ISnsApi.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterPanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsViews.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

using Platform::Assets::Sprite;
using Platform::Engine::GameObject;

// Only records the choice; the callers switch the panels' selection marks themselves.
void SnsFighterListControl::Select(SnsFighterPanel* panel, std::int32_t fighterId,
                                   std::shared_ptr<Sprite> icon, std::string name) {
    m_selectFighterId = fighterId;
    m_selectCharacterIcon = std::move(icon);
    m_selectCharacterName = std::move(name);
    m_snsFighterPanel = panel;
}

Platform::Engine::OwnedTask<bool> SnsFighterListControl::CreateCharacterList(bool isDownloadScreen) {
    m_nowScrollRect = ShowView(isDownloadScreen, m_parts.scrollRect, m_parts.scrollRect_Download);
    m_container = isDownloadScreen ? m_parts.fighterListTransform_Download : m_parts.fighterListTransform;
    auto fetching = SnsApiOf(isDownloadScreen).GetSnsCharacterDataList();
    const auto response = co_await fetching;
    if (!response.IsSuccess())
        co_return false;
    const auto& fighters = response.Data();
    // An empty list would leave nothing selected to talk to: the messenger stays closed.
    if (fighters.empty()) {
        Platform::Log::Warning("messenger: no fighter to talk to; the messenger stays closed");
        co_return false;
    }
    if (m_container)
        RemovePanels(*m_container);
    // The old panels are gone, so the pointer to one of them must not survive into the loop, where
    // null also means that no default has been chosen yet.
    m_snsFighterPanel = nullptr;
    m_isPartner = false;

    Project::AssetLoader& loader = *Project::SceneRoot::I()->Asset();
    for (const auto& fighter : fighters) {
        Platform::Task<std::shared_ptr<Sprite>> loading = loader.LoadSnsIcon(fighter->FaceIconResourceID());
        std::shared_ptr<Sprite> icon = co_await loading;
        if (!icon)
            co_return false;
        GameObject* object = AddPanel(m_parts.snsFighterTemplate, m_container);
        SnsFighterPanel* panel = object ? object->GetComponent<SnsFighterPanel>() : nullptr;
        if (panel == nullptr)
            co_return false;
        const std::int32_t id = fighter->ID();
        const std::string name = fighter->Name();
        if (panel->GetParts().button) {
            // The listener holds its own copies of icon and name, since the fetched data ends with
            // this coroutine.
            panel->GetParts().button->OnClick().AddListener([this, panel, id, icon, name] {
                Platform::Task<void> tap = OnClickFighterPanel(panel, id, icon, name);
                (void)tap;
            });
        }
        if (m_snsFighterPanel == nullptr)
            Select(panel, id, icon, name);
        panel->SetParameter(id, fighter->IsPartner(), icon, name, "");
        // With fighters 3, 7 and 9 and 7 as the partner, 3 is selected first, then 7 takes over
        // and moves up, giving the order 7, 3, 9. SetParameter has already marked the partner as
        // selected.
        if (fighter->IsPartner()) {
            m_isPartner = true;
            object->SetAsFirstSibling();
            Select(panel, id, icon, name);
        }
    }
    // The default gets its mark only here, because a partner could still have followed it in the
    // list.
    if (!m_isPartner && m_snsFighterPanel)
        m_snsFighterPanel->SetSelectPanel(true);
    co_return true;
}

Platform::Engine::OwnedTask<void> SnsFighterListControl::OnClickFighterPanel(SnsFighterPanel* panel,
                                                                             std::int32_t fighterId,
                                                                             std::shared_ptr<Sprite> icon,
                                                                             std::string name) {
    if (panel == m_snsFighterPanel)
        co_return;
    if (Project::SoundManager* sound = Project::SceneRoot::I()->Sound())
        sound->PlaySe(Project::SoundManager::SE::TapChange);
    // The old mark is cleared before Select overwrites the pointer to its panel.
    if (m_snsFighterPanel)
        m_snsFighterPanel->SetSelectPanel(false);
    // Select receives copies because icon and name are moved into the callback below.
    Select(panel, fighterId, icon, name);
    panel->SetSelectPanel(true);
    if (m_changeCharacterCallBack) {
        const ChangeCharacterCallBack callback = m_changeCharacterCallBack;
        Platform::Task<void> change = callback(fighterId, std::move(icon), std::move(name));
        co_await change;
    }
}

void SnsFighterListControl::SendStamp() {
    if (m_snsFighterPanel == nullptr || m_snsFighterPanel->IsPartnerFighter())
        return;
    GameObject& object = m_snsFighterPanel->GetGameObject();
    const int place = object.SiblingIndex();
    if (m_isPartner) {
        if (place <= 1)
            return;
        // For 10 panels the target is 1 - 1/4 = 0.75 and for 7 it is 0; for 5 the raw value is 2
        // and becomes 1.
        const int count = m_container ? static_cast<int>(m_container->ChildCount()) : 0;
        // With six panels or fewer the whole list fits: the divisor is 0 or negative, so the target
        // is kept inside the view's range rather than infinite or negative.
        const float target = std::clamp(1.0f - 1.0f / static_cast<float>(count - 6), 0.0f, 1.0f);
        // Moves the view only towards the top, so a view already above the target stays put.
        if (m_nowScrollRect && target > m_nowScrollRect->VerticalNormalizedPosition())
            m_nowScrollRect->SetVerticalNormalizedPosition(target);
        object.SetSiblingIndex(1);
    } else {
        if (place == 0)
            return;
        if (m_nowScrollRect)
            m_nowScrollRect->SetVerticalNormalizedPosition(1);
        object.SetSiblingIndex(0);
    }
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
