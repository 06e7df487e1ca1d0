/*
 * Finds and plays the commands' sounds, fits durations to the fast forward, counts waits and cuts
 * text for typing. The three loaders take one path: the scene root, then the sound manager's
 * built-in clips, then the asset loader; PlaySe builds on the first of them. Nothing is stored
 * here, and the sound services are reached anew through the scene root on each call.
 */
#include "ui/scene/story/sto006/data/command/CommandSupport.h"

#include "platform/assets/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

namespace {

using Clip = std::shared_ptr<Platform::Assets::AudioClip>;

}  // namespace

// A built-in clip is returned without waiting; other ids go to the loader and suspend the caller.
// The result may be null, so callers test it before playing. The id is taken by value because the
// coroutine may still need it after the caller's string is gone.
Platform::Task<Clip> CommandSupport::LoadSe(std::string id) {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root == nullptr || id.empty()) {
        co_return nullptr;
    }
    if (Project::SoundManager* sound = root->Sound(); sound != nullptr && sound->IsLoadableSe(id)) {
        co_return sound->GetSeAudioClip(id);
    }
    Project::AssetLoader* loader = root->Asset();
    if (loader == nullptr) {
        co_return nullptr;
    }
    Platform::Task<Clip> load = loader->LoadSe(id);
    co_return co_await load;
}

// Looks in the same order as LoadSe, but among the voices; on a null result Novel types its line
// without sound.
Platform::Task<Clip> CommandSupport::LoadVoice(std::string id) {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root == nullptr || id.empty()) {
        co_return nullptr;
    }
    if (Project::SoundManager* sound = root->Sound(); sound != nullptr && sound->IsLoadableVoice(id)) {
        co_return sound->GetVoiceAudioClip(id);
    }
    Project::AssetLoader* loader = root->Asset();
    if (loader == nullptr) {
        co_return nullptr;
    }
    Platform::Task<Clip> load = loader->LoadVoice(id);
    co_return co_await load;
}

Platform::Task<Clip> CommandSupport::LoadBgm(std::string id) {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root == nullptr || id.empty()) {
        co_return nullptr;
    }
    if (Project::SoundManager* sound = root->Sound(); sound != nullptr && sound->IsLoadableBgm(id)) {
        co_return sound->GetBgmAudioClip(id);
    }
    Project::AssetLoader* loader = root->Asset();
    if (loader == nullptr) {
        co_return nullptr;
    }
    Platform::Task<Clip> load = loader->LoadBgm(id);
    co_return co_await load;
}

// Decided once, at the call: a fast forward begun or released later does not alter a duration
// already handed out. With a speed of 3, 1.5 seconds become 0.5.
float CommandSupport::StageTime(const UI::UiContainer& ui, float seconds) {
    return ui.LongTap().IsLongTap() ? seconds / UI::LongTapPanel::FAST_FORWARD_SPEED : seconds;
}

std::int32_t CommandSupport::ReadCharacterId(std::string_view text) {
    const auto id = ArgumentReader::ReadWholeNumber(text);
    if (!id) {
        Platform::Log::Warning("キャラクタIDの取得に失敗しました。: Arg1 = " + std::string(text));
        // A column that really says 0 gives the same result, so the log line is what tells the two
        // apart.
        return 0;
    }
    return *id;
}

// Counts frames, not the clock: with a fixed step of 0.25, one second lasts four frames however
// long those take. A duration of 0 or less returns without waiting a frame. Cancellation ends the
// loop without throwing, so the awaiting code carries on.
Platform::Engine::OwnedTask<void> CommandSupport::WaitFixedSteps(UI::UiContainer&, float seconds,
                                                                 Platform::CancellationToken token) {
    float elapsed = 0;
    while (elapsed < seconds && !token.IsCancellationRequested()) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    }
}

Platform::Task<void> CommandSupport::PlaySe(std::string id) {
    Platform::Task<Clip> load = LoadSe(std::move(id));
    Clip clip = co_await load;
    // Fetched after the load, since the scene may have changed while this was suspended.
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (clip && root != nullptr && root->Sound() != nullptr) {
        root->Sound()->PlaySe(std::move(clip), false);
    }
}

// The flag is shared so that it lives as long as either the button's callback or the waiting
// command still holds it.
std::function<Platform::Task<void>()> CommandSupport::Raise(std::shared_ptr<bool> flag) {
    return [flag = std::move(flag)] {
        *flag = true;
        return Platform::Tasks::CompletedTask();
    };
}

std::vector<std::string> CommandSupport::SplitCharacters(std::string_view line) {
    std::vector<std::string> characters;
    std::size_t units = 0;
    const std::size_t total = Platform::Text::Utf16Length(line);
    while (units < total) {
        // One unit, or both of a pair: the split helpers never cut inside a pair.
        const std::size_t start = Platform::Text::Utf8OffsetOfUtf16(line, units);
        std::size_t next = units + 1;
        std::size_t end = Platform::Text::Utf8OffsetOfUtf16(line, next);
        if (end == start) {
            // The offset did not move, so unit `next` lies inside a pair and one more unit is
            // taken. For "A" and an emoji, three units in all, the second round starts at byte 1;
            // unit 2 also maps to byte 1, so unit 3 is used and bytes 1 to 5 form one entry.
            ++next;
            end = Platform::Text::Utf8OffsetOfUtf16(line, next);
        }
        characters.emplace_back(line.substr(start, end - start));
        units = next;
    }
    return characters;
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
