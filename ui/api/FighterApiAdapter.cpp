/*
 * Defines the FighterApiAdapter members from the fighter operation list, the one its header
 * expands with VRDA_ADAPTER_DECLARE.
 */
#include "ui/api/FighterApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                         \
    VRDA_ADAPTER_DEFINE(FighterApiAdapter, Infrastructure::Api::IFighterApi, FighterApi, Name, Result, \
                        Params, Args, Step)
VRDA_FIGHTER_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
