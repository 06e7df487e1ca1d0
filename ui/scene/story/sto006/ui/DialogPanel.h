/*
 * Declares the panel that stands between the text rows and the backlog dialog. It keeps a plain
 * pointer to the dialog, set from outside, and the forwarding methods check it for null before
 * use.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::Assets {
class AudioClip;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

class StoryLogDialog;

// The rows' way to the backlog dialog of the scene.
class DialogPanel final : public NovelUiPanelBase {
public:
    // Passing null detaches the dialog; the forwarding calls then do nothing.
    void SetStoryLogDialog(StoryLogDialog* dialog) noexcept { m_storyLogDialog = dialog; }
    StoryLogDialog* GetStoryLogDialog() const noexcept { return m_storyLogDialog; }

    void Init() override {}

    void AddDefaultLog(const std::string& characterName, const std::string& text1, const std::string& text2,
                       const std::string& voiceId, std::function<Platform::Task<void>()> voicePlayAction);
    void AddSelectLog(const std::string& text);
    void AddScreenLog(const std::string& characterName, const std::string& text1, const std::string& text2);
    void AddVoiceAudioClip(std::shared_ptr<Platform::Assets::AudioClip> clip);
    void BottomPositionLogDialog();
    void OpenLogDialog();
    void CloseLogDialog();

private:
    // Not owned and not deleted here. The dialog must outlive its stay in this pointer, because a
    // null check cannot tell that it has been destroyed.
    StoryLogDialog* m_storyLogDialog = nullptr;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
