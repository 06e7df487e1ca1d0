#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VRDA::UI::Scene::Story::STO006::UI {

// When the pictures a script names may leave memory: per background, still and key item the row
// that replaces its last showing, per character the row of its last hide with every picture it
// used. Filled once by the preload, then only read by the rows' commands.
class MemoryPanel {
public:
    void Init();

    // An empty name is ignored; a later entry for the name replaces the earlier.
    void AddUnloadBackGround(const std::string& name, std::int32_t index);
    void AddUnloadStill(const std::string& name, std::int32_t index);
    void AddUnloadKeyItem(const std::string& name, std::int32_t index);
    void AddUnloadCharacter(std::int32_t id, std::int32_t index);
    void RemoveUnloadBackGround(const std::string& name);
    void RemoveUnloadStill(const std::string& name);
    void RemoveUnloadKeyItem(const std::string& name);
    void RemoveUnloadCharacter(std::int32_t id);

    // The name released at that row, or empty.
    std::string GetUnloadBackGround(std::int32_t index) const;
    std::string GetUnloadStill(std::int32_t index) const;
    std::string GetUnloadKeyItem(std::int32_t index) const;

    // Appends the name unless the character's list holds it.
    void AddCharacterTexture(std::int32_t id, const std::string& name);
    // Releases the character's pictures through the scene root's asset loader when its release is
    // scheduled at exactly that row; the entries stay.
    void UnloadCharacter(std::int32_t id, std::int32_t index) const;

    const std::map<std::string, std::int32_t>& BackGroundTextures() const noexcept {
        return m_backGroundTextures;
    }
    const std::map<std::string, std::int32_t>& StillTextures() const noexcept { return m_stillTextures; }
    const std::map<std::string, std::int32_t>& KeyItemTextures() const noexcept { return m_keyItemTextures; }
    const std::map<std::int32_t, std::int32_t>& CharacterIds() const noexcept { return m_characterIds; }
    const std::map<std::int32_t, std::vector<std::string>>& CharacterTextures() const noexcept {
        return m_characterTextures;
    }

private:
    std::map<std::string, std::int32_t> m_backGroundTextures;
    std::map<std::string, std::int32_t> m_stillTextures;
    std::map<std::string, std::int32_t> m_keyItemTextures;
    std::map<std::int32_t, std::int32_t> m_characterIds;
    std::map<std::int32_t, std::vector<std::string>> m_characterTextures;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
