#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IFighterApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IFighterApi for the screens, over the registry's FighterApi facade: every operation runs the adapter call.
class FighterApiAdapter final : public Infrastructure::Api::IFighterApi {
public:
    explicit FighterApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_FIGHTER_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
