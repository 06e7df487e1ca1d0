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

inline const ::Platform::Sqlite::RowMap<TrainingImage>& TrainingImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<TrainingImage> map{
        "m_training_image",
        {KeyColumn("resource_code", &TrainingImage::ResourceCode),
         Column("training_team_image", &TrainingImage::TrainingTeamImage),
         Column("training_back_ground", &TrainingImage::TrainingBackGround)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
