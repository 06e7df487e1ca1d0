#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/ISnsApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// ISnsApi for the screens, over the messenger as the game server answers it (the home screen's messenger
// panel): every operation runs the adapter call.
class SnsApiAdapter final : public Infrastructure::Api::ISnsApi {
public:
    explicit SnsApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_SNS_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
