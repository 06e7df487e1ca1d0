#pragma once

#include <optional>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Project {
class IHeaderFooterController;
}

namespace VRDA::UI::Scene {

// The controller of a screen's scene. Its life: link the header, open (load what the screen needs
// and decide whether to go on), start (show and run), and close before it leaves through
// ChangeScene. Its steps are owned tasks: a scene that is gone is never resumed, and its steps end
// as cancelled, which is no failure. An exception that ends the open or start step is shown to the
// player by the error policy as the unexpected failure.
class SceneBase : public Platform::Engine::Component {
public:
    ~SceneBase() override;

    // Editor value: the scene's header and footer; null on scenes without them.
    void SetHeaderFooterController(Project::IHeaderFooterController* controller) noexcept {
        m_headerFooterController = controller;
    }
    Project::IHeaderFooterController* HeaderFooterController() const noexcept {
        return m_headerFooterController;
    }

    // The only way a screen leaves itself: closes this scene, then asks the scene root for the
    // scene of type. The root's refusal (another change running) is not an error here.
    Platform::Task<void> ChangeScene(Defines::SceneConstant::Type type);

    // The close step, run once whoever changes the scene (this screen, the error policy, the frame):
    // later calls answer the same step.
    Platform::Task<void> Close();

    // The start step: Init, then OnStart when Init answered true. Set on the scene's first frame.
    const Platform::Task<void>& StartStep() const noexcept { return m_startStep; }

protected:
    SceneBase();

    // Load what the screen needs; true goes on to OnStart.
    virtual Platform::Engine::OwnedTask<bool> OnOpen() = 0;
    // Show and run the screen.
    virtual Platform::Engine::OwnedTask<void> OnStart() = 0;
    // Leave the screen; awaited before every scene change made through ChangeScene.
    virtual Platform::Engine::OwnedTask<void> OnClose() = 0;

    void Start() override;

    Project::IHeaderFooterController* m_headerFooterController = nullptr;

private:
    Platform::Engine::OwnedTask<bool> Init();
    Platform::Engine::OwnedTask<void> RunStart();
    Platform::Task<void> ChangeSceneExec(Defines::SceneConstant::Type type);

    Platform::Task<void> m_startStep;
    std::optional<Platform::Task<void>> m_closeStep;
};

}  // namespace VRDA::UI::Scene
