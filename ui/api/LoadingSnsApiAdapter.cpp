/*
 * Defines the LoadingSnsApiAdapter members from the operation list that SnsApiAdapter also uses;
 * only the class and the facade name differ.
 */
#include "ui/api/LoadingSnsApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                           \
    VRDA_ADAPTER_DEFINE(LoadingSnsApiAdapter, Infrastructure::Api::ISnsApi, LoadingSnsApi, Name, Result, \
                        Params, Args, Step)
VRDA_SNS_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
