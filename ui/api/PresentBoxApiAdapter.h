#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IPresentBoxApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IPresentBoxApi for the screens, over the registry's PresentBoxApi facade: every operation runs the adapter
// call.
class PresentBoxApiAdapter final : public Infrastructure::Api::IPresentBoxApi {
public:
    explicit PresentBoxApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_PRESENT_BOX_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
