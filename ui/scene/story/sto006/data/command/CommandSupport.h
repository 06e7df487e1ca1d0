#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"

namespace Platform::Assets {
class AudioClip;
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
    // Plays a sound effect once, if it can be had.
    static Platform::Task<void> PlaySe(std::string id);

    // A button callback that only raises the flag; the running command reads it on its next frame.
    static std::function<Platform::Task<void>()> Raise(std::shared_ptr<bool> flag);

    // The characters a line is typed in: whole code points, so a pair of surrogates is never split.
    static std::vector<std::string> SplitCharacters(std::string_view line);
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
