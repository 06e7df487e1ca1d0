/*
 * Defines the FightApiAdapter members from the fight operation list, whose rows supply name,
 * result, parameters, arguments and success step.
 */
#include "ui/api/FightApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                           \
    VRDA_ADAPTER_DEFINE(FightApiAdapter, Infrastructure::Api::IFightApi, FightApi, Name, Result, Params, \
                        Args, Step)
VRDA_FIGHT_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
