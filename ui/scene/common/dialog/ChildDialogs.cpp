/*
 * Shared helpers through which the menus' dialogs reach the scene root, play the tap sound and
 * show that they are waiting. MenuRoot throws without a root, while the other two quietly do
 * nothing.
 */
#include "ui/scene/common/dialog/ChildDialogs.h"

#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Common::Dialog {

Project::SceneRoot& MenuRoot() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root == nullptr) {
        throw Platform::NullReferenceException("the menu has no scene root");
    }
    return *root;
}

void PlayTapSound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root != nullptr && root->Sound() != nullptr) {
        root->Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    }
}

void SetBusy(bool busy, bool withMask) {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root == nullptr) {
        return;
    }
    root->SetActiveLoadingAnime(busy);
    // Without the mask, touch stays as it was: SetBusy(false, false) stops the animation but does
    // not turn touch back on.
    if (withMask) {
        root->SetEnableTouch(!busy);
    }
}

}  // namespace VRDA::UI::Scene::Common::Dialog
