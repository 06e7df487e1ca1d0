#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/ITeamApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// ITeamApi for the screens, over the registry's TeamApi facade: every operation runs the adapter call.
class TeamApiAdapter final : public Infrastructure::Api::ITeamApi {
public:
    explicit TeamApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_TEAM_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
