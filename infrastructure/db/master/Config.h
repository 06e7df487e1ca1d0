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

inline const ::Platform::Sqlite::RowMap<Config>& Config::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Config> map{
        "m_config", {KeyColumn("key", &Config::Key), Column("value", &Config::Value)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
