#pragma once

namespace VRDA::UI::Api {
class GameApiManager;
}

namespace VRDA::UI::Project {

class AssetLoader;
class DialogManager;
class PlayerManager;
class WebViewManager;

// The shell's shared parts as the shop and item-use services reach them when nobody handed them
// others: the scene root's API manager, the loaded dialog manager and overlay. Each throws
// InvalidOperationException naming what is missing.
struct ShellLinks {
    static Api::GameApiManager& Api();
    static DialogManager& Dialog();
    // Null when none is loaded.
    static PlayerManager* Player();
    // The scene root's asset loader; null without one.
    static AssetLoader* Asset();
    // The scene root's web-view manager; null without one.
    static WebViewManager* WebView();
    static void SetActiveLoadingAnime(bool active);
    // The touch mask swallows every touch while touch is off.
    static void SetEnableTouch(bool enable);
};

}  // namespace VRDA::UI::Project
