/*
 * Fills and styles one backlog row through the parts it was given, checking each pointer first so
 * that one template can omit what another has. Callers set texts, frames and colours separately,
 * in whatever order suits them, as no setter depends on another. A click on the voice button goes
 * through the panels' shared callback starter.
 */
#include "ui/scene/story/sto006/ui/NovelLog.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void NovelLog::SetShown(Platform::Engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void NovelLog::SetCharacterName(const std::string& name) {
    if (m_parts.characterName != nullptr) {
        m_parts.characterName->SetText(name);
    }
}

void NovelLog::SetDefaultText1(const std::string& text) {
    if (m_parts.logText1 != nullptr) {
        m_parts.logText1->SetText(text);
    }
}

void NovelLog::SetDefaultText2(const std::string& text) {
    if (m_parts.logText2 != nullptr) {
        m_parts.logText2->SetText(text);
    }
}

// Switches the button's whole object, so a row without a voice shows no button at all instead of a
// disabled one.
void NovelLog::ActiveVoiceButton() {
    if (m_parts.voiceButton != nullptr) {
        m_parts.voiceButton->GetGameObject().SetActive(true);
    }
}

void NovelLog::InactiveVoiceButton() {
    if (m_parts.voiceButton != nullptr) {
        m_parts.voiceButton->GetGameObject().SetActive(false);
    }
}

// Both lines take the same colour, so a row never mixes the speech and screen styles.
void NovelLog::SetTextColor(Platform::UI::Color color) {
    for (Platform::UI::Text* text : {m_parts.logText1, m_parts.logText2}) {
        if (text != nullptr) {
            text->SetColor(color);
        }
    }
}

void NovelLog::OnClickVoiceButton() {
    NovelUiPanelBase::StartCallback(m_onClickVoiceButtonCallback);
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
