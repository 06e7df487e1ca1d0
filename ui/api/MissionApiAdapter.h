#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IMissionApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IMissionApi for the screens, over the registry's MissionApi facade: every operation runs the adapter call.
class MissionApiAdapter final : public Infrastructure::Api::IMissionApi {
public:
    explicit MissionApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_MISSION_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
