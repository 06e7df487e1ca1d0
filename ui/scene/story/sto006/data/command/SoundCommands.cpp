/*
 * Runs the script's music, sound effect and voice commands. Each SetCommandInfo keeps the cells it
 * needs, and Run either returns a finished task, when there is nothing to play or wait for, or
 * hands its values to a coroutine or a helper. Music and voice clips are loaded first, and the
 * sound manager is looked up afterwards through the scene root. Both music commands share FadeTime
 * for the length of the fade and StopBgm::WaitFrameTime for waiting it out.
 */
#include "ui/scene/story/sto006/data/command/SoundCommands.h"

#include "platform/assets/AudioClip.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

using Number = StoryConstant::NovelConst::Command;
using WaitKind = StoryConstant::NovelConst::Wait;
using Clip = std::shared_ptr<Platform::Assets::AudioClip>;

namespace {

// Null when the scene root is missing, so each caller checks the result before using it.
Project::SoundManager* Sound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Sound() : nullptr;
}

// A cancelled token makes the fade 0, which also lets WaitFrameTime end without waiting a frame.
float FadeTime(const UI::UiContainer& ui, float time, const Platform::CancellationToken& token) {
    return token.IsCancellationRequested() ? 0 : CommandSupport::StageTime(ui, time);
}

}  // namespace

Platform::Engine::OwnedTask<void> StopBgm::WaitFrameTime(UI::UiContainer&, float seconds,
                                                         Platform::CancellationToken token) {
    float elapsed = 0;
    while (elapsed < seconds && !token.IsCancellationRequested()) {
        // The current frame is counted before it is waited for: with 0.25 seconds and frames of
        // 0.1, elapsed goes 0.1, 0.2, 0.3 and the wait lasts three frames.
        elapsed += Platform::Engine::Time::DeltaTime();
        co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    }
}

void Bgm::SetCommandInfo(const NovelCommand& command) {
    m_id = command.Arg1();
    m_time = ArgumentReader::ReadDecimal(command.Arg2());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::BGM);
}

Platform::Task<void> Bgm::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken token) {
    if (m_id.empty()) {
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, m_id, m_time, m_wait, std::move(token));
}

// Works on copies, so it does not depend on the command object while the clip loads.
Platform::Engine::OwnedTask<void> Bgm::Play(UI::UiContainer& ui, std::string id, float time, WaitKind wait,
                                            Platform::CancellationToken token) {
    Platform::Task<Clip> loading = CommandSupport::LoadBgm(std::move(id));
    Clip clip = co_await loading;
    Project::SoundManager* sound = Sound();
    if (!clip || sound == nullptr) {
        co_return;
    }
    // Worked out after the load, so a skip that began meanwhile gives a fade of 0.
    const float fade = FadeTime(ui, time, token);
    sound->FadeInBgm(std::move(clip), true, fade);
    if (wait == WaitKind::Wait) {
        Platform::Task<void> waiting = StopBgm::WaitFrameTime(ui, fade, std::move(token));
        co_await waiting;
    }
}

void StopBgm::SetCommandInfo(const NovelCommand& command) {
    m_time = ArgumentReader::ReadDecimal(command.Arg2());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::StopBGM);
}

Platform::Task<void> StopBgm::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken token) {
    const float fade = FadeTime(uiContainer, m_time, token);
    if (Project::SoundManager* sound = Sound()) {
        sound->FadeOutBgm(fade);
    }
    // The fade has already been started by now; the flag only decides whether the script waits for
    // its length.
    if (m_wait != WaitKind::Wait) {
        return Platform::Tasks::CompletedTask();
    }
    return WaitFrameTime(uiContainer, fade, std::move(token));
}

void Se::SetCommandInfo(const NovelCommand& command) {
    m_id = command.Arg1();
}

Platform::Task<void> Se::Run(UI::UiContainer&, ChangeId, Platform::CancellationToken token) {
    if (token.IsCancellationRequested() || m_id.empty()) {
        return Platform::Tasks::CompletedTask();
    }
    return CommandSupport::PlaySe(m_id);
}

void Voice::SetCommandInfo(const NovelCommand& command) {
    m_id = command.Arg1();
}

Platform::Task<void> Voice::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken token) {
    // The voice setting is checked before the load, so no clip is fetched when voices are off.
    if (token.IsCancellationRequested() || !uiContainer.Data().IsPlayVoice() || m_id.empty()) {
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, m_id);
}

Platform::Engine::OwnedTask<void> Voice::Play(UI::UiContainer&, std::string id) {
    Platform::Task<Clip> loading = CommandSupport::LoadVoice(std::move(id));
    Clip clip = co_await loading;
    if (Project::SoundManager* sound = Sound(); clip && sound != nullptr) {
        sound->PlayVoice(std::move(clip), false);
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
