/*
 * Defines the UserApiAdapter members from the user operation list, adding the class, interface and
 * facade names that the rows leave out.
 */
#include "ui/api/UserApiAdapter.h"

#include "ui/api/AdapterCall.h"

namespace VRDA::UI::Api {

#define VRDA_ADAPTER_ROW(Id, Name, Result, Params, Args, Step)                                              \
    VRDA_ADAPTER_DEFINE(UserApiAdapter, Infrastructure::Api::IUserApi, UserApi, Name, Result, Params, Args, \
                        Step)
VRDA_USER_API_OPERATIONS(VRDA_ADAPTER_ROW)
#undef VRDA_ADAPTER_ROW

}  // namespace VRDA::UI::Api
