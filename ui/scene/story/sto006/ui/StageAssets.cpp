/*
 * Turns a kind and a name into the matching load call on the scene root's asset loader. Both
 * loading and unloading go through Loader and do nothing when it gives null. Nothing is stored
 * here: the caller gets the sprite and has to keep the name, because Unload finds the picture by
 * name alone, without its kind.
 */
#include "ui/scene/story/sto006/ui/StageAssets.h"

#include "platform/assets/Sprite.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

Project::AssetLoader* StageAssets::Loader() {
    // Looked up anew on each call, so no loader pointer is kept beyond the call that uses it.
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Asset() : nullptr;
}

Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> StageAssets::LoadSprite(Kind kind,
                                                                                  std::string name) {
    Project::AssetLoader* loader = Loader();
    if (loader == nullptr) {
        co_return nullptr;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> load;
    // Only picks the task to wait for; the wait below is shared by all kinds. A new Kind needs its
    // own case here, or there is no load to wait on.
    switch (kind) {
        case Kind::CharacterImage:
            load = loader->LoadNovelCharacterImage(std::move(name));
            break;
        case Kind::CharacterFace:
            load = loader->LoadNovelCharacterFace(std::move(name));
            break;
        case Kind::Background:
            load = loader->LoadNovelBackground(std::move(name));
            break;
        case Kind::Still:
            load = loader->LoadStillImage(std::move(name));
            break;
        case Kind::KeyItem:
            load = loader->LoadNovelKeyItem(std::move(name));
            break;
        case Kind::CutIn:
            load = loader->LoadNovelCutin(std::move(name));
            break;
    }
    auto sprite = co_await load;
    co_return sprite;
}

void StageAssets::Unload(const std::string& name) {
    if (Project::AssetLoader* loader = Loader()) {
        loader->Unload(name);
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
