/*
 * Shows a scene code and leaves for the title on the first tap. OnOpen writes the code, OnStart
 * connects the tap area and lifts the cover, and OnTap starts the scene change. The task kept in
 * m_leaving doubles as the mark that leaving has begun, which IsLeaving also reads.
 */
#include "ui/scene/standin/StandInScene.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::StandIn {

using Defines::SceneConstant;
using Project::SceneRoot;

StandInScene::StandInScene(std::string code, Parts parts) : m_code(std::move(code)), m_parts(parts) {}

Platform::Engine::OwnedTask<bool> StandInScene::OnOpen() {
    if (m_parts.code != nullptr) {
        m_parts.code->SetText(m_code);
    }
    co_return true;
}

Platform::Engine::OwnedTask<void> StandInScene::OnStart() {
    Platform::Log::Info("scene " + m_code + " is a stand-in: a tap goes back to the title");
    if (m_parts.tapArea != nullptr) {
        // Connected before the transition is awaited, so a tap can already count while the cover
        // is opening. The listener holds this scene's pointer and so relies on the scene being
        // alive.
        m_parts.tapArea->OnClick().AddListener([this] { OnTap(); });
    }
    // As every screen does: the previous scene left the transition's cover up.
    if (SceneRoot* root = SceneRoot::I(); root != nullptr) {
        root->SetActiveLoadingAnime(false);
        Platform::Task<void> open = root->OpenTransition();
        co_await open;
    }
}

Platform::Engine::OwnedTask<void> StandInScene::OnClose() {
    if (m_parts.tapArea != nullptr) {
        // Switched off before the closing transition is awaited, so it takes no taps while that
        // runs.
        m_parts.tapArea->SetInteractable(false);
    }
    if (SceneRoot* root = SceneRoot::I(); root != nullptr) {
        Platform::Task<void> close = root->CloseTransition();
        co_await close;
    }
}

void StandInScene::OnTap() {
    // Closing turns the tap area off, so only the first tap leaves.
    if (m_leaving.IsValid()) {
        return;
    }
    // Stored, not awaited, because a click listener cannot wait; the task is valid from here on
    // and blocks a second change.
    m_leaving = ChangeScene(SceneConstant::Type::Title);
}

}  // namespace VRDA::UI::Scene::StandIn
