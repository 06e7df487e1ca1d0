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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::StoryChapterImage);
