/*
 * Generates the member definitions of CardApiAdapter from the same operation list that declares
 * them in the header, so the two stay in step.
 */
#include "ui/api/CardApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                              \
    VRDA_ADAPTER_DEFINE(CardApiAdapter, Infrastructure::Api::ICardApi, CardApi, Name, Result, Params, Args, \
                        Step)
VRDA_CARD_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
