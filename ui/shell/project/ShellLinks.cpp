/*
 * Finds the shell's shared parts for callers that were handed none. Lookups other than the
 * player's start at the scene root; the dialog manager, the loading animation and the touch mask
 * have a fallback among the loaded objects for when there is no root. Nothing is held here between
 * calls except a weak reference to the player.
 */
#include "ui/shell/project/ShellLinks.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Project {
namespace {

Common::OverlayCanvas& Overlay() {
    auto* overlay = Platform::Engine::GameObject::FindObjectOfType<Common::OverlayCanvas>(true);
    if (!overlay) {
        throw Platform::InvalidOperationException("No overlay canvas is loaded.");
    }
    return *overlay;
}

}  // namespace

Api::GameApiManager& ShellLinks::Api() {
    SceneRoot* root = SceneRoot::I();
    if (!root || !root->Api()) {
        throw Platform::InvalidOperationException("No scene root with an API manager is loaded.");
    }
    return *root->Api();
}

DialogManager& ShellLinks::Dialog() {
    SceneRoot* root = SceneRoot::I();
    // The root's own manager wins. The search runs when there is no root or the root has no
    // manager, so dialogs do not depend on a root being loaded.
    auto* dialog = root && root->Dialog()
                       ? root->Dialog()
                       : Platform::Engine::GameObject::FindObjectOfType<DialogManager>(true);
    if (!dialog) {
        throw Platform::InvalidOperationException("No dialog manager is loaded.");
    }
    return *dialog;
}

PlayerManager* ShellLinks::Player() {
    // Asked every frame by the item-use check: the search runs again only once the last one is gone.
    static Platform::Engine::WeakRef<PlayerManager> found;
    if (PlayerManager* player = found.Get()) {
        return player;
    }
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    found = Platform::Engine::GameObject::FindObjectOfType<PlayerManager>(true);
    return found.Get();
}

AssetLoader* ShellLinks::Asset() {
    SceneRoot* root = SceneRoot::I();
    return root ? root->Asset() : nullptr;
}

WebViewManager* ShellLinks::WebView() {
    SceneRoot* root = SceneRoot::I();
    return root ? root->WebView() : nullptr;
}

void ShellLinks::SetActiveLoadingAnime(bool active) {
    if (SceneRoot* root = SceneRoot::I()) {
        root->SetActiveLoadingAnime(active);
        return;
    }
    // Without a root a loaded overlay is required, as Overlay throws otherwise; an overlay without
    // an animation is passed over quietly.
    if (Common::LoadingAnimation* loading = Overlay().LoadingAnimation()) {
        loading->SetActive(active);
    }
}

void ShellLinks::SetEnableTouch(bool enable) {
    if (SceneRoot* root = SceneRoot::I()) {
        root->SetEnableTouch(enable);
        return;
    }
    if (Common::TouchMask* mask = Overlay().TouchMask()) {
        // The mask blocks touches, so the flag is inverted: enable false switches the mask on.
        mask->SetActive(!enable);
    }
}

}  // namespace VRDA::UI::Project
