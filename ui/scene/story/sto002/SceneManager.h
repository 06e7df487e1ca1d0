#pragma once

#include <cstdint>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/common/FighterStoryScene.h"
#include "ui/scene/story/sto002/ui/EpisodeSelectPanel.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
class FighterListUIPanel;
}

namespace VRDA::UI::Scene::Story::STO002 {

// The side stories: a fighter from the shared fighter list, then that fighter's episodes, with arrows
// paging through the fighters. The return from the novel player reopens the played fighter's episodes.
class SceneManager : public Select::FighterStoryScene {
public:
    enum class State : std::int32_t { CharacterSelect = 0, EpisodeSelect = 1 };
    struct Parts {
        Fighter::FIG001::UI::FighterListUIPanel* fighterSelectPanel = nullptr;
        UI::EpisodeSelectPanel* episodeSelectPanel = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    State GetState() const noexcept { return m_state; }

    // Pages to the next (true) or previous fighter, wrapping; a failed step keeps the fighter shown.
    Platform::Engine::OwnedTask<void> OnShiftFighter(bool isNext);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<bool> Reopen() override;
    Platform::Engine::OwnedTask<void> OnChooseFighter(std::int32_t fighterId);
    Platform::Engine::OwnedTask<void> OnClickBack();
    Platform::Engine::OwnedTask<void> OnClickArrow(bool isNext);
    Platform::Engine::OwnedTask<void> OnClickUnlockedEpisode(UI::SideStoryPtr episode);

    Parts m_parts;
    State m_state = State::CharacterSelect;
    bool m_returning = false;
};

}  // namespace VRDA::UI::Scene::Story::STO002
