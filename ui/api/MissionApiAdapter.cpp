/*
 * Defines the MissionApiAdapter members from the mission operation list.
 */
#include "ui/api/MissionApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

// The six parameters must keep the order in which the list's rows pass them.
#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                         \
    VRDA_ADAPTER_DEFINE(MissionApiAdapter, Infrastructure::Api::IMissionApi, MissionApi, Name, Result, \
                        Params, Args, Step)
VRDA_MISSION_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
