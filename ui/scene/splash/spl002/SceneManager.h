#pragma once

#include <chrono>

#include "platform/async/Task.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Splash::SPL002 {

// The caution notice: shown for WAIT_TIME after its opening transition, then the title.
class SceneManager final : public SceneBase {
public:
    // Milliseconds of game time the notice stays.
    static constexpr int WAIT_TIME = 3000;

protected:
    Platform::Task<bool> OnOpen() override;
    Platform::Task<void> OnStart() override;
    Platform::Task<void> OnClose() override;
};

}  // namespace VRDA::UI::Scene::Splash::SPL002
