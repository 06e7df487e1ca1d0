/*
 * Defines the SnsApiAdapter members; a row added to this list also reaches LoadingSnsApiAdapter,
 * which expands it too.
 */
#include "ui/api/SnsApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step) \
    VRDA_ADAPTER_DEFINE(SnsApiAdapter, Infrastructure::Api::ISnsApi, SnsApi, Name, Result, Params, Args, Step)
VRDA_SNS_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
