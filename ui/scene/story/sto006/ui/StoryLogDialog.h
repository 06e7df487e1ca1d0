#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "ui/shell/common/DialogBase.h"

namespace Platform::Assets {
class AudioClip;
}
namespace Platform::UI {
class Button;
class ScrollRect;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

class NovelLog;

// The backlog: every text shown in the episode so far, one row each in the order shown, and the
// voices replayed while it is open.
class StoryLogDialog final : public VRDA::UI::Common::DialogBase {
public:
    struct LogParts {
        // Row templates: plain, with name plate and replay button, and a taken choice.
        std::string defaultLogTemplate;
        std::string nameLogTemplate;
        std::string selectLogTemplate;
        // Its content hangs from the view's top by its own top edge and grows downwards.
        Platform::UI::ScrollRect* scrollView = nullptr;
        Platform::UI::Button* closeButton = nullptr;
        Platform::UI::Text* buttonText = nullptr;
        // The gap the list's layout leaves between rows; the list's content grows by each row and it.
        float rowSpacing = 0;
    };

    // Called by the template builder before the dialog awakens.
    void SetLogParts(LogParts parts) { m_logParts = std::move(parts); }
    const LogParts& GetLogParts() const noexcept { return m_logParts; }

    void RegisterClickCloseButtonCallback(ClickCallback callback) {
        m_closeButtonClickEvent = std::move(callback);
    }
    void SetButtonText(const std::string& text);

    NovelLog* AddDefaultLog(const std::string& characterName, const std::string& text1,
                            const std::string& text2, const std::string& voiceId,
                            std::function<Platform::Task<void>()> voicePlayAction);
    NovelLog* AddScreenLog(const std::string& characterName, const std::string& text1,
                           const std::string& text2);
    NovelLog* AddSelectLog(const std::string& text);
    // Scrolls to the newest row.
    void BottomPosition();

    void ClearVoiceAudioClips() noexcept { m_voiceAudioClips.clear(); }
    // Once per clip.
    void AddVoiceAudioClips(std::shared_ptr<Platform::Assets::AudioClip> clip);
    // Releases the sample data of every replayed clip and forgets them.
    void UnloadVoiceAudioClips();
    const std::vector<std::shared_ptr<Platform::Assets::AudioClip>>& VoiceAudioClips() const noexcept {
        return m_voiceAudioClips;
    }

    // The rows, oldest first.
    std::vector<NovelLog*> Logs() const;

protected:
    void OnEnable() override;

private:
    NovelLog* AddLog(const std::string& templateName);
    void FitContent();
    // A name writes the plate and shows it; none hides it.
    static void ShowName(NovelLog& log, const std::string& characterName);

    LogParts m_logParts;
    ClickCallback m_closeButtonClickEvent;
    std::vector<std::shared_ptr<Platform::Assets::AudioClip>> m_voiceAudioClips;
    bool m_isListening = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
