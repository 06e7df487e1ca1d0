#pragma once

#include <memory>
#include <string>

#include "platform/async/Task.h"

namespace Platform::Assets {
class Sprite;
}
namespace VRDA::UI::Project {
class AssetLoader;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

// The stage's way to its pictures: the scene root's asset loader, by the kind of picture.
class StageAssets {
public:
    StageAssets() = delete;

    enum class Kind { CharacterImage, CharacterFace, Background, Still, KeyItem, CutIn };

    // Null without a scene root.
    static Project::AssetLoader* Loader();
    // The picture, or none when it cannot be had (the loader reports why) or there is no loader.
    static Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> LoadSprite(Kind kind, std::string name);
    // Releases the picture of that name; nothing without a loader.
    static void Unload(const std::string& name);
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
