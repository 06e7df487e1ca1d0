/*
 * Defines the TeamApiAdapter members from the team operation list, which the header expands into
 * the matching declarations.
 */
#include "ui/api/TeamApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                              \
    VRDA_ADAPTER_DEFINE(TeamApiAdapter, Infrastructure::Api::ITeamApi, TeamApi, Name, Result, Params, Args, \
                        Step)
VRDA_TEAM_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
