#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Item.h"

namespace VRDA::Infrastructure::DB::Component {

// Every item, with its display groups and its use effect (or none).
class ItemEx {
public:
    ItemEx() = delete;

    static Rows<Master::Item> FetchItems(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
