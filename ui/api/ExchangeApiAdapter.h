#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IExchangeApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IExchangeApi for the screens, over the registry's ExchangeApi facade: every operation runs the adapter
// call.
class ExchangeApiAdapter final : public Infrastructure::Api::IExchangeApi {
public:
    explicit ExchangeApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_EXCHANGE_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
