/*
 * Defines the SystemApiAdapter members from the system operation list; the row macro fixes the
 * class, interface and facade for all rows.
 */
#include "ui/api/SystemApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                              \
    VRDA_ADAPTER_DEFINE(SystemApiAdapter, Infrastructure::Api::ISystemApi, SystemApi, Name, Result, Params, \
                        Args, Step)
VRDA_SYSTEM_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
