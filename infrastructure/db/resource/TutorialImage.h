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

inline const ::Platform::Sqlite::RowMap<TutorialImage>& TutorialImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<TutorialImage> map{
        "m_tutorial_image",
        {KeyColumn("tutorial_type", &TutorialImage::TutorialType),
         KeyColumn("sort_num", &TutorialImage::SortNum),
         Column("tutorial_title", &TutorialImage::TutorialTitle), Column("image", &TutorialImage::Image),
         Column("caption", &TutorialImage::Caption)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
