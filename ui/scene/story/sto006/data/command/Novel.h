#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"

namespace Platform::Assets {
class AudioClip;
}

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// A spoken line in the speech window: typed two lines a page, voiced, read on by a tap, auto mode
// or the fast forward, and written to the backlog.
class Novel final : public AbstractCommand {
public:
    static constexpr int WAIT_DISPLAY_CHARACTER_DURATION_MILLISEC = 50;
    static constexpr int AUTO_MODE_WAIT_TIME = 1500;
    static constexpr int MAX_DISPLAY_LINE_COUNT = 2;

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    std::int32_t CharacterID() const noexcept { return m_characterID; }
    const std::string& VoiceID() const noexcept { return m_voiceID; }
    // The name the plate shows before the player's name is put in for an empty one.
    const std::string& CharacterName() const noexcept { return m_characterName; }

private:
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, Novel* self,
                                                  Platform::CancellationToken token);
    // Waits for the reader after a page, then stops the voice for good.
    static Platform::Engine::OwnedTask<void> ClickWaitReadButton(UI::UiContainer& ui, Novel* self,
                                                                 Platform::CancellationToken token);

    std::int32_t m_characterID = 0;
    std::string m_voiceID;
    std::string m_characterName;
    std::string m_defineCharacterName;
    std::vector<std::string> m_lineSentences;
    std::shared_ptr<Platform::Assets::AudioClip> m_voiceAudioClip;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
