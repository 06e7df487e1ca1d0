/*
 * Defines the TransferApiAdapter members from the transfer operation list, with each row naming
 * the success step that belongs to its operation.
 */
#include "ui/api/TransferApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                            \
    VRDA_ADAPTER_DEFINE(TransferApiAdapter, Infrastructure::Api::ITransferApi, TransferApi, Name, Result, \
                        Params, Args, Step)
VRDA_TRANSFER_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
