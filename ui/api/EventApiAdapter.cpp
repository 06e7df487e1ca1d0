/*
 * Defines the EventApiAdapter members by expanding the event operation list; an operation added to
 * that list is declared and defined together.
 */
#include "ui/api/EventApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                           \
    VRDA_ADAPTER_DEFINE(EventApiAdapter, Infrastructure::Api::IEventApi, EventApi, Name, Result, Params, \
                        Args, Step)
VRDA_EVENT_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
