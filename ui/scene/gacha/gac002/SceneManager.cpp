/*
 * Runs the draw presentation from the result held in the gacha cache and then changes to the
 * result scene. Open preloads the resources, initialises the panel and registers Finish as its end
 * callback; OnStart reveals the screen and starts either the select-ticket effect or the ordinary
 * intro. Finish is guarded by a flag so that the scene changes once.
 */
#include "ui/scene/gacha/gac002/SceneManager.h"

#include <chrono>
#include <vector>

#include "infrastructure/data/gacha/ResultData.h"
#include "platform/engine/FrameWaits.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectUIPanel.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Gacha::GAC002 {
namespace {

using Type = Defines::SceneConstant::Type;
using BGM = Project::SoundManager::BGM;

// Dereferences the singleton unchecked, so the scene root must exist before any method here runs.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    // Wraps the real work in Open, so that a false result or failure is handled in one place by
    // the dialog helper.
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::GachaEffect, Type::Gacha);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    const Cache::GachaCache& cache = Root().App()->GachaCache();
    UI::GachaEffectUIPanel* panel = m_parts.gachaEffectUIPanel;
    if (!cache.ExistsCache()) {
        // Nothing to play: the result screen decides what to show. Awaited, so that the question of a
        // stalled screen is never asked over a change that is on its way.
        Platform::Task<void> leaving = ChangeScene(Type::GachaResult);
        co_await leaving;
        co_return false;
    }
    if (!panel) {
        co_return false;
    }
    const auto result = cache.ResultData();
    // Preloading comes before Init, and a failure returns here with neither the panel initialised
    // nor the end callback registered.
    Platform::Engine::OwnedTask<bool> preloading = panel->PreloadAllResource(result);
    if (!co_await preloading) {
        co_return false;
    }
    panel->Init(result);
    panel->RegisterFinishGachaEffectCallback([this] { return Finish(); });
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::Finish() {
    if (m_isFinished) {
        co_return;
    }
    // Set before the await, so a second call arriving while the scene change is still running
    // returns at the guard above.
    m_isFinished = true;
    Root().SetActiveLoadingAnime(true);
    Platform::Task<void> leaving = ChangeScene(Type::GachaResult);
    co_await leaving;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    UI::GachaEffectUIPanel* panel = m_parts.gachaEffectUIPanel;
    // The select-ticket effect is put in place and given 100 milliseconds while the screen is
    // still covered, ahead of the loading animation being removed and the transition opening.
    if (root.App()->GachaCache().IsUsedSelectTicket()) {
        panel->SetSelectTicketEffect();
        Platform::Engine::FrameWait settling =
            Platform::Engine::Delay(std::chrono::milliseconds(SELECT_TICKET_EFFECT_WAIT_TIME));
        co_await settling;
    }
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    Platform::Task<void> showing = panel->Show();
    co_await showing;
    const Cache::GachaCache& cache = root.App()->GachaCache();
    if (cache.IsUsedSelectTicket()) {
        if (root.Sound()) {
            // This path starts directly with the loop track, while the ordinary one below queues
            // the intro track ahead of it.
            root.Sound()->PlayBgm(BGM::Gacha_Loop, true);
        }
        Platform::Engine::OwnedTask<void> playing = panel->PlaySelectTicketEffect(cache.ResultData());
        co_await playing;
        co_return;
    }
    if (root.Sound()) {
        root.Sound()->PlayBgm(std::vector<BGM>{BGM::Gacha_Intro, BGM::Gacha_Loop});
    }
    // Only started here: OnStart finishes without waiting, and the end arrives through the
    // callback registered in Open.
    panel->InIntoroAnimation();
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
}

}  // namespace VRDA::UI::Scene::Gacha::GAC002
