#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/ISystemApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// ISystemApi for the screens, over the registry's SystemApi facade: every operation runs the adapter call.
class SystemApiAdapter final : public Infrastructure::Api::ISystemApi {
public:
    explicit SystemApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_SYSTEM_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
