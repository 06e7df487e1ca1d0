#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_tutorial_image. One page of a how-to-play explanation; a type's pages are read by ascending
// sort_num.
struct TutorialImage {
    std::int32_t TutorialType = 0;
    std::int32_t SortNum = 0;
    std::string TutorialTitle;
    std::string Image;
    std::string Caption;

    std::string DisplayCaption() const { return Master::DisplayText(Caption); }

    static const ::Platform::Sqlite::RowMap<TutorialImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::TutorialImage);
