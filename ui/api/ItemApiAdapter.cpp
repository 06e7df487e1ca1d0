/*
 * Defines the ItemApiAdapter members from the item operation list; the definitions exist only
 * through the macro, so a text search won't find them.
 */
#include "ui/api/ItemApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                              \
    VRDA_ADAPTER_DEFINE(ItemApiAdapter, Infrastructure::Api::IItemApi, ItemApi, Name, Result, Params, Args, \
                        Step)
VRDA_ITEM_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
