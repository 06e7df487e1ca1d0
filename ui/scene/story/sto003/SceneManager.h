#pragma once

#include <cstdint>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/common/FighterStoryScene.h"
#include "ui/scene/story/sto003/ui/CardSelectPanel.h"
#include "ui/scene/story/sto003/ui/EpisodeSelectPanel.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
class FighterListUIPanel;
}

namespace VRDA::UI::Scene::Story::STO003 {

// The card stories: a fighter, that fighter's cards (arrows page through the fighters), then a card's
// episodes. The return from the novel player reopens the played card's episodes.
class SceneManager : public Select::FighterStoryScene {
public:
    enum class State : std::int32_t { CharacterSelect = 0, CardSelect = 1, EpisodeSelect = 2 };
    struct Parts {
        Fighter::FIG001::UI::FighterListUIPanel* fighterSelectPanel = nullptr;
        UI::CardSelectPanel* cardSelectPanel = nullptr;
        UI::EpisodeSelectPanel* episodeSelectPanel = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    State GetState() const noexcept { return m_state; }

    // Pages to the next (true) or previous fighter, wrapping. The new fighter is recorded only once
    // its cards are shown; a failed step keeps the earlier fighter with its cards.
    Platform::Engine::OwnedTask<void> OnShiftFighter(bool isNext);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<bool> Reopen() override;
    Platform::Engine::OwnedTask<void> OnChooseFighter(std::int32_t fighterId);
    Platform::Engine::OwnedTask<void> OnClickCard(UI::CardPtr card);
    Platform::Engine::OwnedTask<void> OnClickBack();
    Platform::Engine::OwnedTask<void> OnClickArrow(bool isNext);
    Platform::Engine::OwnedTask<void> OnClickUnlockedEpisode(UI::StoryPtr episode);

    Parts m_parts;
    State m_state = State::CharacterSelect;
    bool m_returning = false;
};

}  // namespace VRDA::UI::Scene::Story::STO003
