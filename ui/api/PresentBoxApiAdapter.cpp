/*
 * Defines the PresentBoxApiAdapter members from the present box operation list, binding every row
 * to the registry's PresentBoxApi facade name.
 */
#include "ui/api/PresentBoxApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                          \
    VRDA_ADAPTER_DEFINE(PresentBoxApiAdapter, Infrastructure::Api::IPresentBoxApi, PresentBoxApi, Name, \
                        Result, Params, Args, Step)
VRDA_PRESENT_BOX_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
