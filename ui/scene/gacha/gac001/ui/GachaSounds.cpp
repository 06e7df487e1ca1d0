/*
 * Plays the button-change effect for the arrows, and does nothing while the scene root or its
 * sound manager is absent.
 */
#include "ui/scene/gacha/gac001/ui/GachaSounds.h"

#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

void PlayChangeSound() {
    const Project::SceneRoot* root = Project::SceneRoot::I();
    if (root != nullptr && root->Sound() != nullptr) {
        root->Sound()->PlaySe(Project::SoundManager::SE::ButtonChange);
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
