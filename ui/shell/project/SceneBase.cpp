#include "ui/shell/project/SceneBase.h"

#include <string>

#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene {

using Defines::SceneConstant;
using Project::SceneRoot;

SceneBase::SceneBase() = default;
SceneBase::~SceneBase() = default;

void SceneBase::Start() {
    m_startStep = RunStart();
}

Platform::Engine::OwnedTask<void> SceneBase::RunStart() {
    Platform::Task<bool> init = Init();
    const bool open = co_await init;
    if (!open) {
        co_return;
    }
    Platform::Task<void> start = OnStart();
    co_await start;
}

Platform::Engine::OwnedTask<bool> SceneBase::Init() {
    // Even when empty: a scene without a header leaves the currency updates nowhere to show.
    if (SceneRoot* root = SceneRoot::I(); root != nullptr && root->Player() != nullptr) {
        root->Player()->SetHeaderFooterController(m_headerFooterController);
    }
    Platform::Task<bool> open = OnOpen();
    const bool result = co_await open;
    co_return result;
}

Platform::Task<void> SceneBase::ChangeScene(SceneConstant::Type type) {
    // Visible whenever it is switched on during the change, even if a screen faded it out.
    if (SceneRoot* root = SceneRoot::I(); root != nullptr && root->OverlayCanvas() != nullptr &&
                                          root->OverlayCanvas()->LoadingAnimation() != nullptr) {
        root->OverlayCanvas()->LoadingAnimation()->SetAlpha(true);
    }
    Platform::Task<void> exec = ChangeSceneExec(type);
    co_await exec;
}

Platform::Task<void> SceneBase::Close() {
    if (!m_closeStep)
        m_closeStep = OnClose();
    return *m_closeStep;
}

Platform::Task<void> SceneBase::ChangeSceneExec(SceneConstant::Type type) {
    Platform::Task<void> close = Close();
    co_await close;
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr) {
        throw Platform::NullReferenceException("no scene root to change the scene");
    }
    Platform::Task<bool> change = root->ChangeScene(SceneConstant::ToName(type));
    co_await change;
}

}  // namespace VRDA::UI::Scene
