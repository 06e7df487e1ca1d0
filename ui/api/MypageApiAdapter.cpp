/*
 * Defines the MypageApiAdapter members from the mypage operation list, one expansion of the row
 * macro for each operation.
 */
#include "ui/api/MypageApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                              \
    VRDA_ADAPTER_DEFINE(MypageApiAdapter, Infrastructure::Api::IMypageApi, MypageApi, Name, Result, Params, \
                        Args, Step)
VRDA_MYPAGE_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
