#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_story_chapter_image. The pictures of a story chapter, by its resource code.
struct StoryChapterImage {
    std::string ResourceCode;
    std::string ChapterButton;
    std::string ChapterBackGround;
    std::string ChapterTitle;

    static const ::Platform::Sqlite::RowMap<StoryChapterImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<StoryChapterImage>& StoryChapterImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryChapterImage> map{
        "m_story_chapter_image",
        {KeyColumn("resource_code", &StoryChapterImage::ResourceCode),
         Column("chapter_button", &StoryChapterImage::ChapterButton),
         Column("chapter_back_ground", &StoryChapterImage::ChapterBackGround),
         Column("chapter_title", &StoryChapterImage::ChapterTitle)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
