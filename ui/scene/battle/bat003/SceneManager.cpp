/*
 * Runs the result screen from the cached fight result to the next scene. OnOpen takes the result,
 * the trespassing extras and the return scene out of the caches, clears them and fills the panel.
 * OnStart then reveals it and plays sound, fighter entry, voice and rank-up sequence in turn.
 * OnTap cuts across: before m_isFinishedAnim is set it skips the entry, afterwards it shows the
 * reward dialogs and leaves. Dialog waits poll a shared flag frame by frame, and the voice's end
 * reaches the sequence through m_isEndVoice.
 */
#include "ui/scene/battle/bat003/SceneManager.h"

#include <utility>
#include <vector>

#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/fight/FightResources.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/scene/battle/bat003/ui/AchievedRewardDialog.h"
#include "ui/scene/battle/bat003/ui/PointAcqusitionDialog.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/scene/training/tra003/ui/ResultSequence.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT003 {
namespace {

using Type = Defines::SceneConstant::Type;
using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// The callback and the waiting task share the flag by shared_ptr, so it stays valid for whichever
// lives longer. The dialog is held as a plain pointer and must outlive the callback.
template <class Dialog>
::VRDA::UI::Common::DialogBase::ClickCallback CloseAndClearFlag(Dialog* dialog, std::shared_ptr<bool> flag) {
    return [dialog, flag] {
        dialog->Close();
        *flag = false;
        return Platform::Tasks::CompletedTask();
    };
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    Project::SceneRoot& root = Root();
    Cache::FightCache& cache = root.App()->FightCache();
    m_isTrespassingFight = cache.IsTrespassingFight();
    if (m_isTrespassingFight) {
        m_trespassingResultData = cache.TrespassingFightReward();
        if (m_trespassingResultData)
            m_resultData = m_trespassingResultData->FightReward();
    } else {
        m_resultData = cache.FightReward();
    }
    std::string bgId;
    if (cache.FightData() && cache.FightData()->FightResources())
        bgId = cache.FightData()->FightResources()->Background();
    // Read before the trespassing cache is cleared below; NextScene uses it when the player
    // leaves.
    m_returnScene = root.App()->TrespassingFightCache().ReturnScene();
    // Nothing reads the caches after this: a later screen never sees this fight again.
    cache.Clear();
    root.App()->TrespassingFightCache().Clear();

    if (!m_resultData) {
        // Nothing to show: the player goes the way back rather than waiting behind the loading animation.
        Platform::Log::Warning("fight result: no reward was handed over");
        Platform::Task<void> leaving = ChangeScene(NextScene());
        (void)leaving;
        co_return false;
    }
    const bool isWin = m_resultData->IsWin();

    Platform::Task<SpritePtr> background = root.Asset()->LoadBattleBackground(bgId);
    SpritePtr bg = co_await background;
    // Without its picture the result is still worth showing: the hand-over is gone already.
    if (!bg)
        Platform::Log::Warning("fight result: background '" + bgId + "' did not load");
    if (m_parts.bgImage != nullptr && bg)
        m_parts.bgImage->SetSprite(bg);
    if (m_parts.bgMask != nullptr)
        m_parts.bgMask->SetActive(!isWin);

    m_fighterImageList.clear();
    const auto& fighters = m_resultData->FighterList();
    std::vector<Platform::Task<SpritePtr>> pictures;
    pictures.reserve(fighters.size());
    // All loads are requested before the first is awaited, so they need not run one by one. A null
    // fighter gets a task too, which keeps pictures[i] paired with fighters[i].
    for (const auto& fighter : fighters)
        pictures.push_back(OnLoadFighterImage(fighter ? fighter->ImageResourceID() : std::string(), isWin));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SpritePtr picture = co_await pictures[i];
        // A fighter named twice keeps the picture of its first entry; one without a picture has none.
        if (picture && fighters[i])
            m_fighterImageList.try_emplace(fighters[i]->ID(), std::move(picture));
    }

