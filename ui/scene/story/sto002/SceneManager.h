#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/StoryFighterData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto002/ui/EpisodeSelectPanel.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}
namespace VRDA::UI::Scene::Fighter::FIG001::UI {
class FighterListUIPanel;
}

namespace VRDA::UI::Scene::Story::STO002 {

// The side stories: a fighter from the shared fighter list, then that fighter's episodes, with arrows
// paging through the fighters. The return from the novel player reopens the played fighter's episodes.
class SceneManager : public Scene::SceneBase {
public:
    enum class State : std::int32_t { CharacterSelect = 0, EpisodeSelect = 1 };
    using FighterList = Infrastructure::Data::List<Infrastructure::Data::Story::StoryFighterData>;

    struct SelectedFighter {
        std::int32_t Index = 0;
        UI::FighterPtr Data;
    };

    struct Parts {
        Fighter::FIG001::UI::FighterListUIPanel* fighterSelectPanel = nullptr;
        UI::EpisodeSelectPanel* episodeSelectPanel = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    State GetState() const noexcept { return m_state; }
    const SelectedFighter& Selected() const noexcept { return m_selectedFighter; }
    const FighterList& Fighters() const noexcept { return m_fighterList; }

    // Pages to the next (true) or previous fighter, wrapping; a failed step keeps the fighter shown.
    Platform::Engine::OwnedTask<void> OnShiftFighter(bool isNext);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Common::HeaderFooterController& Frame() const;
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<bool> Reopen();
    Platform::Engine::OwnedTask<void> OnChooseFighter(std::int32_t fighterId);
    Platform::Engine::OwnedTask<void> OnClickBack();
    Platform::Engine::OwnedTask<void> OnClickArrow(bool isNext);
    Platform::Engine::OwnedTask<void> OnClickUnlockedEpisode(UI::SideStoryPtr episode);
    // The first listed fighter of the id, with its position.
    bool Choose(std::int32_t fighterId);

    Parts m_parts;
    FighterList m_fighterList;
    SelectedFighter m_selectedFighter;
    State m_state = State::CharacterSelect;
    bool m_returning = false;
};

}  // namespace VRDA::UI::Scene::Story::STO002
