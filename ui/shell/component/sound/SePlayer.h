#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Component::Sound {

// Plays one configured effect when a UI event wired to Play fires.
class SePlayer : public Platform::Engine::Component {
public:
    // How a player reaches the scene root's sound manager; the root installs it when it is made.
    // Null (or a locator answering null) plays nothing.
    static void SetSoundManagerLocator(std::function<Project::SoundManager*()> locator);

    void SetSe(Project::SoundManager::SE se) noexcept { m_se = se; }
    Project::SoundManager::SE Se() const noexcept { return m_se; }

    void Play();

private:
    Project::SoundManager::SE m_se = Project::SoundManager::SE::None;
};

}  // namespace VRDA::UI::Component::Sound