    if (m_parts.resultPanel != nullptr && m_resultData->PlayerData()) {
        m_parts.resultPanel->Init(*m_resultData->PlayerData(), fighters, m_fighterImageList,
                                  m_resultData->RewardList(), m_resultData->StoryList(),
                                  m_resultData->IsSendPresentBox(), m_resultData->FinishMessage());
        if (isWin)
            m_parts.resultPanel->ShowWin();
        else
            m_parts.resultPanel->ShowLose();
    }
    // Playback state starts fresh: a tap skips the entry until OnStart sets the flag, and -1 marks
    // that no sound channel has been stored yet.
    m_isFinishedAnim = false;
    m_resultSeChannel = -1;
    co_return true;
}

Platform::Task<SpritePtr> SceneManager::OnLoadFighterImage(const std::string& imageId, bool isWin) {
    Project::AssetLoader& assets = *Root().Asset();
    return isWin ? assets.LoadCharacterWinPoseImage(imageId) : assets.LoadCharacterBattleUpBodyImage(imageId);
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    ResultPanel* panel = m_parts.resultPanel;
    // Registered before the reveal, so a tap during the transition or the entry can already reach
    // OnTap.
    if (panel != nullptr)
        panel->RegisterClickFullScreenButtonCallback([this]() -> Platform::Task<void> { return OnTap(); });
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    if (panel == nullptr || !m_resultData)
        co_return;
    Platform::Task<void> showing = panel->Show();
    co_await showing;

    // The load is awaited after Show, and a missing sound leaves m_resultSeChannel at -1 while the
    // music still starts.
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> seLoad =
        root.Asset()->LoadSe(m_resultData->IsWin() ? WIN_SE_ID : LOSE_SE_ID);
    std::shared_ptr<Platform::Assets::AudioClip> se = co_await seLoad;
    if (se)
        m_resultSeChannel = root.Sound()->PlaySe(se, true);
    Platform::Task<bool> music = root.Sound()->PlayBgmAsync(Project::SoundManager::BGM::Result, true);
    co_await music;

    Platform::Engine::OwnedTask<void> entry = panel->PlayFighterAnimation();
    co_await entry;
    // From here OnTap takes the leaving path instead of Skip, so the tap is disabled in the next
    // step with no await between; otherwise a tap could leave before the voice and the sequence.
    m_isFinishedAnim = true;
    panel->DisabledTap();

    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> voiceLoad =
        root.Asset()->LoadVoice(m_resultData->VoiceResourceID());
    std::shared_ptr<Platform::Assets::AudioClip> voice = co_await voiceLoad;
    // Set before the wait starts, so that a voice of no length cannot leave the flag down for good.
    m_isEndVoice = !voice;
    if (voice) {
        root.Sound()->FadeOutSe(m_resultSeChannel, SE_FADE_TIME);
        root.Sound()->PlayVoice(voice, false);
        // Not awaited, so the result sequence starts while the voice is still playing; the lambda
        // passed below lets it ask whether the voice has ended.
        Platform::Engine::OwnedTask<void> waiting = WaitResultVoice(voice->Length());
        (void)waiting;
    }
    Platform::Engine::OwnedTask<void> result = Training::TRA003::UI::PlayResultSequence(
        *this, *panel, {m_parts.playerRankUpDialog, m_parts.characterRankUpDialog, m_parts.storyOpenDialog},
        m_resultData->PlayerData(), m_resultData->StoryList(), [this] { return m_isEndVoice; });
    co_await result;
}

// m_isEndVoice is false for as long as the wait lasts. The clip's length drives it, not the
// sound's own playback, so stopping the voice early does not raise the flag.
Platform::Engine::OwnedTask<void> SceneManager::WaitResultVoice(double seconds) {
    m_isEndVoice = false;
    Platform::Engine::OwnedTask<void> waiting = Common::WaitScaled(*this, static_cast<float>(seconds));
    co_await waiting;
    m_isEndVoice = true;
}

