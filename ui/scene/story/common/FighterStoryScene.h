#pragma once

#include <cstdint>
#include <functional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/StoryFighterData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}
namespace VRDA::UI::Scene::Fighter::FIG001::UI {
class FighterListUIPanel;
}

namespace VRDA::UI::Scene::Story::Select {

// The side and card story screens: a fighter from the shared fighter list first, then what that
// fighter holds. They open alike and differ in the list the fighter's choice leads to.
class FighterStoryScene : public Scene::SceneBase {
public:
    using FighterList = Infrastructure::Data::List<Infrastructure::Data::Story::StoryFighterData>;
    using FighterRecord = Infrastructure::Data::Shared<Infrastructure::Data::Story::StoryFighterData>;
    using FighterListing = Platform::Task<Infrastructure::Response::Response<FighterList>>;

    struct SelectedFighter {
        std::int32_t Index = 0;
        FighterRecord Data;
    };

    const SelectedFighter& Selected() const noexcept { return m_selectedFighter; }
    const FighterList& Fighters() const noexcept { return m_fighterList; }

protected:
    Common::HeaderFooterController& Frame() const;
    // The header's status, then the fighters asked by listFighters into panel; a hand-over from the
    // novel player goes on to Reopen. Answers false on a failed step, the loading animation down.
    Platform::Engine::OwnedTask<bool> OpenFighters(std::function<FighterListing()> listFighters,
                                                   Fighter::FIG001::UI::FighterListUIPanel& panel);
    // The list the novel player was opened from, shown again.
    virtual Platform::Engine::OwnedTask<bool> Reopen() = 0;
    // The first listed fighter of the id, with its position.
    bool Choose(std::int32_t fighterId);

    FighterList m_fighterList;
    SelectedFighter m_selectedFighter;
};

}  // namespace VRDA::UI::Scene::Story::Select
