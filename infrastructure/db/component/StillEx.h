#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Still.h"

namespace VRDA::Infrastructure::DB::Component {

// The album's stills whose episode and chapter exist, each with both and with the chapter's
// event (or none), ordered by sort_num (ties in table order).
class StillEx {
public:
    StillEx() = delete;

    static Rows<Master::Still> FetchStills(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
