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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Training);
