#include "app/client/ClientStartup.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "devtools/scenes/DeveloperScenes.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/layout/Layouts.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::App {

using UI::Project::SceneRoot;

void ClientStartup::GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    // Pictures are decoded on the worker threads into blocks of many megabytes that live a moment.
    // Left to itself, glibc raises its mapping threshold to the size of the first such block freed
    // and serves the next ones from the worker's own arena, which keeps the freed block resident for
    // good: one worker's arena after another, the client grew by 16 MB at a time with nothing held.
    // A fixed threshold keeps large blocks mapped on their own, so a freed one is given back.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

void ClientStartup::Prepare(Platform::Engine::FrameLoop& loop) {
    GiveLargeBlocksBack();
    SceneRoot::AddStartupHooks(loop);
    // The registries belong to the loop; the first scene and the root's template must be there
    // before the boot runs the hooks.
    UI::Layout::RegisterAll();
    // The developer scenes exist only where development is on, so no game road can reach them.
    if (Platform::Settings::Instance().Get(Platform::AppSettings::DEVELOPMENT_ENABLED)) {
        DevTools::Scenes::DeveloperScenes::RegisterAll();
    }
}

void ClientStartup::Boot(Platform::Engine::FrameLoop& loop) {
    // Chosen first: an unknown developer scene stops the start-up before anything runs.
    const std::string first =
        DevTools::Scenes::DeveloperScenes::ChooseFirstScene(Platform::Settings::Instance(), FIRST_SCENE);
    Prepare(loop);
    loop.Boot(first);
}

std::string SceneTrail::Observe() {
    const SceneRoot* root = SceneRoot::I();
    if (root == nullptr || root->CurrentSceneName().empty()) {
        return {};
    }
    const std::string& current = root->CurrentSceneName();
    if (!m_scenes.empty() && m_scenes.back() == current) {
        return {};
    }
    m_scenes.push_back(current);
    return current;
}

std::string SceneTrail::Text() const {
    std::string text;
    for (const std::string& scene : m_scenes) {
        text += (text.empty() ? "" : " -> ") + scene;
    }
    return text;
}

bool TitleWait::Observe() {
    const SceneRoot* root = SceneRoot::I();
    const bool settled = root != nullptr && root->CurrentSceneName() == ClientStartup::TITLE_SCENE &&
                         !root->IsChangeScene() && !root->IsActiveTransition();
    m_settled = settled ? m_settled + 1 : 0;
    return m_settled >= SETTLE_FRAMES;
}

std::optional<std::string> NoticeWait::Observe() {
    using UI::Scene::Common::Dialog::SingleButtonDialog;
    const SingleButtonDialog* dialog = Platform::Engine::GameObject::FindObjectOfType<SingleButtonDialog>();
    std::string texts;
    if (dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy()) {
        for (const Platform::UI::Text* text :
             dialog->GetGameObject().GetComponentsInChildren<Platform::UI::Text>()) {
            if (!text->GetText().empty()) {
                texts += text->GetText() + "\n";
            }
        }
    }
    // Texts that still change (a notice written as it opens, another one in its place) wait for nothing yet.
    m_settled = !texts.empty() && texts == m_texts ? m_settled + 1 : 0;
    m_texts = std::move(texts);
    if (m_settled < TitleWait::SETTLE_FRAMES) {
        return std::nullopt;
    }
    return m_texts;
}

}  // namespace VRDA::App
