/*
 * Defines the MusicApiAdapter members from the music operation list, so a changed signature there
 * alters declaration and definition alike.
 */
#include "ui/api/MusicApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                           \
    VRDA_ADAPTER_DEFINE(MusicApiAdapter, Infrastructure::Api::IMusicApi, MusicApi, Name, Result, Params, \
                        Args, Step)
VRDA_MUSIC_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
