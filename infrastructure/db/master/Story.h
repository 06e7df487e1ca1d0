#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct StoryDependency;

// Row of m_story. An episode of a chapter.
struct Story {
    std::int32_t StoryId = 0;
    std::int32_t StoryChapterId = 0;
    std::int32_t Num = 0;
    std::string Caption;
    std::int32_t HasCharacterSong = 0;
    std::string ResourceCode;
    std::int32_t IsFullVoiceDownload = 0;

    // Not stored: filled by the cached queries after reading.
    std::shared_ptr<const Master::StoryDependency> StoryDependency;

    // The title that marks the epilogue of a side story.
    static constexpr const char* EPILOGUE_CAPTION = "エピローグ";

    bool IsEpilogue() const { return Caption == EPILOGUE_CAPTION; }

    static const ::Platform::Sqlite::RowMap<Story>& Map();
};

inline const ::Platform::Sqlite::RowMap<Story>& Story::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Story> map{
        "m_story",
        {KeyColumn("story_id", &Story::StoryId), Column("story_chapter_id", &Story::StoryChapterId),
         Column("num", &Story::Num), Column("caption", &Story::Caption),
         Column("has_character_song", &Story::HasCharacterSong),
         Column("resource_code", &Story::ResourceCode),
         Column("is_full_voice_download", &Story::IsFullVoiceDownload)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
