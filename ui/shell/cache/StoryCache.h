#pragma once

#include <cstdint>
#include <string>

#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Cache {

// The episode a story list hands to the novel player, and the list the player returns to.
class StoryCache final {
public:
    Defines::SceneConstant::Type ReturnScene() const noexcept { return m_returnScene; }
    std::int32_t PartID() const noexcept { return m_partID; }
    std::int32_t ChapterID() const noexcept { return m_chapterID; }
    std::int32_t FighterID() const noexcept { return m_fighterID; }
    std::int32_t CardID() const noexcept { return m_cardID; }
    std::int32_t EventID() const noexcept { return m_eventID; }
    std::int32_t StoryID() const noexcept { return m_storyID; }
    // The player chose to hear the episode's voices (main story).
    bool IsPlayVoice() const noexcept { return m_isPlayVoice; }
    bool IsPlayPartVoice() const noexcept { return m_isPlayPartVoice; }
    bool ExistsCache() const noexcept { return m_existsCache; }
    const std::string& NovelScriptResourceID() const noexcept { return m_novelScriptResourceID; }

    // Each save starts from an empty cache, so no id of an earlier episode is left behind.
    void SaveMainStory(std::int32_t partId, std::int32_t chapterId, std::int32_t storyId, bool isPlayVoice,
                       std::string resourceId, bool isPlayPartVoice);
    void SaveSideStory(std::int32_t fighterId, std::int32_t storyId, std::string resourceId);
    void SaveCardStory(std::int32_t fighterId, std::int32_t cardId, std::int32_t storyId,
                       std::string resourceId);
    void SaveEventStory(std::int32_t eventId, std::int32_t storyId, std::string resourceId);
    // Empties every field.
    void Clear() noexcept;

private:
    void Saved(Defines::SceneConstant::Type returnScene, std::int32_t storyId, std::string resourceId);

    Defines::SceneConstant::Type m_returnScene = Defines::SceneConstant::Type::None;
    std::int32_t m_partID = 0;
    std::int32_t m_chapterID = 0;
    std::int32_t m_fighterID = 0;
    std::int32_t m_cardID = 0;
    std::int32_t m_eventID = 0;
    std::int32_t m_storyID = 0;
    bool m_isPlayVoice = false;
    bool m_isPlayPartVoice = false;
    bool m_existsCache = false;
    std::string m_novelScriptResourceID;
};

}  // namespace VRDA::UI::Cache
