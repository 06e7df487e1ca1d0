/*
 * Keeps a release schedule for pictures as maps from a name or character id to a script row, and
 * answers which entry falls due at a given row. Backgrounds, stills and key items share the three
 * helpers below and are only looked up here, so the caller does the unloading. Characters differ:
 * their row and their list of picture names sit in two maps joined by id, and UnloadCharacter
 * passes the names to the asset loader itself.
 */
#include "ui/scene/story/sto006/ui/MemoryPanel.h"

#include <algorithm>

#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Story::STO006::UI {
namespace {

void Add(std::map<std::string, std::int32_t>& textures, const std::string& name, std::int32_t index) {
    if (!name.empty()) {
        textures.insert_or_assign(name, index);
    }
}

void Remove(std::map<std::string, std::int32_t>& textures, const std::string& name) {
    if (!name.empty()) {
        textures.erase(name);
    }
}

// Searches by row although the map is keyed by name, so it walks the entries in name order. If "a"
// and "b" both carry row 12, only "a" is returned.
std::string Find(const std::map<std::string, std::int32_t>& textures, std::int32_t index) {
    for (const auto& [name, at] : textures) {
        if (at == index) {
            return name;
        }
    }
    return {};
}

}  // namespace

void MemoryPanel::Init() {
    m_backGroundTextures.clear();
    m_stillTextures.clear();
    m_keyItemTextures.clear();
    m_characterIds.clear();
    m_characterTextures.clear();
}

void MemoryPanel::AddUnloadBackGround(const std::string& name, std::int32_t index) {
    Add(m_backGroundTextures, name, index);
}
void MemoryPanel::AddUnloadStill(const std::string& name, std::int32_t index) {
    Add(m_stillTextures, name, index);
}
void MemoryPanel::AddUnloadKeyItem(const std::string& name, std::int32_t index) {
    Add(m_keyItemTextures, name, index);
}
// Ids have no counterpart to the empty-name check: each value is stored, and a repeated id keeps
// the row given last.
void MemoryPanel::AddUnloadCharacter(std::int32_t id, std::int32_t index) {
    m_characterIds.insert_or_assign(id, index);
}
void MemoryPanel::RemoveUnloadBackGround(const std::string& name) {
    Remove(m_backGroundTextures, name);
}
void MemoryPanel::RemoveUnloadStill(const std::string& name) {
    Remove(m_stillTextures, name);
}
void MemoryPanel::RemoveUnloadKeyItem(const std::string& name) {
    Remove(m_keyItemTextures, name);
}
// Drops the scheduled row but not the picture list; without a row UnloadCharacter returns early
// for this id.
void MemoryPanel::RemoveUnloadCharacter(std::int32_t id) {
    m_characterIds.erase(id);
}

std::string MemoryPanel::GetUnloadBackGround(std::int32_t index) const {
    return Find(m_backGroundTextures, index);
}
std::string MemoryPanel::GetUnloadStill(std::int32_t index) const {
    return Find(m_stillTextures, index);
}
std::string MemoryPanel::GetUnloadKeyItem(std::int32_t index) const {
    return Find(m_keyItemTextures, index);
}

void MemoryPanel::AddCharacterTexture(std::int32_t id, const std::string& name) {
    // The lookup creates an empty list the first time an id is seen.
    auto& names = m_characterTextures[id];
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
}

void MemoryPanel::UnloadCharacter(std::int32_t id, std::int32_t index) const {
    const auto scheduled = m_characterIds.find(id);
    const auto textures = m_characterTextures.find(id);
    // The id needs a row, an exact match and a picture list. With id 3 scheduled at row 40, calls
    // for rows 39 and 41 release nothing.
    if (scheduled == m_characterIds.end() || scheduled->second != index ||
        textures == m_characterTextures.end()) {
        return;
    }
    Project::SceneRoot* root = Project::SceneRoot::I();
    // Without a scene root or its loader the release is skipped quietly, and the schedule is left
    // as it was.
    Project::AssetLoader* loader = root ? root->Asset() : nullptr;
    if (!loader) {
        return;
    }
    for (const auto& name : textures->second) {
        loader->Unload(name);
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
