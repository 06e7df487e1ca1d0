#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/GachaCategory.h"

namespace VRDA::Infrastructure::DB::Component {

// Every gacha category, whatever its dates, with its groups and their gachas.
class GachaCategoryEx {
public:
    GachaCategoryEx() = delete;

    static Rows<Master::GachaCategory> FetchGachaCategories(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
