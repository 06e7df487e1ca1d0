#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IGachaApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IGachaApi for the screens, over the registry's GachaApi facade: every operation runs the adapter call.
class GachaApiAdapter final : public Infrastructure::Api::IGachaApi {
public:
    explicit GachaApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_GACHA_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
