#pragma once

#include <vector>

#include "platform/async/Task.h"
#include "ui/scene/common/Navigation.h"
#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}

// The steps the four album screens take alike around their own.
namespace VRDA::UI::Scene::Album {

// The loading animation up, then the header's player status; false when the status failed (the
// animation stays up).
Platform::Task<bool> OpenAlbumFrame(Common::HeaderFooterController& frame);
// The album music, left alone when it already plays so that moving between the albums does not
// restart it; the loading animation down; then the opening transition.
Platform::Task<void> RevealAlbum();
// Together: the page's navigation, the frame for the screen and the screen's own panels.
Platform::Task<void> ShowAlbum(Common::HeaderFooterController& frame, Common::Navigation::PageType page,
                               Common::Navigation::NaviType navi, Defines::SceneConstant::Type type,
                               std::vector<Platform::Task<void>> panels);
Platform::Task<void> CloseAlbum();

}  // namespace VRDA::UI::Scene::Album
