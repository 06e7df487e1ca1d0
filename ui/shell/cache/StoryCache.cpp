/*
 * Fills the cache for one of four kinds of story. Each save clears, sets the ids and voice flags
 * of its kind, and ends in Saved, which stores the common fields and raises the exists flag. Ids
 * that a kind doesn't use therefore read 0, and the return scene tells a reader which kind was
 * saved.
 */
#include "ui/shell/cache/StoryCache.h"

#include <utility>

namespace VRDA::UI::Cache {

using Type = Defines::SceneConstant::Type;

void StoryCache::SaveMainStory(std::int32_t partId, std::int32_t chapterId, std::int32_t storyId,
                               bool isPlayVoice, std::string resourceId, bool isPlayPartVoice) {
    // Must come before the assignments, which it would otherwise wipe.
    Clear();
    m_partID = partId;
    m_chapterID = chapterId;
    m_isPlayVoice = isPlayVoice;
    m_isPlayPartVoice = isPlayPartVoice;
    Saved(Type::MainStory, storyId, std::move(resourceId));
}

void StoryCache::SaveSideStory(std::int32_t fighterId, std::int32_t storyId, std::string resourceId) {
    Clear();
    m_fighterID = fighterId;
    // Fixed for this kind, while m_isPlayVoice keeps the false that Clear gave it.
    m_isPlayPartVoice = true;
    Saved(Type::SideStory, storyId, std::move(resourceId));
}

void StoryCache::SaveCardStory(std::int32_t fighterId, std::int32_t cardId, std::int32_t storyId,
                               std::string resourceId) {
    Clear();
    m_fighterID = fighterId;
    m_cardID = cardId;
    m_isPlayPartVoice = true;
    Saved(Type::CardStory, storyId, std::move(resourceId));
}

void StoryCache::SaveEventStory(std::int32_t eventId, std::int32_t storyId, std::string resourceId) {
    Clear();
    m_eventID = eventId;
    m_isPlayPartVoice = true;
    Saved(Type::EventStory, storyId, std::move(resourceId));
}

void StoryCache::Clear() noexcept {
    m_returnScene = Type::None;
    m_partID = 0;
    m_chapterID = 0;
    m_fighterID = 0;
    m_cardID = 0;
    m_eventID = 0;
    m_storyID = 0;
    m_isPlayVoice = false;
    m_isPlayPartVoice = false;
    m_existsCache = false;
    m_novelScriptResourceID.clear();
}

// Leaves the voice flags and the other ids alone, so it relies on the caller having cleared and
// set them.
void StoryCache::Saved(Type returnScene, std::int32_t storyId, std::string resourceId) {
    m_returnScene = returnScene;
    m_storyID = storyId;
    m_novelScriptResourceID = std::move(resourceId);
    m_existsCache = true;
}

}  // namespace VRDA::UI::Cache
