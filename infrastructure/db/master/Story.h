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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Story);
