#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_training_image. The pictures of a training, by its resource code.
struct TrainingImage {
    std::string ResourceCode;
    std::string TrainingTeamImage;
    std::string TrainingBackGround;

    static const ::Platform::Sqlite::RowMap<TrainingImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::TrainingImage);
