#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/Weekday.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_training. One training course.
struct Training {
    std::int32_t TrainingId = 0;
    std::string TrainingName;
    std::int32_t Difficulty = 0;
    std::int32_t UseTp = 0;
    std::int32_t Weekday = 0;
    std::int32_t DropBoxLotId = 0;
    std::int32_t AddPlayerExp = 0;
    std::int32_t AddFighterExp = 0;
    std::int32_t AddFighterFavorite = 0;
    std::int32_t IsEvent = 0;
    std::int32_t EventId = 0;
    std::string ResourceCode;

    // The day on which the course can be started (weekday 7 is Sunday).
    Platform::DayOfWeek DayOfWeek() const { return WeekdayToDayOfWeek(Weekday); }

    static const ::Platform::Sqlite::RowMap<Training>& Map();
};

inline const ::Platform::Sqlite::RowMap<Training>& Training::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Training> map{
        "m_training",
        {KeyColumn("training_id", &Training::TrainingId), Column("training_name", &Training::TrainingName),
         Column("difficulty", &Training::Difficulty), Column("use_tp", &Training::UseTp),
         Column("weekday", &Training::Weekday), Column("drop_box_lot_id", &Training::DropBoxLotId),
         Column("add_player_exp", &Training::AddPlayerExp),
         Column("add_fighter_exp", &Training::AddFighterExp),
         Column("add_fighter_favorite", &Training::AddFighterFavorite),
         Column("is_event", &Training::IsEvent), Column("event_id", &Training::EventId),
         Column("resource_code", &Training::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
