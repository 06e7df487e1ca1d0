#pragma once

#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Common {
class UIPanelBase;
}
namespace VRDA::UI::Scene::Common::Dialog {
class SingleButtonDialog;
}

namespace VRDA::UI::Scene::Story {

// The body of the two sample story scenes: one panel under the main story's frame and a dialog of the
// layout that the scene only closes. No request, music or back button.
class SampleSceneBody : public Scene::SceneBase {
public:
    struct Parts {
        VRDA::UI::Common::UIPanelBase* sampleUIPanel = nullptr;
        Common::Dialog::SingleButtonDialog* singleButtonDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Story
