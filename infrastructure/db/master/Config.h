#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/ConfigKeys.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_config. One game setting as text; the keys are the ConfigKeys constants.
struct Config {
    std::string Key;
    std::string Value;

    static const ::Platform::Sqlite::RowMap<Config>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Config);
