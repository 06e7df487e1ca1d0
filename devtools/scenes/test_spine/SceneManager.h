#pragma once

#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Test_Spine {

namespace UI {
class SampleUIPanel;
}

// The developer's viewer of a story character's talking animation. Nothing is downloaded on the
// way here, so its voices and sounds come from the built-in resources.
class SceneManager final : public Scene::SceneBase {
public:
    void SetSampleUIPanel(UI::SampleUIPanel* panel) noexcept { m_sampleUIPanel = panel; }
    UI::SampleUIPanel* SampleUIPanel() const noexcept { return m_sampleUIPanel; }
    // Set once the sets are loaded.
    bool IsReady() const noexcept { return m_ready; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    UI::SampleUIPanel* m_sampleUIPanel = nullptr;
    bool m_ready = false;
};

}  // namespace VRDA::UI::Scene::Test_Spine
