/*
 * Registers a builder under the shell's name for the sound manager template; the SoundManager
 * class itself assembles everything on the root it receives.
 */
#include "ui/layout/sound/SoundLayouts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/layout/shell/ShellLayouts.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Layout::Sound {

void RegisterSoundLayouts() {
    Platform::Engine::Templates::Register(
        Shell::SOUND_MANAGER_TEMPLATE,
        [](Platform::Engine::GameObject& root) { Project::SoundManager::Build(root); });
}

}  // namespace VRDA::UI::Layout::Sound
