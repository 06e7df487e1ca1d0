#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_card_thumbnail_image. The pictures of a card, by its resource code and 0 (before awakening) or 1
// (after it).
struct CardThumbnailImage {
    std::string ResourceCode;
    std::int32_t Awakening = 0;
    std::string Thumbnail;
    std::string Icon;
    std::string TransparentImage;
    std::string SsrMypageImage;
    std::string SsrStillImage;

    static const ::Platform::Sqlite::RowMap<CardThumbnailImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<CardThumbnailImage>& CardThumbnailImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardThumbnailImage> map{
        "m_card_thumbnail_image",
        {KeyColumn("resource_code", &CardThumbnailImage::ResourceCode),
         KeyColumn("awakening", &CardThumbnailImage::Awakening),
         Column("thumbnail", &CardThumbnailImage::Thumbnail), Column("icon", &CardThumbnailImage::Icon),
         Column("transparent_image", &CardThumbnailImage::TransparentImage),
         Column("ssr_mypage_image", &CardThumbnailImage::SsrMypageImage),
         Column("ssr_still_image", &CardThumbnailImage::SsrStillImage)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