// Taken by value: the coroutine frame owns a share of the flag across its suspensions. The flag is
// tested before the first frame, so one already lowered ends the wait at once.
Platform::Engine::OwnedTask<void> SceneManager::WaitWhileFlag(std::shared_ptr<bool> flag) {
    while (*flag) {
        Platform::Engine::OwnedTask<void> frame = Common::OneFrame(*this);
        co_await frame;
    }
}

Platform::Engine::OwnedTask<void> SceneManager::OnTap() {
    if (!m_isFinishedAnim) {
        // The entry jumps to its end; the tap stays off until the result has played.
        if (m_parts.resultPanel != nullptr)
            m_parts.resultPanel->Skip();
        co_return;
    }
    // Event points come before items, and each step is awaited so that the dialogs do not overlap
    // and the scene changes after the last one is closed.
    if (m_isTrespassingFight) {
        Platform::Engine::OwnedTask<void> points = ShowTrespassingDialogs();
        co_await points;
    }
    Platform::Engine::OwnedTask<void> items = ShowItemDialog();
    co_await items;
    Platform::Task<void> leaving = ChangeScene(NextScene());
    co_await leaving;
}

Platform::Engine::OwnedTask<void> SceneManager::ShowTrespassingDialogs() {
    if (!m_trespassingResultData)
        co_return;
    // One flag serves both dialogs, because the second raises it after the first wait has ended.
    auto isWait = std::make_shared<bool>(false);
    if (UI::PointAcqusitionDialog* dialog = m_parts.pointDialog) {
        *isWait = true;
        dialog->Initialize(m_trespassingResultData->EventPoint(), m_trespassingResultData->TotalEventPoint());
        // Registered before Open, so a close cannot come before there is a callback to lower the
        // flag.
        dialog->RegisterClickButtonCallback(CloseAndClearFlag(dialog, isWait));
        dialog->Open();
        Platform::Engine::OwnedTask<void> waiting = WaitWhileFlag(isWait);
        co_await waiting;
    }
    if (UI::AchievedRewardDialog* dialog = m_parts.achievedRewardDialog) {
        *isWait = true;
        dialog->Initialize(m_trespassingResultData->PointRewardList());
        dialog->RegisterClickButtonCallback(CloseAndClearFlag(dialog, isWait));
        dialog->Open();
        Platform::Engine::OwnedTask<void> waiting = WaitWhileFlag(isWait);
        co_await waiting;
    }
}

Platform::Engine::OwnedTask<void> SceneManager::ShowItemDialog() {
    Dialog::ResultItemAcquisitionDialog* dialog = m_parts.itemDialog;
    if (dialog == nullptr || !m_resultData || m_resultData->RewardList().empty())
        co_return;
    auto isWait = std::make_shared<bool>(true);
    Platform::Engine::OwnedTask<void> filling =
        dialog->Setup(m_resultData->RewardList(), m_resultData->IsSendPresentBox());
    co_await filling;
    dialog->CloseButtonCallback(CloseAndClearFlag(dialog, isWait));
    dialog->Open();
    Platform::Engine::OwnedTask<void> waiting = WaitWhileFlag(isWait);
    co_await waiting;
}

// A lost trespassing fight goes to TrespassingFight even when a return scene was stored; a won one
// goes to that scene. Ordinary fights go to BattleList, win or lose.
Defines::SceneConstant::Type SceneManager::NextScene() const {
    if (!m_isTrespassingFight)
        return Type::BattleList;
    // A won fight whose starter left no return scene goes to the intruder entry rather than nowhere.
    if (m_resultData && m_resultData->IsWin() && m_returnScene != Type::None)
        return m_returnScene;
    return Type::TrespassingFight;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Project::SceneRoot& root = Root();
    Platform::Task<void> closing = root.CloseTransition();
    co_await closing;
    // Turned on once the transition has closed, mirroring OnStart, which turns it off before
    // opening.
    root.SetActiveLoadingAnime(true);
    // The voice is stopped here, since OnStart starts it without waiting for its end itself.
    root.Sound()->StopVoice();
}

}  // namespace VRDA::UI::Scene::Battle::BAT003
