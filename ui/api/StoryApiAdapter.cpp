/*
 * Defines the StoryApiAdapter members from the story operation list.
 */
#include "ui/api/StoryApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

// The sibling adapter sources reuse this macro name, hence the #undef after the expansion.
#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                           \
    VRDA_ADAPTER_DEFINE(StoryApiAdapter, Infrastructure::Api::IStoryApi, StoryApi, Name, Result, Params, \
                        Args, Step)
VRDA_STORY_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
