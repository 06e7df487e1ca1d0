/*
 * Drives the result screen through three hooks: OnOpen reports the run and loads what the panel
 * needs, OnStart reveals the screen and plays it through, and OnClose covers it again. Open fills
 * m_resultData, which the later steps read. m_isFinishedAnim switches a tap from skipping to
 * leaving, and m_isEndVoice tells the dialog sequence that the voice is over.
 */
#include "ui/scene/training/tra003/SceneManager.h"

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/api/ITrainingApi.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/scene/training/tra003/ui/ResultSequence.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Training::TRA003 {
namespace {

using Type = Defines::SceneConstant::Type;
using Infrastructure::Data::Training::ResultFighterData;

// The instance is dereferenced without a null test, so the scene root must exist before a hook of
// this scene runs.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::TrainingResult, Type::TrainingTop);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    Cache::TrainingCache& cache = root.App()->TrainingCache();
    m_trainingId = cache.TrainingID();
    // Copied into a local string before ClearTraining, because the cached start data may be gone
    // once the cache is cleared. Without start data the id is empty.
    const std::string bgId = cache.StartData() ? cache.StartData()->BgImageResourceID() : std::string();
    cache.ClearTraining();
    auto finishing = root.Api()->TrainingApi().FinishTraining(m_trainingId);
    const auto finished = co_await finishing;
    // A reply can fail in two ways, by its status or by carrying no data. Both leave before
    // m_resultData is replaced.
    if (!finished.IsSuccess() || !finished.Data())
        co_return false;
    m_resultData = finished.Data();
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> background =
        root.Asset()->LoadTrainingBackground(bgId);
    std::shared_ptr<Platform::Assets::Sprite> bg = co_await background;
    if (m_parts.bgImage)
        m_parts.bgImage->SetSprite(bg);
    // The background is required, so its absence fails the open, whereas a missing fighter picture
    // is tolerated below.
    if (!bg)
        co_return false;
    m_fighterImageList.clear();
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> pictures;
    // A null fighter still gets a load, with an empty id, so that pictures[i] keeps matching
    // FighterList()[i] in the next loop.
    for (const auto& fighter : m_resultData->FighterList())
        pictures.push_back(
            root.Asset()->LoadCharacterTrainingImage(fighter ? fighter->ImageResourceID() : std::string()));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        std::shared_ptr<Platform::Assets::Sprite> picture = co_await pictures[i];
        // A failed picture leaves no map entry instead of a null one. Two fighters with the same
        // ID would share one entry, and the later picture wins.
        if (picture && m_resultData->FighterList()[i])
            m_fighterImageList[m_resultData->FighterList()[i]->ID()] = std::move(picture);
    }
    // Without player data the panel is left uninitialised, yet the open still succeeds.
    if (m_parts.trainingResultPanel && m_resultData->PlayerData()) {
        m_parts.trainingResultPanel->Init(*m_resultData->PlayerData(), m_resultData->FighterList(),
                                          m_fighterImageList, m_resultData->RewardList(),
                                          m_resultData->StoryList(), m_resultData->IsSendPresentBox(),
                                          m_resultData->FinishMessage());
    }
    m_isFinishedAnim = false;
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    UI::ResultPanel* panel = m_parts.trainingResultPanel;
    // Registered before the reveal, so a tap during the panel's animation already reaches OnTap
    // and can skip it.
    if (panel)
        panel->RegisterClickFullScreenButtonCallback([this] { return OnTap(); });
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    if (!panel)
        co_return;
    Platform::Task<void> showing = panel->Show();
    co_await showing;
    Platform::Task<bool> music = root.Sound()->PlayBgmAsync(Project::SoundManager::BGM::Result, true);
    co_await music;
    Platform::Engine::OwnedTask<void> slides = panel->PlayFighterAnimation();
    co_await slides;
    // From here on OnTap leaves the screen instead of skipping.
    m_isFinishedAnim = true;
    panel->DisabledTap();
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> voiceLoad =
        root.Asset()->LoadVoice(m_resultData->VoiceResourceID());
    std::shared_ptr<Platform::Assets::AudioClip> voice = co_await voiceLoad;
    if (voice) {
        root.Sound()->StopVoice();
        root.Sound()->PlayVoice(voice, false);
        // Not awaited, so the dialog sequence below starts while the clip is still playing and
        // learns of its end through m_isEndVoice.
        Platform::Engine::OwnedTask<void> waiting = WaitVoice(voice->Length());
        (void)waiting;
    } else {
        // With no clip there is nothing to wait for, and without this the sequence could be left
        // with a condition that stays false.
        m_isEndVoice = true;
    }
    Platform::Engine::OwnedTask<void> sequence = UI::PlayResultSequence(
        *this, *panel, {m_parts.playerRankUpDialog, m_parts.characterRankUpDialog, m_parts.storyOpenDialog},
        m_resultData->PlayerData(), m_resultData->StoryList(), [this] { return m_isEndVoice; });
    co_await sequence;
}

Platform::Engine::OwnedTask<void> SceneManager::WaitVoice(double seconds) {
    m_isEndVoice = false;
    Platform::Engine::OwnedTask<void> waiting = Common::WaitScaled(*this, static_cast<float>(seconds));
    co_await waiting;
    m_isEndVoice = true;
}

// A plain function, not a coroutine: it hands back the task of whichever path it picks, or a
// completed one after a skip so that the caller still has something to await.
Platform::Task<void> SceneManager::OnTap() {
    if (!m_isFinishedAnim) {
        if (m_parts.trainingResultPanel)
            m_parts.trainingResultPanel->Skip();
        return Platform::Tasks::CompletedTask();
    }
    if (m_resultData && !m_resultData->RewardList().empty() && m_parts.itemDialog)
        return ShowRewards();
    return ChangeScene(Type::TrainingTop);
}

// Relies on OnTap having checked both m_resultData and itemDialog. The task ends once the dialog
// is open; the scene change comes later, from the close callback, which is set before opening so
// that an early close is not lost.
Platform::Engine::OwnedTask<void> SceneManager::ShowRewards() {
    Dialog::ResultItemAcquisitionDialog* dialog = m_parts.itemDialog;
    Platform::Engine::OwnedTask<void> filling =
        dialog->Setup(m_resultData->RewardList(), m_resultData->IsSendPresentBox());
    co_await filling;
    dialog->CloseButtonCallback([this, dialog] {
        dialog->Close();
        return ChangeScene(Type::TrainingTop);
    });
    dialog->Open();
}

// The closing transition is awaited first, so the loading animation starts after it has finished.
// A voice still playing is stopped last.
Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Project::SceneRoot& root = Root();
    Platform::Task<void> closing = root.CloseTransition();
    co_await closing;
    root.SetActiveLoadingAnime(true);
    root.Sound()->StopVoice();
}

}  // namespace VRDA::UI::Scene::Training::TRA003
