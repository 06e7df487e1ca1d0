/*
 * Opens a story screen on its list of fighters and remembers which one is chosen. OpenFighters
 * awaits the header status, the fighter list and the panel in turn, stopping at the first of the
 * two requests that fails. The list it stores is what Choose later searches, so Choose finds
 * nothing until it has been filled.
 */
#include "ui/scene/story/common/FighterStoryScene.h"

#include <utility>

#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Story::Select {

Common::HeaderFooterController& FighterStoryScene::Frame() const {
    // The base class's pointer has to be set and really point to a HeaderFooterController, as
    // static_cast checks neither.
    return *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
}

bool FighterStoryScene::Choose(std::int32_t fighterId) {
    // An id that is not listed leaves the previous selection untouched and answers false.
    const auto position = PositionOf(m_fighterList, fighterId);
    if (!position)
        return false;
    m_selectedFighter = {static_cast<std::int32_t>(*position), m_fighterList[*position]};
    return true;
}

Platform::Engine::OwnedTask<bool> FighterStoryScene::OpenFighters(
    std::function<FighterListing()> listFighters, Fighter::FIG001::UI::FighterListUIPanel& panel) {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    Platform::Task<bool> status = Frame().CallInterface();
    if (!co_await status) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    FighterListing listing = listFighters();
    const auto fighters = co_await listing;
    if (!fighters.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    // Stored before the panel is filled, so the panel and Choose work from the same list and
    // positions.
    m_fighterList = fighters.Data();
    Platform::Engine::OwnedTask<void> filling = panel.Initialize(m_fighterList);
    co_await filling;
    // With no hand-over waiting the scene is ready. The loading animation is still up on this
    // path, as only the failure paths above lower it.
    if (!Handover().ExistsCache())
        co_return true;
    Platform::Engine::OwnedTask<bool> reopening = Reopen();
    // Reopen's answer becomes the result, so a false from it also makes the opening fail.
    co_return co_await reopening;
}

}  // namespace VRDA::UI::Scene::Story::Select
