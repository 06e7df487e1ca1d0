#pragma once

#include "platform/engine/Component.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Component::Sound {

// Plays one configured effect on the scene root's sound manager when a UI event wired to Play
// fires.
class SePlayer : public Platform::Engine::Component {
public:
    void SetSe(Project::SoundManager::SE se) noexcept { m_se = se; }
    Project::SoundManager::SE Se() const noexcept { return m_se; }

    // Nothing without a scene root or its sound manager.
    void Play();

private:
    Project::SoundManager::SE m_se = Project::SoundManager::SE::None;
};

}  // namespace VRDA::UI::Component::Sound
