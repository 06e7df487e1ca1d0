#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/StoryFighterData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto003/ui/CardSelectPanel.h"
#include "ui/scene/story/sto003/ui/EpisodeSelectPanel.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}
namespace VRDA::UI::Scene::Fighter::FIG001::UI {
class FighterListUIPanel;
}

namespace VRDA::UI::Scene::Story::STO003 {

// The card stories: a fighter, that fighter's cards (arrows page through the fighters), then a card's
// episodes. The return from the novel player reopens the played card's episodes.
class SceneManager : public Scene::SceneBase {
public:
    enum class State : std::int32_t { CharacterSelect = 0, CardSelect = 1, EpisodeSelect = 2 };
    using FighterList = Infrastructure::Data::List<Infrastructure::Data::Story::StoryFighterData>;

    struct SelectedFighter {
        std::int32_t Index = 0;
        UI::FighterPtr Data;
    };

    struct Parts {
        Fighter::FIG001::UI::FighterListUIPanel* fighterSelectPanel = nullptr;
        UI::CardSelectPanel* cardSelectPanel = nullptr;
        UI::EpisodeSelectPanel* episodeSelectPanel = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    State GetState() const noexcept { return m_state; }
    const SelectedFighter& Selected() const noexcept { return m_selectedFighter; }

    // Pages to the next (true) or previous fighter, wrapping. The new fighter is recorded only once
    // its cards are shown; a failed step keeps the earlier fighter with its cards.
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
    Platform::Engine::OwnedTask<void> OnClickCard(UI::CardPtr card);
    Platform::Engine::OwnedTask<void> OnClickBack();
    Platform::Engine::OwnedTask<void> OnClickArrow(bool isNext);
    Platform::Engine::OwnedTask<void> OnClickUnlockedEpisode(UI::StoryPtr episode);
    bool Choose(std::int32_t fighterId);

    Parts m_parts;
    FighterList m_fighterList;
    SelectedFighter m_selectedFighter;
    State m_state = State::CharacterSelect;
    bool m_returning = false;
};

}  // namespace VRDA::UI::Scene::Story::STO003
