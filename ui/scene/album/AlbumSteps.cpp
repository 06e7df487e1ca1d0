/*
 * Wraps the opening, revealing, showing and closing steps that the album screens share; none of
 * these functions is a coroutine, so their calls run at once in the caller and the task handed
 * back stands for the last operation started.
 */
#include "ui/scene/album/AlbumSteps.h"

#include <utility>

#include "ui/scene/common/HeaderFooterController.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Album {

Platform::Task<bool> OpenAlbumFrame(Common::HeaderFooterController& frame) {
    Project::SceneRoot::I()->SetActiveLoadingAnime(true);
    return frame.CallInterface();
}

Platform::Task<void> RevealAlbum() {
    Project::SceneRoot& root = *Project::SceneRoot::I();
    root.Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
    root.SetActiveLoadingAnime(false);
    return root.OpenTransition();
}

Platform::Task<void> ShowAlbum(Common::HeaderFooterController& frame, Common::Navigation::PageType page,
                               Common::Navigation::NaviType navi, Defines::SceneConstant::Type type,
                               std::vector<Platform::Task<void>> panels) {
    // Both calls are made here, after the caller has already created its own panels' tasks, and
    // the joined task ends once all of them have ended.
    panels.push_back(frame.SetNavigation(Common::Navigation::NavigationType::All, page, navi));
    panels.push_back(frame.Active(type));
    return Platform::Tasks::WhenAll(std::move(panels));
}

Platform::Task<void> CloseAlbum() {
    return Project::SceneRoot::I()->CloseTransition();
}

}  // namespace VRDA::UI::Scene::Album
