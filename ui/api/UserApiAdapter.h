#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IUserApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IUserApi for the screens, over the registry's UserApi facade: every operation runs the adapter call.
class UserApiAdapter final : public Infrastructure::Api::IUserApi {
public:
    explicit UserApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_USER_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
