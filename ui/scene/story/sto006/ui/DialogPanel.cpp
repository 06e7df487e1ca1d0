/*
 * Passes backlog requests on to the scene's StoryLogDialog. The methods share one shape: each
 * makes its single call on the dialog when one has been set and silently does nothing otherwise,
 * so callers need no check of their own. Entries sent while no dialog is set are dropped, not
 * queued for later.
 */
#include "ui/scene/story/sto006/ui/DialogPanel.h"

#include <utility>

#include "platform/assets/AudioClip.h"
#include "ui/scene/story/sto006/ui/StoryLogDialog.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void DialogPanel::AddDefaultLog(const std::string& characterName, const std::string& text1,
                                const std::string& text2, const std::string& voiceId,
                                std::function<Platform::Task<void>()> voicePlayAction) {
    if (m_storyLogDialog != nullptr) {
        // The callable arrives by value and is moved on, which spares a second copy of whatever it
        // captures; it is not to be used after this call.
        m_storyLogDialog->AddDefaultLog(characterName, text1, text2, voiceId, std::move(voicePlayAction));
    }
}

void DialogPanel::AddSelectLog(const std::string& text) {
    if (m_storyLogDialog != nullptr) {
        m_storyLogDialog->AddSelectLog(text);
    }
}

void DialogPanel::AddScreenLog(const std::string& characterName, const std::string& text1,
                               const std::string& text2) {
    if (m_storyLogDialog != nullptr) {
        m_storyLogDialog->AddScreenLog(characterName, text1, text2);
    }
}

void DialogPanel::AddVoiceAudioClip(std::shared_ptr<Platform::Assets::AudioClip> clip) {
    if (m_storyLogDialog != nullptr) {
        // Moving hands over this reference to the clip without touching the shared count.
        m_storyLogDialog->AddVoiceAudioClips(std::move(clip));
    }
}

void DialogPanel::BottomPositionLogDialog() {
    if (m_storyLogDialog != nullptr) {
        m_storyLogDialog->BottomPosition();
    }
}

void DialogPanel::OpenLogDialog() {
    if (m_storyLogDialog != nullptr) {
        m_storyLogDialog->Open();
    }
}

void DialogPanel::CloseLogDialog() {
    if (m_storyLogDialog != nullptr) {
        m_storyLogDialog->Close();
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
