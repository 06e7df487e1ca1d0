#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Assets {
class AudioClip;
}

namespace VRDA::UI::Scene::Story::STO006::UI {
class UiContainer;
}

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// What several rows' commands share: their sounds and the steps of their typed text.
class CommandSupport {
public:
    CommandSupport() = delete;

    // The sound manager's built-in clip of that name, else the asset loader's; none when neither has
    // it (the loader reports its own failure) or there is no scene root.
    static Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> LoadSe(std::string id);
    static Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> LoadVoice(std::string id);
    static Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> LoadBgm(std::string id);
    // Plays a sound effect once, if it can be had.
    static Platform::Task<void> PlaySe(std::string id);

    // The stage's rules of time: a duration a third as long when the fast forward is on as the
    // command starts.
    static float StageTime(const UI::UiContainer& ui, float seconds);
    // A character id column; a text that is no whole number is logged and reads as 0.
    static std::int32_t ReadCharacterId(std::string_view text);
    // Counts seconds in fixed steps, one a displayed frame, until they have passed or the token is
    // cancelled.
    static Platform::Engine::OwnedTask<void> WaitFixedSteps(UI::UiContainer& ui, float seconds,
                                                            Platform::CancellationToken token);

    // A button callback that only raises the flag; the running command reads it on its next frame.
    static std::function<Platform::Task<void>()> Raise(std::shared_ptr<bool> flag);

    // The characters a line is typed in: whole code points, so a pair of surrogates is never split.
    static std::vector<std::string> SplitCharacters(std::string_view line);
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
