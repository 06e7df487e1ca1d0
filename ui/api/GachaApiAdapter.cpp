/*
 * Defines the GachaApiAdapter members from the gacha operation list.
 */
#include "ui/api/GachaApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

// A row's Step travels with its operation; Id is accepted but not passed on.
#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                           \
    VRDA_ADAPTER_DEFINE(GachaApiAdapter, Infrastructure::Api::IGachaApi, GachaApi, Name, Result, Params, \
                        Args, Step)
VRDA_GACHA_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
