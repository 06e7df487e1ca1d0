/*
 * Joins the records' CREATE TABLE statements in MasterRecords order; every statement, including
 * the last, ends with ";\n".
 */
#include "infrastructure/db/master/MasterRecords.h"

namespace VRDA::Infrastructure::DB::Master {

std::string MasterSchemaSql() {
    std::string sql;
    ForEachMasterRecord(
        [&]<class Record>(std::type_identity<Record>) { sql += Record::Map().CreateTableSql() + ";\n"; });
    return sql;
}

}  // namespace VRDA::Infrastructure::DB::Master
