#pragma once

#include <chrono>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Splash::SPL002 {

// The caution notice: shown for WAIT_TIME after its opening transition, then the title.
class SceneManager final : public SceneBase {
public:
    // Milliseconds of game time the notice stays.
    static constexpr int WAIT_TIME = 3000;

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;
};

}  // namespace VRDA::UI::Scene::Splash::SPL002
