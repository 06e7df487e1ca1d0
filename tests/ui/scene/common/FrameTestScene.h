#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Common::Testing {

// A menu screen of the tests on the real frame: its open step fetches the status through the
// frame, its start step registers a back handler and lays the frame out for its type.
class FrameTestScene final : public SceneBase {
public:
    explicit FrameTestScene(Defines::SceneConstant::Type type) : m_type(type) {}

    bool Started() const noexcept { return m_started; }
    int BackTaps() const noexcept { return m_backTaps; }
    Common::HeaderFooterController& Frame() const {
        return *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override {
        Platform::Task<bool> call = Frame().CallInterface();
        const bool fetched = co_await call;
        co_return fetched;
    }
    Platform::Engine::OwnedTask<void> OnStart() override {
        Frame().SetBackButtonEvent([this] {
            ++m_backTaps;
            return Platform::Tasks::CompletedTask();
        });
        // As every screen does: a change by the frame's road leaves the transition's cover up.
        if (Project::SceneRoot* root = Project::SceneRoot::I(); root != nullptr) {
            root->SetActiveLoadingAnime(false);
            Platform::Task<void> reveal = root->OpenTransition();
            co_await reveal;
        }
        Platform::Task<void> layout = Platform::Tasks::WhenAll(
            Frame().SetNavigation(Navigation::NavigationType::All, Navigation::PageType::Music,
                                  Navigation::NaviType::ListenMusic),
            Frame().Active(m_type));
        co_await layout;
        m_started = true;
    }
    Platform::Engine::OwnedTask<void> OnClose() override { co_return; }

private:
    Defines::SceneConstant::Type m_type;
    bool m_started = false;
    int m_backTaps = 0;
};

// Builds a scene of a canvas with the frame and a FrameTestScene of type.
inline void BuildFrameScene(Defines::SceneConstant::Type type) {
    Platform::Engine::GameObject* canvas = Platform::Engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    Layout::MakeRect(*canvas);
    HeaderFooterController& frame = Layout::Frame::BuildFrame(*canvas);
    Platform::Engine::GameObject::Create("SceneManager")
        ->AddComponent<FrameTestScene>(type)
        .SetHeaderFooterController(&frame);
}

}  // namespace VRDA::UI::Scene::Common::Testing
