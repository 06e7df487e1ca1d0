/*
 * Defines the adapter's operations by expanding the same operation list that declares them in the
 * class, keeping both sets in step.
 */
#include "ui/api/AlbumApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                           \
    VRDA_ADAPTER_DEFINE(AlbumApiAdapter, Infrastructure::Api::IAlbumApi, AlbumApi, Name, Result, Params, \
                        Args, Step)
VRDA_ALBUM_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
