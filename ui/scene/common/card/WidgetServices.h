#pragma once

#include "platform/core/Exceptions.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

// What the shared card and result widgets reach of the scene root: its asset loader and its sound.
namespace VRDA::UI::Scene::Common::Card {

inline Project::AssetLoader& Assets() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (!root || !root->Asset()) {
        throw Platform::InvalidOperationException("the widgets load through the scene root's asset loader");
    }
    return *root->Asset();
}

inline Project::SoundManager* Sound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root ? root->Sound() : nullptr;
}

// Buttons sound before they act; a root without a sound manager (a test's) stays silent.
inline void PlayTapSound() {
    if (Project::SoundManager* sound = Sound()) {
        sound->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    }
}

}  // namespace VRDA::UI::Scene::Common::Card
