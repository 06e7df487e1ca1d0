/*
 * Holds one option's label and click callback, hands clicks to the panel base to start, and copes
 * with a button that has no text widget by ignoring writes and reading back an empty string.
 */
#include "ui/scene/story/sto006/ui/SelectButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void SelectButton::Init(const std::string& text) {
    if (m_text != nullptr) {
        m_text->SetText(text);
    }
}

std::string SelectButton::Text() const {
    return m_text != nullptr ? m_text->GetText() : std::string();
}

void SelectButton::Active() {
    GetGameObject().SetActive(true);
}

void SelectButton::Destroy() {
    // Frees whatever the callback captured now, without waiting for the component itself to go.
    m_onClickSelectButtonCallBack = nullptr;
    Platform::Engine::Destroy(&GetGameObject());
}

void SelectButton::OnClickSelectButton() {
    NovelUiPanelBase::StartCallback(m_onClickSelectButtonCallBack);
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
