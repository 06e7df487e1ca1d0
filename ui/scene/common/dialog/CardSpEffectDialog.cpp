/*
 * Fills a scroll list with one row per special effect of a card and then opens itself. A caller
 * needs a single call, SetSpecialEffectList, once the list parts have been set; the close button
 * is wired in OnInit.
 */
#include "ui/scene/common/dialog/CardSpEffectDialog.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/ScrollRect.h"
#include "ui/scene/common/SpEffectUI.h"

namespace VRDA::UI::Scene::Common::Dialog {

void CardSpecialEffectDialog::OnInit() {
    SetButtonText("閉じる");
    SetTitle("適用中の特別効果");
    RegisterClickButtonCallback([this]() -> Platform::Task<void> {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

void CardSpecialEffectDialog::SetSpecialEffectList(
    const Infrastructure::Data::List<Infrastructure::Data::Card::SpecialEffectData>& list) {
    Platform::Engine::RectTransform* content =
        m_listParts.specialEffectScroll ? m_listParts.specialEffectScroll->Content() : nullptr;
    // Checked before anything is changed, so a dialog without content throws with its old rows
    // intact and stays as it was.
    if (!content) {
        throw Platform::InvalidOperationException("the special-effect dialog has no list content");
    }
    Platform::Engine::GameObject& parent = content->GetGameObject();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Platform::Engine::Destroy(parent.GetChild(i));
    }
    // The laid-out row is switched on while the new rows are made and off again afterwards, so
    // that it does not show beside them.
    if (m_listParts.specialEffectBaceObj) {
        m_listParts.specialEffectBaceObj->SetActive(true);
    }
    for (const auto& effect : list) {
        Platform::Engine::GameObject* row =
            Platform::Engine::Templates::Instantiate(m_listParts.rowTemplate, &parent);
        // A null effect, or a row without a SpecialEffectUI, leaves that row in the list without
        // setting it up.
        if (auto* ui = row->GetComponent<SpecialEffectUI>(); ui && effect) {
            ui->Setup(*effect);
        }
    }
    if (m_listParts.specialEffectBaceObj) {
        m_listParts.specialEffectBaceObj->SetActive(false);
    }
    Open();
}

}  // namespace VRDA::UI::Scene::Common::Dialog
