/*
 * Plays one fixed sound effect after checking in turn for a scene root and its sound manager.
 */
#include "ui/scene/common/FrameSound.h"

#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Common {

void PlayTapSound() {
    if (Project::SceneRoot* root = Project::SceneRoot::I(); root != nullptr && root->Sound() != nullptr)
        root->Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
}

}  // namespace VRDA::UI::Scene::Common
