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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::CardThumbnailImage);
