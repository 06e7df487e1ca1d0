/*
 * Defines the TitleApiAdapter members from the title operation list.
 */
#include "ui/api/TitleApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

// SystemApi, TitleApi and the like are passed as bare names, for VRDA_ADAPTER_DEFINE to use.
#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                           \
    VRDA_ADAPTER_DEFINE(TitleApiAdapter, Infrastructure::Api::ITitleApi, TitleApi, Name, Result, Params, \
                        Args, Step)
VRDA_TITLE_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
