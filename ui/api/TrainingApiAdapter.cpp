/*
 * Defines the TrainingApiAdapter members from the training operation list; to add or change an
 * operation, edit the list, not this expansion.
 */
#include "ui/api/TrainingApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                            \
    VRDA_ADAPTER_DEFINE(TrainingApiAdapter, Infrastructure::Api::ITrainingApi, TrainingApi, Name, Result, \
                        Params, Args, Step)
VRDA_TRAINING_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
