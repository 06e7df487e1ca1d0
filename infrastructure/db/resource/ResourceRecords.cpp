/*
 * Builds the resource database's schema script by appending each record's CREATE TABLE statement,
 * the last also ending in ";\n".
 */
#include "infrastructure/db/resource/ResourceRecords.h"

namespace VRDA::Infrastructure::DB::Resource {

std::string ResourceSchemaSql() {
    std::string sql;
    ForEachResourceRecord(
        [&]<class Record>(std::type_identity<Record>) { sql += Record::Map().CreateTableSql() + ";\n"; });
    return sql;
}

}  // namespace VRDA::Infrastructure::DB::Resource
