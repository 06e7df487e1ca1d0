#pragma once

#include "platform/async/Task.h"

namespace VRDA::UI::Scene::Download::DOW001 {

// What the download screen needs of the messenger panel that keeps the player company while the
// game data downloads. The screen runs without one: its place then stays empty.
class ISnsPanelManager {
public:
    virtual ~ISnsPanelManager() = default;

    // Opens the messenger over the current screen; completes in every case, also after a failure.
    virtual Platform::Task<void> OpenSns(bool isDownLoadScreen) = 0;
    // Cancels the running conversation, when there is one.
    virtual void CancelContact() = 0;
};

}  // namespace VRDA::UI::Scene::Download::DOW001
