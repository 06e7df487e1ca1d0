#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "infrastructure/data/story/ChoiceData.h"
#include "platform/async/Task.h"
#include "platform/engine/Object.h"
#include "ui/scene/story/sto006/data/CharacterAdjustment.h"

namespace Platform::Animation {
class SkeletonGraphic;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

// The novel player's plain data: the character define table, the choices made in this episode, the
// player's names, whether voices play and the screen effects the script preloaded. Other screens
// may hold one of their own to read the define table.
class DataPanel {
public:
    static constexpr const char* CHARACTER_DEFINE_FILE_NAME = "novel_character_define";
    // Fields of a define row.
    static constexpr std::size_t DEFINE_FIELD_COUNT = 14;

    // Empties the choices, the define table and the screen effects; the names and the voice flag stay.
    void Init();

    // Reads the define table through the scene root's asset loader; false, and the table as it
    // was, when it cannot be had. The first row is a header. A row whose id is no whole number, with
    // fewer than 14 fields, or with an id already read is skipped whole (the last two with a log line).
    Platform::Task<bool> LoadCharacterDefine();
    // Reads a define table from its text, as LoadCharacterDefine does once the asset is there.
    void ReadCharacterDefine(std::string_view text);
    // Preloads the screen effect of id once: the template named by fileName formatted with id,
    // instantiated inactive; its skeleton widget is kept. Nothing is kept when either is missing.
    Platform::Task<void> LoadScreenEffectData(std::int32_t id, std::string fileName);

    const std::vector<Infrastructure::Data::Story::ChoiceData>& ChoiceDataList() const noexcept {
        return m_choiceDataList;
    }
    const std::vector<Data::CharacterFaceAdjustment>& CharacterFaceAdjustments() const noexcept {
        return m_characterFaceAdjustments;
    }
    const std::vector<Data::CharacterEffectAdjustment>& CharacterEffectAdjustments() const noexcept {
        return m_characterEffectAdjustments;
    }
    const std::vector<Data::CharacterSizePosition>& CharacterSizePositions() const noexcept {
        return m_characterSizePositions;
    }
    const std::map<std::int32_t, std::string>& CharacterNames() const noexcept { return m_characterNames; }
    // A kept widget whose object is gone (a scene change) reads as null.
    const std::map<std::int32_t, Platform::Engine::WeakRef<Platform::Animation::SkeletonGraphic>>&
    ScreenEffectDatas() const noexcept {
        return m_screenEffectDatas;
    }

    // The first record of the id, or one of all zeros: a character missing from the table is a mob
    // standing at y 0 with its face and effects at (0, 0).
    Data::CharacterFaceAdjustment GetFaceAdjustment(std::int32_t id) const;
    Data::CharacterEffectAdjustment GetEffectAdjustment(std::int32_t id) const;
    Data::CharacterSizePosition GetSizePosition(std::int32_t id) const;

    void AddChoiceData(Infrastructure::Data::Story::ChoiceData choice) { m_choiceDataList.push_back(choice); }
    void PlayVoice() noexcept { m_isPlayVoice = true; }
    bool IsPlayVoice() const noexcept { return m_isPlayVoice; }
    void SetIsPlayVoice(bool value) noexcept { m_isPlayVoice = value; }
    void SetName(std::string firstName, std::string lastName);
    // The player character's speaker name: the last name, a half-width space and the first name.
    std::string GetMyselfName() const;

private:
    std::vector<Infrastructure::Data::Story::ChoiceData> m_choiceDataList;
    std::vector<Data::CharacterFaceAdjustment> m_characterFaceAdjustments;
    std::vector<Data::CharacterEffectAdjustment> m_characterEffectAdjustments;
    std::vector<Data::CharacterSizePosition> m_characterSizePositions;
    std::map<std::int32_t, std::string> m_characterNames;
    std::map<std::int32_t, Platform::Engine::WeakRef<Platform::Animation::SkeletonGraphic>>
        m_screenEffectDatas;
    bool m_isPlayVoice = false;
    std::string m_firstName;
    std::string m_lastName;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
