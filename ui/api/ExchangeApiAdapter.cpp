/*
 * Turns each row of the exchange operation list into a member definition; the row macro adds the
 * class, interface and facade names.
 */
#include "ui/api/ExchangeApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                            \
    VRDA_ADAPTER_DEFINE(ExchangeApiAdapter, Infrastructure::Api::IExchangeApi, ExchangeApi, Name, Result, \
                        Params, Args, Step)
VRDA_EXCHANGE_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
